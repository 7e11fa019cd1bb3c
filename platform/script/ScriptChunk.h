#pragma once

#include <string>

namespace script {

// One Lua source of a script image: its module name ("QX.Vantel.HotUpdate.AppMain", what require takes)
// and its text.
struct ScriptChunk
{
    std::string name;
    std::string source;
};

} // namespace script
