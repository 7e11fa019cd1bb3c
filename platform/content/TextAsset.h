#pragma once

#include "platform/engine/Object.h"

#include <cstdint>
#include <span>
#include <string>

namespace content {

// A content file as it is: its text (UTF-8 as stored) or its bytes. Configuration files, data tables and
// the script image load as this.
class TextAsset : public engine::Object
{
public:
    TextAsset(std::string name, std::string bytes) : engine::Object(std::move(name)), m_bytes(std::move(bytes)) {}

    const std::string& text() const noexcept { return m_bytes; }
    std::span<const uint8_t> bytes() const noexcept
    {
        return {reinterpret_cast<const uint8_t*>(m_bytes.data()), m_bytes.size()};
    }

private:
    std::string m_bytes;
};

} // namespace content
