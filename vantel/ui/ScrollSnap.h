#pragma once
// Turns the scroll view on its object into a carousel: the children of the scroll view's content are the
// panels, and after a drag, a swipe or a button or page-toggle press the content glides until one panel
// sits in the middle of the viewport.
//
// A panel's displacement is its offset from the viewport's centre, in the content's parent units. Each
// frame, with panels present and the carousel set up, in this order: the culling pass, selecting and
// snapping, the wrap pass, the transition effects, the scroll view's drag axes and the measurement of the
// content's velocity. The culling and wrap passes run only while the content moves (or once when forced
// by Setup). Frame time is scaled unless useUnscaledTime.
//
// Transition effect labels: "localPosition.z", "localScale.x", "localScale.y" (the depth scale is kept),
// "localRotation.x", "localRotation.y", "localRotation.z" (Euler angles in degrees), "color.r",
// "color.g", "color.b", "color.a" (every active graphic of the panel as found in Initialize). The
// displacement fed to the curve is its x on a horizontal carousel, its y on a vertical one and its length
// under Free movement.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/ListenerEvent.h"
#include "vantel/ui/TransitionEffect.h"

#include <map>
#include <vector>

namespace engine {
class GameObject;
class TypeRegistry;
} // namespace engine

namespace ui {
class Button;
class Graphic;
class RectTransform;
class ScrollRect;
class Toggle;
} // namespace ui

