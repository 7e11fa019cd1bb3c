/*
 * Drives guides as a coroutine over one process-wide state. TryProcessGuide checks the saved step,
 * claims a run number, sets up the tip and mask and launches ProcessGuide, which applies each
 * step's definitions, waits for its condition, then saves and cleans up. Event handlers and
 * spawned objects can call back into these functions at such points, so the routine compares its
 * run number with the current one before it goes on. EndRun invalidates that number, which is how
 * Complete, ForceQuit and ForceComplete stop a waiting routine without holding it.
 */
#include "vantel/ui/GuideSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "vantel/core/Logger.h"
#include "vantel/ui/GuideConfig.h"
#include "vantel/ui/MaskWindow.h"
#include "vantel/ui/WindowManager.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace QX::Vantel::GuideSystem {

namespace {

struct GuideState
{
    engine::Ref<MaskWindow> s_MaskWindow;
    engine::Ref<engine::GameObject> s_GuideTipGo;
    // Filled by Highlight with only the components it added itself, so cleaning up leaves an
    // element's own canvas and raycaster in place.
    std::vector<engine::Ref<ui::GraphicRaycaster>> s_LastAddGraphicRaycasters;
    std::vector<engine::Ref<ui::Canvas>> s_LastAddCanvases;
    std::vector<engine::Ref<engine::GameObject>> s_LastSpawns;
    bool s_IsProcessing = false;
    // The routine that may act: 0 when none runs. Each start takes a new number, so a routine that was
    // ended never mistakes a later guide for its own.
    uint64_t currentRun = 0;
    uint64_t lastRun = 0;
    // Meaningful only while currentRun is not 0: EndRun clears it, but a guide that finishes
    // normally leaves its ID here.
    std::string currentID;
    base::Event<std::string> onCompleteGuide;
    base::Event<std::string, int32_t> onStartGuideStep;
    base::Event<std::string, int32_t> onCompleteGuideStep;
};

GuideState& State()
{
    static GuideState state;
    return state;
}

// Added components go at once, so that a next step lifting the same element adds its own again.
template <class T> void DestroyAll(std::vector<engine::Ref<T>>& objects, bool immediate)
{
    // The list is emptied before anything is destroyed, so code that runs during destruction can
    // add to it or clear it again without disturbing this loop.
    std::vector<engine::Ref<T>> taken = std::exchange(objects, {});
    for (const engine::Ref<T>& object : taken) {
        if (immediate) {
            engine::Object::DestroyImmediate(object.get());
        } else {
            engine::Object::Destroy(object.get());
        }
    }
}

void PlaceTip(const GuideStyle& step)
{
    engine::GameObject* tip = State().s_GuideTipGo.get();
    if (tip == nullptr) {
        return;
    }
    tip->SetActive(step.useGuideTip);
    if (!step.useGuideTip) {
        return;
    }
    if (engine::GameObject* target = GuideSystem::Find(step.guideTipPath)) {
        tip->transform()->SetParent(target->transform(), false);
        tip->transform()->SetLocalPosition(step.guideTipOffset);
    }
}

void Highlight(const MethodDefinition& definition)
{
    GuideState& state = State();
    for (const std::string& path : definition.paths) {
        engine::GameObject* element = GuideSystem::Find(path);
        if (element == nullptr) {
            continue;
        }
        auto* canvas = element->GetComponent<ui::Canvas>();
        if (canvas == nullptr) {
            canvas = element->AddComponent<ui::Canvas>();
            state.s_LastAddCanvases.emplace_back(canvas);
        }
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(GuideSystem::HIGHLIGHT_ORDER);
        if (element->GetComponent<ui::GraphicRaycaster>() == nullptr) {
            state.s_LastAddGraphicRaycasters.emplace_back(element->AddComponent<ui::GraphicRaycaster>());
        }
    }
}

void Spawn(const MethodDefinition& definition)
{
    GuideState& state = State();
    for (const engine::Ref<content::Prefab>& spawnTemplate : definition.templates) {
        // Checked per template: a spawned object's wake-up may have ended the guide.
        MaskWindow* mask = state.s_MaskWindow.get();
        if (mask == nullptr || spawnTemplate.get() == nullptr) {
            continue;
        }
        state.s_LastSpawns.emplace_back(spawnTemplate->Instantiate(mask->transform()));
    }
}

} // namespace

