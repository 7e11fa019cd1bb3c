#pragma once

#include "platform/ui/Text.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// A text drawn by the rich-text mesh renderer. It keeps the text model of Text; its rich-text tags are
// always read as markup.
class MeshText : public Text
{
public:
    MeshText() { SetSupportRichText(true); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace ui
