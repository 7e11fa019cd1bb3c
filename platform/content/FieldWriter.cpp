/*
 * Writes a DocumentValue into a live object's field and makes sure the references in it arrived.
 * Apply resolves the whole value against one instance's targets, sets the field, then reads it
 * back, because a typed field shows only by what it keeps whether it accepted an object.
 * References that came back empty are replaced by the target's components one after another, with
 * the whole field set again each time. Document value, resolved value and read-back value are
 * walked in parallel by the same index paths.
 */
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

// A target of -1 becomes a huge index after the cast, so it ends up as null like any other index
// past the end.
engine::Object* TargetOf(const DocumentValue& value, const FieldWriter::Targets& targets)
{
    const auto index = static_cast<std::size_t>(value.target);
    if (value.kind == DocumentValue::Kind::ObjectRef) {
        return index < targets.slots.size() ? targets.slots[index] : nullptr;
    }
    return index < targets.content.size() ? targets.content[index] : nullptr;
}

// Rebuilds the value with the same shape as the document value: same item order, one member per
// name. Apply depends on this, since it uses paths collected from the document to find places in
// the result.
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
    case DocumentValue::Kind::Record: {
        engine::FieldRecord record;
        record.members.reserve(value.items.size());
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            // Only members the document names are listed; the others are absent rather than empty.
            record.members.push_back({value.names[i], Resolve(value.items[i], targets)});
        }
        return {std::move(record)};
    }
    }
    return {};
}

// The place of one reference within a document value: the index of each part on the way down.
using Path = std::vector<std::size_t>;

// Leaves at as it found it, since each push is undone after the recursion. For a record whose
// first member is a reference and whose second is the array [null, reference], found becomes {0}
// and {1, 1}; the null is Plain and is not collected. A field that is itself a reference gives one
// empty path.
void CollectReferences(const DocumentValue& value, Path& at, std::vector<Path>& found)
{
    if (value.kind == DocumentValue::Kind::ObjectRef || value.kind == DocumentValue::Kind::ContentRef) {
        found.push_back(at);
        return;
    }
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        at.push_back(i);
        CollectReferences(value.items[i], at, found);
        at.pop_back();
    }
}

// Indexes without checks, so path must come from CollectReferences on the same value.
const DocumentValue& DocumentAt(const DocumentValue& value, const Path& path)
{
    const DocumentValue* at = &value;
    for (std::size_t index : path) {
        at = &at->items[index];
    }
    return *at;
}

// The part of a field value at path, walking the document value beside it: arrays by index, records by
// member name (a read-back record lists its members in its own order). Null when the value lacks it.
template <class V> V* ValueAt(V& value, const DocumentValue& document, const Path& path)
{
    // An empty path skips the loop and returns the value itself, which is the case of a plain
    // reference field.
    V* at = &value;
    const DocumentValue* doc = &document;
    for (std::size_t index : path) {
        // The document decides how to step, and at each level the field value must have the
        // matching shape; a record without the named member or an array that is too short ends the
        // walk with null.
        if (doc->kind == DocumentValue::Kind::Record) {
            auto* record = std::get_if<engine::FieldRecord>(&at->value);
            if (record == nullptr) {
                return nullptr;
            }
            V* member = nullptr;
            for (auto& item : record->members) {
                if (item.name == doc->names[index]) {
                    member = &item.value;
                    break;
                }
            }
            at = member;
        } else {
            auto* items = std::get_if<FieldValue::Array>(&at->value);
            at = items != nullptr && index < items->size() ? &(*items)[index] : nullptr;
        }
        if (at == nullptr) {
            return nullptr;
        }
        doc = &doc->items[index];
    }
    return at;
}

// Differs from Kept for values that are not references: they are not set references, but they do
// count as kept.
bool IsSetReference(const FieldValue& value)
{
    const auto* reference = std::get_if<Ref<Object>>(&value.value);
    return reference != nullptr && reference->get() != nullptr;
}

// An empty Ref means the field dropped the object. A value of another type passes, as there is no
// reference in it to lose.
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
    // Stays the working copy for all later attempts. Substitutions are made in it, so setting the
    // field again for the second reference also keeps the component found for the first.
    FieldValue resolved = Resolve(value, targets);
    field.set(self, resolved);
    std::vector<Path> references;
    Path at;
    CollectReferences(value, at, references);
    if (references.empty()) {
        return;
    }
    const auto misfit = [&](Object* target) {
        throw ContentException(key, where + ", field '" + field.name + "': the reference to '" +
                                        (target != nullptr ? target->name() : std::string("?")) +
                                        "' does not fit the field's type.");
    };
    // Reads the field afresh on each call, since every set may change what it holds.
    const auto kept = [&](const Path& path) {
        const FieldValue back = field.get(self);
        const FieldValue* item = ValueAt(back, value, path);
        return item != nullptr && Kept(*item);
    };

    // Each reference the field did not keep is tried as each of its target's alternatives in turn.
    for (const Path& path : references) {
        FieldValue* slot = ValueAt(resolved, value, path);
        // References that resolved to nothing are skipped without an error: the field reads back
        // empty because empty was written, not because the type was wrong.
        if (slot == nullptr || !IsSetReference(*slot) || kept(path)) {
            continue;
        }
        const DocumentValue& item = DocumentAt(value, path);
        Object* target = TargetOf(item, targets);
        bool fitted = false;
        // For a content reference null is passed, which gives no alternatives, so an asset of the
        // wrong type fails at once. For an object with components Transform and Button and a field
        // of type Button, the first try reads back empty and the second is kept.
        for (Object* alternative : Alternatives(item.kind == DocumentValue::Kind::ObjectRef ? target : nullptr)) {
            *slot = FieldValue{Ref<Object>(alternative)};
            field.set(self, resolved);
            if (kept(path)) {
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
