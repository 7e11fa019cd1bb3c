#pragma once

#include "platform/engine/FieldValue.h"

#include <string>
#include <vector>

namespace content {

// A serialized field's value as a document states it: a plain value, or a reference still named by its
// place in the document (an object or component target, or a content key), resolved per instance. Arrays
// and records hold their parts in items; a record's member names are in names, in the same order.
struct DocumentValue
{
    enum class Kind
    {
        Plain,
        ObjectRef,
        ContentRef,
        Array,
        Record
    };

    Kind kind = Kind::Plain;
    engine::FieldValue plain;
    // ObjectRef: the target's slot in the document; ContentRef: the index of its content key.
    int target = -1;
    std::vector<DocumentValue> items;
    std::vector<std::string> names;
};

} // namespace content
