/*
 * Reads the JSON text of one asset into a list of resolved fields and builds engine objects from
 * that list. Read checks the type and looks each JSON member up in the type registry's data, so
 * unknown names fail there and not in Create. Create replays the stored fields onto a new object
 * and leaves the document unchanged, so one document can make several objects. The document holds
 * plain pointers to type and field descriptions, which must outlive it.
 */
#include "platform/content/DataDocument.h"

#include "platform/content/ContentException.h"
#include "platform/content/FieldReader.h"
#include "platform/content/FieldWriter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace content {

namespace {

// Takes what follows the last '/' and cuts it at the first '.', so "settings/app.data.json" gives
// "app" and a key with neither is returned whole.
std::string AssetName(std::string_view key)
{
    const std::size_t slash = key.rfind('/');
    std::string_view name = slash == std::string_view::npos ? key : key.substr(slash + 1);
    const std::size_t dot = name.find('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

} // namespace

DataDocument DataDocument::Read(std::string_view json, std::string_view key, const engine::TypeInfo& type,
                                const engine::TypeRegistry& registry, bool allowContent)
{
    using Json = nlohmann::ordered_json;
    DataDocument document;
    document.m_key = std::string(key);
    document.m_name = AssetName(key);
    document.m_type = &type;
    const std::string where = "Data asset '" + document.m_key + "' (" + type.fullName() + ")";

    const engine::TypeInfo* objectType = registry.Find<engine::Object>();
    const engine::TypeInfo* componentType = registry.Find<engine::Component>();
    // If Object is not registered every type is refused, while an unregistered Component only
    // drops the second test.
    if (objectType == nullptr || !type.IsA(*objectType) || (componentType != nullptr && type.IsA(*componentType))) {
        throw ContentException(document.m_key, where + ": the type is not a data asset type.");
    }

    Json object;
    try {
        object = Json::parse(json);
    } catch (const Json::exception& e) {
        throw ContentException(document.m_key,
                               "Content '" + document.m_key + "' does not parse: " + std::string(e.what()));
    }
    if (!object.is_object()) {
        throw ContentException(document.m_key, where + ": the asset must be a JSON object of its fields.");
    }
    FieldReader::Context context;
    context.registry = &registry;
    context.key = document.m_key;
    context.where = where;
    // A null list makes FieldReader refuse content references; ids stays unset because there are
    // no objects to refer to.
    context.contentKeys = allowContent ? &document.m_contentKeys : nullptr;
    for (const auto& [name, value] : object.items()) {
        DocumentField field;
        // The search starts at the type itself and moves to its bases, so the most derived
        // declaration of a name wins. The level is kept with the field because Create needs it to
        // find the field's owner.
        for (const engine::TypeInfo* level = &type; level != nullptr && field.field == nullptr; level = level->base()) {
            field.field = level->FindField(name);
            field.level = level;
        }
        if (field.field == nullptr) {
            throw ContentException(document.m_key, where + ": unknown field '" + name + "'.");
        }
        field.value = FieldReader::Read(value, *field.field, context);
        document.m_fields.push_back(std::move(field));
    }
    return document;
}

std::unique_ptr<engine::Object> DataDocument::Create(std::span<engine::Object* const> content,
                                                     const engine::TypeRegistry& registry) const
{
    std::unique_ptr<engine::Object> asset = registry.Create<engine::Object>(*m_type);
    if (!asset) {
        throw ContentException(m_key, "Data asset '" + m_key + "': the type " + m_type->fullName() +
                                          " cannot be created as an engine object.");
    }
    asset->SetName(m_name);
    const std::string where = "Data asset '" + m_key + "' (" + m_type->fullName() + ")";
    for (const DocumentField& field : m_fields) {
        void* self = field.level->FromObject(*asset);
        // The empty first part stands where a prefab or scene passes its slots.
        FieldWriter::Apply(self, *field.field, field.value, {{}, content}, m_key, where);
    }
    return asset;
}

} // namespace content
