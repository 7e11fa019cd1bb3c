/*
 * Looks up popup and celebration records in the shared PopupConfig and returns copies. A bingo
 * count is resolved in two steps: the first range that holds it gives an OpeningType, which the
 * other overload looks up. Lookups by type return nothing when the configuration or entry is
 * absent, while the lookup by count throws without a configuration or a matching range.
 */
#include "game/bingo/PopupTools.h"

#include "game/bingo/PopupConfig.h"
#include "platform/base/Exceptions.h"

#include <string>

::PopupConfig* PopupTools::PopupConfig()
{
    // The method hides the class name in this scope, so the type needs its leading ::.
    return BaseData<::PopupConfig>::Instance();
}

std::optional<PopupData> PopupTools::GetPopupData(PopupType type)
{
    if (const ::PopupConfig* config = PopupConfig()) {
        for (const PopupData& data : config->PopupDatas) {
            if (data.popupType == type) {
                return data;
            }
        }
    }
    return std::nullopt;
}

std::optional<OpeningData> PopupTools::GetOpeningData(OpeningType type)
{
    if (const ::PopupConfig* config = PopupConfig()) {
        for (const OpeningData& data : config->OpeningDatas) {
            if (data.openingType == type) {
                return data;
            }
        }
    }
    return std::nullopt;
}

std::optional<OpeningData> PopupTools::GetOpeningData(int bingoCount)
{
    const ::PopupConfig* config = PopupConfig();
    if (config == nullptr) {
        throw base::InvalidOperationException("PopupTools.GetOpeningData: there is no PopupConfig.");
    }
    // List order settles overlaps: with ranges 1 to 2 and 2 to 3, a count of 2 takes the first.
    for (const OpeningTypeData& range : config->OpeningTypeDatas) {
        if (range.Holds(bingoCount)) {
            // Can still be empty, when OpeningDatas has no entry of the matched type.
            return GetOpeningData(range.openingType);
        }
    }
    throw base::InvalidOperationException("PopupTools.GetOpeningData: no OpeningTypeDatas range holds " +
                                          std::to_string(bingoCount) + " bingos.");
}
