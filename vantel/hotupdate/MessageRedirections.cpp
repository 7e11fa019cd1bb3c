/*
 * Reroutes the three message calls so that script instances hosted on game objects hear them as
 * well as native receivers. Register installs a closure for each kind on both engine types; the
 * closure checks the script's arguments, finds the target object and hands over to Send. Send goes
 * through CallScripts for the script side and the engine for the native side. Script or native
 * code may destroy objects at any of these steps, so they are held through Ref and tested again
 * before use.
 */
#include "vantel/hotupdate/MessageRedirections.h"

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "vantel/core/Logger.h"
#include "vantel/hotupdate/BehaviourAdapter.h"
#include "vantel/hotupdate/RegisterCLRMethodRedirectionHelper.h"
#include "vantel/hotupdate/Tools.h"

#include <any>
#include <exception>
#include <string>
#include <vector>

namespace QX::Vantel::ILRSolution {

namespace {

using script::ArgStatus;
using script::CallFrame;
using script::LuaType;
using script::ScriptValue;
using script::detail::MemberKind;

// The result serves both as the member name scripts call and as the start of the logged warning,
// so the two agree.
const char* NameOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::SendMessageUpwards:
        return "SendMessageUpwards";
    case MessageKind::BroadcastMessage:
        return "BroadcastMessage";
    default:
        return "SendMessage";
    }
}

// Depth first, a parent before its own children, and without go itself: if go has children B and
// D, and B has child C, out receives B, C, D.
void CollectDescendants(const engine::GameObject& go, std::vector<engine::Ref<engine::GameObject>>& out)
{
    const engine::Transform* transform = go.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        engine::GameObject* child = transform->GetChild(i)->gameObject();
        out.emplace_back(child);
        CollectDescendants(*child, out);
    }
}

script::NativeFunction Redirection(MessageKind kind)
{
    return [kind](CallFrame& frame) {
        // The target may be a scene object, a component or a hosted script instance.
        engine::GameObject* go = nullptr;
        // A hosted script instance arrives as a table rather than an engine object, so its game
        // object has to be looked up.
        if (frame.TypeAt(1) == LuaType::Table) {
            go = Tools::FindGOForHotClass(frame.ToScript(1));
        } else {
            engine::Object* object = nullptr;
            const ArgStatus status = frame.ToObject(1, object);
            // A conversion can succeed and still give null; that is reported as WrongType, because
            // passing on Ok would describe no failure.
            if (status != ArgStatus::Ok || object == nullptr) {
                return frame.ArgFailure(1, status == ArgStatus::Ok ? ArgStatus::WrongType : status,
                                        "engine.GameObject");
            }
            go = Tools::GetSceneObject(ScriptValue(object));
        }
        std::string_view name;
        if (!frame.ToString(2, name)) {
            return frame.ArgFailure(2, ArgStatus::WrongType, "string");
        }
        std::optional<ScriptValue> value;
        // An explicit nil counts as no value, so x:SendMessage("Hit", nil, 1) looks for a method
        // without parameters and still passes option 1.
        if (frame.Top() >= 3 && frame.TypeAt(3) != LuaType::Nil) {
            value = frame.ToValue(3);
        }
        auto options = engine::SendMessageOptions::RequireReceiver;
        if (frame.Top() >= 4 && frame.TypeAt(4) != LuaType::Nil) {
            int64_t option = 0;
            // The range is checked before the cast, so no number outside the two accepted values
            // becomes an option.
            if (!frame.ToInteger(4, option) || (option != 0 && option != 1)) {
                return frame.ArgFailure(4, ArgStatus::WrongType, "engine.SendMessageOptions");
            }
            options = static_cast<engine::SendMessageOptions>(option);
        }
        MessageRedirections::Send(kind, go, std::string(name), value, options);
        return 0;
    };
}

} // namespace

void MessageRedirections::Register(script::ScriptDomain& domain)
{
    using Helper = RegisterCLRMethodRedirectionHelper;
    for (const MessageKind kind :
         {MessageKind::SendMessage, MessageKind::SendMessageUpwards, MessageKind::BroadcastMessage}) {
        Helper::Install<engine::GameObject>(domain, "engine.GameObject", NameOf(kind), MemberKind::Method,
                                            Redirection(kind));
        Helper::Install<engine::Component>(domain, "engine.Component", NameOf(kind), MemberKind::Method,
                                           Redirection(kind));
    }
}

