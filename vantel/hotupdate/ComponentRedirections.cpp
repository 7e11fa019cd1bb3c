/*
 * Replaces the engine calls that add, find and clone components, so that scripts can use them with
 * native types and script classes alike. Each handler reads its arguments from the call frame,
 * resolves the type through RedirectedType and then takes a native path over engine objects or a
 * script path over adaptors and their instances. Instantiate also calls Relink, which gives each
 * cloned adaptor a script instance of its own, with references inside the source tree turned to
 * the copy. Register installs the handlers in a domain. A handler returns the number of results it
 * pushed, or the failure recorded in the frame.
 */
#include "vantel/hotupdate/ComponentRedirections.h"

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/core/Logger.h"
#include "vantel/hotupdate/RedirectedType.h"
#include "vantel/hotupdate/RegisterCLRMethodRedirectionHelper.h"
#include "vantel/hotupdate/Tools.h"

#include <exception>
#include <utility>
#include <vector>

namespace QX::Vantel::ILRSolution {

namespace {

using script::ArgStatus;
using script::CallFrame;
using script::LuaType;
using script::ScriptObject;
using script::ScriptValue;
using script::detail::MemberKind;
using Adaptor = BehaviourAdapter::Adaptor;

// By the object's C++ type, so that unregistered engine subclasses (a root's transform) count too.
bool IsA(engine::Object& object, const engine::TypeInfo& type)
{
    return type.FromObject(object) != nullptr;
}

int PushObject(CallFrame& frame, engine::Object* object)
{
    // Room on the script stack has to be secured before the push, since a push does not make room
    // by itself.
    if (!frame.Reserve(1)) {
        return frame.Fail("stack overflow");
    }
    frame.PushObject(object, typeid(engine::Object));
    return 1;
}

int PushScript(CallFrame& frame, const ScriptObject& instance)
{
    if (!frame.Reserve(1)) {
        return frame.Fail("stack overflow");
    }
    // An empty instance reaches the script as nil, which it can test for like a native lookup that
    // found nothing.
    if (instance) {
        frame.PushScript(instance);
    } else {
        frame.PushNil();
    }
    return 1;
}

// Builds a script array from items; push must leave exactly one value on the stack for each item.
// An empty vector gives an empty table, not nil.
template <class T, class Push> int PushList(CallFrame& frame, const std::vector<T>& items, Push push)
{
    // Two slots are enough for a list of any length: one for the table and one for the item that
    // StoreElement then moves into it.
    if (!frame.Reserve(2)) {
        return frame.Fail("stack overflow");
    }
    frame.PushNewTable(static_cast<int>(items.size()));
    // The position is made absolute because -1 would mean the item, not the table, once an item is
    // pushed.
    const int table = frame.AbsoluteIndex(-1);
    int64_t position = 0;
    for (const T& item : items) {
        push(item);
        // Script arrays count from 1, so the counter is raised before use: three items land at 1,
        // 2 and 3.
        frame.StoreElement(table, ++position);
    }
    return 1;
}

// The scene object a component call is made on (argument 1): a scene object, a component or a hosted
// script instance; null with the failure recorded otherwise.
engine::GameObject* TargetOf(CallFrame& frame)
{
    const LuaType kind = frame.TypeAt(1);
    // Script instances are tables, so they are resolved through the adaptor that hosts them; other
    // values are read as engine objects below.
    if (kind == LuaType::Table) {
        if (engine::GameObject* go = Tools::FindGOForHotClass(frame.ToScript(1))) {
            return go;
        }
        frame.Fail("The script instance is not hosted on a scene object.");
        return nullptr;
    }
    engine::Object* object = nullptr;
    const ArgStatus status = frame.ToObject(1, object);
    if (status != ArgStatus::Ok || object == nullptr) {
        // A read can succeed and still give a null object. Passing Ok on as the reason would make
        // no sense, so that case is reported as WrongType.
        frame.ArgFailure(1, status == ArgStatus::Ok ? ArgStatus::WrongType : status, "engine.GameObject");
        return nullptr;
    }
    engine::GameObject* go = Tools::GetSceneObject(ScriptValue(object));
    if (go == nullptr) {
        frame.ArgFailure(1, ArgStatus::WrongType, "engine.GameObject");
    }
    return go;
}

// Keeps the order of the object's component list, so the front of the result is what a single
// GetComponent answers.
std::vector<engine::Component*> NativeComponents(const engine::GameObject& go, const engine::TypeInfo& type)
{
    std::vector<engine::Component*> found;
    for (engine::Component* component : go.components()) {
        // A component that is no longer alive can still be in the list and must not be handed to a
        // script.
        if (component->IsAlive() && IsA(*component, type)) {
            found.push_back(component);
        }
    }
    return found;
}

int AddComponent(CallFrame& frame)
{
    engine::Object* object = nullptr;
    const ArgStatus status = frame.ToObject(1, object);
    auto* go = dynamic_cast<engine::GameObject*>(object);
    if (status != ArgStatus::Ok || go == nullptr) {
        return frame.ArgFailure(1, status == ArgStatus::Ok ? ArgStatus::WrongType : status, "engine.GameObject");
    }
    RedirectedType type;
    if (!RedirectedType::Read(frame, 2, type)) {
        return CallFrame::kFailed;
    }
    // Exactly one path applies: a native type is added by its registered name, while a script
    // class needs an instance first and then an adaptor to host it.
    if (type.native() != nullptr) {
        return PushObject(frame, go->AddComponent(type.native()->fullName()));
    }
    ScriptObject instance = frame.domain().Instantiate(type.script()->fullName(), true);
    Adaptor* adaptor = instance ? Adaptor::AddTo(*go, instance, true) : nullptr;
    // A script class that cannot be instantiated or hosted gives the script nil, not a raised
    // error.
    if (adaptor == nullptr) {
        return PushScript(frame, {});
    }
    // AddTo runs no wake-up, and one that the engine started before the instance was set has
    // returned without effect, so the script's Awake has to be started here.
    adaptor->Awake();
    return PushScript(frame, adaptor->ILInstance());
}

// Answers the first match or, with all, a table of matches. Finding nothing is no failure: the
// single form gives an empty result and the list form an empty table.
int GetComponent(CallFrame& frame, bool all)
{
    engine::GameObject* go = TargetOf(frame);
    RedirectedType type;
    // TargetOf and Read have recorded their own failure by now, so only the failure code is
    // returned. The type is not read when the target is already missing.
    if (go == nullptr || !RedirectedType::Read(frame, 2, type)) {
        return CallFrame::kFailed;
    }
    if (type.native() != nullptr) {
        const std::vector<engine::Component*> found = NativeComponents(*go, *type.native());
        if (all) {
            return PushList(frame, found,
                            [&frame](engine::Component* c) { frame.PushObject(c, typeid(engine::Object)); });
        }
        return PushObject(frame, found.empty() ? nullptr : found.front());
    }
    const std::vector<ScriptObject> found = Tools::GetHotComponent(go, *type.script());
    if (all) {
        return PushList(frame, found, [&frame](const ScriptObject& s) { frame.PushScript(s); });
    }
    return PushScript(frame, found.empty() ? ScriptObject() : found.front());
}

int FindObjectOfType(CallFrame& frame, bool all)
{
    RedirectedType type;
    if (!RedirectedType::Read(frame, 1, type)) {
        return CallFrame::kFailed;
    }
    if (type.native() != nullptr) {
        std::vector<engine::Object*> found;
        // Walks every engine object and filters with IsA, so the cost grows with the whole scene
        // and not with the number of matches.
        for (engine::Object* object : engine::Object::FindObjectsOfType<engine::Object>()) {
            if (IsA(*object, *type.native())) {
                found.push_back(object);
                // The single form needs only the first match and stops the walk there.
                if (!all) {
                    break;
                }
            }
        }
        if (all) {
            return PushList(frame, found, [&frame](engine::Object* o) { frame.PushObject(o, typeid(engine::Object)); });
        }
        return PushObject(frame, found.empty() ? nullptr : found.front());
    }
    // Script classes are unknown to the engine's object search, so they are found through the
    // adaptors that host them.
    const std::vector<Adaptor*> adaptors = Tools::GetAllMonoAdapters();
    const std::vector<ScriptObject> found = Tools::GetHotComponent(adaptors, *type.script());
    if (all) {
        return PushList(frame, found, [&frame](const ScriptObject& s) { frame.PushScript(s); });
    }
    return PushScript(frame, found.empty() ? ScriptObject() : found.front());
}

// Reads an optional transform argument: a null object is accepted and leaves out null, meaning no
// parent, while an object of another type is a failure.
bool ReadTransform(CallFrame& frame, int index, engine::Transform*& out)
{
    engine::Object* object = nullptr;
    const ArgStatus status = frame.ToObject(index, object);
    out = dynamic_cast<engine::Transform*>(object);
    if (status != ArgStatus::Ok || (object != nullptr && out == nullptr)) {
        frame.ArgFailure(index, status == ArgStatus::Ok ? ArgStatus::WrongType : status, "engine.Transform");
        return false;
    }
    return true;
}

// engine.Object.Instantiate in its five argument shapes; the generic forms of the original are the same
// calls here. A hosted script instance given as original clones its adaptor and gives the copy's instance.
int Instantiate(CallFrame& frame)
{
    ScriptObject originalInstance;
    engine::Object* original = nullptr;
    if (frame.TypeAt(1) == LuaType::Table) {
        originalInstance = frame.ToScript(1);
        // The engine can clone only the component that hosts the instance, so the adaptor stands
        // in as the original from here on. An instance without a host fails the cast below and is
        // refused.
        original = frame.domain().HostOf(originalInstance);
        if (dynamic_cast<Adaptor*>(original) == nullptr) {
            return frame.Fail("Only a script instance hosted by a component adaptor can be cloned.");
        }
    } else {
        const ArgStatus status = frame.ToObject(1, original);
        if (status != ArgStatus::Ok || original == nullptr) {
            return frame.ArgFailure(1, status == ArgStatus::Ok ? ArgStatus::WrongType : status, "engine.Object");
        }
    }
    engine::Transform* parent = nullptr;
    engine::Object* copy = nullptr;
    engine::Vector3 position;
    engine::Quaternion rotation;
    const int top = frame.Top();
    // The second argument picks the form. (original, position, rotation) and the same with a
    // parent come here; (original), (original, parent) and (original, parent, bool) go to the
    // other branch, the last because its second argument is no vector although three are given.
    if (top >= 3 && frame.ToVector3(2, position)) {
        if (!frame.ToQuaternion(3, rotation)) {
            return frame.ArgFailure(3, ArgStatus::WrongType, "engine.Quaternion");
        }
        if (top >= 4 && !ReadTransform(frame, 4, parent)) {
            return CallFrame::kFailed;
        }
        copy = engine::Object::Instantiate(original, position, rotation, parent);
    } else {
        if (top >= 2 && !ReadTransform(frame, 2, parent)) {
            return CallFrame::kFailed;
        }
        bool worldPositionStays = false;
        if (top >= 3) {
            // Only a real boolean is accepted; an explicit nil as third argument is refused too,
            // unlike a missing one, which means false.
            if (frame.TypeAt(3) != LuaType::Boolean) {
                return frame.ArgFailure(3, ArgStatus::WrongType, "bool");
            }
            worldPositionStays = frame.ToBoolean(3);
        }
        copy = engine::Object::Instantiate(original, parent, worldPositionStays);
    }
    const engine::GameObject* sourceRoot = Tools::GetSceneObject(ScriptValue(original));
    const engine::GameObject* copyRoot = Tools::GetSceneObject(ScriptValue(copy));
    // Relinking has to come before the result is pushed, because the copy's adaptor gets its
    // instance there. Originals that belong to no scene object have nothing to relink.
    if (sourceRoot != nullptr && copyRoot != nullptr) {
        ComponentRedirections::Relink(*sourceRoot, *copyRoot);
    }
    if (originalInstance) {
        auto* adaptor = dynamic_cast<Adaptor*>(copy);
        // Nil tells the script that the clone was made but got no script instance.
        return PushScript(frame, adaptor != nullptr ? adaptor->ILInstance() : ScriptObject());
    }
    return PushObject(frame, copy);
}

// Pairs of corresponding objects of two trees of the same shape, parents before children.
void PairTrees(const engine::GameObject& a, const engine::GameObject& b,
               std::vector<std::pair<const engine::GameObject*, const engine::GameObject*>>& out)
{
    out.emplace_back(&a, &b);
    const engine::Transform* ta = a.transform();
    const engine::Transform* tb = b.transform();
    // The smaller count keeps GetChild in range if the trees differ: with 3 and 2 children, only
    // the pairs at 0 and 1 are made.
    const int count = std::min(ta->childCount(), tb->childCount());
    for (int i = 0; i < count; ++i) {
        PairTrees(*ta->GetChild(i)->gameObject(), *tb->GetChild(i)->gameObject(), out);
    }
}

// Maps from the source tree to its copy, filled by Relink and used to redirect the references held
// in script fields.
struct CloneMaps
{
    // Scene objects and their components, each paired with its counterpart in the copy.
    std::vector<std::pair<engine::Object*, engine::Object*>> objects;
    // Script instances and their fresh copies, in the same order as Relink's list of made
    // adaptors, which is read by the same index.
    std::vector<std::pair<ScriptObject, ScriptObject>> instances;

