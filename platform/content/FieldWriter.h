#pragma once

#include "platform/content/DocumentValue.h"

#include <span>
#include <string>

namespace engine {
class Object;
struct FieldInfo;
} // namespace engine

namespace content {

// Sets a serialized field from a DocumentValue, resolving references against one instance's targets.
// A reference to an object fills a field of a component type with the first of the object's components
// that the field takes (its Transform first), wherever the reference stands (in an array or a record); a
// reference that nothing fits is an error.
class FieldWriter
{
public:
    struct Targets
    {
        // The instance's object or component in each document slot.
        std::span<engine::Object* const> slots;
        // The loaded asset of each content key of the document.
        std::span<engine::Object* const> content;
    };

    FieldWriter() = delete;

    // self points at the type level that declares field. Throws ContentException naming key when a
    // reference does not fit ("<where>, field '<name>': ...").
    static void Apply(void* self, const engine::FieldInfo& field, const DocumentValue& value, const Targets& targets,
                      const std::string& key, const std::string& where);
};

} // namespace content
