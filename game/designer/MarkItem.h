#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
}
namespace ui {
class Button;
class Dropdown;
class Text;
} // namespace ui

// The view of one entry of the mark-reward sequence: its position, a kind picker and a delete button, which
// report through "ChangeMarkItem" and "DeleMarkItem".
class MarkItem : public engine::MonoBehaviour
{
public:
    engine::Ref<ui::Text> indexText;
    engine::Ref<ui::Dropdown> typeDro;
    engine::Ref<ui::Button> deleBtn;
    int32_t markId = 0;

    void Awake() override;
    void Show(int32_t position, int32_t kind);

    static void RegisterType(engine::TypeRegistry& registry);
};
