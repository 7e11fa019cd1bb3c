/*
 * Holds the tween handling that motion steps have in common. A speed move either flies one path
 * tween and awaits it, or starts a tween per axis and waits on a timer. Both ways add their tweens
 * to a list given by the caller, which KillRunning later uses to stop them.
 */
#include "vantel/ui/FeedbackMotion.h"

#include "platform/base/Exceptions.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/TransformTweens.h"
#include "vantel/utils/MathUtils.h"

#include <algorithm>
#include <utility>

namespace QX::Vantel::Runtime::Feedbacks {

tasks::Task<void> FeedbackMotion::Await(tween::Tween tween, tasks::CancellationToken token)
{
    try {
        tasks::Task<void> completion = tween.AwaitCompletion(token);
        co_await completion;
    } catch (const base::OperationCanceledException&) {
        // Only a cancellation asked for through the token is passed on; any other, such as a
        // killed tween, ends the wait normally.
        if (token.IsCancellationRequested()) {
            throw;
        }
    }
}

void FeedbackMotion::KillRunning(std::vector<tween::Tween>& started)
{
    // The list is emptied before the first kill, so code that a kill sets off and that touches the
    // list cannot disturb this loop.
    std::vector<tween::Tween> running = std::move(started);
    started.clear();
    for (tween::Tween& tween : running) {
        if (tween.IsActive()) {
            tween.Kill();
        }
    }
}

engine::Vector3 FeedbackMotion::ControlPoint(Control mode, engine::Vector3 from, engine::Vector3 to,
                                             engine::Vector3 offset, const engine::Transform* control)
{
    // The offset plays no part in this mode, and a missing control gives a default vector. In the
    // other mode, from (0,0,0) to (10,0,0) with offset (0,4,0) gives (5,4,0).
    if (mode == Control::ControlPoint) {
        return control != nullptr ? control->position() : engine::Vector3();
    }
    return (from + to) * 0.5f + offset;
}

tween::Tween FeedbackMotion::BezierFlight(engine::Transform& target, engine::Vector3 control, engine::Vector3 to,
                                          float duration, tween::Ease ease)
{
    // The curve starts at the target's position at the time of this call.
    std::vector<engine::Vector3> points =
        Utils::MathUtils::GetBeizerPointList(target.position(), control, to, kBezierPoints);
    tween::Tween path =
        tween::TransformTweens::Path(target, std::move(points), duration, tween::PathType::CatmullRom, kPathResolution);
    path.SetEase(ease);
    return path;
}

// The move is taken by value and stays with the coroutine, but the list is held by reference and
// must outlive the task.
tasks::Task<void> FeedbackMotion::PlaySpeedMove(SpeedMove move, std::vector<tween::Tween>& started)
{
    engine::Transform* target = move.target.get();
    if (target == nullptr) {
        co_return;
    }
    if (move.mode == 1) {
        const engine::Vector3 control =
            ControlPoint(move.controlMode, target->position(), move.destination, move.offset, move.control.get());
        tween::Tween path = BezierFlight(*target, control, move.destination, move.duration, move.pathEase);
        // Recorded before the await, so that the flight can be killed while it runs.
        started.push_back(path);
        tasks::Task<void> flight = Await(path);
        co_await flight;
        co_return;
    }
    if (move.mode == 0 || move.mode == 2) {
        const float ends[3] = {move.destination.x, move.destination.y, move.destination.z};
        // The clamp keeps the index inside the three-entry arrays: 2 moves x and y, and 5 counts
        // as 3.
        for (int32_t axis = 0; axis < std::clamp(move.axes, 0, 3); ++axis) {
            tween::Tween step = axis == 0   ? tween::TransformTweens::MoveX(*target, ends[0], move.duration)
                                : axis == 1 ? tween::TransformTweens::MoveY(*target, ends[1], move.duration)
                                            : tween::TransformTweens::MoveZ(*target, ends[2], move.duration);
            if (move.mode == 0) {
                step.SetEase(move.axisEases[static_cast<std::size_t>(axis)]);
            } else if (const engine::AnimationCurve* curve = move.curves[static_cast<std::size_t>(axis)]) {
                step.SetEase(*curve);
            }
            started.push_back(step);
        }
    }
    // This wait follows the clock and not the tweens, so killing them does not shorten it. An
    // unknown mode starts no tween but still waits here.
    auto wait = tasks::Delay(move.duration, tasks::DelayType::Realtime);
    co_await wait;
}

} // namespace QX::Vantel::Runtime::Feedbacks
