/*
 * Chooses between the two textures of a pair by asking GamePrefs at the moment of the call, and
 * describes its fields; the members named as sprites hold textures here.
 */
#include "game/bingo/UserType_AssetsData_Texture.h"

#include "game/bingo/GamePrefs.h"
#include "platform/engine/RecordInfo.h"

engine::Texture* UserType_AssetsData_Texture::GetAsset() const
{
    return BingoGame::GamePrefs::IsWzType() ? m_userSprite.get() : m_defaultSprite.get();
}

void UserType_AssetsData_Texture::DescribeFields(engine::RecordBuilder<UserType_AssetsData_Texture>& record)
{
    record.Field("m_assetsName", &UserType_AssetsData_Texture::m_assetsName)
        .Field("m_defaultSprite", &UserType_AssetsData_Texture::m_defaultSprite)
        .Field("m_userSprite", &UserType_AssetsData_Texture::m_userSprite);
}
