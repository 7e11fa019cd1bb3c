/*
 * Turns queued raw events into per-frame readings. The Queue methods append events stamped with
 * the next frame; the getters go through Sync, which calls RunFrame for frames with pending events
 * and then for the current one. RunFrame clears what lasts a single frame, applies that frame's
 * events in queue order and finally lets the front finger stand in for the mouse. Everything lives
 * in the one InputState that State returns, so a read may advance shared state.
 */
#include "platform/ui/Input.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace ui {

using engine::Vector2;

namespace {

// Kind decides which of the fields after frame carry meaning. The Queue methods fill the struct by
// position, so reordering or inserting fields changes what they set.
struct RawEvent
{
    enum class Kind
    {
        Button,
        Position,
        Scroll,
        Touch,
        Key
    };
    Kind kind;
    // The frame whose readings it belongs to: the one after the frame it was queued in.
    int64_t frame = 0;
    int button = 0;
    bool down = false;
    Vector2 value;
    int32_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    KeyCode key = KeyCode::None;
};

// Sizes the key tables by the value of BackQuote. ValidKey refuses keys with a higher value, so a
// KeyCode beyond it needs this bound raised.
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::BackQuote) + 1;

struct Finger
{
    Touch touch;
    double lastTime = 0.0;
    bool beganThisFrame = false;
};

struct InputState
{
    std::vector<RawEvent> queue;
    // The last frame run; -1 lets a first reading at frame 0 run too.
    int64_t frame = -1;
    std::array<bool, Input::kMouseButtons> held{};
    std::array<bool, Input::kMouseButtons> down{};
    std::array<bool, Input::kMouseButtons> up{};
    Vector2 mouse;
    Vector2 scroll;
    bool mousePresent = false;
    // In order of arrival, with ended fingers kept until the next frame runs.
    std::vector<Finger> fingers;
    std::array<bool, kKeys> keyHeld{};
    std::array<bool, kKeys> keyDown{};
    std::array<bool, kKeys> keyUp{};
};

InputState& State()
{
    static InputState state;
    return state;
}

// Records an edge only when the held state really changes, so a repeated press raises no second
// down. A press and release within one frame leave held false with both down and up true. The
// caller must have checked the range of button.
void Press(InputState& s, int button, bool isDown)
{
    const auto i = static_cast<std::size_t>(button);
    if (isDown && !s.held[i]) {
        s.held[i] = true;
        s.down[i] = true;
    } else if (!isDown && s.held[i]) {
        s.held[i] = false;
        s.up[i] = true;
    }
}

Finger* FindFinger(InputState& s, int32_t id)
{
    for (Finger& finger : s.fingers) {
        if (finger.touch.fingerId == id) {
            return &finger;
        }
    }
    return nullptr;
}

bool HasEnded(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// Applies a touch event; false when it must wait for the next frame.
bool ApplyTouch(InputState& s, const RawEvent& e, double now)
{
    Finger* finger = FindFinger(s, e.finger);
    switch (e.phase) {
    case TouchPhase::Began:
        // A Began for a finger still in the list is dropped.
        if (finger == nullptr) {
            Finger fresh;
            fresh.touch = Touch{e.finger, e.value, Vector2::zero(), 0.0f, TouchPhase::Began};
            fresh.lastTime = now;
            fresh.beganThisFrame = true;
            s.fingers.push_back(fresh);
        }
        return true;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        // Moves of an unknown or finished finger are dropped. Deltas add up over the frame: going
        // from x 10 to 14 and then to 17 gives 4 + 3 = 7.
        if (finger != nullptr && !HasEnded(finger->touch)) {
            finger->touch.deltaPosition += e.value - finger->touch.position;
            finger->touch.position = e.value;
            if (finger->touch.phase != TouchPhase::Began) {
                finger->touch.phase = TouchPhase::Moved;
            }
        }
        return true;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (finger == nullptr) {
            return true;
        }
        if (finger->beganThisFrame) {
            return false;
        }
        finger->touch.deltaPosition += e.value - finger->touch.position;
        finger->touch.position = e.value;
        finger->touch.phase = e.phase;
        return true;
    }
    return true;
}

// Starts the readings of one frame and applies the events that belong to it.
void RunFrame(InputState& s, int64_t frame, double now)
{
    s.frame = frame;
    // The held tables are left alone; a button or key stays held until its release arrives.
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.scroll = Vector2::zero();
    // Ended fingers stayed listed so their last phase could be read. They go before the new events
    // are applied, so a Began reusing the id can add a fresh finger.
    std::erase_if(s.fingers, [](const Finger& f) { return HasEnded(f.touch); });
    for (Finger& finger : s.fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.deltaPosition = Vector2::zero();
        finger.touch.deltaTime = static_cast<float>(now - finger.lastTime);
        finger.lastTime = now;
        finger.beganThisFrame = false;
    }

    std::vector<RawEvent> later;
    bool touched = false;
    for (RawEvent& e : s.queue) {
        if (e.frame != frame) {
            later.push_back(e);
            continue;
        }
        switch (e.kind) {
        case RawEvent::Kind::Button:
            Press(s, e.button, e.down);
            break;
        case RawEvent::Kind::Position:
            s.mouse = e.value;
            break;
        case RawEvent::Kind::Scroll:
            s.scroll += e.value;
            break;
        case RawEvent::Kind::Key: {
            const auto k = static_cast<std::size_t>(e.key);
            if (e.down && !s.keyHeld[k]) {
                s.keyHeld[k] = true;
                s.keyDown[k] = true;
            } else if (!e.down && s.keyHeld[k]) {
                s.keyHeld[k] = false;
                s.keyUp[k] = true;
            }
            break;
        }
        case RawEvent::Kind::Touch:
            touched = true;
            if (!ApplyTouch(s, e, now)) {
                // With this stamp Sync also runs the following frame when it is catching up on
                // frames nobody read.
                e.frame = frame + 1;
                later.push_back(e);
            }
            break;
        }
    }
    s.queue = std::move(later);
    // Needs a touch event this frame, so a resting finger does not override a queued mouse
    // position. Once the front finger is removed, the next one takes over the position, but
    // presses the button only if it began this very frame.
    if (touched && !s.fingers.empty()) {
        const Touch& first = s.fingers.front().touch;
        s.mouse = first.position;
        if (first.phase == TouchPhase::Began) {
            Press(s, 0, true);
        } else if (HasEnded(first)) {
            Press(s, 0, false);
        }
    }
}

// Moves the readings on to the current frame. Frames that nobody read are played first, so a reading
// is the same whether or not anything read the frames before it.
InputState& Sync()
{
    InputState& s = State();
    const int64_t frame = engine::Time::frameCount();
    if (frame == s.frame) {
        return s;
    }
    if (frame < s.frame) {
        // The clock started again (tests): whatever is queued belongs to the next reading.
        s.frame = frame - 1;
        // Old stamps may lie far ahead of the restarted count: an event stamped 101 would
        // otherwise wait until frame 101.
        for (RawEvent& e : s.queue) {
            e.frame = frame;
        }
    }
    const double now = engine::Time::unscaledTimeAsDouble();
    while (true) {
        int64_t next = frame;
        for (const RawEvent& e : s.queue) {
            next = std::min(next, e.frame);
        }
        // Keeps the loop moving forward past frames already run. With s.frame 10, the current
        // frame 15 and one event for 12, it runs 12 and then 15, so a button pressed in 12 reads
        // held but no longer down.
        next = std::max(next, s.frame + 1);
        RunFrame(s, next, now);
        if (next >= frame) {
            return s;
        }
    }
}

int64_t NextFrame()
{
    return engine::Time::frameCount() + 1;
}

bool ValidButton(int button)
{
    return button >= 0 && button < Input::kMouseButtons;
}

bool ValidKey(KeyCode key)
{
    return key != KeyCode::None && static_cast<std::size_t>(key) < kKeys;
}

} // namespace

