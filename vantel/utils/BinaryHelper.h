#pragma once
// Objects stored as compressed blobs: the object's binary stream (BinaryWriter) in one GZip stream. A
// blob decodes only into the type the caller names.

#include "vantel/utils/BinaryReader.h"
#include "vantel/utils/BinaryWriter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace QX::Vantel::Utils {

class BinaryHelper
{
public:
    BinaryHelper() = delete;

    // The blob of obj; nothing for a null pointer.
    template <class T> static std::vector<std::uint8_t> ToBinary(const T& obj)
    {
        BinaryWriter writer;
        writer.Write(obj);
        return Compress(writer.Bytes());
    }
    template <class T> static std::optional<std::vector<std::uint8_t>> ToBinary(const T* obj)
    {
        if (obj == nullptr)
            return std::nullopt;
        return ToBinary(*obj);
    }

    // The bytes as one GZip stream at the default level.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    // The bytes of a GZip stream (members one after another are joined); IOException for damaged or cut
    // data.
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes);

    // The T held in a blob. Throws IOException for damaged GZip data and FormatException when the stream
    // does not hold exactly one T.
    template <class T> static T ToObject(std::span<const std::uint8_t> bytes)
    {
        const std::vector<std::uint8_t> plain = Decompress(bytes);
        BinaryReader reader(plain);
        T value{};
        reader.Read(value);
        reader.ExpectEnd();
        return value;
    }
};

} // namespace QX::Vantel::Utils
