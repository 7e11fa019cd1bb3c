#pragma once
// The designer tool's own scene, built from code: a canvas holding the tool and its controls. The game never
// opens it; the designer program does.

#include <string>

class CallAndCardDataDemo;

namespace BingoGame::Designer {

class CallAndCardDataDemoScene
{
public:
    static constexpr const char* kSceneName = "CallAndCardDataDemo";

    // Builds the canvas with every control, wires them to a new tool working in folder and wakes it (the
    // tool reads the folder). Answers the tool.
    static CallAndCardDataDemo* Build(const std::string& folder);
};

} // namespace BingoGame::Designer
