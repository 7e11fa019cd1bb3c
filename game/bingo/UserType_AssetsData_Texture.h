#pragma once

#include "game/bingo/UserType_AssetsData.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Texture.h"

namespace engine {
template <class R> class RecordBuilder;
}

// A texture pair: the camp users' one and everyone else's.
class UserType_AssetsData_Texture : public UserType_AssetsData<engine::Texture>
{
public:
    // The camp users' texture for camp users, the default one otherwise; read at each call.
    engine::Texture* GetAsset() const override;

    static void DescribeFields(engine::RecordBuilder<UserType_AssetsData_Texture>& record);

    engine::Ref<engine::Texture> m_defaultSprite;
    engine::Ref<engine::Texture> m_userSprite;
};
