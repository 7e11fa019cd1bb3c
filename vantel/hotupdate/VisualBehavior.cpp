/*
 * Turns a class name and a list of field values into a script instance on this object, then hands
 * over to the adaptor hosting it. Start waits for the script bridge and runs AutoBind, which leads
 * through Bind, InitBindDatas and Active in that order. Bind records the type name in m_typeName;
 * the later steps find the adaptor again from it through LastAdaptor, and throw until a Bind has
 * found its class. InitBindDatas has ComputeValue turn a ClassField into a script value, looking
 * scene objects up by name or path, and writes it to the member of that name.
 */
#include "vantel/hotupdate/VisualBehavior.h"

#include "platform/base/Exceptions.h"
#include "platform/base/NumberParse.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"
#include "platform/tasks/Waits.h"
#include "vantel/hotupdate/ILRuntimeManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <typeinfo>

namespace QX::Vantel::ILRSolution {

namespace {

using script::ScriptValue;
using FieldType = ClassField::FieldType;

// As the value of a scene field, this text selects the object carrying the component instead of a
// lookup by name.
constexpr std::string_view kThis = "${this}";

std::string_view ShortName(std::string_view fullName)
{
    // The part after the last dot: "engine.Vector2" gives "Vector2", and a name without a dot
    // comes back whole.
    const std::size_t dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

// A signed integer of the kind's width, parsed in the current culture; nothing when it does not parse or
// does not fit.
std::optional<int64_t> SignedInRange(const std::string& text, int64_t min, int64_t max)
{
    const int64_t value = base::ParseInt64(text);
    // An out-of-range value throws instead of giving an empty optional, so ParseNumber can
    // dereference the result at once. For int8, "200" is above 127 and ends here.
    if (value < min || value > max) {
        throw base::OverflowException();
    }
    return value;
}

// The value of text for a member of that declared kind; nil for a kind that is no number.
ScriptValue ParseNumber(const std::string& text, std::string_view kind)
{
    if (kind == "int8") {
        return *SignedInRange(text, std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max());
    }
    if (kind == "int16") {
        return *SignedInRange(text, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    }
    if (kind == "int32") {
        return base::ParseInt32(text);
    }
    if (kind == "int64") {
        return base::ParseInt64(text);
    }
    if (kind == "uint8" || kind == "uint16" || kind == "uint32") {
        const uint32_t value = base::ParseUInt32(text);
        // The text is parsed as 32 bits wide for all three kinds, so the narrower limits need
        // their own check: "300" for uint8 parses, exceeds 255 and throws.
        const uint32_t max = kind == "uint8" ? 0xFFu : kind == "uint16" ? 0xFFFFu : 0xFFFFFFFFu;
        if (value > max) {
            throw base::OverflowException();
        }
        return static_cast<int64_t>(value);
    }
    if (kind == "uint64") {
        // Scripts hold signed 64-bit integers: the top half of the range reads as negative.
        return static_cast<int64_t>(base::ParseUInt64(text));
    }
    if (kind == "float") {
        return base::ParseSingle(text);
    }
    if (kind == "double" || kind == "decimal") {
        return base::ParseDouble(text);
    }
    // A member of another kind gets nil, which InitBindDatas still writes to it.
    return {};
}

// A field wins over a property of the same name. InitBindDatas tries them in the same order, so
// the kind used for conversion belongs to the member that is written.
const script::ScriptMember* FindMember(const script::ScriptType& type, std::string_view name)
{
    if (const script::ScriptMember* field = type.FindField(name)) {
        return field;
    }
    return type.FindProperty(name);
}

// With byPath false, root is a name matched against root objects and their descendants, and rest
// is unused. With byPath true, root must name a root object and rest is the path below it. Scenes
// are searched in index order and the first match wins.
engine::GameObject* FindInScenes(std::string_view root, std::string_view rest, bool byPath)
{
    std::vector<engine::Scene> scenes;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        scenes.push_back(engine::SceneManager::GetSceneAt(i));
    }
    for (const engine::Scene& scene : scenes) {
        for (engine::GameObject* go : scene.GetRootGameObjects()) {
            if (!byPath) {
                engine::GameObject* found = nullptr;
                if (go->activeInHierarchy() && go->name() == root) {
                    return go;
                }
                for (engine::Transform* child : go->GetComponentsInChildren<engine::Transform>()) {
                    if (child->gameObject()->name() == root) {
                        found = child->gameObject();
                        break;
                    }
                }
                if (found != nullptr) {
                    return found;
                }
                continue;
            }
            if (go->name() != root) {
                continue;
            }
            if (rest.empty()) {
                return go;
            }
            // A root of the right name that lacks the child does not end the search; a later root
            // of the same name may still have it.
            if (engine::Transform* child = go->transform()->Find(rest)) {
                return child->gameObject();
            }
        }
    }
    return nullptr;
}

} // namespace

const script::ScriptType* VisualBehavior::ILType() const
{
    // The name stays empty until Bind finds its class, so a failed Bind leaves this null.
    return m_typeName.empty() ? nullptr : ILRuntimeManager::appdomain().GetType(m_typeName);
}

void VisualBehavior::Start()
{
    StartAsync().AttachTo(*this).Forget();
}

tasks::Task<void> VisualBehavior::StartAsync()
{
    // When the bridge is ready already, the loop body is skipped and no frame is waited.
    while (!ILRuntimeManager::Get()->IsInited()) {
        co_await tasks::NextFrame();
    }
    AutoBind();
}

void VisualBehavior::AutoBind()
{
    if (!engine::Application::isPlaying()) {
        return;
    }
    if (m_isBind) {
        engine::Object::Destroy(this);
    }
    // The result is not examined. If the class is not loaded, there is no adaptor, and the
    // InitBindDatas or Active call below throws from LastAdaptor.
    Bind(Class, Namespace);
    if (AutoBindData) {
        InitBindDatas();
    }
    // Activation comes after the filling because Active runs the adaptor's Awake, which should
    // find the fields already set.
    if (ActiveAfter) {
        Active();
    }
}

std::optional<std::string> VisualBehavior::Bind(const std::string& className, const std::string& namespaceName)
{
    if (m_isBind) {
        return std::nullopt;
    }
    Class = className;
    Namespace = namespaceName;
    // Set before the type lookup, so an attempt with an unknown class counts too: a later Bind
    // returns nothing, whatever name it is given.
    m_isBind = true;

    const std::string fullName = namespaceName.empty() ? className : namespaceName + "." + className;
    script::ScriptDomain& domain = ILRuntimeManager::appdomain();
    const script::ScriptType* type = domain.GetType(fullName);
    if (type == nullptr) {
        return std::nullopt;
    }
    m_typeName = fullName;
    // With UseConstructor on, the script constructor runs here, before the adaptor exists and
    // before mGameObject or the listed fields are set.
    const script::ScriptObject instance = domain.Instantiate(fullName, UseConstructor);
    const script::ScriptType* scriptBase = domain.GetType(kScriptBehaviourBase);
    if (scriptBase == nullptr) {
        throw base::InvalidOperationException("The script base class " + std::string(kScriptBehaviourBase) +
                                              " is not loaded.");
    }
    BehaviourAdapter::Adaptor* adaptor =
        BehaviourAdapter::Adaptor::AddTo(*gameObject(), instance, false, kScriptBehaviourBase);
    // For a class that is no script behaviour, an adaptor that was added stays on the object and
    // m_typeName stays set, so InitBindDatas and Active still work; only the id is missing.
    if (adaptor == nullptr || !adaptor->isScriptBehaviour) {
        return std::nullopt;
    }
    domain.SetField(instance, "mGameObject", ScriptValue(static_cast<engine::Object*>(gameObject())));
    const ScriptValue id = domain.GetField(instance, "mInstanceID");
    return id.kind() == script::ValueKind::String ? std::optional(id.AsString()) : std::nullopt;
}

BehaviourAdapter::Adaptor* VisualBehavior::LastAdaptor() const
{
    const script::ScriptType* type = ILType();
    BehaviourAdapter::Adaptor* last = nullptr;
    if (type != nullptr) {
        script::ScriptDomain& domain = ILRuntimeManager::appdomain();
        for (BehaviourAdapter::Adaptor* adaptor : gameObject()->GetComponents<BehaviourAdapter::Adaptor>()) {
            // Types are compared by identity, so an instance of a derived class does not match.
            // When several adaptors host the type, the last in component order is taken.
            if (domain.TypeOf(adaptor->ILInstance()) == type) {
                last = adaptor;
            }
        }
    }
    if (last == nullptr) {
        throw base::InvalidOperationException("Sequence contains no matching element");
    }
    return last;
}

void VisualBehavior::InitBindDatas()
{
    // Looked up before the early return, so a missing adaptor throws even when there is nothing to
    // fill.
    BehaviourAdapter::Adaptor* adaptor = LastAdaptor();
    if (!AutoBindData || ClassFields.empty()) {
        return;
    }
    const script::ScriptObject instance = adaptor->ILInstance();
    script::ScriptDomain& domain = ILRuntimeManager::appdomain();
    // The dereference relies on LastAdaptor, which returns only an adaptor whose type equals a
    // non-null ILType.
    const script::ScriptType& type = *domain.TypeOf(instance);
    for (ClassField& field : ClassFields) {
        if (field.fieldType == FieldType::NotSupported) {
            continue;
        }
        ScriptValue value;
        // A value that cannot be computed, such as a number that does not parse, becomes nil and
        // the filling goes on. A failing property setter below ends it instead, leaving the
        // earlier members written.
        try {
            value = ComputeValue(field, type);
        } catch (const std::exception&) {
            value = ScriptValue();
        }
        if (const script::ScriptMember* member = type.FindField(field.fieldName)) {
            // A static field lives in the class table.
            domain.SetField(member->isStatic ? type.table() : instance, field.fieldName, value);
            continue;
        }
        if (const script::ScriptMember* property = type.FindProperty(field.fieldName)) {
            // A property is written through its one-argument setter: "Speed" needs "set_Speed". A
            // property without one is skipped, as is a name that is neither field nor property.
            const std::optional<script::ScriptMethod> setter = domain.FindMethod(type, "set_" + field.fieldName, 1);
            if (!setter) {
                continue;
            }
            const ScriptValue args[] = {value};
            const std::optional<ScriptValue> done =
                domain.Invoke(*setter, property->isStatic ? script::ScriptObject() : instance, args);
            if (!done) {
                throw base::InvalidOperationException("The property " + field.fieldName + " of " + type.fullName() +
                                                      " could not be set.");
            }
        }
    }
}

ScriptValue VisualBehavior::ComputeValue(ClassField& field, const script::ScriptType& type)
{
    switch (field.fieldType) {
    case FieldType::Number: {
        const script::ScriptMember* member = FindMember(type, field.fieldName);
        return member != nullptr ? ParseNumber(field.value, member->kind) : ScriptValue();
    }
    case FieldType::String:
        return field.value;
    case FieldType::Bool:
        return field.boolValue;
    case FieldType::SceneObject:
        if (field.targetObject) {
            return static_cast<engine::Object*>(field.targetObject.get());
        }
        if (field.value == kThis) {
            return static_cast<engine::Object*>(gameObject());
        }
        return static_cast<engine::Object*>(FindSceneObject(field.value));
    case FieldType::SceneComponent: {
        engine::GameObject* target = field.targetObject.get();
        if (target == nullptr) {
            if (const std::size_t dot = field.value.find('.'); dot != std::string::npos) {
                // Cuts the stored value at its first dot, leaving the object's name or path:
                // "Panel.Image" becomes "Panel". This precedes the comparison with kThis so that
                // "${this}.Image" also selects this object. The change stays in ClassFields.
                field.value.erase(dot);
            }
            target = field.value == kThis ? gameObject() : FindSceneObject(field.value);
        }
        const script::ScriptMember* member = FindMember(type, field.fieldName);
        if (target == nullptr || member == nullptr) {
            return {};
        }
        script::ScriptDomain& domain = ILRuntimeManager::appdomain();
        const std::string_view memberTypeName = ShortName(member->kind);
        // A member whose kind is a loaded script type can only be filled from an adaptor; native
        // components are not tried for it, even when no adaptor matches.
        if (domain.GetType(member->kind) != nullptr) {
            for (BehaviourAdapter::Adaptor* adaptor : target->GetComponents<BehaviourAdapter::Adaptor>()) {
                const script::ScriptType* hosted = domain.TypeOf(adaptor->ILInstance());
                if (hosted != nullptr && hosted->name() == memberTypeName) {
                    return adaptor->ILInstance();
                }
            }
            return {};
        }
        // The object's transform comes first among its components.
        std::vector<engine::Component*> components = target->GetComponents<engine::Component>();
        if (std::find(components.begin(), components.end(), target->transform()) == components.end()) {
            components.insert(components.begin(), target->transform());
        }
        for (engine::Component* component : components) {
            const engine::TypeInfo* info = engine::TypeRegistry::Main().Find(typeid(*component));
            // This tests containment, not equality: a short name "Image" also accepts a type whose
            // full name ends in "RawImage". The first such component wins, and unregistered types
            // are passed over.
            if (info != nullptr && info->fullName().find(memberTypeName) != std::string::npos) {
                return static_cast<engine::Object*>(component);
            }
        }
        return {};
    }
    case FieldType::HotUpdateResource: {
        if (field.assetReference.empty()) {
            return {};
        }
        content::ContentSystem& content = content::ContentSystem::Main();
        if (!content.IsInitialized() || content.FindLocations(field.assetReference).empty()) {
            return {};
        }
        return content.Load<engine::Object>(field.assetReference).get();
    }
    case FieldType::NotSupported:
        break;
    }
    return {};
}

void VisualBehavior::Active()
{
    // Throws before anything has changed, so after a failure this component is still on the
    // object.
    BehaviourAdapter::Adaptor* adaptor = LastAdaptor();
    adaptor->SetEnabled(true);
    adaptor->Awake();
    engine::Object::Destroy(this);
}

engine::GameObject* VisualBehavior::FindSubObject(const ClassField& field)
{
    const std::size_t slash = field.value.find('/');
    if (slash == std::string::npos) {
        return nullptr;
    }
    // The first part holds no slash, so it is looked up by name at any depth, whereas
    // FindSceneObject requires a path to start at a root object. For "A/B/C", A is found first,
    // then "B/C" below it, active or not. "/B" has an empty first part and gives null.
    engine::GameObject* root = FindSceneObject(std::string_view(field.value).substr(0, slash));
    if (root == nullptr) {
        return nullptr;
    }
    engine::Transform* child = root->transform()->Find(std::string_view(field.value).substr(slash + 1));
    return child != nullptr ? child->gameObject() : nullptr;
}

engine::GameObject* VisualBehavior::FindSceneObject(std::string_view nameOrPath)
{
    if (nameOrPath.empty()) {
        return nullptr;
    }
    const std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        return FindInScenes(nameOrPath, {}, false);
    }
    // A path starts at a root object.
    const std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
    // "/A/B/C" has lost its leading slash by now and splits into root "A" and rest "B/C"; "/A" has
    // no further slash and gives an empty rest, which selects the root itself.
    const std::size_t first = path.find('/');
    engine::GameObject* found =
        FindInScenes(path.substr(0, first), first == std::string_view::npos ? "" : path.substr(first + 1), true);
    // The path search ignores activity, so an inactive first match gives null here without a
    // further search.
    return found != nullptr && found->activeInHierarchy() ? found : nullptr;
}

} // namespace QX::Vantel::ILRSolution
