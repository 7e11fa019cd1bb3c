/*
 * Turns polled touches or mouse buttons into handler calls, keeping one PointerEventData per
 * pointer id in m_pointers between frames. Begin refreshes that entry, a raycast fills in what
 * lies under it, and ProcessPress, HandlePointerExitAndEnter and ProcessDrag then act on it. The
 * press stores the objects and the position that the later drag and release depend on, so the
 * steps must keep their order. Handlers run in the middle of these steps and may destroy objects,
 * which is why targets are kept as Ref handles.
 */
#include "platform/ui/PointerInputModule.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/Input.h"

#include <algorithm>
#include <vector>

namespace ui {

using engine::GameObject;
using engine::Vector2;

namespace {

// Compares squared lengths, which avoids a square root. With a threshold of 10, a move of (6, 8)
// from the press gives 100 >= 100 and starts the drag.
bool ShouldStartDrag(const PointerEventData& data, int32_t threshold)
{
    if (!data.useDragThreshold) {
        return true;
    }
    const float limit = static_cast<float>(threshold);
    return (data.position - data.pressPosition).sqrMagnitude() >= limit * limit;
}

// The nearest transform that is fresh's or above it and also old's or above it; null when none is shared.
engine::Transform* CommonRoot(GameObject* old, GameObject* fresh)
{
    if (old == nullptr || fresh == nullptr) {
        return nullptr;
    }
    // Walks up from fresh, so the first match is the nearest shared one. If old lies below fresh,
    // that is fresh itself.
    for (engine::Transform* t = fresh->transform(); t != nullptr; t = t->parent()) {
        if (old->transform()->IsChildOf(t)) {
            return t;
        }
    }
    return nullptr;
}

} // namespace

void PointerInputModule::Process()
{
    if (Input::touchCount() > 0) {
        ProcessTouches();
    } else if (Input::mousePresent()) {
        ProcessMouse();
    }
}

// Looks up without creating an entry. The pointer returned for a finger dangles once its release
// erases the entry.
const PointerEventData* PointerInputModule::GetPointerData(int32_t pointerId) const
{
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

bool PointerInputModule::IsPointerOverGameObject(int32_t pointerId) const
{
    const PointerEventData* data = GetPointerData(pointerId);
    return data != nullptr && static_cast<bool>(data->pointerEnter);
}

PointerEventData& PointerInputModule::Begin(int32_t pointerId, Vector2 position)
{
    // Map references stay valid while other pointers are added, so callers can hold the result for
    // the whole frame.
    auto [it, created] = m_pointers.try_emplace(pointerId);
    PointerEventData& data = it->second;
    if (created) {
        data.pointerId = pointerId;
        // A new pointer starts at its current position, so its first delta is zero instead of a
        // jump from the origin. A known one going from (100, 50) to (103, 54) gets (3, 4).
        data.position = position;
    }
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = Vector2::zero();
    data.Reset();
    return data;
}

void PointerInputModule::Raycast(PointerEventData& data)
{
    std::vector<RaycastResult> hits;
    m_system.RaycastAll(data, hits);
    if (hits.empty()) {
        data.pointerCurrentRaycast.Clear();
    } else {
        // Hits come sorted topmost first, so the front one is what the user sees under the
        // pointer.
        data.pointerCurrentRaycast = hits.front();
    }
}

void PointerInputModule::ProcessMouse()
{
    const engine::Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    // The buttons share the mouse's position, so one raycast serves them all.
    RaycastResult shared;
    for (int button = 0; button < Input::kMouseButtons; ++button) {
        // Buttons 0, 1 and 2 become pointers -1, -2 and -3, each with its own press and drag
        // state.
        PointerEventData& data = Begin(-1 - button, position);
        data.button = static_cast<PointerEventData::InputButton>(button);
        if (button == 0) {
            Raycast(data);
            shared = data.pointerCurrentRaycast;
        } else {
            data.pointerCurrentRaycast = shared;
        }
        ProcessPress(data, Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button), false);
        if (button == 0) {
            // The object is read from the handle again here, as the press handlers may have
            // destroyed it.
            HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
        }
        if (Input::GetMouseButton(button)) {
            ProcessDrag(data);
        }
        if (button == 0) {
            // Set only now, so press, hover and drag handlers of this frame see the zero scroll
            // that Begin stored.
            data.scrollDelta = Input::mouseScrollDelta();
            if (data.IsScrolling()) {
                GameObject* over = data.pointerCurrentRaycast.gameObject.get();
                ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, data, &IScrollHandler::OnScroll);
            }
        }
    }
}

void PointerInputModule::ProcessTouches()
{
    const int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        PointerEventData& data = Begin(touch.fingerId, touch.position);
        data.button = PointerEventData::InputButton::Left;
        Raycast(data);
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        ProcessPress(data, touch.phase == TouchPhase::Began, released, true);
        if (released) {
            // The release has already sent the exits, so the entry can go. The hover and drag
            // steps below must be skipped, as data refers to the erased entry.
            m_pointers.erase(touch.fingerId);
            continue;
        }
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
        ProcessDrag(data);
    }
}

