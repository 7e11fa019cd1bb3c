#include "services/AdManager.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

#include <string>

namespace BingoGame {

namespace {

std::string BuyGateCard()
{
    return AdManager::AdPoint::BuyGateCard;
}

std::string BuyCallBall()
{
    return AdManager::AdPoint::BuyCallBall;
}

std::string SoltAdv()
{
    return AdManager::AdPoint::SoltAdv;
}

} // namespace

void AdManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<AdManager>("BingoGame.AdManager", engine::TypeGroup::Game).Base<engine::MonoBehaviour>().Factory();
}

void AdManager::Bind(script::ScriptDomain& domain)
{
    domain.RegisterMethodDelegate<>();
    domain.Bind<AdManager>()
        .StaticMethod("PlayRewardAd", &AdManager::PlayRewardAd)
        .StaticMethod("PlayInterstitialAd", &AdManager::PlayInterstitialAd)
        .StaticMethod("ShowRewardpopup", &AdManager::ShowRewardpopup);
    domain.Bind<AdPoint>("BingoGame.AdPoint")
        .StaticProperty("BuyGateCard", &BuyGateCard)
        .StaticProperty("BuyCallBall", &BuyCallBall)
        .StaticProperty("SoltAdv", &SoltAdv);
}

} // namespace BingoGame
