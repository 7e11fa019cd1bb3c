#pragma once

#include "game/bingo/BaseData.h"
#include "game/bingo/OpeningData.h"
#include "game/bingo/OpeningTypeData.h"
#include "game/bingo/PopupData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

// Message popups and bingo celebrations (remote content "PopupConfig.config").
class PopupConfig : public BaseData<PopupConfig>
{
public:
    PopupConfig() = default;

    // A celebration range with a bound below one is a fault: a call makes at least one bingo.
    std::string CheckAsset() const;

    static void RegisterType(engine::TypeRegistry& registry);

    std::vector<PopupData> PopupDatas;
    float OpeningDeleyTime = 2.0f;
    std::vector<OpeningData> OpeningDatas;
    std::vector<OpeningTypeData> OpeningTypeDatas;
    engine::Ref<engine::GameObject> TipPopup;
};
