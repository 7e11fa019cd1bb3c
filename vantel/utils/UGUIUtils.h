#pragma once
// Helpers for panels and controls of the user-interface canvas. Every operation takes live objects: a null
// one throws base::NullReferenceException.

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/EventTriggerType.h"
#include "platform/ui/PointerEventData.h"

#include <array>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace script {
class ScriptDomain;
} // namespace script

namespace ui {
class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class InputField;
class RectTransform;
class Slider;
class Toggle;
} // namespace ui

class UGUIUtils
{
public:
    UGUIUtils() = delete;

    // Shows the group (alpha 1, blocks raycasts, interactable) or hides it (alpha 0, neither).
    static void SetVisible(ui::CanvasGroup* canvasGroup, bool visible);
    // Makes action the button's only run-time click listener (an empty action leaves none); listeners set
    // up in the scene stay. Gives the button back.
    static ui::Button* SetButtonEvent(ui::Button* button, base::Action<> action);

    // Set the control's value without calling its value-changed listeners (which stay and hear the next
    // ordinary change).
    static void SetValueNoCallback(ui::Slider* slider, float value);
    static void SetValueNoCallback(ui::Toggle* toggle, bool value);
    static void SetValueNoCallback(ui::InputField* inputField, std::string value);

    // Appends an entry for eventTriggerType to the trigger; when that event fires, callback gets the event
    // data as a T. Event data that is no T throws base::InvalidCastException when the event fires.
    template <class T>
    static void AddListener(ui::EventTrigger* trigger, ui::EventTriggerType eventTriggerType, base::Action<T*> callback)
    {
        RequireObject(trigger);
        ui::EventTrigger::Entry entry;
        entry.eventID = eventTriggerType;
        entry.callback.AddListener([callback = std::move(callback)](ui::PointerEventData* data) {
            if constexpr (std::is_convertible_v<ui::PointerEventData*, T*>) {
                callback(data);
            } else {
                (void)data;
                throw base::InvalidCastException();
            }
        });
        trigger->triggers().push_back(std::move(entry));
    }

    // Moves source by its anchored position so that its bounds (children included) lie inside the canvas,
    // or inside rect given in canvas units from the canvas's bottom-left corner. Of rect, x and y are the
    // left and bottom edges while width and height serve as the right and top edges.
    static void FixedPositionInCanvas(ui::RectTransform* source, ui::Canvas* canvas);
    static void FixedPositionInCanvas(ui::RectTransform* source, ui::Canvas* canvas, engine::Rect rect);

    // A world position (or a scene object's) as worldCamera shows it, as a point of the canvas's local
    // rectangle. Canvases are laid out over the screen in pixels here, so uiCamera changes nothing.
    static engine::Vector2 WorldToLocalPointInRectangle(engine::GameObject* worldGo, engine::Camera* worldCamera,
                                                        ui::Canvas* uiCanvas, engine::Camera* uiCamera);
    static engine::Vector2 WorldToLocalPointInRectangle(engine::Vector3 worldPosition, engine::Camera* worldCamera,
                                                        ui::Canvas* uiCanvas, engine::Camera* uiCamera);

    // The graphic's four corners (bottom-left, top-left, top-right, bottom-right) in the local space of its
    // canvas, z 0. A graphic outside every canvas throws base::NullReferenceException.
    static void GraphicLocalCornersForVertexHelper(ui::Graphic* graphic, std::array<engine::Vector3, 4>& corners);
    // The smallest axis-aligned rectangle holding those corners (also handed out by the second form).
    static engine::Rect GraphicLocalRectForVertexHelper(ui::Graphic* graphic);
    static engine::Rect GraphicLocalRectForVertexHelper(ui::Graphic* graphic, std::array<engine::Vector3, 4>& corners);
    // The box spanning the rectangle, z 0.
    static engine::Bounds TransRectToBounds(engine::Rect rect);
    // Makes the element fill its parent: anchors (0, 0) to (1, 1), pivot at the centre, no rotation, unit
    // scale, no offset and no size beyond the anchors.
    static void IdentityStreech(ui::RectTransform* trans);

    // Binds SetButtonEvent and SetVisible for the game-script layer as UGUIUtils.
    static void Bind(script::ScriptDomain& domain);

private:
    template <class T> static T& RequireObject(T* object)
    {
        if (object == nullptr) {
            throw base::NullReferenceException();
        }
        return *object;
    }
};