namespace QX::Vantel::UI {

class ScrollSnap : public engine::MonoBehaviour,
                   public ui::IPointerDownHandler,
                   public ui::IPointerUpHandler,
                   public ui::IBeginDragHandler,
                   public ui::IDragHandler,
                   public ui::IEndDragHandler
{
public:
    enum class MovementType
    {
        // One axis, panels in a row or column.
        Fixed = 0,
        // Both axes, no automatic layout.
        Free = 1
    };
    enum class MovementAxis
    {
        Horizontal = 0,
        Vertical = 1
    };
    enum class SizeControl
    {
        // Panels take `size`.
        Manual = 0,
        // Panels take the size of the component's own rectangle.
        Fit = 1
    };
    enum class SnapTarget
    {
        Nearest = 0,
        Previous = 1,
        Next = 2
    };
    // The direction of the last release.
    enum class Direction
    {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3
    };

    ScrollSnap() = default;

    MovementType movementType = MovementType::Fixed;
    MovementAxis movementAxis = MovementAxis::Horizontal;
    // Lay the panels and the content out in Setup.
    bool automaticallyLayout = true;
    SizeControl sizeControl = SizeControl::Fit;
    engine::Vector2 size{400.0f, 250.0f};
    // The gap between panels, as a share of the panel size.
    float automaticLayoutSpacing = 0.25f;
    float leftMargin = 0.0f;
    float rightMargin = 0.0f;
    float topMargin = 0.0f;
    float bottomMargin = 0.0f;
    // Panels wrap from one end to the other.
    bool infinitelyScroll = false;
    // The extra gap at the wrap seam, as a share of the panel size.
    float infiniteScrollingEndSpacing = 0.0f;
    // Panels far from view are deactivated.
    bool useOcclusionCulling = false;
    // The panel shown first; must be a panel index.
    int startingPanel = 0;
    // The player may drag the content.
    bool swipeGestures = true;
    // Release speed above which a release counts as a swipe.
    float minimumSwipeSpeed = 0.0f;
    engine::Ref<ui::Button> previousButton;
    engine::Ref<ui::Button> nextButton;
    // The parent of one page toggle per panel.
    engine::Ref<engine::GameObject> pagination;
    // A page toggle switched on goes to its panel.
    bool toggleNavigation = true;
    // What a swipe selects.
    SnapTarget snapTarget = SnapTarget::Next;
    // The glide rate (share of the way per second); must be 0 or more.
    float snappingSpeed = 10.0f;
    // Free-coasting speed at or below which a target is selected; -1 selects at once.
    float thresholdSnappingSpeed = -1.0f;
    // The scroll view coasts only while dragged.
    bool hardSnap = true;
    bool useUnscaledTime = false;
    // The glide reached its panel.
    ui::ListenerEvent<> onPanelChanged;
    // Each frame of a drag.
    ui::ListenerEvent<> onPanelSelecting;
    // A target panel was chosen.
    ui::ListenerEvent<> onPanelSelected;
    // Each frame of a glide before it reaches its panel.
    ui::ListenerEvent<> onPanelChanging;
    std::vector<TransitionEffect> transitionEffects;

    int CurrentPanel() const noexcept { return m_currentPanel; }
    void SetCurrentPanel(int value) noexcept { m_currentPanel = value; }
    int TargetPanel() const noexcept { return m_targetPanel; }
    void SetTargetPanel(int value) noexcept { m_targetPanel = value; }
    int NearestPanel() const noexcept { return m_nearestPanel; }
    void SetNearestPanel(int value) noexcept { m_nearestPanel = value; }
    // The panels as of the last Setup.
    const std::vector<engine::Ref<engine::GameObject>>& Panels() const noexcept { return m_panels; }
    const std::vector<engine::Ref<ui::RectTransform>>& PanelsRT() const noexcept { return m_panelsRT; }
    const std::vector<engine::Ref<ui::Toggle>>& Toggles() const noexcept { return m_toggles; }
    // The scroll view's content and viewport (its own rectangle when it has no viewport); null without a
    // scroll view.
    ui::RectTransform* Content() const;
    ui::RectTransform* Viewport() const;
    // The content's current child count.
    int NumberOfPanels() const;

    // Selects panel (0..N-1; others do nothing) as the target and starts the glide.
    void GoToPanel(int panelNumber);
    // Relative to the panel now nearest the centre; past either end they wrap with infinitelyScroll, else
    // stay on the end panel.
    void GoToNextPanel();
    void GoToPreviousPanel();

    // Inserts a copy of the template as panel index (0..N) and lays the carousel out again; nothing
    // without automaticallyLayout.
    void Add(engine::GameObject* panel, int index);
    void AddToFront(engine::GameObject* panel) { Add(panel, 0); }
    void AddToBack(engine::GameObject* panel) { Add(panel, NumberOfPanels()); }
    // Destroys panel index (0..N-1) at once and lays the carousel out again; nothing without
    // automaticallyLayout.
    void Remove(int index);
    void RemoveFromFront() { Remove(0); }
    void RemoveFromBack() { Remove(NumberOfPanels() > 0 ? NumberOfPanels() - 1 : 0); }

    // Adds to the scroll view's velocity and lets the content coast until a target is selected.
    void AddVelocity(engine::Vector2 velocity);

    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
    void OnBeginDrag(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnEndDrag(ui::PointerEventData& eventData) override;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    // Throws base::Exception "Invalid configuration." for an invalid configuration.
    void Start() override;
    void Update() override;

private:
    void Initialize();
    // Whether the configuration holds with `starting` as the starting panel.
    bool Validate(int starting) const;
    void Setup();
    void LayOutPanels();
    void SetupPagination();

    engine::Vector2 DisplacementFromCenter(int index) const;
    // The displacement on the carousel's axis.
    float DisplacementAlongAxis(int index) const;
    engine::Vector2 CenterOffset() const;
    int GetNearestPanel() const;
    void SelectTarget();
    void SnapToPanel(float dt);
    void HandleOcclusionCulling(bool forceUpdate);
    void HandleInfiniteScrolling(bool forceUpdate);
    void HandleTransitionEffects();
    void HandleSwipeGestures();
    float FrameTime() const;
    bool IsPanel(int index) const;

    bool m_dragging = false;
    bool m_selected = true;
    bool m_pressing = false;
    bool m_isSetUp = false;
    float m_releaseSpeed = 0.0f;
    Direction m_releaseDirection = Direction::Left;
    float m_contentLength = 0.0f;
    engine::Ref<ui::ScrollRect> m_scrollRect;
    engine::Vector2 m_previousContentAnchoredPosition;
    engine::Vector2 m_velocity;
    std::map<int, std::vector<engine::Ref<ui::Graphic>>> m_panelGraphics;
    int m_currentPanel = 0;
    int m_targetPanel = 0;
    int m_nearestPanel = 0;
    std::vector<engine::Ref<engine::GameObject>> m_panels;
    std::vector<engine::Ref<ui::RectTransform>> m_panelsRT;
    std::vector<engine::Ref<ui::Toggle>> m_toggles;
};

} // namespace QX::Vantel::UI
