#pragma once
// Attaches a class of the game script to a scene object without native code. Once the hot-update bridge
// has initialised, the component creates an instance of the named class, hosts it on its object through a
// component adaptor (disabled), fills the listed fields, activates the adaptor and removes itself. The
// game-script layer may drive Bind and Active itself.

#include "platform/engine/MonoBehaviour.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptValue.h"
#include "platform/tasks/Task.h"
#include "vantel/hotupdate/BehaviourAdapter.h"
#include "vantel/hotupdate/ClassField.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
class ScriptType;
} // namespace script

namespace QX::Vantel::ILRSolution {

class VisualBehavior : public engine::MonoBehaviour
{
public:
    // The script base of script behaviours, which Bind requires among the loaded types.
    static constexpr std::string_view kScriptBehaviourBase = "QX.Vantel.HotUpdate.Behaviour";

    VisualBehavior() = default;

    std::string Namespace = "QX.Vantel.HotUpdate";
    std::string Class;
    // Fill ClassFields after binding.
    bool AutoBindData = false;
    // Activate the instance after binding and filling.
    bool ActiveAfter = true;
    // Read by nothing.
    bool RequireBindFields = true;
    // Create the instance with its constructor; without, fields hold their zero values and no script runs.
    bool UseConstructor = true;
    std::vector<ClassField> ClassFields;

    // Set by the first Bind.
    bool isBind() const noexcept { return m_isBind; }
    // The bound script type in the bridge's domain; null before a successful Bind.
    const script::ScriptType* ILType() const;

    // Binds the class className of namespaceName (the class alone for an empty namespace) to this object:
    // a disabled component adaptor holding a new instance. Gives the instance's "mInstanceID" text for a
    // script behaviour; nothing when bound already, when the class is not loaded (no adaptor then), or for
    // a class that is no script behaviour. Throws base::InvalidOperationException when the script base
    // QX.Vantel.HotUpdate.Behaviour is not loaded.
    std::optional<std::string> Bind(const std::string& className, const std::string& namespaceName);
    std::optional<std::string> Bind() { return Bind(Class, Namespace); }
    // Fills ClassFields into the bound instance (when AutoBindData). Throws base::InvalidOperationException
    // when no adaptor on this object holds an instance of the bound type, and the error of a property
    // setter, which ends the filling.
    void InitBindDatas();
    // Enables the last adaptor of the bound type, runs its wake-up and removes this component. Throws
    // base::InvalidOperationException when there is no such adaptor.
    void Active();
    // Outside play mode nothing; otherwise (removing itself first when bound already) Bind, then
    // InitBindDatas when AutoBindData, then Active when ActiveAfter.
    void AutoBind();

    // For a value with a "/", the child at the path after the first "/" of the scene object named by the
    // part before it; null otherwise or when either is missing.
    static engine::GameObject* FindSubObject(const ClassField& field);
    // The first active scene object of that name, or at that path ("Root/Child"); null when none.
    static engine::GameObject* FindSceneObject(std::string_view nameOrPath);

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Bind and Active for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

protected:
    // Waits, once per frame, for the bridge module to be initialised, then runs AutoBind.
    void Start() override;

private:
    [[nodiscard]] tasks::Task<void> StartAsync();
    BehaviourAdapter::Adaptor* LastAdaptor() const;
    script::ScriptValue ComputeValue(ClassField& field, const script::ScriptType& type);

    std::string m_typeName;
    bool m_isBind = false;
};

} // namespace QX::Vantel::ILRSolution
