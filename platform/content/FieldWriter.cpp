#include "platform/content/FieldWriter.h"

#include "platform/content/ContentException.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"

#include <vector>

namespace content {

namespace {

using engine::FieldValue;
using engine::Object;
using engine::Ref;

engine::Object* TargetOf(const DocumentValue& value, const FieldWriter::Targets& targets)
{
    const auto index = static_cast<std::size_t>(value.target);
    if (value.kind == DocumentValue::Kind::ObjectRef) {
        return index < targets.slots.size() ? targets.slots[index] : nullptr;
    }
    return index < targets.content.size() ? targets.content[index] : nullptr;
}

FieldValue Resolve(const DocumentValue& value, const FieldWriter::Targets& targets)
{
    switch (value.kind) {
    case DocumentValue::Kind::Plain:
        return value.plain;
    case DocumentValue::Kind::ObjectRef:
    case DocumentValue::Kind::ContentRef:
        return {Ref<Object>(TargetOf(value, targets))};
    case DocumentValue::Kind::Array: {
        FieldValue::Array items;
        items.reserve(value.items.size());
        for (const DocumentValue& item : value.items) {
            items.push_back(Resolve(item, targets));
        }
        return {std::move(items)};
    }
    }
    return {};
}

bool IsSetReference(const FieldValue& value)
{
    const auto* reference = std::get_if<Ref<Object>>(&value.value);
    return reference != nullptr && reference->get() != nullptr;
}

bool Kept(const FieldValue& value)
{
    const auto* reference = std::get_if<Ref<Object>>(&value.value);
    return reference == nullptr || reference->get() != nullptr;
}

// What else a reference to this target may stand for: the components of an object, in order.
std::vector<Object*> Alternatives(Object* target)
{
    std::vector<Object*> alternatives;
    if (auto* go = dynamic_cast<engine::GameObject*>(target)) {
        for (engine::Component* component : go->components()) {
            alternatives.push_back(component);
        }
    }
    return alternatives;
}

} // namespace

void FieldWriter::Apply(void* self, const engine::FieldInfo& field, const DocumentValue& value, const Targets& targets,
                        const std::string& key, const std::string& where)
{
    FieldValue resolved = Resolve(value, targets);
    field.set(self, resolved);
    const bool hasReferences =
        value.kind == DocumentValue::Kind::ObjectRef || value.kind == DocumentValue::Kind::ContentRef ||
        (value.kind == DocumentValue::Kind::Array && field.elementKind == engine::FieldKind::ObjectRef);
    if (!hasReferences) {
        return;
    }
    const auto misfit = [&](Object* target) {
        throw ContentException(key, where + ", field '" + field.name + "': the reference to '" +
                                        (target != nullptr ? target->name() : std::string("?")) +
                                        "' does not fit the field's type.");
    };

    if (value.kind != DocumentValue::Kind::Array) {
        if (!IsSetReference(resolved) || Kept(field.get(self))) {
            return;
        }
        Object* target = TargetOf(value, targets);
        for (Object* alternative : Alternatives(value.kind == DocumentValue::Kind::ObjectRef ? target : nullptr)) {
            field.set(self, FieldValue{Ref<Object>(alternative)});
            if (Kept(field.get(self))) {
                return;
            }
        }
        misfit(target);
        return;
    }

    auto& items = std::get<FieldValue::Array>(resolved.value);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!IsSetReference(items[i])) {
            continue;
        }
        FieldValue back = field.get(self);
        const auto& backItems = std::get<FieldValue::Array>(back.value);
        if (i < backItems.size() && Kept(backItems[i])) {
            continue;
        }
        const DocumentValue& item = value.items[i];
        Object* target = TargetOf(item, targets);
        bool fitted = false;
        for (Object* alternative : Alternatives(item.kind == DocumentValue::Kind::ObjectRef ? target : nullptr)) {
            items[i] = FieldValue{Ref<Object>(alternative)};
            field.set(self, resolved);
            FieldValue again = field.get(self);
            const auto& againItems = std::get<FieldValue::Array>(again.value);
            if (i < againItems.size() && Kept(againItems[i])) {
                fitted = true;
                break;
            }
        }
        if (!fitted) {
            misfit(target);
        }
    }
}

} // namespace content
