/*
 * Runs the immediate-mode pass and holds its state: the current tint, the recorded draws and the
 * registered behaviours. RunPass empties the draw list, opens an ImmediateGui pass, calls OnGUI on
 * each live behaviour and closes the pass. DrawTexture calls made meanwhile append to the list
 * with the tint of that moment.
 */
#include "platform/ui/GUI.h"

#include "platform/engine/FrameDispatcher.h"
#include "platform/engine/Ref.h"
#include "platform/ui/GuiBehaviour.h"
#include "platform/ui/imgui/ImmediateGui.h"

#include <algorithm>

namespace ui {

namespace {

struct GuiState
{
    engine::Color color = engine::Color::white();
    std::vector<GuiDrawCommand> drawList;
    std::vector<engine::Ref<GuiBehaviour>> behaviours;
};

GuiState& State()
{
    static GuiState state;
    return state;
}

} // namespace

engine::Color GUI::color()
{
    return State().color;
}

void GUI::SetColor(engine::Color value)
{
    State().color = value;
}

void GUI::DrawTexture(const engine::Rect& position, engine::Object* texture)
{
    if (texture == nullptr) {
        return;
    }
    GuiState& state = State();
    // The current number of ImmediateGui controls is stored with the draw, which places it among
    // them: a draw made when there are three stores 3.
    state.drawList.push_back(GuiDrawCommand{position, engine::Ref<engine::Object>(texture), state.color,
                                            static_cast<int>(ImmediateGui::controls().size())});
}

const std::vector<GuiDrawCommand>& GUI::drawList()
{
    return State().drawList;
}

void GUI::RunPass()
{
    GuiState& state = State();
    state.drawList.clear();
    ImmediateGui::BeginPass();
    std::erase_if(state.behaviours, [](const engine::Ref<GuiBehaviour>& ref) { return !ref; });
    // Walks a copy, because an OnGUI that leads to Add or Remove would change the list under the
    // loop. A behaviour added during the pass is first called in the next one.
    const std::vector<engine::Ref<GuiBehaviour>> behaviours = state.behaviours;
    for (const auto& ref : behaviours) {
        GuiBehaviour* behaviour = ref.get();
        // Checked at each turn, since an earlier OnGUI may have destroyed or disabled this one.
        if (behaviour == nullptr || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        state.color = engine::Color::white();
        // A failing OnGUI is logged and the loop goes on, so the others still draw and EndPass is
        // still reached.
        try {
            behaviour->OnGUI();
        } catch (...) {
            engine::FrameDispatcher::LogFailure(std::current_exception());
        }
    }
    // Draws made after the pass start from white, not from the last behaviour's tint.
    state.color = engine::Color::white();
    ImmediateGui::EndPass();
}

void GUI::Reset()
{
    // The behaviours stay registered, so the next pass calls them as before.
    GuiState& state = State();
    state.color = engine::Color::white();
    state.drawList.clear();
    ImmediateGui::Reset();
}

void GUI::Add(GuiBehaviour& behaviour)
{
    State().behaviours.emplace_back(&behaviour);
}

void GUI::Remove(const GuiBehaviour& behaviour)
{
    std::erase_if(State().behaviours,
                  [&behaviour](const engine::Ref<GuiBehaviour>& ref) { return !ref || ref.get() == &behaviour; });
}

} // namespace ui
