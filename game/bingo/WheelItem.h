#pragma once

#include "game/bingo/WheelData.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class TypeRegistry;
}

namespace BingoGame {

// The view of one wheel face: its prize icon and its amount text.
class WheelItem : public engine::MonoBehaviour
{
public:
    WheelItem() = default;

    // Shows the face's icon and ItemTools.GetString of its item and value; a missing view part is skipped.
    void Init(const PrizeWheel::WheelData& data);

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<ui::Image> m_icon;
    engine::Ref<ui::Text> m_ValueTex;
};

} // namespace BingoGame