    // Gives the copy's counterpart of a reference into the source tree. Other values come back
    // unchanged, so a reference to something outside the tree stays shared between source and
    // copy.
    ScriptValue Remap(const ScriptValue& value) const
    {
        if (value.kind() == script::ValueKind::Object) {
            for (const auto& [from, to] : objects) {
                if (from == value.AsObject()) {
                    return ScriptValue(to);
                }
            }
        } else if (value.kind() == script::ValueKind::Script) {
            for (const auto& [from, to] : instances) {
                if (from == value.AsScript()) {
                    return ScriptValue(to);
                }
            }
        }
        return value;
    }
};

} // namespace

void ComponentRedirections::Register(script::ScriptDomain& domain)
{
    using Helper = RegisterCLRMethodRedirectionHelper;
    // One function serves both forms, with the flag fixed here. The same pair is installed on
    // GameObject and Component, since TargetOf accepts either as the first argument.
    auto getOne = [](CallFrame& frame) { return GetComponent(frame, false); };
    auto getAll = [](CallFrame& frame) { return GetComponent(frame, true); };
    Helper::Install<engine::GameObject>(domain, "engine.GameObject", "AddComponent", MemberKind::Method, &AddComponent);
    Helper::Install<engine::GameObject>(domain, "engine.GameObject", "GetComponent", MemberKind::Method, getOne);
    Helper::Install<engine::GameObject>(domain, "engine.GameObject", "GetComponents", MemberKind::Method, getAll);
    Helper::Install<engine::Component>(domain, "engine.Component", "GetComponent", MemberKind::Method, getOne);
    Helper::Install<engine::Component>(domain, "engine.Component", "GetComponents", MemberKind::Method, getAll);
    Helper::Install<engine::Object>(domain, "engine.Object", "FindObjectOfType", MemberKind::StaticMethod,
                                    [](CallFrame& frame) { return FindObjectOfType(frame, false); });
    Helper::Install<engine::Object>(domain, "engine.Object", "FindObjectsOfType", MemberKind::StaticMethod,
                                    [](CallFrame& frame) { return FindObjectOfType(frame, true); });
    Helper::Install<engine::Object>(domain, "engine.Object", "Instantiate", MemberKind::StaticMethod, &Instantiate);
}

// Works in three passes: pair the trees and create the instances, fill their fields, then wake
// them. Nothing is woken while another copy is still without its fields.
void ComponentRedirections::Relink(const engine::GameObject& source, const engine::GameObject& copy)
{
    std::vector<std::pair<const engine::GameObject*, const engine::GameObject*>> trees;
    PairTrees(source, copy, trees);

    CloneMaps maps;
    std::vector<std::pair<Adaptor*, Adaptor*>> adaptors;
    for (const auto& [from, to] : trees) {
        maps.objects.emplace_back(const_cast<engine::GameObject*>(from), const_cast<engine::GameObject*>(to));
        const std::vector<engine::Component*>& a = from->components();
        const std::vector<engine::Component*>& b = to->components();
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            const engine::Component& left = *a[i];
            const engine::Component& right = *b[i];
            // Components are matched by position, so after the first difference in type the
            // remaining positions no longer correspond and are left out.
            if (typeid(left) != typeid(right)) {
                break;
            }
            maps.objects.emplace_back(a[i], b[i]);
            auto* fromAdaptor = dynamic_cast<Adaptor*>(a[i]);
            auto* toAdaptor = dynamic_cast<Adaptor*>(b[i]);
            // Only a hosted source whose copy is still empty is taken, so an adaptor that already
            // has an instance keeps it. Equal types make toAdaptor non-null whenever fromAdaptor
            // is.
            if (fromAdaptor != nullptr && fromAdaptor->ILInstance() && !toAdaptor->ILInstance()) {
                adaptors.emplace_back(fromAdaptor, toAdaptor);
            }
        }
    }

