#pragma once

#include "game/designer/CallAndCardDataDemo.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
class TypeRegistry;
} // namespace engine
namespace ui {
class Image;
class InputField;
class Text;
} // namespace ui

// The view of one card cell: the background shows while the cell is called, the input holds the cell's call
// position + 1 (0 for an uncalled cell) or, in mark editing, its rank in the edited kind's list.
class CardItem : public engine::MonoBehaviour
{
public:
    engine::Ref<ui::Image> background;
    engine::Ref<ui::InputField> input;
    engine::Ref<ui::Text> numberText;
    engine::Ref<ui::Image> coinImage;
    engine::Ref<ui::Image> markImage;
    engine::Ref<engine::Sprite> goldSprite;
    engine::Ref<engine::Sprite> greenSprite;
    engine::Ref<engine::Sprite> markSprite;
    engine::Ref<engine::Sprite> boxSprite;
    engine::Ref<engine::Sprite> goldCardSprite;
    engine::Color defaultColor{0, 1, 0, 1};

    // The tool the cell's input reports to, and the cell it stands for.
    engine::Ref<CallAndCardDataDemo> owner;
    int32_t cardId = 0;
    int32_t itemId = 0;

    void Awake() override;
    // Draws the cell; in mark editing the input shows the rank (empty for none) in the kind's colour.
    void Show(const CallAndCardDataDemo::CellView& cell, bool markEditing);
    // The input's end of edit: an empty input reads as 0; the background shows when the number is not 0.
    void OnEndEdit(const std::string& text);

    static void RegisterType(engine::TypeRegistry& registry);
};
