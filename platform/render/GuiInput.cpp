/*
 * Turns pointer events into clicks, drags and scrolls queued for the immediate-mode pass, using
 * the last layout to find what lies under the pointer. Clicks are queued at once, while moves and
 * wheel turns gather in m_moved and m_scrollTo until Flush sends them.
 */
#include "platform/render/GuiInput.h"

#include "platform/render/GuiLayout.h"
#include "platform/ui/imgui/ImmediateGui.h"

#include <algorithm>
#include <utility>

namespace render {

bool GuiInput::Press(engine::Vector2 point)
{
    m_pointer = point;
    if (m_layout == nullptr) {
        return false;
    }
    const int control = m_layout->ControlAt(point);
    if (control >= 0) {
        ui::ImmediateGui::QueueClick(control);
        m_held = true;
        return true;
    }
    const int window = m_layout->WindowAt(point);
    if (window >= 0) {
        // Sends the moves still gathered for an earlier drag before its window and grab point are
        // overwritten.
        Flush();
        const engine::Rect& rect = m_layout->boxes()[static_cast<std::size_t>(window)].rect;
        m_window = m_layout->controls()[static_cast<std::size_t>(window)].id;
        m_grab = {point.x - rect.x(), point.y - rect.y()};
        m_held = true;
        return true;
    }
    m_held = m_layout->ScrollViewAt(point) >= 0;
    return m_held;
}

void GuiInput::Move(engine::Vector2 point)
{
    if (m_held && m_window >= 0) {
        // Adds up steps between pointer positions: a press at x 100 moved to 110 and then 125
        // gathers 10 + 15 = 25.
        m_moved = {m_moved.x + point.x - m_pointer.x, m_moved.y + point.y - m_pointer.y};
    }
    m_pointer = point;
}

bool GuiInput::Release(engine::Vector2 point)
{
    Move(point);
    const bool held = m_held;
    m_held = false;
    return held;
}

bool GuiInput::Wheel(engine::Vector2 delta)
{
    const int view = m_layout != nullptr ? m_layout->ScrollViewAt(m_pointer) : -1;
    if (view < 0) {
        return false;
    }
    const GuiBox& box = m_layout->boxes()[static_cast<std::size_t>(view)];
    // Turns in one frame add up: they reach the pass as one scroll.
    const engine::Vector2 scroll =
        view == m_scrollView ? m_scrollTo : m_layout->controls()[static_cast<std::size_t>(view)].scroll;
    // The furthest scroll, 0 when the content fits. Content 300 high in a view of 100 gives maxY
    // 200, so a turn of -1 at 180 stops at 200 instead of 220.
    const float maxX = std::max(0.0f, box.content.x - box.rect.width());
    const float maxY = std::max(0.0f, box.content.y - box.rect.height());
    const engine::Vector2 to{std::clamp(scroll.x + delta.x * kWheelStep, 0.0f, maxX),
                             std::clamp(scroll.y - delta.y * kWheelStep, 0.0f, maxY)};
    // At the end of the content nothing is queued, yet the turn still counts as taken.
    if (to.x != scroll.x || to.y != scroll.y) {
        m_scrollView = view;
        m_scrollTo = to;
    }
    return true;
}

void GuiInput::Flush()
{
    if (m_window >= 0 && (m_moved.x != 0.0f || m_moved.y != 0.0f)) {
        ui::ImmediateGui::QueueDrag(m_window, m_grab, m_moved);
    }
    m_moved = {};
    if (m_scrollView >= 0) {
        ui::ImmediateGui::QueueScroll(std::exchange(m_scrollView, -1), m_scrollTo);
    }
    // A released window is forgotten only here, so the moves up to the release still go out as its
    // drag.
    if (!m_held) {
        m_window = -1;
    }
}

} // namespace render
