#pragma once
// Reads a binary object stream written by BinaryWriter into values of the types the caller names; nothing
// in the data chooses a type. Every tag, count and length is checked against what is left, and nesting is
// limited, so damaged or foreign data throws FormatException instead of reading out of bounds.

#include "vantel/utils/BinaryCodec.h"
#include "vantel/utils/BinaryKind.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace QX::Vantel::Utils {

class BinaryReader
{
public:
    // Checks the header; FormatException when it is not one.
    explicit BinaryReader(std::span<const std::uint8_t> bytes);

    // Reads each value in turn.
    template <class... T> void operator()(T&... values) { (Read(values), ...); }
    template <class T> void Read(T& value) { BinaryCodec<T>::Read(*this, value); }

    // Each throws FormatException unless the next value has that kind (and fits).
    void Expect(BinaryKind kind);
    // Consumes the next tag when it is kind; false (consuming nothing) otherwise.
    bool TryTake(BinaryKind kind);
    bool ReadBoolean();
    std::int64_t ReadSigned();
    std::uint64_t ReadUnsigned();
    float ReadSingle();
    double ReadDouble();
    std::string ReadText();
    // The count after a sequence or map tag; never more than the bytes left.
    std::size_t ReadCount(BinaryKind kind);

    // Around nested values; FormatException past kMaxDepth levels.
    void Enter();
    void Leave() noexcept { --m_depth; }
    // FormatException unless every byte was read.
    void ExpectEnd() const;

    [[noreturn]] static void Fail();

    static constexpr int kMaxDepth = 256;

private:
    std::uint8_t Next();
    std::uint64_t ReadVarint();

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    int m_depth = 0;
};

} // namespace QX::Vantel::Utils
