/*
 * Picks, at compile time, the pair of static functions that turns a value of a given C++ type into
 * tagged bytes and back. BinaryWriter::Write and BinaryReader::Read select the specialisation by
 * static type, and the codecs for containers and pointers call back into them for their parts, so
 * nesting follows the type. The two halves of a codec must agree on tags and order, because a
 * reader checks tags and does not skip what it did not expect. Mismatches leave through R::Fail,
 * which throws, and the value being read may then be partly filled.
 */
#pragma once
// How each C++ type is written to and read from a binary object stream (see BinaryWriter, BinaryReader).
// Numbers, enumerations, texts, optionals, owning pointers (always to exactly T: no type is ever made from
// a name in the data), pairs, sequences and maps are built in; any other type provides Serialize:
//
//   struct Player {
//       std::string name;
//       int32_t level = 0;
//       template <class A> void Serialize(A& archive) { archive(name, level); }
//   };
//
// W and R stand for BinaryWriter and BinaryReader, which include this header.

#include "platform/base/OrderedMap.h"
#include "vantel/utils/BinaryKind.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QX::Vantel::Utils {

// A type of one's own: its Serialize between an Object tag and an End tag.
template <class T, class Enable = void> struct BinaryCodec
{
    template <class W> static void Write(W& writer, const T& value)
    {
        writer.WriteKind(BinaryKind::Object);
        // Serialize serves both directions; the writer only reads the fields it is given.
        const_cast<T&>(value).Serialize(writer);
        // End makes a mismatch in the number of fields visible. A reader whose Serialize names one
        // field more meets End where a value tag should be, and one that names a field fewer meets
        // a value tag where End should be; both fail. Adding or removing a field therefore makes
        // data stored earlier unreadable.
        writer.WriteKind(BinaryKind::End);
    }
    template <class R> static void Read(R& reader, T& value)
    {
        reader.Expect(BinaryKind::Object);
        // Counts one nesting level while the fields are read, which bounds the recursion for types
        // that contain themselves through pointers or containers.
        reader.Enter();
        value.Serialize(reader);
        reader.Leave();
        reader.Expect(BinaryKind::End);
    }
};

template <> struct BinaryCodec<bool>
{
    template <class W> static void Write(W& writer, bool value) { writer.WriteBoolean(value); }
    template <class R> static void Read(R& reader, bool& value) { value = reader.ReadBoolean(); }
};

// Signedness is stored but width is not, so a value written as int32_t can be read as int64_t but
// not as uint32_t. Plain char takes whichever path its signedness on the platform gives.
template <class T> struct BinaryCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
{
    template <class W> static void Write(W& writer, T value)
    {
        if constexpr (std::is_signed_v<T>)
            writer.WriteSigned(value);
        else
            writer.WriteUnsigned(value);
    }
    template <class R> static void Read(R& reader, T& value)
    {
        if constexpr (std::is_signed_v<T>) {
            const std::int64_t read = reader.ReadSigned();
            // The range is tested before the cast because the stream carries up to 64 bits: 300
            // read into an int8_t is above 127 and fails instead of turning into 44.
            if (read < std::numeric_limits<T>::min() || read > std::numeric_limits<T>::max())
                R::Fail();
            value = static_cast<T>(read);
        } else {
            const std::uint64_t read = reader.ReadUnsigned();
            if (read > std::numeric_limits<T>::max())
                R::Fail();
            value = static_cast<T>(read);
        }
    }
};

template <> struct BinaryCodec<float>
{
    template <class W> static void Write(W& writer, float value) { writer.WriteSingle(value); }
    template <class R> static void Read(R& reader, float& value) { value = reader.ReadSingle(); }
};

template <> struct BinaryCodec<double>
{
    template <class W> static void Write(W& writer, double value) { writer.WriteDouble(value); }
    template <class R> static void Read(R& reader, double& value) { value = reader.ReadDouble(); }
};

template <class T> struct BinaryCodec<T, std::enable_if_t<std::is_enum_v<T>>>
{
    using Underlying = std::underlying_type_t<T>;
    template <class W> static void Write(W& writer, T value)
    {
        BinaryCodec<Underlying>::Write(writer, static_cast<Underlying>(value));
    }
    template <class R> static void Read(R& reader, T& value)
    {
        // Only the range of the underlying type is checked, so a number without a named enumerator
        // also comes through. Changing the underlying type between signed and unsigned changes the
        // tag and breaks stored data.
        Underlying raw{};
        BinaryCodec<Underlying>::Read(reader, raw);
        value = static_cast<T>(raw);
    }
};

template <> struct BinaryCodec<std::string>
{
    template <class W> static void Write(W& writer, const std::string& value) { writer.WriteText(value); }
    template <class R> static void Read(R& reader, std::string& value) { value = reader.ReadText(); }
};

template <class T> struct BinaryCodec<std::optional<T>>
{
    template <class W> static void Write(W& writer, const std::optional<T>& value)
    {
        // The tag before the value keeps nested optionals apart: an empty outer one is Null, while
        // an outer one holding an empty inner one is Present, Null.
        if (!value) {
            writer.WriteKind(BinaryKind::Null);
            return;
        }
        writer.WriteKind(BinaryKind::Present);
        writer.Write(*value);
    }
    template <class R> static void Read(R& reader, std::optional<T>& value)
    {
        if (reader.TryTake(BinaryKind::Null)) {
            value.reset();
            return;
        }
        reader.Expect(BinaryKind::Present);
        reader.Enter();
        // The value is default constructed in place and then filled, so T needs a default
        // constructor.
        reader.Read(value.emplace());
        reader.Leave();
    }
};