void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch)
{
    // Handlers may destroy anything, so objects are held by handle and read again after each send.
    const engine::Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    // The press block comes before the release block, so when both flags are set in one frame the
    // down still precedes the up.
    if (pressed) {
        data.eligibleForClick = true;
        // With a zero delta ProcessDrag returns early, so no drag can begin in the frame of the
        // press.
        data.delta = Vector2::zero();
        data.dragging = false;
        // Restored on each press because a potential-drag handler may have cleared it during the
        // last one.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        if (touch) {
            // A finger has no hover before it lands, so the enter is sent here, ahead of the down.
            HandlePointerExitAndEnter(data, over.get());
        }
        engine::Ref<GameObject> pressedObject =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over.get(), data, &IPointerDownHandler::OnPointerDown);
        if (!pressedObject) {
            pressedObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
        }
        const float now = engine::Time::unscaledTime();
        // Must be worked out before clickTime and lastPress are overwritten below. Presses on one
        // object at 1.00, 1.20 and 1.45 s count 1, 2, 3, as each gap is under 0.3; another at 1.80
        // starts again at 1. Presses that hit no handler never count as repeats.
        const bool repeat =
            pressedObject && pressedObject == data.lastPress && now - data.clickTime < kDoubleClickSeconds;
        data.clickCount = repeat ? data.clickCount + 1 : 1;
        data.clickTime = now;
        data.pointerPress = pressedObject;
        data.lastPress = pressedObject;
        data.rawPointerPress = over;
        // May differ from pointerPress, as with a button inside a draggable list; ProcessDrag then
        // cancels the press when the drag begins.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.get());
        if (GameObject* drag = data.pointerDrag.get()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    if (released) {
        const engine::Ref<GameObject> pressedObject = data.pointerPress;
        ExecuteEvents::Execute<IPointerUpHandler>(pressedObject.get(), data, &IPointerUpHandler::OnPointerUp);
        // Looked up from the hit after the up handler has run. Releasing over a child of the
        // pressed object still finds that object, so the click goes through.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
        if (pressedObject && pressedObject.get() == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, data, &IPointerClickHandler::OnPointerClick);
        }
        if (data.pointerDrag && data.dragging) {
            // The drop goes out before the end of the drag, while pointerDrag still tells the
            // receiver what was dropped.
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over.get(), data, &IDropHandler::OnDrop);
        }
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        // Tested again because the drop handler may have destroyed the dragged object.
        if (data.pointerDrag && data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
        }
        data.dragging = false;
        data.pointerDrag.Reset();
        if (touch) {
            HandlePointerExitAndEnter(data, nullptr);
        } else if (over.get() != data.pointerEnter.get()) {
            // Leaving everything first sends exits to all hovered objects and then enters the
            // whole new chain, shared ancestors included, whereas a single call would touch only
            // the branches that differ.
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, over.get());
        }
    }
}

void PointerInputModule::ProcessDrag(PointerEventData& data)
{
    // Drag events are sent only in frames where the pointer moved; a pointer held still sends
    // none.
    if (!data.pointerDrag || !data.IsPointerMoving()) {
        return;
    }
    if (!data.dragging && ShouldStartDrag(data, m_system.pixelDragThreshold())) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
        // Set after the begin handler, which therefore still sees dragging as false. The first
        // OnDrag follows in this same call.
        data.dragging = true;
        // Keeps the release from clicking when one object is both the pressed and the dragged one.
        data.eligibleForClick = false;
        if (data.pointerPress.get() != data.pointerDrag.get()) {
            // The pressed object gets its up now, since the drag belongs to another object. With
            // pointerPress emptied, the later release can't click it.
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
    }
}

// Moves the hover to newEnter, telling only the objects whose state changes. Going from C to D,
// both children of B, exits C and enters D, while B and its ancestors hear nothing. A null
// newEnter exits everything.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter)
{
    if (newEnter == nullptr || !data.pointerEnter) {
        // Also taken when the entered object was destroyed: its ancestors can no longer be reached
        // from it, so the stored list is used. The list is moved out first so that handlers can't
        // disturb the loop.
        const std::vector<engine::Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const auto& object : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(object.get(), data, &IPointerExitHandler::OnPointerExit);
        }
        if (newEnter == nullptr) {
            data.pointerEnter.Reset();
            return;
        }
    }
    GameObject* old = data.pointerEnter.get();
    if (old == newEnter) {
        return;
    }
    const engine::Ref<GameObject> fresh(newEnter);
    // Both paths are walked before any handler runs: a handler may change the hierarchy.
    engine::Transform* common = CommonRoot(old, newEnter);
    std::vector<engine::Ref<GameObject>> exited;
    for (engine::Transform* t = old ? old->transform() : nullptr; t != nullptr && t != common; t = t->parent()) {
        exited.emplace_back(t->gameObject());
    }
    std::vector<engine::Ref<GameObject>> entered;
    for (engine::Transform* t = newEnter->transform(); t != nullptr && t != common; t = t->parent()) {
        entered.emplace_back(t->gameObject());
    }
    for (const auto& object : exited) {
        GameObject* go = object.get();
        ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
        // Drops destroyed objects from the list along with the one just exited.
        std::erase_if(data.hovered, [go](const engine::Ref<GameObject>& h) { return !h || h.get() == go; });
    }
    data.pointerEnter = fresh;
    for (const auto& object : entered) {
        // An earlier handler may have destroyed this object, so it is skipped and not listed as
        // hovered.
        if (GameObject* go = object.get()) {
            ExecuteEvents::Execute<IPointerEnterHandler>(go, data, &IPointerEnterHandler::OnPointerEnter);
            data.hovered.push_back(object);
        }
    }
}

} // namespace ui
