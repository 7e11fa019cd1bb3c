#pragma once

#include "platform/base/Exceptions.h"

#include <exception>
#include <string>
#include <string_view>

namespace QX::Vantel {

// A failure of the framework's runtime helpers; its message is Prefix followed by the given text.
class RuntimeException : public base::Exception
{
public:
    // One bracketed tag, then " - [RuntimeUtilityException] ".
    static constexpr std::string_view Prefix = "[QX.Vantel] - [RuntimeUtilityException] ";

    explicit RuntimeException(std::string_view message);
    RuntimeException(std::string_view message, std::exception_ptr inner);

    // The failure that led to this one, or null.
    const std::exception_ptr& InnerException() const noexcept { return m_inner; }

protected:
    // prefix followed by message.
    static std::string Format(std::string_view prefix, std::string_view message);

private:
    std::exception_ptr m_inner;
};

} // namespace QX::Vantel
