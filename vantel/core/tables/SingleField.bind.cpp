/*
 * Makes the table value types known to the engine's type registry: first the FieldType enumeration
 * with its value names, then SingleField itself. Being in the registry does not let table texts
 * name an enumeration; that takes a separate TableEnumTypes::Add.
 */
#include "vantel/core/tables/SingleField.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Config {

void SingleField::RegisterType(engine::TypeRegistry& registry)
{
    // The pairs are listed by hand, so an enumerator added to FieldType has no name in the
    // registry until it gets an entry here.
    registry.Enum<FieldType>("QX.Vantel.Config.FieldType", engine::TypeGroup::Framework,
                             {{"None", FieldType::None},
                              {"String", FieldType::String},
                              {"Bool", FieldType::Bool},
                              {"Int", FieldType::Int},
                              {"Float", FieldType::Float},
                              {"Vector2", FieldType::Vector2},
                              {"Vector3", FieldType::Vector3},
                              {"Color", FieldType::Color},
                              {"Enum", FieldType::Enum},
                              {"StringArray", FieldType::StringArray},
                              {"IntArray", FieldType::IntArray},
                              {"FloatArray", FieldType::FloatArray},
                              {"BoolArray", FieldType::BoolArray},
                              {"Vector2Array", FieldType::Vector2Array},
                              {"Vector3Array", FieldType::Vector3Array}});
    // The factory lets the registry make a SingleField by itself; it starts as the default
    // constructor leaves it, an empty String.
    registry.Type<SingleField>("QX.Vantel.Config.SingleField", engine::TypeGroup::Framework).Factory();
}

} // namespace QX::Vantel::Config