void GuideSystem::TryProcessGuide(const std::string& ID)
{
    GuideState& state = State();
    if (state.s_IsProcessing || IsGuideCompleted(ID)) {
        return;
    }
    GuideConfig* config = GuideConfig::Instance();
    const GuideSettings* settings = config != nullptr ? config->Find(ID) : nullptr;
    if (settings == nullptr) {
        return;
    }
    const int32_t first = GetGuideStep(ID);
    // With 3 steps, a saved 2 runs just the last one and a saved 3 returns here; so does a guide
    // without steps, where 0 >= 0.
    if (first >= static_cast<int32_t>(settings->GuideSteps.size())) {
        return;
    }

    // The state is claimed before the tip and mask are created, so a TryProcessGuide call made by
    // code they run is turned away.
    state.s_IsProcessing = true;
    // Numbers begin at 1, which keeps 0 free to mean that nothing runs.
    state.currentRun = ++state.lastRun;
    state.currentID = ID;
    if (!state.s_GuideTipGo && config->GuideTipTemplate) {
        state.s_GuideTipGo = engine::Ref<engine::GameObject>(config->GuideTipTemplate->Instantiate());
    }
    if (!state.s_MaskWindow) {
        try {
            // A failure is logged and the guide goes on without a mask; its highlights still work,
            // its spawns are skipped.
            state.s_MaskWindow = engine::Ref<MaskWindow>(UI::WindowManager::ShowSingletonWindow<MaskWindow>(kMaskKey));
        } catch (const std::exception& failure) {
            Logger::Error("The guide mask could not be shown.", failure);
        }
    }
    // The routine keeps its own copy of the steps: the configuration may be replaced while it runs.
    ProcessGuide(ID, settings->GuideSteps, state.currentRun, first).Forget();
}

tasks::Task<void> GuideSystem::ProcessGuide(std::string ID, std::vector<GuideStyle> steps, uint64_t run, int32_t first)
{
    const auto count = static_cast<int32_t>(steps.size());
    GuideState& state = State();
    for (int32_t i = first; i < count; ++i) {
        // This reference survives the co_await below, because steps is a by-value parameter and
        // lives in the coroutine frame.
        const GuideStyle& step = steps[static_cast<std::size_t>(i)];
        state.onStartGuideStep.Invoke(ID, i);
        for (std::size_t d = 0; d < step.methodDefinitions.size() && IsCurrent(run); ++d) {
            const MethodDefinition& definition = step.methodDefinitions[d];
            PlaceTip(step);
            if (definition.method == Method::Highlight) {
                Highlight(definition);
            } else if (definition.method == Method::Spawn) {
                Spawn(definition);
            }
        }
        // A step without a condition has nothing to wait for.
        std::shared_ptr<Runtime::ICondition> condition = step.condition;
        if (condition) {
            // IsCurrent is tested first, so an ended run finishes its wait without asking the
            // condition again.
            tasks::SchedulerAwaiter waiting =
                tasks::WaitUntil([run, condition] { return !IsCurrent(run) || condition->Check(); });
            co_await waiting;
        }
        // The wait ends for either reason, and this check tells a met condition from an ended run.
        if (!IsCurrent(run)) {
            co_return;
        }
        state.onCompleteGuideStep.Invoke(ID, i);
        // A handler may have called ForceComplete; saving i + 1 after that would overwrite its -1
        // and make the guide resumable again.
        if (!IsCurrent(run)) {
            co_return;
        }
        SetGuideStep(ID, i + 1);
        ClearStepProcessed();
        if (i == count - 1) {
            // The run is closed before Complete, which then finds nothing to end, and
            // OnCompleteGuide handlers can start the next guide at once.
            state.s_IsProcessing = false;
            state.currentRun = 0;
            Complete(ID);
        }
    }
}

bool GuideSystem::IsProcessing() noexcept
{
    return State().s_IsProcessing;
}

