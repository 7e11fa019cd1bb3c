/*
 * The actions here have empty bodies, so neither callback of a request runs, and the queries give
 * fixed answers: no protection time, no ad point and zero not-ready answers.
 */
#include "services/AdManager.h"

#include "services/IAdScreens.h"
#include "vantel/ui/MyThreadState.h"

namespace BingoGame {

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::PlayRewardAd(const std::string&, base::Action<>, base::Action<>) {}
void AdManager::PlayInterstitialAd(const std::string&, base::Action<>, base::Action<>) {}
void AdManager::ShowRewardpopup() {}
void AdManager::ShowInterFaillpopup() {}
bool AdManager::IsProtectTime()
{
    return false;
}
const std::string& AdManager::AdPointName()
{
    // Static because the caller receives a reference that must outlive the call.
    static const std::string none;
    return none;
}
int32_t AdManager::lastVideoNotReadyTimes()
{
    return 0;
}
void AdManager::GamePause() {}
void AdManager::GamePlay() {}
void AdManager::SetScreens(std::shared_ptr<IAdScreens>) {}
void AdManager::Start() {}
void AdManager::OnDestroy() {}

} // namespace BingoGame
