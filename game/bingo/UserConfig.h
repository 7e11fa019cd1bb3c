#pragma once

#include "game/bingo/BaseData.h"
#include "game/bingo/UserType_AssetsData_Sprite.h"
#include "game/bingo/UserType_AssetsData_Texture.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

// Art that differs by user type (remote content "UserConfig.config"). Lookups follow the stored user type at
// each call, so a change of user type needs no reload.
class UserConfig : public BaseData<UserConfig>
{
public:
    UserConfig() = default;

    const std::vector<std::string>& AssetsNames() const noexcept { return m_assetsNames; }
    // The asset of the first pair with that name; none, with a logged error, when no pair has it.
    engine::Sprite* GetSprite(std::string_view name) const;
    engine::Texture* GetTexture(std::string_view name) const;
    engine::Texture* GreenTexture() const;
    engine::Texture* SlotPanelTexture() const;

    // A pair without a name is a fault.
    std::string CheckAsset() const;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance and GetSprite for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

    std::vector<std::string> m_assetsNames;
    std::vector<UserType_AssetsData_Sprite> m_assetsDataSprites;
    std::vector<UserType_AssetsData_Texture> m_assetsDataTextures;
    engine::Ref<engine::Texture> greenTexture;
    engine::Ref<engine::Texture> greenTexture_WZ;
    engine::Ref<engine::Texture> slotPanelTexture;
    engine::Ref<engine::Texture> slotPanelTexture_WZ;
};
