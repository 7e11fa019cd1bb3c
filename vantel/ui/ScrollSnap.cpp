/*
 * Scrolls a row, column or free arrangement of panels and settles on one of them. Initialize finds
 * the scroll rect and the panels' graphics, Validate checks the configuration, and Setup, which
 * relies on both, lays out and wires everything; Add and Remove go through the three again. The
 * pointer handlers mostly record state: m_selected is false while a target is still to be chosen,
 * and GoToPanel sets it. Update chooses a target or eases towards it, then wraps panels, applies
 * effects and measures the velocity that the next frame's culling and wrapping read.
 */
#include "vantel/ui/ScrollSnap.h"

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace QX::Vantel::UI {

using engine::Vector2;

ui::RectTransform* ScrollSnap::Content() const
{
    return m_scrollRect ? m_scrollRect->content() : nullptr;
}

ui::RectTransform* ScrollSnap::Viewport() const
{
    return m_scrollRect ? m_scrollRect->viewRect() : nullptr;
}

int ScrollSnap::NumberOfPanels() const
{
    const ui::RectTransform* content = Content();
    return content ? content->childCount() : 0;
}

bool ScrollSnap::IsPanel(int index) const
{
    return index >= 0 && index < static_cast<int>(m_panelsRT.size()) && m_panelsRT[index];
}

void ScrollSnap::Awake()
{
    engine::MonoBehaviour::Awake();
    Initialize();
}

// Graphics are gathered here keyed by child index, so the map goes stale when the panels' order or
// number changes; Add and Remove therefore call this before Setup.
void ScrollSnap::Initialize()
{
    m_scrollRect = GetComponent<ui::ScrollRect>();
    m_panelGraphics.clear();
    ui::RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    for (int i = 0; i < content->childCount(); ++i) {
        std::vector<engine::Ref<ui::Graphic>>& graphics = m_panelGraphics[i];
        for (ui::Graphic* graphic : content->GetChild(i)->gameObject()->GetComponentsInChildren<ui::Graphic>()) {
            graphics.emplace_back(graphic);
        }
    }
}

void ScrollSnap::Start()
{
    engine::MonoBehaviour::Start();
    if (!Validate(startingPanel)) {
        throw base::Exception("Invalid configuration.");
    }
    Setup();
}

// With no panels any starting index passes, which lets Remove take away the last one although it
// then computes -1.
bool ScrollSnap::Validate(int starting) const
{
    const int n = NumberOfPanels();
    const bool paginationFits = !pagination || pagination->transform()->childCount() == n;
    const bool startingFits = n == 0 || (starting >= 0 && starting < n);
    return m_scrollRect && Content() != nullptr && paginationFits && startingFits && snappingSpeed >= 0.0f;
}

void ScrollSnap::Setup()
{
    const int n = NumberOfPanels();
    if (n == 0) {
        return;
    }
    ui::ScrollRect& scroll = *m_scrollRect;
    ui::RectTransform& content = *Content();
    const bool horizontalAxis = movementAxis == MovementAxis::Horizontal;
    if (movementType == MovementType::Free) {
        scroll.SetHorizontal(true);
        scroll.SetVertical(true);
    } else {
        scroll.SetHorizontal(horizontalAxis);
        scroll.SetVertical(!horizontalAxis);
    }
    if (sizeControl == SizeControl::Fit) {
        if (const auto* own = dynamic_cast<const ui::RectTransform*>(transform())) {
            size = {own->rect().width(), own->rect().height()};
        }
    }
    m_panels.clear();
    m_panelsRT.clear();
    for (int i = 0; i < n; ++i) {
        engine::Transform* child = content.GetChild(i);
        m_panels.emplace_back(child->gameObject());
        m_panelsRT.emplace_back(dynamic_cast<ui::RectTransform*>(child));
    }
    if (movementType == MovementType::Fixed && automaticallyLayout) {
        LayOutPanels();
    }
    // Free movement has no single axis to lay out, wrap or cull along. With automaticallyLayout
    // off, Add and Remove also do nothing.
    if (movementType == MovementType::Free) {
        useOcclusionCulling = false;
        infinitelyScroll = false;
        automaticallyLayout = false;
    } else {
        const float s = horizontalAxis ? size.x : size.y;
        if (automaticallyLayout) {
            const Vector2 anchor(horizontalAxis ? 0.0f : 0.5f, horizontalAxis ? 0.5f : 0.0f);
            content.SetAnchorMin(anchor);
            content.SetAnchorMax(anchor);
            content.SetPivot(anchor);
            // There is one gap fewer than there are panels: three panels of 400 with spacing 0.25
            // need 400 * 3 * 1.25 - 100 = 1400.
            const float length =
                s * static_cast<float>(n) * (1.0f + automaticLayoutSpacing) - automaticLayoutSpacing * s;
            content.SetSizeDelta(horizontalAxis ? Vector2(length, size.y) : Vector2(size.x, length));
        }
        if (infinitelyScroll) {
            scroll.SetMovementType(ui::ScrollRect::MovementType::Unrestricted);
            const engine::Rect extent = content.rect();
            // The distance after which the loop repeats. With a length of 1400 and an end spacing
            // of 0.25 it is 1500, three steps of 500, so the gap across the seam equals the
            // others.
            m_contentLength = (horizontalAxis ? extent.width() : extent.height()) + s * infiniteScrollingEndSpacing;
            HandleInfiniteScrolling(true);
        }
        if (useOcclusionCulling) {
            HandleOcclusionCulling(true);
        }
    }
    if (IsPanel(startingPanel)) {
        content.SetAnchoredPosition(CenterOffset() - m_panelsRT[startingPanel]->anchoredPosition());
    }
    m_previousContentAnchoredPosition = content.anchoredPosition();
    // Set before SetupPagination, which reads m_targetPanel to make that panel's toggle
    // non-interactable.
    m_currentPanel = m_targetPanel = m_nearestPanel = startingPanel;
    if (ui::Button* previous = previousButton.get()) {
        // Setup runs again after Add and Remove; clearing first keeps a button from gathering one
        // more handler each time. Listeners that other code added to it are dropped as well.
        previous->onClick().RemoveAllListeners();
        previous->onClick().AddListener(base::Action<>(this, &ScrollSnap::GoToPreviousPanel));
    }
    if (ui::Button* next = nextButton.get()) {
        next->onClick().RemoveAllListeners();
        next->onClick().AddListener(base::Action<>(this, &ScrollSnap::GoToNextPanel));
    }
    SetupPagination();
    m_isSetUp = true;
}

// Puts each panel's pivot at the middle of its slot: with size 400 and spacing 0.25 along the
// axis, at 200, 700 and 1200. Vertical panels go upwards, since the anchor is at the bottom and
// the offset grows with the index.
void ScrollSnap::LayOutPanels()
{
    const bool horizontalAxis = movementAxis == MovementAxis::Horizontal;
    const Vector2 anchor(horizontalAxis ? 0.0f : 0.5f, horizontalAxis ? 0.5f : 0.0f);
    const Vector2 pivot(0.5f + (rightMargin - leftMargin) / (2.0f * size.x),
                        0.5f + (topMargin - bottomMargin) / (2.0f * size.y));
    const Vector2 sizeDelta(size.x - leftMargin - rightMargin, size.y - topMargin - bottomMargin);
    for (std::size_t i = 0; i < m_panelsRT.size(); ++i) {
        ui::RectTransform* panel = m_panelsRT[i].get();
        if (panel == nullptr) {
            continue;
        }
        const float step = static_cast<float>(i) * (1.0f + automaticLayoutSpacing);
        panel->SetAnchorMin(anchor);
        panel->SetAnchorMax(anchor);
        panel->SetPivot(pivot);
        panel->SetSizeDelta(sizeDelta);
        panel->SetAnchoredPosition(horizontalAxis ? Vector2(size.x * 0.5f + size.x * step, 0.0f)
                                                  : Vector2(0.0f, size.y * 0.5f + size.y * step));
    }
}

void ScrollSnap::SetupPagination()
{
    m_toggles.clear();
    if (!pagination) {
        return;
    }
    for (ui::Toggle* toggle : pagination->GetComponentsInChildren<ui::Toggle>()) {
        m_toggles.emplace_back(toggle);
    }
    for (std::size_t i = 0; i < m_toggles.size(); ++i) {
        ui::Toggle& toggle = *m_toggles[i];
        const int index = static_cast<int>(i);
        toggle.SetIsOnWithoutNotify(index == startingPanel);
        toggle.SetInteractable(index != m_targetPanel);
        toggle.onValueChanged().RemoveAllListeners();
        // The handler also runs when a toggle goes off, hence the isOn test; the bounds test
        // covers m_toggles having been rebuilt shorter since.
        toggle.onValueChanged().AddListener(base::Action<bool>::Bound(*this, [this, index](bool) {
            if (index < static_cast<int>(m_toggles.size()) && m_toggles[index] && m_toggles[index]->isOn() &&
                toggleNavigation) {
                GoToPanel(index);
            }
        }));
    }
}

// The content position that centres a panel lying at 0; subtracting a panel's position centres
// that panel. It agrees with DisplacementFromCenter when the content's anchorMin is 0 on the
// scrolled axes and 0.5 on the other, as the automatic layout sets it.
Vector2 ScrollSnap::CenterOffset() const
{
    const engine::Rect view = Viewport()->rect();
    const bool free = movementType == MovementType::Free;
    return {free || movementAxis == MovementAxis::Horizontal ? view.width() / 2.0f : 0.0f,
            free || movementAxis == MovementAxis::Vertical ? view.height() / 2.0f : 0.0f};
}

// Adds the panel's and the content's positions and takes away the viewport centre as seen from the
// content's anchor. In a view 400 wide with anchorMin.x 0, a panel at 700 and content at -450 give
// 700 - 450 - 200 = 50, right of centre. The index must have passed IsPanel.
Vector2 ScrollSnap::DisplacementFromCenter(int index) const
{
    const ui::RectTransform& content = *Content();
    const engine::Rect view = Viewport()->rect();
    const Vector2 anchorMin = content.anchorMin();
    return m_panelsRT[index]->anchoredPosition() + content.anchoredPosition() -
           Vector2(view.width() * (0.5f - anchorMin.x), view.height() * (0.5f - anchorMin.y));
}

float ScrollSnap::DisplacementAlongAxis(int index) const
{
    const Vector2 d = DisplacementFromCenter(index);
    return movementAxis == MovementAxis::Horizontal ? d.x : d.y;
}

int ScrollSnap::GetNearestPanel() const
{
    float smallest = 0.0f;
    int nearest = -1;
    // Strictly smaller only, so that a tie goes to the lower index.
    for (int i = 0; i < static_cast<int>(m_panelsRT.size()); ++i) {
        if (!IsPanel(i)) {
            continue;
        }
        const float distance = DisplacementFromCenter(i).magnitude();
        if (std::isnan(distance)) {
            continue;
        }
        if (nearest < 0 || distance < smallest) {
            smallest = distance;
            nearest = i;
        }
    }
    return nearest < 0 ? m_nearestPanel : nearest;
}

// Only chooses the target; the motion happens in SnapToPanel, called from Update. A number out of
// range is ignored and raises no event.
void ScrollSnap::GoToPanel(int panelNumber)
{
    if (panelNumber < 0 || panelNumber >= NumberOfPanels()) {
        return;
    }
    m_targetPanel = panelNumber;
    m_selected = true;
    onPanelSelected.Invoke();
    if (pagination) {
        for (std::size_t j = 0; j < m_toggles.size(); ++j) {
            if (ui::Toggle* toggle = m_toggles[j].get()) {
                const bool target = static_cast<int>(j) == m_targetPanel;
                // Set without notifying, as the toggle's own handler would call GoToPanel again.
                toggle->SetIsOnWithoutNotify(target);
                toggle->SetInteractable(!target);
            }
        }
    }
    if (hardSnap && m_scrollRect) {
        m_scrollRect->SetInertia(false);
    }
}

// Steps from the panel nearest the centre, not from the target, so repeated calls before the
// content has moved choose the same panel.
void ScrollSnap::GoToNextPanel()
{
    const int n = NumberOfPanels();
    m_nearestPanel = GetNearestPanel();
    if (m_nearestPanel < n - 1) {
        GoToPanel(m_nearestPanel + 1);
    } else {
        GoToPanel(infinitelyScroll ? 0 : n - 1);
    }
}

void ScrollSnap::GoToPreviousPanel()
{
    const int n = NumberOfPanels();
    m_nearestPanel = GetNearestPanel();
    if (m_nearestPanel > 0) {
        GoToPanel(m_nearestPanel - 1);
    } else {
        GoToPanel(infinitelyScroll ? n - 1 : 0);
    }
}

// Chooses where to settle. A slow release, or the Nearest setting, takes the panel nearest the
// centre; otherwise the side on which that panel lies, set against the direction of movement,
// decides between it and a neighbour.
void ScrollSnap::SelectTarget()
{
    m_nearestPanel = GetNearestPanel();
    if (!IsPanel(m_nearestPanel)) {
        return;
    }
    const Vector2 d = DisplacementFromCenter(m_nearestPanel);
    if (snapTarget == SnapTarget::Nearest || m_releaseSpeed <= minimumSwipeSpeed) {
        GoToPanel(m_nearestPanel);
        return;
    }
    // +1: the next panel, -1: the previous one, 0: the nearest one.
    int go = 0;
    // Next means the panel still coming towards the centre. Moving left with the nearest panel at
    // d.x = -30, that one has already passed, so the one after it is taken; at 30 it is itself
    // still coming.
    if (snapTarget == SnapTarget::Next) {
        switch (m_releaseDirection) {
        case Direction::Up:
            go = d.y > 0.0f ? -1 : 0;
            break;
        case Direction::Down:
            go = d.y < 0.0f ? 1 : 0;
            break;
        case Direction::Left:
            go = d.x < 0.0f ? 1 : 0;
            break;
        case Direction::Right:
            go = d.x > 0.0f ? -1 : 0;
            break;
        }
    } else {
        // Previous means the panel that has just passed the centre. Moving left with the nearest
        // at d.x = 30, that one has not arrived yet, so the one before it is taken.
        switch (m_releaseDirection) {
        case Direction::Up:
            go = d.y < 0.0f ? 1 : 0;
            break;
        case Direction::Down:
            go = d.y > 0.0f ? -1 : 0;
            break;
        case Direction::Left:
            go = d.x > 0.0f ? -1 : 0;
            break;
        case Direction::Right:
            go = d.x < 0.0f ? 1 : 0;
            break;
        }
    }
    if (go > 0) {
        GoToNextPanel();
    } else if (go < 0) {
        GoToPreviousPanel();
    } else {
        GoToPanel(m_nearestPanel);
    }
}

// Covers a share of the remaining distance each frame, so the approach slows as it nears: at speed
// 10 and a 0.02 s frame the share is 0.2, and 100 units become 80. The clamp stops a long frame
// from overshooting.
void ScrollSnap::SnapToPanel(float dt)
{
    if (!IsPanel(m_targetPanel)) {
        return;
    }
    ui::RectTransform& content = *Content();
    // Read afresh each frame, since infinite scrolling may have moved the panel by a whole loop.
    const Vector2 target = CenterOffset() - m_panelsRT[m_targetPanel]->anchoredPosition();
    const float t = engine::Mathf::Clamp(dt * snappingSpeed, 0.0f, 1.0f);
    const Vector2 from = content.anchoredPosition();
    content.SetAnchoredPosition(from + (target - from) * t);
    if (m_currentPanel == m_targetPanel) {
        return;
    }
    // Counts as arrived within a tenth of the viewport's width, whichever the axis: 40 units in a
    // view 400 wide.
    if (DisplacementFromCenter(m_targetPanel).magnitude() < Viewport()->rect().width() / 10.0f) {
        m_currentPanel = m_targetPanel;
        onPanelChanged.Invoke();
    } else {
        onPanelChanging.Invoke();
    }
}

void ScrollSnap::HandleOcclusionCulling(bool forceUpdate)
{
    if (!useOcclusionCulling || (m_velocity.magnitude() <= 0.0f && !forceUpdate)) {
        return;
    }
    const bool horizontalAxis = movementAxis == MovementAxis::Horizontal;
    const engine::Rect view = Viewport()->rect();
    // Half the view plus one panel size: a view and panels of 400 give 600, so panels at 0 and 500
    // stay active and one at 1000 is switched off.
    const float reach = (horizontalAxis ? view.width() : view.height()) / 2.0f + (horizontalAxis ? size.x : size.y);
    for (int i = 0; i < static_cast<int>(m_panels.size()); ++i) {
        if (IsPanel(i) && m_panels[i]) {
            m_panels[i]->SetActive(std::fabs(DisplacementAlongAxis(i)) <= reach);
        }
    }
}

// Moves panels, not the content: a panel further from the centre than half the content's length
// jumps a whole loop to the other side. With length 1400 and loop 1500, a panel at 1000 goes to
// -500. Each call shifts a panel by one loop at most.
void ScrollSnap::HandleInfiniteScrolling(bool forceUpdate)
{
    if (!infinitelyScroll || (m_velocity.magnitude() <= 0.0f && !forceUpdate)) {
        return;
    }
    const bool horizontalAxis = movementAxis == MovementAxis::Horizontal;
    const engine::Rect extent = Content()->rect();
    const float half = (horizontalAxis ? extent.width() : extent.height()) / 2.0f;
    const Vector2 wrap = horizontalAxis ? Vector2(m_contentLength, 0.0f) : Vector2(0.0f, m_contentLength);
    for (int i = 0; i < static_cast<int>(m_panelsRT.size()); ++i) {
        if (!IsPanel(i)) {
            continue;
        }
        ui::RectTransform& panel = *m_panelsRT[i];
        const float d = DisplacementAlongAxis(i);
        if (d > half) {
            panel.SetAnchoredPosition(panel.anchoredPosition() - wrap);
        } else if (d < -half) {
            panel.SetAnchoredPosition(panel.anchoredPosition() + wrap);
        }
    }
}

void ScrollSnap::HandleTransitionEffects()
{
    if (transitionEffects.empty()) {
        return;
    }
    for (int i = 0; i < static_cast<int>(m_panelsRT.size()); ++i) {
        if (!IsPanel(i)) {
            continue;
        }
        ui::RectTransform& panel = *m_panelsRT[i];
        const Vector2 d = DisplacementFromCenter(i);
        const float x = movementType == MovementType::Free         ? d.magnitude()
                        : movementAxis == MovementAxis::Horizontal ? d.x
                                                                   : d.y;
        for (const TransitionEffect& effect : transitionEffects) {
            const std::string_view label = effect.Label();
            if (label.empty()) {
                continue;
            }
            const float v = effect.GetValue(x);
            // Read again for each effect, so that several effects on one panel combine instead of
            // undoing one another.
            const engine::Vector3 position = panel.localPosition();
            const engine::Vector3 scale = panel.localScale();
            const engine::Vector3 euler = panel.localEulerAngles();
            int channel = -1;
            if (label == "localPosition.z") {
                panel.SetLocalPosition({position.x, position.y, v});
            } else if (label == "localScale.x") {
                panel.SetLocalScale({v, scale.y, scale.z});
            } else if (label == "localScale.y") {
                panel.SetLocalScale({scale.x, v, scale.z});
            } else if (label == "localRotation.x") {
                panel.SetLocalRotation(engine::Quaternion::Euler(v, euler.y, euler.z));
            } else if (label == "localRotation.y") {
                panel.SetLocalRotation(engine::Quaternion::Euler(euler.x, v, euler.z));
            } else if (label == "localRotation.z") {
                panel.SetLocalRotation(engine::Quaternion::Euler(euler.x, euler.y, v));
            } else if (label == "color.r") {
                channel = 0;
            } else if (label == "color.g") {
                channel = 1;
            } else if (label == "color.b") {
                channel = 2;
            } else if (label == "color.a") {
                channel = 3;
            }
            if (channel < 0) {
                continue;
            }
            const auto found = m_panelGraphics.find(i);
            if (found == m_panelGraphics.end()) {
                continue;
            }
            for (const engine::Ref<ui::Graphic>& graphic : found->second) {
                if (graphic) {
                    engine::Color color = graphic->color();
                    color[channel] = v;
                    graphic->SetColor(color);
                }
            }
        }
    }
}

// With swipe gestures off, both axes are disabled for as long as a drag lasts and enabled again
// afterwards.
void ScrollSnap::HandleSwipeGestures()
{
    ui::ScrollRect& scroll = *m_scrollRect;
    if (swipeGestures) {
        const bool free = movementType == MovementType::Free;
        scroll.SetHorizontal(free || movementAxis == MovementAxis::Horizontal);
        scroll.SetVertical(free || movementAxis == MovementAxis::Vertical);
    } else {
        scroll.SetHorizontal(!m_dragging);
        scroll.SetVertical(!m_dragging);
    }
}

float ScrollSnap::FrameTime() const
{
    return useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void ScrollSnap::Update()
{
    if (!m_isSetUp || NumberOfPanels() == 0 || !m_scrollRect || Content() == nullptr) {
        return;
    }
    const float dt = FrameTime();
    HandleOcclusionCulling(false);
    if (m_selected) {
        // With swipe gestures on, easing waits while the pointer is down, so it does not pull
        // against the user.
        if (!(swipeGestures && (m_dragging || m_pressing))) {
            SnapToPanel(dt);
        }
    } else if (!m_dragging &&
               (thresholdSnappingSpeed == -1.0f || m_scrollRect->velocity().magnitude() <= thresholdSnappingSpeed)) {
        // A threshold of -1 settles at once after the release; any other value waits until the
        // scroll rect has slowed to it.
        SelectTarget();
    }
    HandleInfiniteScrolling(false);
    HandleTransitionEffects();
    HandleSwipeGestures();
    const Vector2 position = Content()->anchoredPosition();
    // A frame without time (a paused scaled clock) still tells whether the content moved.
    const Vector2 moved = position - m_previousContentAnchoredPosition;
    m_velocity = dt > 0.0f ? moved / dt : moved;
    m_previousContentAnchoredPosition = position;
}

// Inserts a copy of panel at index, which may equal the count to append. Pagination must already
// have a child for the new panel, or Validate refuses and Setup is not run again.
void ScrollSnap::Add(engine::GameObject* panel, int index)
{
    const int n = NumberOfPanels();
    if (panel == nullptr || !(n == 0 || (index >= 0 && index <= n)) || !automaticallyLayout) {
        return;
    }
    ui::RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(panel, content, false);
    copy->transform()->SetSiblingIndex(std::clamp(index, 0, n));
    Initialize();
    // Keeps the targeted panel targeted: inserting at 1 with target 2 makes it 3. Inserting at the
    // target itself leaves the number, so the new panel becomes the target.
    const int starting = m_targetPanel > index ? m_targetPanel + 1 : m_targetPanel;
    if (Validate(starting)) {
        startingPanel = starting;
        Setup();
    }
}

void ScrollSnap::Remove(int index)
{
    const int n = NumberOfPanels();
    if (n == 0 || index < 0 || index > n - 1 || !automaticallyLayout) {
        return;
    }
    // Destroyed at once, because Initialize and NumberOfPanels count the children right
    // afterwards.
    engine::Object::DestroyImmediate(Content()->GetChild(index)->gameObject());
    Initialize();
    const int remaining = NumberOfPanels();
    // With target 2 of three panels, removing panel 0 or panel 2 gives 1; removing panel 1 while
    // it is the target leaves 1, now the former panel 2.
    const bool shift = m_targetPanel > index || (m_targetPanel == index && index == remaining);
    const int starting = shift ? m_targetPanel - 1 : m_targetPanel;
    if (Validate(starting)) {
        startingPanel = starting;
        Setup();
    }
}

// Clearing m_selected makes Update choose a new target once the speed has fallen to the threshold.
void ScrollSnap::AddVelocity(Vector2 velocity)
{
    if (m_scrollRect) {
        m_scrollRect->SetVelocity(m_scrollRect->velocity() + velocity);
    }
    m_selected = false;
}

void ScrollSnap::OnPointerDown(ui::PointerEventData&)
{
    m_pressing = true;
}

void ScrollSnap::OnPointerUp(ui::PointerEventData&)
{
    m_pressing = false;
}

void ScrollSnap::OnBeginDrag(ui::PointerEventData&)
{
    if (hardSnap && m_scrollRect) {
        m_scrollRect->SetInertia(true);
    }
    m_dragging = true;
    m_selected = false;
}

void ScrollSnap::OnDrag(ui::PointerEventData&)
{
    if (m_dragging) {
        onPanelSelecting.Invoke();
    }
}

// Records how the content was moving, for SelectTarget to read later. Zero velocity counts as Left
// or Down. In free movement the direction still comes from movementAxis alone, while the speed
// takes in both axes.
void ScrollSnap::OnEndDrag(ui::PointerEventData&)
{
    m_dragging = false;
    const Vector2 velocity = m_scrollRect ? m_scrollRect->velocity() : Vector2::zero();
    if (movementAxis == MovementAxis::Horizontal) {
        m_releaseDirection = velocity.x > 0.0f ? Direction::Right : Direction::Left;
    } else {
        m_releaseDirection = velocity.y <= 0.0f ? Direction::Down : Direction::Up;
    }
    m_releaseSpeed = velocity.magnitude();
}

} // namespace QX::Vantel::UI
