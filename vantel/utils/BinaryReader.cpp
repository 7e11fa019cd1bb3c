/*
 * Decodes a tagged byte stream by moving one position, m_at, forward through a span it does not
 * own, so the bytes must outlive the reader. Typed reads check their tag with Expect and then take
 * the payload, which means calls must follow the order in which the values were written. m_at
 * never passes the end, so subtracting it from the size cannot wrap.
 */
#include "vantel/utils/BinaryReader.h"

#include "platform/base/Exceptions.h"

#include <bit>

namespace QX::Vantel::Utils {

BinaryReader::BinaryReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes)
{
    // The length is tested first because the header bytes are then indexed directly.
    if (bytes.size() < 3 || bytes[0] != 'Q' || bytes[1] != 'X' || bytes[2] != 1)
        Fail();
    m_at = 3;
}

void BinaryReader::Fail()
{
    throw base::FormatException("The binary data is damaged or holds another type.");
}

std::uint8_t BinaryReader::Next()
{
    if (m_at >= m_bytes.size())
        Fail();
    return m_bytes[m_at++];
}

std::uint64_t BinaryReader::ReadVarint()
{
    std::uint64_t value = 0;
    // The low groups come first: 0xAC 0x02 gives 44 + (2 << 7) = 300. Ten bytes is the limit; a
    // tenth that still has its continuation bit set fails.
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t byte = Next();
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
    Fail();
}

void BinaryReader::Expect(BinaryKind kind)
{
    if (Next() != static_cast<std::uint8_t>(kind))
        Fail();
}

bool BinaryReader::TryTake(BinaryKind kind)
{
    // The end of the data gives false, not an error; the Expect that follows in the codecs then
    // throws.
    if (m_at < m_bytes.size() && m_bytes[m_at] == static_cast<std::uint8_t>(kind)) {
        ++m_at;
        return true;
    }
    return false;
}

bool BinaryReader::ReadBoolean()
{
    Expect(BinaryKind::Boolean);
    const std::uint8_t value = Next();
    if (value > 1)
        Fail();
    return value == 1;
}

std::int64_t BinaryReader::ReadSigned()
{
    Expect(BinaryKind::Signed);
    const std::uint64_t zigzag = ReadVarint();
    // Undoes the zigzag. An odd number gives a mask of all ones, so 5 becomes 2 with its bits
    // flipped, which is -3; 6 is even and becomes 3.
    return static_cast<std::int64_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
}

std::uint64_t BinaryReader::ReadUnsigned()
{
    Expect(BinaryKind::Unsigned);
    return ReadVarint();
}

float BinaryReader::ReadSingle()
{
    Expect(BinaryKind::Single);
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
        bits |= static_cast<std::uint32_t>(Next()) << shift;
    return std::bit_cast<float>(bits);
}

double BinaryReader::ReadDouble()
{
    Expect(BinaryKind::Double);
    std::uint64_t bits = 0;
    for (int shift = 0; shift < 64; shift += 8)
        bits |= static_cast<std::uint64_t>(Next()) << shift;
    return std::bit_cast<double>(bits);
}

std::string BinaryReader::ReadText()
{
    Expect(BinaryKind::Text);
    const std::uint64_t length = ReadVarint();
    // Compared at 64 bits before the cast, so an oversized length cannot shrink into range.
    if (length > m_bytes.size() - m_at)
        Fail();
    std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_at), static_cast<std::size_t>(length));
    m_at += static_cast<std::size_t>(length);
    return text;
}

std::size_t BinaryReader::ReadCount(BinaryKind kind)
{
    Expect(kind);
    const std::uint64_t count = ReadVarint();
    // Every element takes at least one byte, so a larger count cannot be honest.
    if (count > m_bytes.size() - m_at)
        Fail();
    return static_cast<std::size_t>(count);
}

void BinaryReader::Enter()
{
    if (++m_depth > kMaxDepth)
        Fail();
}

void BinaryReader::ExpectEnd() const
{
    if (m_at != m_bytes.size())
        Fail();
}

} // namespace QX::Vantel::Utils