    // Every copy exists before any field is filled, so that references between them map too.
    std::vector<std::pair<Adaptor*, Adaptor*>> made;
    for (const auto& [from, to] : adaptors) {
        const ScriptObject& instance = from->ILInstance();
        script::ScriptDomain* domain = instance.domain();
        const script::ScriptType* type = domain != nullptr ? domain->TypeOf(instance) : nullptr;
        ScriptObject fresh = type != nullptr ? domain->Instantiate(type->fullName(), false) : ScriptObject();
        // Skipping both lists here keeps them aligned: if the second of three adaptors fails, each
        // list holds two entries and index 1 is the third adaptor in both.
        if (!fresh) {
            Logger::Error("The clone of '" + to->name() + "' got no script instance of its own.");
            continue;
        }
        maps.instances.emplace_back(instance, fresh);
        made.emplace_back(from, to);
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        const auto& [from, to] = made[i];
        const ScriptObject& instance = maps.instances[i].first;
        const ScriptObject& fresh = maps.instances[i].second;
        script::ScriptDomain* domain = instance.domain();
        try {
            // Climbs from the instance's own class through its bases, so inherited fields are
            // copied as well.
            for (const script::ScriptType* type = domain->TypeOf(instance); type != nullptr; type = type->base()) {
                for (const script::ScriptMember& field : type->fields()) {
                    // Static fields belong to the class, which source and copy share, so there is
                    // nothing to copy.
                    if (!field.isStatic) {
                        // A field that held a child of the source now holds the matching child of
                        // the copy; a number or a text is carried over as it is.
                        domain->SetField(fresh, field.name, maps.Remap(domain->GetField(instance, field.name)));
                    }
                }
            }
            to->SetILInstance(fresh);
            // The flags are taken over, not worked out again as in AddTo, because both instances
            // are of the same class.
            to->isScriptBehaviour = from->isScriptBehaviour;
            to->isEngineComponent = from->isEngineComponent;
            if (to->isEngineComponent) {
                domain->SetCounterpart(fresh, to, typeid(engine::MonoBehaviour));
            }
        } catch (const std::exception& error) {
            Logger::Error("The clone of '" + to->name() + "' could not take its script instance.", error);
            // Emptying the adaptor makes the last loop pass over it; the other clones still get
            // their instances.
            to->SetILInstance({});
        }
    }
    // Waking comes last, so a script's Awake can use the other copies with their fields filled.
    // Adaptors on a parent are started before those on its children, as PairTrees lists them in
    // that order.
    for (const auto& [from, to] : made) {
        if (to->ILInstance()) {
            to->Awake();
        }
    }
}

} // namespace QX::Vantel::ILRSolution