void MessageRedirections::Send(MessageKind kind, engine::GameObject* go, std::string_view methodName,
                               const std::optional<ScriptValue>& value, engine::SendMessageOptions options)
{
    Logger::Warning(std::string(NameOf(kind)) + "方法被重定向了，会尝试调用热更+本地脚本的'" + std::string(methodName) +
                    "'方法，如果本地没对应，会报错，可忽略");
    // This test follows the warning, so a target without a game object is still logged before the
    // call ends.
    if (go == nullptr) {
        return;
    }
    // The scripts called next may destroy the object; the code below uses the raw go again and
    // relies on the test of target after that call.
    const engine::Ref<engine::GameObject> target(go);
    CallScripts(*go, methodName, value);
    if (!target) {
        return;
    }
    // Collected before the engine's message runs, which may change the tree.
    std::vector<engine::Ref<engine::GameObject>> others;
    // Starts at the parent, nearest ancestor first, because go's own scripts have already been
    // called.
    if (kind == MessageKind::SendMessageUpwards) {
        for (const engine::Transform* t = go->transform()->parent(); t != nullptr; t = t->parent()) {
            others.emplace_back(t->gameObject());
        }
    } else if (kind == MessageKind::BroadcastMessage) {
        CollectDescendants(*go, others);
    }
    const std::any engineValue = value ? std::any(*value) : std::any();
    switch (kind) {
    case MessageKind::SendMessage:
        go->SendMessage(methodName, engineValue, options);
        break;
    case MessageKind::SendMessageUpwards:
        go->SendMessageUpwards(methodName, engineValue, options);
        break;
    case MessageKind::BroadcastMessage:
        go->BroadcastMessage(methodName, engineValue, options);
        break;
    }
    // Skips objects that were destroyed by the engine's message or by a script called earlier in
    // this loop.
    for (const engine::Ref<engine::GameObject>& other : others) {
        if (other) {
            CallScripts(*other, methodName, value);
        }
    }
}

void MessageRedirections::CallScripts(const engine::GameObject& go, std::string_view methodName,
                                      const std::optional<ScriptValue>& value)
{
    if (!go.activeInHierarchy()) {
        return;
    }
    // The count selects the overload: with a value of 5 only a one-parameter method matches, and a
    // parameterless method of the same name is passed over.
    const int paramCount = value ? 1 : 0;
    const std::vector<BehaviourAdapter::Adaptor*> adaptors = go.GetComponents<BehaviourAdapter::Adaptor>();
    // The instances are copied out before the first call, since a script may add or remove
    // components and leave the adaptor pointers stale.
    std::vector<script::ScriptObject> instances;
    for (BehaviourAdapter::Adaptor* adaptor : adaptors) {
        if (adaptor->ILInstance()) {
            instances.push_back(adaptor->ILInstance());
        }
    }
    for (const script::ScriptObject& instance : instances) {
        // The try sits inside the loop, so one script's exception is logged and the remaining
        // instances still get the message.
        try {
            script::ScriptDomain* domain = instance.domain();
            const script::ScriptType* type = domain != nullptr ? domain->TypeOf(instance) : nullptr;
            const std::optional<script::ScriptMethod> method =
                type != nullptr ? domain->FindMethod(*type, methodName, paramCount) : std::nullopt;
            // An instance without a domain or a type also ends up here with no method, and is
            // skipped silently. Static methods are skipped because the message is addressed to an
            // instance.
            if (!method || method->isStatic()) {
                continue;
            }
            if (value) {
                const ScriptValue args[] = {*value};
                domain->Invoke(*method, instance, args);
            } else {
                domain->Invoke(*method, instance);
            }
        } catch (const std::exception& error) {
            Logger::Error("Sending the message '" + std::string(methodName) + "' to a script failed.", error);
        }
    }
}

} // namespace QX::Vantel::ILRSolution
