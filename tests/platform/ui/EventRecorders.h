/*
 * Each handler passes its event name to one shared Note call, which journals it, keeps a copy of
 * the data and then runs the action registered under that name. The journal is a single static
 * list for all recorders, so its order is the order of delivery across objects. Tests drain it
 * with TakeEvents between steps, and must clear it between tests because it outlives them.
 */
#pragma once
// Components that write "<object>.<event>" to a shared journal for each pointer event they receive, and
// run an optional action per event (to destroy or throw from inside a handler).

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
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
#include "platform/ui/PointerEventData.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui::testing {

// A static local of an inline function is one object for the whole program, so recorders and tests
// in different translation units see the same list.
inline std::vector<std::string>& EventJournal()
{
    static std::vector<std::string> journal;
    return journal;
}

// The swap leaves the journal empty, so each call returns just the events since the one before.
inline std::vector<std::string> TakeEvents()
{
    std::vector<std::string> taken;
    taken.swap(EventJournal());
    return taken;
}

class EventRecorderBase : public engine::MonoBehaviour
{
public:
    // Keyed by the bare event name given to Note, such as "down", without the object's name.
    std::map<std::string, std::function<void(PointerEventData&)>> actions;
    // A copy of the latest event's data, overwritten by the next event of whatever kind.
    PointerEventData last;

protected:
    // The journal entry and the copy are made before the action runs, so an event still counts as
    // received when its action throws or destroys the object.
    void Note(const char* event, PointerEventData& data)
    {
        EventJournal().push_back(gameObject()->name() + "." + event);
        last = data;
        auto it = actions.find(event);
        if (it != actions.end()) {
            // Run from a local copy, because the action may destroy this component and with it the
            // map that holds the function. No member may be touched after the call.
            auto action = it->second;
            action(data);
        }
    }
};

class ClickRecorder : public EventRecorderBase,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler
{
public:
    void OnPointerDown(PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(PointerEventData& data) override { Note("click", data); }
};

class HoverRecorder : public EventRecorderBase, public IPointerEnterHandler, public IPointerExitHandler
{
public:
    void OnPointerEnter(PointerEventData& data) override { Note("enter", data); }
    void OnPointerExit(PointerEventData& data) override { Note("exit", data); }
};

class DragRecorder : public EventRecorderBase,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler
{
public:
    void OnInitializePotentialDrag(PointerEventData& data) override { Note("potential", data); }
    void OnBeginDrag(PointerEventData& data) override { Note("begin", data); }
    void OnDrag(PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(PointerEventData& data) override { Note("end", data); }
};

class DropRecorder : public EventRecorderBase, public IDropHandler, public IScrollHandler
{
public:
    void OnDrop(PointerEventData& data) override { Note("drop", data); }
    void OnScroll(PointerEventData& data) override { Note("scroll", data); }
};

} // namespace ui::testing
