/*
 * Appends tagged values to one growing buffer that starts with the header, in the form
 * BinaryReader takes apart. The typed writes put down a tag and its payload together, while
 * WriteKind and WriteCount leave what follows to the caller.
 */
#include "vantel/utils/BinaryWriter.h"

#include <bit>
#include <cstring>

namespace QX::Vantel::Utils {

BinaryWriter::BinaryWriter() : m_bytes{'Q', 'X', 1} {}

void BinaryWriter::WriteKind(BinaryKind kind)
{
    m_bytes.push_back(static_cast<std::uint8_t>(kind));
}

void BinaryWriter::WriteBoolean(bool value)
{
    WriteKind(BinaryKind::Boolean);
    m_bytes.push_back(value ? 1 : 0);
}

void BinaryWriter::WriteSigned(std::int64_t value)
{
    WriteKind(BinaryKind::Signed);
    const auto bits = static_cast<std::uint64_t>(value);
    // Zigzag keeps small negative numbers short: -3 becomes 5 and 3 becomes 6, one byte each,
    // where -3 as a plain 64-bit pattern would need ten.
    WriteVarint(value < 0 ? ~(bits << 1) : bits << 1);
}

void BinaryWriter::WriteUnsigned(std::uint64_t value)
{
    WriteKind(BinaryKind::Unsigned);
    WriteVarint(value);
}

void BinaryWriter::WriteSingle(float value)
{
    WriteKind(BinaryKind::Single);
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Shifting takes the low byte first whatever the host's byte order: 1.0f is 0x3F800000 and is
    // stored as 00 00 80 3F.
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void BinaryWriter::WriteDouble(double value)
{
    WriteKind(BinaryKind::Double);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        m_bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void BinaryWriter::WriteText(std::string_view value)
{
    WriteKind(BinaryKind::Text);
    WriteVarint(value.size());
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
}

void BinaryWriter::WriteCount(BinaryKind kind, std::size_t count)
{
    WriteKind(kind);
    WriteVarint(count);
}

void BinaryWriter::WriteVarint(std::uint64_t value)
{
    while (value >= 0x80) {
        // The cast keeps the low eight bits with the top one set as a continuation mark: 300 gives
        // 0xAC, then 0x02.
        m_bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    m_bytes.push_back(static_cast<std::uint8_t>(value));
}

} // namespace QX::Vantel::Utils