bool Input::GetMouseButton(int button)
{
    // The range check comes first, so a bad button neither indexes the array nor runs a frame.
    return ValidButton(button) && Sync().held[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button)
{
    return ValidButton(button) && Sync().down[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button)
{
    return ValidButton(button) && Sync().up[static_cast<std::size_t>(button)];
}

engine::Vector3 Input::mousePosition()
{
    const Vector2 mouse = Sync().mouse;
    return {mouse.x, mouse.y, 0.0f};
}

Vector2 Input::mouseScrollDelta()
{
    return Sync().scroll;
}

bool Input::mousePresent()
{
    return Sync().mousePresent;
}

int Input::touchCount()
{
    return static_cast<int>(Sync().fingers.size());
}

Touch Input::GetTouch(int index)
{
    const InputState& s = Sync();
    if (index < 0 || index >= static_cast<int>(s.fingers.size())) {
        throw base::ArgumentOutOfRangeException("index", "Index out of bounds.");
    }
    return s.fingers[static_cast<std::size_t>(index)].touch;
}

bool Input::GetKey(KeyCode key)
{
    return ValidKey(key) && Sync().keyHeld[static_cast<std::size_t>(key)];
}

bool Input::GetKeyDown(KeyCode key)
{
    return ValidKey(key) && Sync().keyDown[static_cast<std::size_t>(key)];
}

bool Input::GetKeyUp(KeyCode key)
{
    return ValidKey(key) && Sync().keyUp[static_cast<std::size_t>(key)];
}

void Input::QueueMouseButton(int button, bool down)
{
    if (!ValidButton(button)) {
        return;
    }
    InputState& s = State();
    s.mousePresent = true;
    s.queue.push_back({RawEvent::Kind::Button, NextFrame(), button, down, {}, 0, TouchPhase::Began});
}

void Input::QueueMousePosition(Vector2 position)
{
    InputState& s = State();
    s.mousePresent = true;
    s.queue.push_back({RawEvent::Kind::Position, NextFrame(), 0, false, position, 0, TouchPhase::Began});
}

void Input::QueueScroll(Vector2 delta)
{
    InputState& s = State();
    s.mousePresent = true;
    s.queue.push_back({RawEvent::Kind::Scroll, NextFrame(), 0, false, delta, 0, TouchPhase::Began});
}

void Input::QueueTouch(int32_t fingerId, TouchPhase phase, Vector2 position)
{
    State().queue.push_back({RawEvent::Kind::Touch, NextFrame(), 0, false, position, fingerId, phase});
}

void Input::QueueKey(KeyCode key, bool down)
{
    if (!ValidKey(key)) {
        return;
    }
    // The key field lies past the values listed here, so it is set by name.
    RawEvent e{RawEvent::Kind::Key, NextFrame(), 0, down, {}, 0, TouchPhase::Began};
    e.key = key;
    State().queue.push_back(e);
}

void Input::Reset()
{
    // This also puts frame back to -1, so the next reading runs its frame afresh.
    State() = InputState();
}

} // namespace ui
