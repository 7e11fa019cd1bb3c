#pragma once
// The script component class of the tests of both native hosts of script components (BehaviourHost and
// the hot-update bridge's component adaptor). "QX.Test.Mover" derives from engine.MonoBehaviour and notes
// each callback it gets as "<tag>.<callback>" (its tag is "m") through the global Note(self, what), which
// other test classes may use too; QX.Test.Calls.Take() gives the notes space-joined and forgets them.
// While the global `failing` is true its Update raises after noting.

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace script::test {

inline constexpr char kHostedMoverName[] = "QX.Test.Mover";
inline constexpr char kHostedMoverSource[] = R"(
    local calls = {}
    function Note(self, what) calls[#calls + 1] = self.tag .. "." .. what end

    local Calls = Class("QX.Test.Calls")
    function Calls.Take() local text = table.concat(calls, " ") calls = {} return text end

    local Mover = Class("QX.Test.Mover", "engine.MonoBehaviour", { fields = { { "tag", "string", default = "m" } } })
    function Mover:Awake() Note(self, "Awake:" .. self.gameObject.name) end
    function Mover:OnEnable() Note(self, "OnEnable") end
    function Mover:Start() Note(self, "Start") end
    function Mover:Update() Note(self, "Update") if failing then error("update failed") end end
    function Mover:OnDisable() Note(self, "OnDisable") end
    function Mover:OnDestroy() Note(self, "OnDestroy") end
    function Mover:OnApplicationPause(paused) Note(self, "Pause:" .. tostring(paused)) end
    function Mover:OnTransformParentChanged() Note(self, "Parent") end
    function Mover:ToString() return "Mover " .. self.tag end
    return Mover
)";

// Steps two frames, then pauses the application and switches go off and on. A Mover hosted on go that has
// woken gets Start and both frames, then the pause, the disable and the enable, in the engine's order.
// takeCalls gives the Mover's notes and forgets them (QX.Test.Calls.Take).
inline void ExpectFramesPauseAndToggleForwarded(engine::GameObject& go, const std::function<std::string()>& takeCalls)
{
    engine::Loop::Step(0.02);
    engine::Loop::Step(0.02);
    EXPECT_EQ(takeCalls(), "m.Start m.Update m.Update");

    engine::Application::SetPaused(true);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(takeCalls(), "m.Pause:true m.OnDisable m.OnEnable");
}

} // namespace script::test
