/*
 * Builds the advert's interface objects in code and runs its count-down. Create sets up the
 * canvas, texts and close button and fixes the end time; Update then compares that time with the
 * real-time clock, refreshes the label through ShowCountDown and reports the end once. The overlay
 * does not close itself: the end, close presses and clicks go out through its three hooks, and
 * their owner decides when to destroy it.
 */
#include "platform/sdk/AdOverlay.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace sdk {

namespace {

// Equal anchors pin a box of the given size to one point of the parent; the backdrop instead
// spreads them from 0,0 to 1,1 with size 0 to fill it.
ui::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size)
{
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    ui::RectTransform* rect = ui::RectTransform::GetOrAdd(*go);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

ui::Text* MakeText(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size,
                   int32_t fontSize, const std::string& text)
{
    auto* label = MakeRect(name, parent, anchor, anchor, {0.0f, 0.0f}, size)->gameObject()->AddComponent<ui::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // Keeps labels from catching the pointer, so the "X" does not block the button it lies on.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// Calls a copy: the callback may clear or replace the one it was called through.
void Raise(const std::function<void()>& callback)
{
    if (callback) {
        const std::function<void()> copy = callback;
        copy();
    }
}

} // namespace

AdOverlay* AdOverlay::Create(AdKind kind, const std::string& unitId, const std::string& placement, double duration)
{
    engine::GameObject* root = engine::GameObject::Create("AdOverlay");
    ui::RectTransform::GetOrAdd(*root);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    root->AddComponent<ui::GraphicRaycaster>();
    engine::Object::DontDestroyOnLoad(root);

    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->m_kind = kind;
    overlay->m_unitId = unitId;
    overlay->m_placement = placement;
    // A zero or negative duration counts as 0, so the count-down ends at the first Update.
    overlay->m_end = engine::Time::realtimeSinceStartupAsDouble() + (duration > 0.0 ? duration : 0.0);

    engine::Transform* parent = root->transform();
    // The backdrop covers the whole screen and is a raycast target, so no pointer reaches what lies below.
    auto* backdrop = MakeRect("Backdrop", parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f})
                         ->gameObject()
                         ->AddComponent<ui::Image>();
    backdrop->SetColor({0.05f, 0.05f, 0.1f, 0.92f});

    const std::string kindName = kind == AdKind::Rewarded ? "Rewarded advert" : "Interstitial advert";
    overlay->m_title = engine::Ref<ui::Text>(
        MakeText("Title", parent, {0.5f, 0.6f}, {600.0f, 120.0f}, 36, kindName + "\n" + placement));
    overlay->m_countDown = engine::Ref<ui::Text>(MakeText("CountDown", parent, {0.5f, 0.45f}, {400.0f, 80.0f}, 48, ""));

    // The box is placed by its centre, 60 units in from the corner on both axes. Being 80 wide and
    // high, it leaves 60 - 40 = 20 units to the edges.
    ui::RectTransform* closeRect =
        MakeRect("Close", parent, {1.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, -60.0f}, {80.0f, 80.0f});
    auto* closeImage = closeRect->gameObject()->AddComponent<ui::Image>();
    closeImage->SetColor({0.9f, 0.9f, 0.9f, 1.0f});
    auto* close = closeRect->gameObject()->AddComponent<ui::Button>();
    // Reads the hook at the time of the press, so one assigned after Create returns is still
    // called.
    close->onClick().AddListener([overlay] { Raise(overlay->onCloseRequested); });
    ui::Text* closeLabel = MakeText("Label", closeRect, {0.5f, 0.5f}, {80.0f, 80.0f}, 40, "X");
    closeLabel->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    overlay->m_close = engine::Ref<ui::Button>(close);

    // Puts the starting number on screen without waiting for the first Update.
    overlay->ShowCountDown();
    return overlay;
}

double AdOverlay::remaining() const
{
    const double left = m_end - engine::Time::realtimeSinceStartupAsDouble();
    return m_ended || left < 0.0 ? 0.0 : left;
}

void AdOverlay::Update()
{
    ShowCountDown();
    if (!m_ended && engine::Time::realtimeSinceStartupAsDouble() >= m_end) {
        // Set before the hook runs, so the end is raised once and remaining() already gives 0
        // inside it.
        m_ended = true;
        // The clock may have passed m_end since the first call above; this one makes sure the
        // final text is shown.
        ShowCountDown();
        // Kept last because the hook may have this overlay destroyed; no member is touched
        // afterwards.
        Raise(onCountDownEnded);
    }
}

void AdOverlay::ShowCountDown()
{
    // Rounds up, so 2.3 seconds left shows 3, and 0 appears only when no time is left.
    const int64_t seconds = static_cast<int64_t>(std::ceil(remaining()));
    // Writes the text only when the whole second changes. m_shownSeconds starts at -1, so the
    // first call writes even for a duration of 0.
    if (seconds == m_shownSeconds || !m_countDown) {
        return;
    }
    m_shownSeconds = seconds;
    if (seconds > 0) {
        m_countDown->SetText(std::to_string(seconds));
    } else {
        m_countDown->SetText(m_kind == AdKind::Rewarded ? "Reward earned" : "");
    }
}

void AdOverlay::OnPointerClick(ui::PointerEventData&)
{
    Raise(onClicked);
}

} // namespace sdk
