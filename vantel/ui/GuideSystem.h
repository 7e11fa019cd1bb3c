#pragma once
// Runs the configured guides (GuideConfig) over the screens, one at a time, on the main thread. A guide
// shows the mask window and the tip object, then for each step from its saved one on places the tip,
// lifts or spawns what the step names, waits (testing once a frame) for the step's condition, raises
// OnStartGuideStep before and OnCompleteGuideStep after, saves the next step under the guide's ID and
// removes what the step added. After the last step it saves -1 and raises OnCompleteGuide.
//
// Only one guide runs at a time: TryProcessGuide while one runs does nothing. ForceQuit, ForceComplete
// and Complete of the running guide's ID end its routine: from then on it raises nothing, saves nothing
// and adds nothing.
//
// Saved progress, one integer preference under the guide's ID: 0 or missing not started, n resume at
// step n, -1 completed.

#include "platform/base/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::GuideSystem {

class MaskWindow;
struct GuideStyle;

class GuideSystem
{
public:
    // Canvas sorting order of the mask and of the elements a step lifts above it.
    static constexpr int32_t MASK_ORDER = 1;
    static constexpr int32_t HIGHLIGHT_ORDER = 3;
    // The mask window's template in the remote content.
    static constexpr const char* kMaskKey = "Mask.prefab";

    GuideSystem() = delete;

    // Starts the guide of that ID in the background and returns at once. Ends without a message for a
    // completed guide, an unknown ID, a saved step past the last one, or while a guide runs.
    static void TryProcessGuide(const std::string& ID);
    static bool IsProcessing() noexcept;

    // The saved value; 0 when missing.
    static int32_t GetGuideStep(std::string_view ID);
    static void SetGuideStep(std::string_view ID, int32_t step);
    // Whether the saved value is below 0.
    static bool IsGuideCompleted(std::string_view ID);

    // Saves -1 under id, clears the mask and the tip and raises OnCompleteGuide(id).
    static void Complete(const std::string& id);
    // Ends the running guide, if any, removing its current step's additions; then clears the mask and tip.
    static void ForceQuit();
    // ForceQuit, saves -1 under id and, with fireEvent, raises OnCompleteGuide(id).
    static void ForceComplete(const std::string& id, bool fireEvent);
    // Dismisses the mask window and destroys the tip object, those that there are.
    static void ClearMaskAndTips();

    // The guide ID.
    static base::Event<std::string>& OnCompleteGuide();
    // The guide ID and the step index.
    static base::Event<std::string, int32_t>& OnStartGuideStep();
    static base::Event<std::string, int32_t>& OnCompleteGuideStep();

    // The mask and the tip of the running guide; null when there are none.
    static MaskWindow* CurrentMaskWindow();
    static engine::GameObject* GuideTip();

    // The active object at a scene path: names separated by "/" from a root of a loaded scene (a leading
    // "/" is allowed). Null when no active object is there.
    static engine::GameObject* Find(std::string_view path);

    static void Bind(script::ScriptDomain& domain);

private:
    // The routine of one guide over its own copy of the steps, from step first on.
    [[nodiscard]] static tasks::Task<void> ProcessGuide(std::string ID, std::vector<GuideStyle> steps, uint64_t run,
                                                        int32_t first);
    // Destroys what the current step added and forgets it.
    static void ClearStepProcessed();
    // Whether the routine started as run is still the running one.
    static bool IsCurrent(uint64_t run) noexcept;
    // Ends the running guide's routine, if any: it stops at its next resumption without a trace.
    static void EndRun();
};

} // namespace QX::Vantel::GuideSystem
