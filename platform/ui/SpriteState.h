#pragma once

#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

namespace ui {

// The sprites of a selectable's sprite-swap transition; the normal state shows the image's own sprite.
struct SpriteState
{
    engine::Ref<engine::Sprite> highlightedSprite;
    engine::Ref<engine::Sprite> pressedSprite;
    engine::Ref<engine::Sprite> selectedSprite;
    engine::Ref<engine::Sprite> disabledSprite;

    bool operator==(const SpriteState&) const = default;

    static void DescribeFields(engine::RecordBuilder<SpriteState>& record)
    {
        record.Field("highlightedSprite", &SpriteState::highlightedSprite)
            .Field("pressedSprite", &SpriteState::pressedSprite)
            .Field("selectedSprite", &SpriteState::selectedSprite)
            .Field("disabledSprite", &SpriteState::disabledSprite);
    }
};

} // namespace ui
