#pragma once
// The value of one serialized field, whatever its C++ type: integers travel as int64, floating numbers as
// double, enums as their numeric value, object references as Ref<Object>, arrays as a list of values and
// records (plain structs with fields of their own, see RecordInfo.h) as their members by name.
// FieldCodec<M> converts between a member of type M and a FieldValue.

#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

enum class FieldKind
{
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    ObjectRef,
    Array,
    Record
};

struct FieldMember;

// A record's members by name. Members it leaves out keep the record's current values when it is set.
struct FieldRecord
{
    std::vector<FieldMember> members;
};

struct FieldValue
{
    using Array = std::vector<FieldValue>;
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Vector2, Vector3, Vector4,
                                 Quaternion, Color, Ref<Object>, Array, FieldRecord>;
    Storage value;
};

struct FieldMember
{
    std::string name;
    FieldValue value;
};

template <class M> struct FieldCodec;

namespace detail {
template <class M, FieldKind K, class Stored> struct PlainCodec
{
    static constexpr FieldKind kind = K;
    static constexpr FieldKind elementKind = K;
    using EnumType = void;
    static FieldValue Get(const M& member) { return {Stored(member)}; }
    static void Set(M& member, const FieldValue& value) { member = static_cast<M>(std::get<Stored>(value.value)); }
};
template <class T> struct IsRef : std::false_type
{
};
template <class T> struct IsRef<Ref<T>> : std::true_type
{
};
template <class T> struct IsVector : std::false_type
{
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
{
};
} // namespace detail

template <> struct FieldCodec<bool> : detail::PlainCodec<bool, FieldKind::Bool, bool>
{
};
template <class M>
requires(std::is_integral_v<M> && !std::is_same_v<M, bool>) struct FieldCodec<M>
    : detail::PlainCodec<M, FieldKind::Int, int64_t>
{
};
template <class M>
requires std::is_floating_point_v<M>
struct FieldCodec<M> : detail::PlainCodec<M, FieldKind::Float, double>
{
};
template <> struct FieldCodec<std::string> : detail::PlainCodec<std::string, FieldKind::String, std::string>
{
};
template <> struct FieldCodec<Vector2> : detail::PlainCodec<Vector2, FieldKind::Vector2, Vector2>
{
};
template <> struct FieldCodec<Vector3> : detail::PlainCodec<Vector3, FieldKind::Vector3, Vector3>
{
};
template <> struct FieldCodec<Vector4> : detail::PlainCodec<Vector4, FieldKind::Vector4, Vector4>
{
};
template <> struct FieldCodec<Quaternion> : detail::PlainCodec<Quaternion, FieldKind::Quaternion, Quaternion>
{
};
template <> struct FieldCodec<Color> : detail::PlainCodec<Color, FieldKind::Color, Color>
{
};

template <class M>
requires std::is_enum_v<M>
struct FieldCodec<M>
{
    static constexpr FieldKind kind = FieldKind::Enum;
    static constexpr FieldKind elementKind = FieldKind::Enum;
    using EnumType = M;
    static FieldValue Get(const M& member) { return {static_cast<int64_t>(member)}; }
    static void Set(M& member, const FieldValue& value) { member = static_cast<M>(std::get<int64_t>(value.value)); }
};

// A reference keeps only targets of its own type: a value of another type sets it empty.
template <class M>
requires detail::IsRef<M>::value struct FieldCodec<M>
{
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static constexpr FieldKind elementKind = FieldKind::ObjectRef;
    using EnumType = void;
    static FieldValue Get(const M& member) { return {Ref<Object>(member)}; }
    static void Set(M& member, const FieldValue& value)
    {
        member = std::get<Ref<Object>>(value.value).template As<typename M::element_type>();
    }
};

template <class M>
requires detail::IsVector<M>::value struct FieldCodec<M>
{
    using Element = FieldCodec<typename M::value_type>;
    static constexpr FieldKind kind = FieldKind::Array;
    static constexpr FieldKind elementKind = Element::kind;
    using EnumType = typename Element::EnumType;
    // For lists of records, the description of the items.
    static const auto& RecordOf() requires requires { Element::RecordOf(); }
    {
        return Element::RecordOf();
    }
    static FieldValue Get(const M& member)
    {
        FieldValue::Array items;
        items.reserve(member.size());
        for (const auto& item : member) {
            items.push_back(Element::Get(item));
        }
        return {std::move(items)};
    }
    static void Set(M& member, const FieldValue& value)
    {
        const auto& items = std::get<FieldValue::Array>(value.value);
        member.clear();
        member.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            typename M::value_type item{};
            Element::Set(item, items[i]);
            member[i] = std::move(item);
        }
    }
};

} // namespace engine
