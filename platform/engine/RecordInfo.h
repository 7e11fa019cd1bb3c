#pragma once
// A record is a plain struct with serialized fields of its own, stored inside a field of an object (or of
// another record, or as the items of a list). R describes itself once with a static member
//     static void DescribeFields(engine::RecordBuilder<R>& record)
//     { record.Field("key", &R::key).Field("value", &R::value).AfterSet(&R::Rebuild); }
// and then `.Field("name", &T::member)` takes R and std::vector<R> members like any other kind.

#include "platform/engine/FieldValue.h"
#include "platform/engine/TypeInfo.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

template <class R> class RecordBuilder;

// The members of one record type, in the order it describes them.
class RecordInfo
{
public:
    // The description R gives of itself with DescribeFields.
    template <class R> static RecordInfo Describe()
    {
        RecordInfo info;
        RecordBuilder<R> builder(info);
        R::DescribeFields(builder);
        return info;
    }

    const std::vector<FieldInfo>& fields() const noexcept { return m_fields; }
    const FieldInfo* FindField(std::string_view name) const noexcept
    {
        for (const FieldInfo& field : m_fields) {
            if (field.name == name) {
                return &field;
            }
        }
        return nullptr;
    }
    // Runs the record's after-set hook, if it has one, on an instance given as a pointer to it.
    void AfterSet(void* self) const
    {
        if (m_afterSet) {
            m_afterSet(self);
        }
    }

private:
    template <class> friend class RecordBuilder;

    std::vector<FieldInfo> m_fields;
    std::function<void(void*)> m_afterSet;
};

template <class M> struct FieldCodec;

namespace detail {

// The FieldInfo of member of T (or of a base C of T), instances given as pointers to T.
template <class T, class C, class M> FieldInfo MakeField(std::string name, M C::*member)
{
    using Codec = FieldCodec<M>;
    FieldInfo field;
    field.name = std::move(name);
    field.kind = Codec::kind;
    field.elementKind = Codec::elementKind;
    if constexpr (!std::is_void_v<typename Codec::EnumType>) {
        field.enumType = typeid(typename Codec::EnumType);
    }
    if constexpr (requires { Codec::RecordOf(); }) {
        field.record = &Codec::RecordOf;
    }
    field.get = [member](const void* self) { return Codec::Get(static_cast<const T*>(self)->*member); };
    field.set = [member](void* self, const FieldValue& value) { Codec::Set(static_cast<T*>(self)->*member, value); };
    return field;
}

} // namespace detail

// Fills in one RecordInfo; handed to R::DescribeFields.
template <class R> class RecordBuilder
{
public:
    explicit RecordBuilder(RecordInfo& info) : m_info(info) {}

    // A serialized member of R (or of a base of R).
    template <class C, class M>
    requires std::is_base_of_v<C, R> RecordBuilder& Field(std::string name, M C::*member)
    {
        m_info.m_fields.push_back(detail::MakeField<R>(std::move(name), member));
        return *this;
    }
    // Called once the record's members have been set from a document or a copy, to rebuild what the
    // record derives from them.
    template <class C>
    requires std::is_base_of_v<C, R> RecordBuilder& AfterSet(void (C::*method)())
    {
        m_info.m_afterSet = [method](void* self) { (static_cast<R*>(self)->*method)(); };
        return *this;
    }

private:
    RecordInfo& m_info;
};

template <class R>
concept DescribedRecord = std::is_class_v<R> && requires(RecordBuilder<R>& builder)
{
    R::DescribeFields(builder);
};

template <class M>
requires DescribedRecord<M>
struct FieldCodec<M>
{
    static constexpr FieldKind kind = FieldKind::Record;
    static constexpr FieldKind elementKind = FieldKind::Record;
    using EnumType = void;

    static const RecordInfo& RecordOf()
    {
        static const RecordInfo info = RecordInfo::Describe<M>();
        return info;
    }
    static FieldValue Get(const M& member)
    {
        FieldRecord record;
        for (const FieldInfo& field : RecordOf().fields()) {
            record.members.push_back({field.name, field.get(&member)});
        }
        return {std::move(record)};
    }
    // Sets the members the value names (others keep theirs), then runs the after-set hook.
    static void Set(M& member, const FieldValue& value)
    {
        const RecordInfo& info = RecordOf();
        for (const FieldMember& item : std::get<FieldRecord>(value.value).members) {
            if (const FieldInfo* field = info.FindField(item.name)) {
                field->set(&member, item.value);
            }
        }
        info.AfterSet(&member);
    }
};

} // namespace engine
