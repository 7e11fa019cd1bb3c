/*
 * Changes the colour, and optionally the sprite, of a target's image, working from values copied
 * at initialisation. The image's colour at that moment serves twice: a reset restores it, and a
 * fade measures its colour difference from it. Initialisation therefore has to come before the
 * first play or reset.
 */
#include "vantel/ui/FeedbackPrimaryMask.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Image.h"

namespace QX::Vantel::Runtime::Feedbacks {

namespace {

ui::Image* ImageOf(const engine::Ref<engine::Transform>& target)
{
    engine::Transform* transform = target.get();
    return transform != nullptr ? transform->GetComponent<ui::Image>() : nullptr;
}

} // namespace

void FeedbackPrimaryMask::OnInitialization(Feedbacks*)
{
    // Without a target nothing is copied; if _transform has never been set, play and reset then
    // find no image and do nothing.
    if (TargetToSet.get() == nullptr) {
        return;
    }
    _transform = TargetToSet;
    if (ChangeSprite) {
        _sprite = SetSprite;
    }
    _color = SetColor;
    _time = TotalTime;
    if (ui::Image* image = ImageOf(_transform)) {
        _resetSprite = image->sprite();
        _resetColor = image->color();
    }
}

tasks::Task<void> FeedbackPrimaryMask::OnPlayFeedback(engine::Vector3, float)
{
    ui::Image* image = ImageOf(_transform);
    if (image == nullptr) {
        co_return;
    }
    if (ChangeSprite && SpriteMode == Mode::Immediately) {
        image->SetSprite(_sprite.get());
    }
    if (!FadeInAndOut || _time <= 0.0f) {
        image->SetColor(_color);
        co_return;
    }
    float time = _time;
    // The share of the fade added per pass is fixed here from the current frame. With a time of 1
    // s and a frame of 0.02 s it is 0.02, so about 50 passes cover the difference.
    const float step = engine::Time::deltaTime() / time;
    const engine::Color difference = _color - _resetColor;
    // The image may be gone after a wait, so each pass fetches it again through this reference
    // instead of keeping the raw pointer.
    const engine::Ref<ui::Image> shown = image;
    while (time > 0.0f) {
        image = shown.get();
        if (image == nullptr) {
            co_return;
        }
        image->SetColor(image->color() + difference * step);
        // At least a frame per pass, so that a stopped clock holds the fade instead of spinning.
        const float frameTime = engine::Time::deltaTime();
        if (frameTime > 0.0f) {
            auto wait = tasks::Delay(frameTime, tasks::DelayType::Realtime);
            co_await wait;
        } else {
            auto wait = tasks::NextFrame();
            co_await wait;
        }
        time -= engine::Time::deltaTime();
    }
    image = shown.get();
    if (image == nullptr) {
        co_return;
    }
    // Frames of uneven length make the steps add up to a little more or less than the difference;
    // this lands exactly on the colour.
    image->SetColor(_color);
    if (ChangeSprite && SpriteMode == Mode::Later) {
        image->SetSprite(_sprite.get());
    }
}

void FeedbackPrimaryMask::OnResetFeedback()
{
    if (ui::Image* image = ImageOf(_transform)) {
        image->SetColor(_resetColor);
        image->SetSprite(_resetSprite.get());
    }
}

} // namespace QX::Vantel::Runtime::Feedbacks
