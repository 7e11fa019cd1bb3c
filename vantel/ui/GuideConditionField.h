#pragma once
// How a guide step's completion condition is stored: a record naming the condition's registered type
// (full or short name; it must derive from ConditionBase) beside the serialized fields of the
// conditions the guide system offers:
//     "condition": {"type": "QX.Vantel.GuideSystem.GuideCompleteCondition_ClickButton", "ButtonPath": "UI/Start"}
// Members the named type has no field for are ignored. An empty type gives no condition; a name that is no
// condition type fails the load of the asset that holds it.

#include "platform/engine/FieldValue.h"
#include "platform/engine/RecordInfo.h"
#include "vantel/core/runtime/ICondition.h"

#include <memory>
#include <string>

namespace QX::Vantel::GuideSystem {

// The members a stored condition may carry.
struct GuideConditionFields
{
    std::string type;
    std::string ButtonPath;

    static void DescribeFields(engine::RecordBuilder<GuideConditionFields>& record)
    {
        record.Field("type", &GuideConditionFields::type).Field("ButtonPath", &GuideConditionFields::ButtonPath);
    }
};

} // namespace QX::Vantel::GuideSystem

namespace engine {

template <> struct FieldCodec<std::shared_ptr<QX::Vantel::Runtime::ICondition>>
{
    using Member = std::shared_ptr<QX::Vantel::Runtime::ICondition>;

    static constexpr FieldKind kind = FieldKind::Record;
    static constexpr FieldKind elementKind = FieldKind::Record;
    using EnumType = void;

    static const RecordInfo& RecordOf();
    // The type's full name and the values of its fields; an empty record for no condition.
    static FieldValue Get(const Member& member);
    // A new condition of the named type with the given fields set. Throws content::ContentException for a
    // name that is no condition type.
    static void Set(Member& member, const FieldValue& value);
};

} // namespace engine
