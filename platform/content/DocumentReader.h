#pragma once

#include "platform/content/Document.h"

#include <string_view>

namespace engine {
class TypeRegistry;
}

namespace content {

// Reads the JSON form of a prefab or scene (docs/content-documents.md) against a type registry. Every
// component type, field, enum name and reference is checked here, so building from the document cannot
// meet an unknown name later.
class DocumentReader
{
public:
    DocumentReader() = delete;

    // Throws ContentException naming key: "Content '<key>' does not parse: ..." for text that is not JSON,
    // and "Document '<key>', object '<path>'[, component '<type>'][, field '<name>']: <problem>" for an
    // unknown or misplaced member, component type or field, a value that does not fit, or a reference
    // to an id no object or component has. expected is the kind the caller asked for.
    static Document Read(std::string_view json, std::string_view key, DocumentKind expected,
                         const engine::TypeRegistry& registry);
};

} // namespace content
