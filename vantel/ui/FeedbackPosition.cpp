/*
 * Pairs target i with point i, using working lists that initialisation copies from the settings.
 * Play and reset read the copies, so later edits to the setting lists don't show until the next
 * initialisation; ResetDestination is the exception and replaces its copy directly.
 */
#include "vantel/ui/FeedbackPosition.h"

#include <algorithm>
#include <utility>

namespace QX::Vantel::Runtime::Feedbacks {

namespace {

// source up to count entries, the last one repeated when it has fewer.
template <class T> std::vector<T> FitTo(const std::vector<T>& source, std::size_t count)
{
    std::vector<T> fitted;
    // An empty source has no last entry to repeat, and size() - 1 would wrap around. Otherwise two
    // points for four targets give p0, p1, p1, p1, and surplus points are dropped.
    if (source.empty()) {
        return fitted;
    }
    for (std::size_t i = 0; i < count; ++i) {
        fitted.push_back(source[std::min(i, source.size() - 1)]);
    }
    return fitted;
}

} // namespace

void FeedbackPosition::OnInitialization(Feedbacks*)
{
    // An empty first entry stops the whole initialisation and leaves the working lists as they
    // were. Later empty entries are kept, so that the indices still match.
    if (TargetToSet.empty() || !TargetToSet.front()) {
        return;
    }
    _targetToSet = TargetToSet;
    _initPos.clear();
    for (const engine::Ref<engine::Transform>& target : _targetToSet) {
        // The default vector is a placeholder that keeps _initPos in step with _targetToSet.
        _initPos.push_back(target ? target->position() : engine::Vector3());
    }
    if (UsePosition) {
        _position = FitTo(position, _targetToSet.size());
    } else if (!Destination.empty() && Destination.front()) {
        _destination = FitTo(Destination, _targetToSet.size());
    }
}

void FeedbackPosition::ResetDestination(std::vector<engine::Ref<engine::Transform>> destinations)
{
    Destination = std::move(destinations);
    // Copied without FitTo: one destination for three targets moves the first and leaves the other
    // two where they are.
    _destination = Destination;
}

tasks::Task<void> FeedbackPosition::OnPlayFeedback(engine::Vector3, float)
{
    for (std::size_t i = 0; i < _targetToSet.size(); ++i) {
        engine::Transform* target = _targetToSet[i].get();
        if (target == nullptr) {
            continue;
        }
        if (UsePosition) {
            // True for each target when position was empty, or UsePosition was off, at
            // initialisation.
            if (i >= _position.size()) {
                continue;
            }
            if (IsLocationPosition) {
                target->SetLocalPosition(_position[i]);
            } else {
                target->SetPosition(_position[i]);
            }
        } else if (i < _destination.size() && _destination[i]) {
            target->SetPosition(_destination[i]->position());
        }
    }
    return tasks::CompletedTask();
}

void FeedbackPosition::OnResetFeedback()
{
    if (!AutoResetPosition) {
        return;
    }
    for (std::size_t i = 0; i < _targetToSet.size() && i < _initPos.size(); ++i) {
        if (engine::Transform* target = _targetToSet[i].get()) {
            // Restores the world position, as recorded, even where the play wrote a local one.
            target->SetPosition(_initPos[i]);
        }
    }
}

} // namespace QX::Vantel::Runtime::Feedbacks
