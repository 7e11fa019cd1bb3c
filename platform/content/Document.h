#pragma once
// A prefab or scene document after reading: its objects in depth-first order (each with its children's
// indices), the components of each with their type and fields already looked up in the type registry, and
// the targets references point at. Objects and components that carry an id own a slot; a reference holds
// a slot number and is resolved per instance, so one document builds any number of independent copies.

#include "platform/content/DocumentValue.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TypeInfo;
struct FieldInfo;
} // namespace engine

namespace content {

enum class DocumentKind
{
    Prefab,
    Scene
};

// One serialized field: the registry level that declares it, the field, and its value.
struct DocumentField
{
    const engine::TypeInfo* level = nullptr;
    const engine::FieldInfo* field = nullptr;
    DocumentValue value;
};

struct DocumentComponent
{
    const engine::TypeInfo* type = nullptr;
    // Only for behaviours; nothing keeps the type's own default.
    std::optional<bool> enabled;
    int slot = -1;
    std::vector<DocumentField> fields;
};

struct DocumentObject
{
    std::string name;
    // Names from the root down, "/"-separated, for messages.
    std::string path;
    bool active = true;
    int32_t layer = 0;
    std::string tag = "Untagged";
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    engine::Vector3 scale = engine::Vector3::one();
    int slot = -1;
    // A slot for the object's Transform, when the transform carries an id.
    int transformSlot = -1;
    std::vector<DocumentComponent> components;
    std::vector<std::size_t> children;
};

struct Document
{
    // The content key the document was read from.
    std::string key;
    DocumentKind kind = DocumentKind::Prefab;
    std::vector<DocumentObject> objects;
    // Indices of the top objects (one for a prefab).
    std::vector<std::size_t> roots;
    int slotCount = 0;
    // Keys of the content the document refers to, in order of first reference.
    std::vector<std::string> contentKeys;
};

} // namespace content
