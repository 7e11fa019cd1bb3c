#pragma once
// Two helpers of the game's rule tests: a shipped file of the repository as text, and a Lua function body run
// in a fresh script domain that has the engine's and the game's bindings.

#include "game/bingo/RegisterTypes.h"
#include "platform/engine/Application.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>

namespace BingoGame::testing {

// The file at path below the repository's root ("Resources/RewardConfig.json"); empty when it is missing.
inline std::string ReadShipped(const std::string& path)
{
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../.." / path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text of what body returns ("<failed>" when it does not load or raises an error).
inline std::string RunLua(const std::string& body)
{
    engine::Application::InitializeMainThread();
    script::ScriptDomain domain;
    script::BindEngineTypes(domain);
    Bind(domain);
    const script::ScriptChunk probe{"Probe", "local Probe = Class('Probe')\nfunction Probe.Run()\n" + body + "\nend\n"};
    if (!domain.LoadChunks(std::span(&probe, 1))) {
        return "<failed>";
    }
    const std::optional<script::ScriptValue> result = domain.InvokeStatic("Probe", "Run", {});
    return result ? result->AsString() : "<failed>";
}

} // namespace BingoGame::testing
