#pragma once
// Writes values as a binary object stream: a three-byte header ("QX", version 1), then each value as a
// BinaryKind tag and its payload. Which values a type writes is BinaryCodec<T>'s business; a type of
// one's own provides `template <class A> void Serialize(A& archive) { archive(field1, field2); }`,
// which serves both the writer and the reader.

#include "vantel/utils/BinaryCodec.h"
#include "vantel/utils/BinaryKind.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace QX::Vantel::Utils {

class BinaryWriter
{
public:
    BinaryWriter();

    // Writes each value in turn.
    template <class... T> void operator()(const T&... values) { (Write(values), ...); }
    template <class T> void Write(const T& value) { BinaryCodec<T>::Write(*this, value); }

    void WriteKind(BinaryKind kind);
    void WriteBoolean(bool value);
    void WriteSigned(std::int64_t value);
    void WriteUnsigned(std::uint64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteText(std::string_view value);
    // The tag of a sequence or map and its count; the elements follow.
    void WriteCount(BinaryKind kind, std::size_t count);

    const std::vector<std::uint8_t>& Bytes() const noexcept { return m_bytes; }
    std::vector<std::uint8_t> TakeBytes() noexcept { return std::move(m_bytes); }

private:
    void WriteVarint(std::uint64_t value);

    std::vector<std::uint8_t> m_bytes;
};

} // namespace QX::Vantel::Utils
