/*
 * Chooses between the two sprites of a pair by asking GamePrefs at the moment of the call, and
 * describes the pair's fields, including the name inherited from the base template.
 */
#include "game/bingo/UserType_AssetsData_Sprite.h"

#include "game/bingo/GamePrefs.h"
#include "platform/engine/RecordInfo.h"

engine::Sprite* UserType_AssetsData_Sprite::GetAsset() const
{
    return BingoGame::GamePrefs::IsWzType() ? m_userSprite.get() : m_defaultSprite.get();
}

void UserType_AssetsData_Sprite::DescribeFields(engine::RecordBuilder<UserType_AssetsData_Sprite>& record)
{
    record.Field("m_assetsName", &UserType_AssetsData_Sprite::m_assetsName)
        .Field("m_defaultSprite", &UserType_AssetsData_Sprite::m_defaultSprite)
        .Field("m_userSprite", &UserType_AssetsData_Sprite::m_userSprite);
}
