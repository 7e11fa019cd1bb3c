/*
 * Puts the reward and slots configurations of the user's test group in place. Awake subscribes to
 * module installs and to the test data; each batch of data starts an Apply task, which waits until
 * the resource manager is installed and then handles the definitions in order. A definition for
 * group A or B loads that group's two assets, checks them and makes them the current instances. A
 * missing or faulty asset is logged and the current instance stays.
 */
#include "game/screens/ABTest.h"

#include "game/bingo/RewardConfig.h"
#include "game/bingo/SlotsConfig.h"
#include "game/screens/DotManager.h"
#include "platform/content/Resources.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/Waits.h"
#include "services/CustomABTestingClientImpl.h"
#include "services/Device.h"
#include "services/Misc.h"
#include "vantel/core/config/GlobalConfigLoader.h"
#include "vantel/core/resources/ResourceManager.h"

#include <utility>

namespace BingoGame {

namespace {

using Harbinet::ABTestingDefinition;
using Harbinet::ABTestingUserDefinition;

// The asset, or null (logged) when it is missing or its content is faulty.
template <class T> T* Checked(engine::Ref<T> asset, const std::string& name)
{
    if (!asset) {
        engine::Debug::LogError("ABTest: the configuration asset '" + name + "' is missing");
        return nullptr;
    }
    // CheckAsset answers a description of the fault; an empty one means the asset passed.
    if (const std::string fault = asset->CheckAsset(); !fault.empty()) {
        engine::Debug::LogError("ABTest: configuration asset '" + name + "': " + fault);
        return nullptr;
    }
    return asset.get();
}

// Handles the two assets independently, so a bad reward configuration does not keep the slots
// configuration from being replaced.
void PutInPlace(const char* rewardConfig, const char* slotsConfig)
{
    if (RewardConfig* reward = Checked(content::Resources::Load<RewardConfig>(rewardConfig), rewardConfig)) {
        RewardConfig::SetIns(reward);
    }
    // The slots asset comes from the resource manager, keyed by content folder plus name, which is
    // why Apply waits for that module. The reward asset is loaded by its plain name through
    // Resources.
    const std::string slotsKey = std::string(QX::Vantel::Config::GlobalConfigLoader::kContentFolder) + slotsConfig;
    if (SlotsConfig* slots = Checked(QX::Vantel::ResourceManager::Load<SlotsConfig>(slotsKey, true), slotsKey)) {
        SlotsConfig::SetIns(slots);
    }
}

} // namespace

void ABTest::Awake()
{
    // The module may have been installed before this component woke, in which case its install
    // event has already passed; later installs reach the handler subscribed next.
    isResourceCompleted = QX::Vantel::ApplicationManager::GetModule<QX::Vantel::ResourceManager>() != nullptr;
    QX::Vantel::ApplicationManager::OnInstallModuleCompleted().Subscribe({this, &ABTest::OnInstallModuleCompleted});
    Harbinet::CustomABTestingClientImpl& client = Harbinet::Misc::CustomABTestingClient();
    client.UpdateABTestingData.Subscribe({this, &ABTest::OnUpdateABTestingData});
    // Data that arrived before the subscription would not be sent again for it, so the definitions
    // the client holds are applied at once.
    if (client.HasFiredABTestingDataEvent) {
        OnUpdateABTestingData(client.useABTestingDefinitions);
    }
}

// Undoes both subscriptions of Awake, as both sources would otherwise keep a handler bound to a
// destroyed component.
void ABTest::OnDestroy()
{
    QX::Vantel::ApplicationManager::OnInstallModuleCompleted().Unsubscribe({this, &ABTest::OnInstallModuleCompleted});
    Harbinet::Misc::CustomABTestingClient().UpdateABTestingData.Unsubscribe({this, &ABTest::OnUpdateABTestingData});
}

void ABTest::OnInstallModuleCompleted(const QX::Vantel::ApplicationManager::ModulePtr& module)
{
    // The event comes for each module; the cast picks out the resource manager.
    if (dynamic_cast<const QX::Vantel::ResourceManager*>(module.get()) != nullptr) {
        isResourceCompleted = true;
    }
}

void ABTest::OnUpdateABTestingData(const std::vector<ABTestingDefinition>& definitions)
{
    m_applying = Apply(definitions);
    m_applying.AttachTo(*this);
}

// Takes the definitions by value: the coroutine can pause for frames, and a reference to the
// caller's list might not outlive the wait.
tasks::Task<void> ABTest::Apply(std::vector<ABTestingDefinition> definitions)
{
    // Checks once a frame; when the module is already there, the loop is skipped and no frame is
    // lost.
    while (!isResourceCompleted) {
        co_await tasks::NextFrame();
    }
    // Each definition sets the same abType and the same instances, so with several for A or B the
    // last one whose assets load wins.
    for (const ABTestingDefinition& definition : definitions) {
        ApplyDefinition(definition);
    }
}

void ABTest::ApplyDefinition(const ABTestingDefinition& definition)
{
    // Set, logged and reported for every definition, including those for neither A nor B.
    abType = Harbinet::ToString(definition.user);
    engine::Debug::Log("ABTest[Debug][\"" + Harbinet::Device::UUIDInKeychain() + "\"] [" + definition.tag +
                       "]:" + abType);
    std::vector<std::string> values{abType};
    DotManager::SendEvent("get_test_type", values);
    // Users in neither group keep the configurations already in place.
    if (definition.user == ABTestingUserDefinition::A) {
        PutInPlace(kRewardConfigA, kSlotsConfigA);
    } else if (definition.user == ABTestingUserDefinition::B) {
        PutInPlace(kRewardConfigB, kSlotsConfigB);
    }
}

} // namespace BingoGame