// Owning pointers hold a value of exactly T; a pointer to a derived object writes its T part only.
template <class P, class T> struct BinaryPointerCodec
{
    template <class W> static void Write(W& writer, const P& value)
    {
        if (!value) {
            writer.WriteKind(BinaryKind::Null);
            return;
        }
        writer.WriteKind(BinaryKind::Present);
        writer.Write(static_cast<const T&>(*value));
    }
    template <class R> static void Read(R& reader, P& value)
    {
        if (reader.TryTake(BinaryKind::Null)) {
            value.reset();
            return;
        }
        reader.Expect(BinaryKind::Present);
        // The new object is filled before value is replaced, so a failed read leaves the old
        // pointer as it was. Sharing is not recorded: two shared_ptrs to one object are written as
        // two values and come back as two separate objects.
        auto made = std::make_unique<T>();
        reader.Enter();
        reader.Read(*made);
        reader.Leave();
        value = std::move(made);
    }
};
template <class T> struct BinaryCodec<std::unique_ptr<T>> : BinaryPointerCodec<std::unique_ptr<T>, T>
{
};
template <class T> struct BinaryCodec<std::shared_ptr<T>> : BinaryPointerCodec<std::shared_ptr<T>, T>
{
};

template <class A, class B> struct BinaryCodec<std::pair<A, B>>
{
    template <class W> static void Write(W& writer, const std::pair<A, B>& value)
    {
        // This is the same form as any two-element sequence, so a pair<int, int> can also be read
        // back as a vector<int> or an array<int, 2>.
        writer.WriteCount(BinaryKind::Sequence, 2);
        writer.Write(value.first);
        writer.Write(value.second);
    }
    template <class R> static void Read(R& reader, std::pair<A, B>& value)
    {
        if (reader.ReadCount(BinaryKind::Sequence) != 2)
            R::Fail();
        reader.Enter();
        reader.Read(value.first);
        reader.Read(value.second);
        reader.Leave();
    }
};

template <class T> struct BinaryCodec<std::vector<T>>
{
    template <class W> static void Write(W& writer, const std::vector<T>& value)
    {
        writer.WriteCount(BinaryKind::Sequence, value.size());
        for (const T& element : value)
            writer.Write(element);
    }
    template <class R> static void Read(R& reader, std::vector<T>& value)
    {
        const std::size_t count = reader.ReadCount(BinaryKind::Sequence);
        value.clear();
        // ReadCount has already limited count to the bytes left, so the reservation stays in
        // proportion to the input: a count of 1000 with 3 bytes left has failed before this line.
        value.reserve(count);
        reader.Enter();
        for (std::size_t i = 0; i < count; ++i)
            reader.Read(value.emplace_back());
        reader.Leave();
    }
};

template <class T, std::size_t N> struct BinaryCodec<std::array<T, N>>
{
    template <class W> static void Write(W& writer, const std::array<T, N>& value)
    {
        writer.WriteCount(BinaryKind::Sequence, N);
        for (const T& element : value)
            writer.Write(element);
    }
    template <class R> static void Read(R& reader, std::array<T, N>& value)
    {
        // The length is fixed by the type but still compared, since a shorter sequence would run
        // into foreign tags and a longer one would leave elements unread.
        if (reader.ReadCount(BinaryKind::Sequence) != N)
            R::Fail();
        reader.Enter();
        for (T& element : value)
            reader.Read(element);
        reader.Leave();
    }
};

// Maps write their entries in their own order and refuse a repeated key when read.
template <class M> struct BinaryMapCodec
{
    template <class W> static void Write(W& writer, const M& value)
    {
        // The count is of entries, not of values: a map of two entries writes count 2 and then
        // four values, key before mapped. An unordered_map is written in iteration order, so two
        // equal maps may give different bytes.
        writer.WriteCount(BinaryKind::Map, MapSize(value));
        for (const auto& [key, mapped] : value) {
            writer.Write(key);
            writer.Write(mapped);
        }
    }
    template <class R> static void Read(R& reader, M& value)
    {
        const std::size_t count = reader.ReadCount(BinaryKind::Map);
        // Starting from an empty map keeps entries already in value from being taken for repeated
        // keys.
        value = M();
        reader.Enter();
        for (std::size_t i = 0; i < count; ++i) {
            // Made anew for each entry because Insert may move out of them; both types need a
            // default constructor.
            typename M::key_type key{};
            typename M::mapped_type mapped{};
            reader.Read(key);
            reader.Read(mapped);
            if (!Insert(value, std::move(key), std::move(mapped)))
                R::Fail();
        }
        reader.Leave();
    }

private:
    // Lets one codec serve two map interfaces: a map that has Count() is asked through it, the
    // others through size().
    template <class Map> static std::size_t MapSize(const Map& map)
    {
        if constexpr (requires { map.Count(); })
            return map.Count();
        else
            return map.size();
    }
    // Returns whether the key was new. For the standard maps, emplace leaves an existing entry
    // alone and reports false, which Read turns into a failure.
    template <class Map, class K, class V> static bool Insert(Map& map, K&& key, V&& mapped)
    {
        if constexpr (requires { map.TryAdd(key, std::move(mapped)); })
            return map.TryAdd(key, std::move(mapped));
        else
            return map.emplace(std::move(key), std::move(mapped)).second;
    }
};
template <class K, class V, class C, class A>
struct BinaryCodec<std::map<K, V, C, A>> : BinaryMapCodec<std::map<K, V, C, A>>
{
};
template <class K, class V, class H, class E, class A>
struct BinaryCodec<std::unordered_map<K, V, H, E, A>> : BinaryMapCodec<std::unordered_map<K, V, H, E, A>>
{
};
template <class K, class V, class H, class E>
struct BinaryCodec<base::OrderedMap<K, V, H, E>> : BinaryMapCodec<base::OrderedMap<K, V, H, E>>
{
};

} // namespace QX::Vantel::Utils
