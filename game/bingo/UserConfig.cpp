/*
 * Looks up art by asset name and picks the variant for the current user type. Named lookups go
 * through FindPair to the pair's own GetAsset, while the green and slot panel textures are chosen
 * here directly. CheckAsset covers the names of both pair lists, and RegisterType names the fields
 * for the registry.
 */
#include "game/bingo/UserConfig.h"

#include "game/bingo/GamePrefs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// Scans in list order with an exact, case-sensitive match, so among duplicates the first one wins.
// The result points into the vector and is valid as long as the vector does not change.
template <class Pair> const Pair* FindPair(const std::vector<Pair>& pairs, std::string_view name)
{
    for (const Pair& pair : pairs) {
        if (pair.m_assetsName == name) {
            return &pair;
        }
    }
    return nullptr;
}

// Reports the first unnamed pair by its position, counted from 0; an empty list passes.
template <class Pair> std::string CheckNames(const std::vector<Pair>& pairs, const char* field)
{
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].m_assetsName.empty()) {
            return std::string("field '") + field + "', item " + std::to_string(i) + ": the asset has no name.";
        }
    }
    return {};
}

} // namespace

engine::Sprite* UserConfig::GetSprite(std::string_view name) const
{
    if (const UserType_AssetsData_Sprite* pair = FindPair(m_assetsDataSprites, name)) {
        return pair->GetAsset();
    }
    // The string_view is copied into a std::string because the concatenation needs one.
    engine::Debug::LogError("UserConfig.GetSprite is Error! assetsName:" + std::string(name) + " not find.");
    return nullptr;
}

engine::Texture* UserConfig::GetTexture(std::string_view name) const
{
    if (const UserType_AssetsData_Texture* pair = FindPair(m_assetsDataTextures, name)) {
        return pair->GetAsset();
    }
    engine::Debug::LogError("UserConfig.GetTexture is Error! assetsName:" + std::string(name) + " not find.");
    return nullptr;
}

engine::Texture* UserConfig::GreenTexture() const
{
    return BingoGame::GamePrefs::IsWzType() ? greenTexture_WZ.get() : greenTexture.get();
}

engine::Texture* UserConfig::SlotPanelTexture() const
{
    return BingoGame::GamePrefs::IsWzType() ? slotPanelTexture_WZ.get() : slotPanelTexture.get();
}

std::string UserConfig::CheckAsset() const
{
    // Sprites are checked before textures, so with faults in both lists the sprite one is
    // reported.
    std::string fault = CheckNames(m_assetsDataSprites, "m_assetsDataSprites");
    return fault.empty() ? CheckNames(m_assetsDataTextures, "m_assetsDataTextures") : fault;
}

void UserConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<UserConfig>("UserConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("m_assetsNames", &UserConfig::m_assetsNames)
        .Field("m_assetsDataSprites", &UserConfig::m_assetsDataSprites)
        .Field("m_assetsDataTextures", &UserConfig::m_assetsDataTextures)
        .Field("greenTexture", &UserConfig::greenTexture)
        .Field("greenTexture_WZ", &UserConfig::greenTexture_WZ)
        .Field("slotPanelTexture", &UserConfig::slotPanelTexture)
        .Field("slotPanelTexture_WZ", &UserConfig::slotPanelTexture_WZ);
}
