#pragma once

#include "game/bingo/UserType_AssetsData.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

namespace engine {
template <class R> class RecordBuilder;
}

// A sprite pair: the camp users' one and everyone else's.
class UserType_AssetsData_Sprite : public UserType_AssetsData<engine::Sprite>
{
public:
    // The camp users' sprite for camp users, the default one otherwise; read at each call.
    engine::Sprite* GetAsset() const override;

    static void DescribeFields(engine::RecordBuilder<UserType_AssetsData_Sprite>& record);

    engine::Ref<engine::Sprite> m_defaultSprite;
    engine::Ref<engine::Sprite> m_userSprite;
};
