#pragma once

#include "game/bingo/BaseData.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/PropData.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

namespace BingoGame {

// The tutorial texts and icons of each mark kind. The guide system's own configuration takes the content key
// this asset would have, so the game never loads it by key.
class GuideConfig : public BaseData<GuideConfig>
{
public:
    GuideConfig();

    // The first entry of that kind, else the first entry. Throws InvalidOperationException on an empty list.
    PropData GetPropData(MarkType markType) const;

    std::string CheckAsset() const;

    static void RegisterType(engine::TypeRegistry& registry);

    std::vector<PropData> propData;
};

} // namespace BingoGame
