/*
 * Makes VisualBehavior known to the engine's type registry and to the script domain. Registration
 * supplies the factory, the base class and the named fields, while the script binding offers Bind
 * and Active, with Bind going through a small adapter that accepts nil arguments.
 */
#include "vantel/hotupdate/VisualBehavior.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

#include <optional>
#include <string>

namespace QX::Vantel::ILRSolution {

namespace {

// Bind(className, namespaceName), or Bind() with both nil.
std::optional<std::string> BindFromScript(VisualBehavior& self, std::optional<std::string> className,
                                          std::optional<std::string> namespaceName)
{
    // The stored Class and Namespace are used only when both arguments are nil. With one given,
    // the other becomes empty text: "Foo" with a nil namespace binds "Foo", not
    // "QX.Vantel.HotUpdate.Foo".
    if (!className && !namespaceName) {
        return self.Bind();
    }
    return self.Bind(className.value_or(std::string()), namespaceName.value_or(std::string()));
}

} // namespace

void VisualBehavior::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<VisualBehavior>("QX.Vantel.ILRSolution.VisualBehavior", engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("Namespace", &VisualBehavior::Namespace)
        .Field("Class", &VisualBehavior::Class)
        .Field("AutoBindData", &VisualBehavior::AutoBindData)
        .Field("ActiveAfter", &VisualBehavior::ActiveAfter)
        .Field("RequireBindFields", &VisualBehavior::RequireBindFields)
        .Field("UseConstructor", &VisualBehavior::UseConstructor)
        .Field("ClassFields", &VisualBehavior::ClassFields);
    using FieldType = ClassField::FieldType;
    registry.Enum<FieldType>("QX.Vantel.ILRSolution.ClassField.FieldType", engine::TypeGroup::Framework,
                             {{"Number", FieldType::Number},
                              {"String", FieldType::String},
                              {"Bool", FieldType::Bool},
                              {"SceneObject", FieldType::SceneObject},
                              {"SceneComponent", FieldType::SceneComponent},
                              {"HotUpdateResource", FieldType::HotUpdateResource},
                              {"NotSupported", FieldType::NotSupported}});
}

void VisualBehavior::Bind(script::ScriptDomain& domain)
{
    // Bind is overloaded, so its bare member pointer would be ambiguous; BindFromScript gives
    // scripts one callable that covers both instance overloads.
    domain.Bind<VisualBehavior>()
        .Method("Bind", &BindFromScript)
        .Method("Active", &VisualBehavior::Active);
}

} // namespace QX::Vantel::ILRSolution
