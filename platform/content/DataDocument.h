#pragma once

#include "platform/content/Document.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class TypeInfo;
class TypeRegistry;
} // namespace engine

namespace content {

// A data asset (a configuration or settings asset) read from a JSON object whose members are the
// serialized fields of a registered type: {"m_TargetFrame": 60, "m_AppMode": "Release"}. Fields the object
// leaves out keep the type's defaults. Values take the forms of prefab fields, with content references but
// no references to objects.
class DataDocument
{
public:
    // Throws ContentException naming key: "Content '<key>' does not parse: ..." for text that is not a JSON
    // object, "Data asset '<key>' (<type>): unknown field '<name>'." and the like for fields that do not fit.
    // Without allowContent, references to content are refused too.
    static DataDocument Read(std::string_view json, std::string_view key, const engine::TypeInfo& type,
                             const engine::TypeRegistry& registry, bool allowContent = true);

    // A new instance of the type with the fields set; content holds the asset of each of contentKeys().
    // Throws ContentException when the type cannot be created as an engine Object.
    std::unique_ptr<engine::Object> Create(std::span<engine::Object* const> content,
                                           const engine::TypeRegistry& registry) const;

    const std::vector<std::string>& contentKeys() const noexcept { return m_contentKeys; }

private:
    std::string m_key;
    std::string m_name;
    const engine::TypeInfo* m_type = nullptr;
    std::vector<DocumentField> m_fields;
    std::vector<std::string> m_contentKeys;
};

} // namespace content