int32_t GuideSystem::GetGuideStep(std::string_view ID)
{
    return engine::PlayerPrefs::GetInt(ID, 0);
}

void GuideSystem::SetGuideStep(std::string_view ID, int32_t step)
{
    engine::PlayerPrefs::SetInt(ID, step);
}

bool GuideSystem::IsGuideCompleted(std::string_view ID)
{
    return GetGuideStep(ID) < 0;
}

void GuideSystem::Complete(const std::string& id)
{
    // Completing the running guide from outside ends its routine, which would otherwise save its next
    // step over the -1 when its condition is met.
    GuideState& state = State();
    if (state.currentRun != 0 && state.currentID == id) {
        EndRun();
    }
    SetGuideStep(id, -1);
    // Clearing comes before the event: a handler may start another guide, whose new mask and tip
    // must not be removed here.
    ClearMaskAndTips();
    state.onCompleteGuide.Invoke(id);
}

void GuideSystem::ForceQuit()
{
    if (State().s_IsProcessing) {
        EndRun();
    }
    ClearMaskAndTips();
}

void GuideSystem::ForceComplete(const std::string& id, bool fireEvent)
{
    // Unlike Complete, this ends whichever guide is running, even when id names a different one.
    ForceQuit();
    SetGuideStep(id, -1);
    if (fireEvent) {
        State().onCompleteGuide.Invoke(id);
    }
}

void GuideSystem::ClearMaskAndTips()
{
    GuideState& state = State();
    // The stored reference is emptied before Dismiss, so a repeated call finds no mask; the
    // dismissal runs on without being awaited.
    if (MaskWindow* mask = std::exchange(state.s_MaskWindow, {}).get(); mask != nullptr && !mask->Dismissed()) {
        mask->Dismiss().Forget();
    }
    if (engine::GameObject* tip = std::exchange(state.s_GuideTipGo, {}).get()) {
        engine::Object::Destroy(tip);
    }
}

base::Event<std::string>& GuideSystem::OnCompleteGuide()
{
    return State().onCompleteGuide;
}

base::Event<std::string, int32_t>& GuideSystem::OnStartGuideStep()
{
    return State().onStartGuideStep;
}

base::Event<std::string, int32_t>& GuideSystem::OnCompleteGuideStep()
{
    return State().onCompleteGuideStep;
}

MaskWindow* GuideSystem::CurrentMaskWindow()
{
    return State().s_MaskWindow.get();
}

engine::GameObject* GuideSystem::GuideTip()
{
    return State().s_GuideTipGo.get();
}

engine::GameObject* GuideSystem::Find(std::string_view path)
{
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    if (path.empty()) {
        return nullptr;
    }
    // For "/Canvas/Menu/Button" the leading slash is already gone: rootName is "Canvas" and rest
    // is "Menu/Button". A path of one name leaves rest empty and means the root itself.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (engine::GameObject* candidate : engine::Object::FindObjectsOfType<engine::GameObject>()) {
        // Roots can share a name, so a root that lacks the path or whose match is inactive does
        // not end the search.
        if (candidate->transform()->parent() != nullptr || candidate->name() != rootName) {
            continue;
        }
        engine::Transform* found = rest.empty() ? candidate->transform() : candidate->transform()->Find(rest);
        if (found != nullptr && found->gameObject()->activeInHierarchy()) {
            return found->gameObject();
        }
    }
    return nullptr;
}

void GuideSystem::ClearStepProcessed()
{
    GuideState& state = State();
    DestroyAll(state.s_LastAddGraphicRaycasters, true);
    DestroyAll(state.s_LastAddCanvases, true);
    DestroyAll(state.s_LastSpawns, false);
}

bool GuideSystem::IsCurrent(uint64_t run) noexcept
{
    // The test for 0 keeps a routine holding 0 from matching the idle state, where currentRun is
    // also 0.
    return run != 0 && State().currentRun == run;
}

void GuideSystem::EndRun()
{
    GuideState& state = State();
    ClearStepProcessed();
    state.currentRun = 0;
    state.currentID.clear();
    state.s_IsProcessing = false;
}

} // namespace QX::Vantel::GuideSystem
