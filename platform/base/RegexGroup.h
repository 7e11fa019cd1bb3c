#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace base {

// One capture group of a regular-expression match. Index and Length count UTF-16 units of the input; a
// group that took no part in the match is unsuccessful, with an empty value at index 0.
class RegexGroup
{
public:
    RegexGroup() = default;
    RegexGroup(std::string value, int32_t index, int32_t length)
        : m_value(std::move(value)), m_index(index), m_length(length), m_success(true)
    {
    }

    bool Success() const { return m_success; }
    const std::string& Value() const { return m_value; }
    int32_t Index() const { return m_index; }
    int32_t Length() const { return m_length; }

private:
    std::string m_value;
    int32_t m_index = 0;
    int32_t m_length = 0;
    bool m_success = false;
};

} // namespace base
