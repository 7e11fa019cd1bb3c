#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>

namespace QX::Vantel::ILRSolution {

// One value that VisualBehavior fills into a field or property of its script class.
struct ClassField
{
    // Stored as its number.
    enum class FieldType : int32_t
    {
        Number = 0,
        String = 1,
        Bool = 2,
        SceneObject = 3,
        SceneComponent = 4,
        HotUpdateResource = 5,
        NotSupported = 6
    };

    FieldType fieldType = FieldType::Number;
    // The field or property of the script class.
    std::string fieldName;
    // The value as text, or an object's name or path ("${this}": the component's own object).
    std::string value;
    bool boolValue = false;
    // The object of a SceneObject or SceneComponent entry; only those two kinds read it.
    engine::Ref<engine::GameObject> targetObject;
    // The content key of a HotUpdateResource entry.
    std::string assetReference;

    // Whether the value is shown as text: for Number and String.
    bool ShouldShowString() const noexcept { return fieldType == FieldType::Number || fieldType == FieldType::String; }

    // Its serialized members, named as the members are; fieldType by the names of
    // QX.Vantel.ILRSolution.ClassField.FieldType.
    static void DescribeFields(engine::RecordBuilder<ClassField>& record)
    {
        record.Field("fieldType", &ClassField::fieldType)
            .Field("fieldName", &ClassField::fieldName)
            .Field("value", &ClassField::value)
            .Field("boolValue", &ClassField::boolValue)
            .Field("targetObject", &ClassField::targetObject)
            .Field("assetReference", &ClassField::assetReference);
    }
};

} // namespace QX::Vantel::ILRSolution
