#pragma once
// A script domain with the engine's and this folder's bindings and one probe type, for tests that call the
// game's bound members from Lua: Run(code) runs a Lua chunk and answers what it returns, as text.

#include "game/bingo/RegisterTypes.h"
#include "platform/engine/Application.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace BingoGame::testing {

class ScriptProbe
{
public:
    ScriptProbe()
    {
        engine::Application::InitializeMainThread();
        script::BindEngineTypes(m_domain);
        Bind(m_domain);
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            function Probe.Run(source) return tostring(assert(load(source, "=probe"))()) end
        )"};
        if (!m_domain.LoadChunks(std::span(&probe, 1))) {
            throw std::runtime_error("The probe script does not load.");
        }
    }

    // What the chunk returns, or "<failed>" when it raises an error.
    std::string Run(const std::string& code)
    {
        const script::ScriptValue args[] = {script::ScriptValue(code)};
        const std::optional<script::ScriptValue> result = m_domain.InvokeStatic("Probe", "Run", args);
        return result ? result->AsString() : "<failed>";
    }

private:
    script::ScriptDomain m_domain;
};

} // namespace BingoGame::testing
