/*
 * Changes the canvas sorting of a set of widgets and can put it back. Initialisation records the
 * widgets and their canvas state, a play applies the change to the recorded widgets, and a reset
 * works from the records. Initialisation must therefore come first, or play and reset find no
 * widgets. The records are parallel vectors in which one index stands for one widget.
 */
#include "vantel/ui/FeedbackHighLight.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "vantel/utils/TransformUtils.h"

#include <algorithm>

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbackHighLight::OnInitialization(Feedbacks*)
{
    engine::Transform* target = TargetToSet.get();
    if (target == nullptr) {
        return;
    }
    // All records are emptied together, so that initialising again does not list a widget twice
    // and the indexes stay aligned.
    _transforms.clear();
    _haveCanvas.clear();
    _canvasIndex.clear();
    _haveGraphic.clear();
    _overrideSorting.clear();
    _ignoreChildList = IgnoreChildList;
    _allowParent = AllowSelf;
    _allowChild = AllowFirstAllChild;
    if (AllowSelf) {
        Record(*target);
    }
    if (AllowFirstAllChild) {
        for (int i = 0; i < target->childCount(); ++i) {
            engine::Transform* child = target->GetChild(i);
            const bool ignored =
                std::any_of(_ignoreChildList.begin(), _ignoreChildList.end(),
                            [child](const engine::Ref<engine::Transform>& t) { return t.get() == child; });
            if (ignored) {
                // The search ends here rather than skipping one child: with children A, B, C and B
                // ignored, only A is recorded.
                break;
            }
            Record(*child);
        }
    }
}

// Appends exactly one entry to each parallel vector; a new record field must do the same, or the
// reset would pair a widget with another's state.
void FeedbackHighLight::Record(engine::Transform& widget)
{
    const ui::Canvas* canvas = widget.GetComponent<ui::Canvas>();
    _transforms.emplace_back(&widget);
    _haveCanvas.push_back(canvas != nullptr);
    // The 1 is a filler for a widget without a canvas; the reset never reads it, because it
    // handles such widgets before using the order.
    _canvasIndex.push_back(canvas != nullptr ? canvas->sortingOrder() : 1);
    _haveGraphic.push_back(canvas != nullptr && widget.GetComponent<ui::GraphicRaycaster>() != nullptr);
    _overrideSorting.push_back(canvas != nullptr && canvas->overrideSorting());
}

tasks::Task<void> FeedbackHighLight::OnPlayFeedback(engine::Vector3, float)
{
    if (TargetToSet.get() == nullptr) {
        co_return;
    }
    // The change is put off by about one frame, measured as the current delta time.
    auto frame = tasks::Delay(engine::Time::deltaTime(), tasks::DelayType::Scaled);
    co_await frame;
    // Looping over a copy keeps the loop valid if the records are rebuilt meanwhile.
    for (const engine::Ref<engine::Transform>& recorded : std::vector(_transforms)) {
        engine::Transform* widget = recorded.get();
        if (widget == nullptr) {
            continue;
        }
        if (IsFront) {
            BringForward(*widget, IsNeedInput, CanvasIndex);
        } else {
            SendBack(*widget, IsNeedInput);
        }
    }
}

void FeedbackHighLight::OnResetFeedback()
{
    if (TargetToSet.get() == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < _transforms.size(); ++i) {
        engine::Transform* widget = _transforms[i].get();
        if (widget == nullptr) {
            continue;
        }
        // No canvas was recorded, so one found now is treated as added and is removed.
        if (!_haveCanvas[i]) {
            SendBack(*widget, IsNeedInput);
            continue;
        }
        // BringForward turns the override flag on, so the recorded flag must be written after it.
        // A canvas recorded with order 3 and no override, then lifted to 10, returns to 3 with the
        // override off.
        BringForward(*widget, _haveGraphic[i], _canvasIndex[i]);
        widget->GetComponent<ui::Canvas>()->SetOverrideSorting(_overrideSorting[i]);
        // BringForward does not remove a raycaster when input is false, so one that was not there
        // at recording is removed here.
        if (!_haveGraphic[i]) {
            if (auto* raycaster = widget->GetComponent<ui::GraphicRaycaster>()) {
                engine::Object::Destroy(raycaster);
            }
        }
    }
}

void FeedbackHighLight::BringForward(engine::Transform& widget, bool input, int32_t order)
{
    ui::Canvas* canvas = Utils::TransformUtils::GetOrAddComponent<ui::Canvas>(&widget);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    if (input) {
        Utils::TransformUtils::GetOrAddComponent<ui::GraphicRaycaster>(&widget)->SetIgnoreReversedGraphics(true);
    }
}

void FeedbackHighLight::SendBack(engine::Transform& widget, bool input)
{
    // The raycaster goes before the canvas it works on. Without input it is left alone and only
    // the canvas is removed.
    if (input) {
        if (auto* raycaster = widget.GetComponent<ui::GraphicRaycaster>()) {
            engine::Object::Destroy(raycaster);
        }
    }
    if (auto* canvas = widget.GetComponent<ui::Canvas>()) {
        engine::Object::Destroy(canvas);
    }
}

} // namespace QX::Vantel::Runtime::Feedbacks
