#pragma once

#include <cstdint>
#include <string>

namespace engine {
class EnumInfo;
}

namespace QX::Vantel::Config {

// A value of an enumeration known to the type registry: its type and its number.
struct EnumValue
{
    const engine::EnumInfo* type = nullptr;
    int64_t value = 0;

    // The first name registered for the value; its number in decimal when no name has it.
    std::string Name() const;

    friend bool operator==(const EnumValue&, const EnumValue&) = default;
};

} // namespace QX::Vantel::Config
