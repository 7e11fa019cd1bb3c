#include "game/bingo/PopupTools.h"

#include "game/bingo/PopupConfig.h"
#include "platform/script/ScriptDomain.h"

#include <string>

namespace {

// The celebration of bingoCount crosses as its describing text, the one member the script reads by value.
std::string OpeningDescribe(int32_t bingoCount)
{
    const std::optional<OpeningData> data = PopupTools::GetOpeningData(static_cast<int>(bingoCount));
    return data ? data->RewardDescribe : std::string();
}

} // namespace

void PopupTools::Bind(script::ScriptDomain& domain)
{
    domain.Bind<PopupTools>("PopupTools").StaticMethod("GetOpeningDescribe", &OpeningDescribe);
}
