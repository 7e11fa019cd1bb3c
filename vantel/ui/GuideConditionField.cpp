/*
 * Turns a guide step's condition into a record and back, using the type registry to reach its
 * fields. Get finds the registered type of the live object and writes its name with those fields
 * listed in RecordOf that it has; Set finds a type by name, creates an instance and fills it in.
 * Both look fields up with FindDeclared, because a field may sit on a base and is then accessed
 * through the object's address as that base.
 */
#include "vantel/ui/GuideConditionField.h"

#include "platform/content/ContentException.h"
#include "platform/engine/TypeRegistry.h"
#include "vantel/core/runtime/ConditionBase.h"

#include <typeinfo>

namespace engine {

namespace {

using QX::Vantel::Runtime::ConditionBase;
using QX::Vantel::Runtime::ICondition;

// The field of that name declared by type or one of its bases, with the type that declares it.
const FieldInfo* FindDeclared(const TypeInfo& type, std::string_view name, const TypeInfo*& declaring)
{
    // The search starts at the type itself, so its own field hides a base's field of the same
    // name; declaring is set only on success.
    for (const TypeInfo* at = &type; at != nullptr; at = at->base()) {
        if (const FieldInfo* field = at->FindField(name)) {
            declaring = at;
            return field;
        }
    }
    return nullptr;
}

} // namespace

const RecordInfo& FieldCodec<std::shared_ptr<ICondition>>::RecordOf()
{
    static const RecordInfo info = RecordInfo::Describe<QX::Vantel::GuideSystem::GuideConditionFields>();
    return info;
}

FieldValue FieldCodec<std::shared_ptr<ICondition>>::Get(const Member& member)
{
    FieldRecord record;
    auto* condition = dynamic_cast<ConditionBase*>(member.get());
    const TypeInfo* type = condition != nullptr ? TypeRegistry::Main().Find(typeid(*condition)) : nullptr;
    // No condition, one not derived from ConditionBase, or an unregistered type gives an empty
    // record, which Set reads as no condition.
    if (type == nullptr) {
        return {std::move(record)};
    }
    record.members.push_back({"type", FieldValue{type->fullName()}});
    for (const FieldInfo& stored : RecordOf().fields()) {
        const TypeInfo* declaring = nullptr;
        const FieldInfo* field = stored.name == "type" ? nullptr : FindDeclared(*type, stored.name, declaring);
        // A GuideCompleteCondition_ClickAny registers no ButtonPath, for example, so its record
        // holds only the type.
        if (field == nullptr) {
            continue;
        }
        // The registered type is the most derived one, so the complete object is its instance.
        const void* at = type->ToAncestor(dynamic_cast<void*>(condition), *declaring);
        record.members.push_back({stored.name, field->get(at)});
    }
    return {std::move(record)};
}

void FieldCodec<std::shared_ptr<ICondition>>::Set(Member& member, const FieldValue& value)
{
    const auto& members = std::get<FieldRecord>(value.value).members;
    std::string typeName;
    for (const FieldMember& item : members) {
        if (item.name == "type") {
            typeName = std::get<std::string>(item.value.value);
        }
    }
    if (typeName.empty()) {
        member.reset();
        return;
    }
    TypeRegistry& registry = TypeRegistry::Main();
    const TypeInfo* type = registry.FindByName(typeName);
    const TypeInfo* base = registry.Find<ConditionBase>();
    // Checked before anything is created, so a throw leaves member as it was.
    if (type == nullptr || base == nullptr || !type->IsA(*base) || !type->CanCreate()) {
        throw content::ContentException("", "'" + typeName + "' is not a condition type that can be created.");
    }
    void* raw = type->CreateRaw();
    auto* condition = static_cast<ConditionBase*>(type->ToAncestor(raw, *base));
    // Takes ownership before the fields are set, so a throwing setter neither leaks the object nor
    // changes member. raw is still needed, because ToAncestor starts from the complete object.
    std::shared_ptr<ICondition> created(condition);
    for (const FieldMember& item : members) {
        const TypeInfo* declaring = nullptr;
        const FieldInfo* field = item.name == "type" ? nullptr : FindDeclared(*type, item.name, declaring);
        if (field != nullptr) {
            field->set(type->ToAncestor(raw, *declaring), item.value);
        }
    }
    member = std::move(created);
}

} // namespace engine
