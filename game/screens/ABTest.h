#pragma once
// The game's side of the A/B test: a scene component that, once the A/B client has announced the groups and
// the resource manager is installed, applies each group in list order: keeps its name in abType, logs it,
// reports "get_test_type" and, for group A or B, puts that group's reward and slot configuration in place.
// Groups announced before the component woke are applied as well, and so is a resource manager installed
// before it. Main thread.

#include "platform/engine/MonoBehaviour.h"
#include "platform/tasks/Task.h"
#include "services/ABTestingDefinition.h"
#include "vantel/core/ApplicationManager.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace BingoGame {

class ABTest final : public engine::MonoBehaviour
{
public:
    ABTest() = default;

    // The assets of each group's configuration: built-in reward settings, remote slot settings.
    static constexpr const char* kRewardConfigA = "RewardConfig";
    static constexpr const char* kRewardConfigB = "RewardConfig_B";
    static constexpr const char* kSlotsConfigA = "SlotsConfig.config";
    static constexpr const char* kSlotsConfigB = "SlotsConfig_B.config";

    // The name of the last group applied; "Null" until one is known.
    static inline std::string abType = "Null";
    // Whether the resource manager is installed.
    bool isResourceCompleted = false;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInstallModuleCompleted(const QX::Vantel::ApplicationManager::ModulePtr& module);
    void OnUpdateABTestingData(const std::vector<Harbinet::ABTestingDefinition>& definitions);
    [[nodiscard]] tasks::Task<void> Apply(std::vector<Harbinet::ABTestingDefinition> definitions);
    static void ApplyDefinition(const Harbinet::ABTestingDefinition& definition);

    tasks::Task<void> m_applying;
};

} // namespace BingoGame
