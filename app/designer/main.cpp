// The designer's program: opens the round-data designer tool on a folder of day files and drives it from
// commands read line by line, printing a text preview of the cards and calls after each one.
#include "app/bingo/Layers.h"
#include "game/designer/CallAndCardDataDemo.h"
#include "game/designer/CallAndCardDataDemoScene.h"
#include "game/designer/RegisterTypes.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "vantel/core/events/EventManager.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr const char* kHelp =
    "commands:\n"
    "  files | load N | create NAME | save\n"
    "  cards 0|1|2 (one, two, four) | set N | add | delete | rename NAME | move P\n"
    "  cell CARD CELL N (call position N, 0 clears; in mark editing the rank) | refresh | show | hide\n"
    "  numbers | marks | kind Gold|Green|Mark|Box|GoldCard | addmark | markkind I K | delmark I | step S\n"
    "  print | help | quit\n";

// Imitates a user who types and then leaves the field. Rename, move and step press no button
// afterwards, so their effect has to come from these two calls.
void Type(ui::InputField* input, const std::string& text)
{
    input->SetText(text);
    input->DeactivateInputField();
}

// Builds the short text of one cell. In number editing, entry 6 with number 42 shown and the last
// hit gives "7/42*". In mark editing the rank comes first instead, with "." for rank 0. An entry
// of -1 would print as 0, the value that clears a cell in the cell command.
std::string Cell(const CallAndCardDataDemo::CellView& cell, bool marks)
{
    std::string text = marks ? (cell.rank == 0 ? "." : std::to_string(cell.rank)) : std::to_string(cell.entry + 1);
    if (cell.numberShown) {
        text += "/" + std::to_string(cell.number);
    }
    // A mark hides a coin: the coin's kind is printed when the cell has no mark. The enum value is
    // used directly as an index, so markTypesName has to stay in the order of MarkType.
    if (cell.mark != BingoGame::MarkType::Null || cell.coin != BingoGame::MarkType::Null) {
        const auto kind = cell.mark != BingoGame::MarkType::Null ? cell.mark : cell.coin;
        text += "[" + CallAndCardDataDemo::markTypesName[static_cast<std::size_t>(kind)] + "]";
    }
    return text + (cell.lastHit ? "*" : "");
}

void Print(const CallAndCardDataDemo& tool)
{
    if (tool.currentData == nullptr) {
        std::cout << "no set\n";
        return;
    }
    std::cout << "set '" << tool.currentData->Name() << "', " << (tool.editorNumber ? "numbers" : "marks");
    if (!tool.editorNumber) {
        std::cout << ", step " << tool.selectIndex << ", rewards " << tool.markCount;
    }
    std::cout << "\n";
    for (std::size_t card = 0; card < tool.cardViews.size(); ++card) {
        const CallAndCardDataDemo::CardView& view = tool.cardViews[card];
        if (!view.visible) {
            continue;
        }
        std::cout << "card " << card << "   B      I      N      G      O\n";
        for (int row = 0; row < 5; ++row) {
            std::cout << "      ";
            for (int column = 0; column < 5; ++column) {
                char field[32];
                // Cells are stored column by column while the text is printed row by row, so the
                // top cell of the third column is index 2 * 5 + 0 = 10. Text longer than six
                // characters pushes the rest of the row to the right, and the buffer cuts it off
                // at 31 characters with its leading space.
                std::snprintf(field, sizeof field, " %-6s",
                              Cell(view.cells[static_cast<std::size_t>(column * 5 + row)], !tool.editorNumber).c_str());
                std::cout << field;
            }
            std::cout << "\n";
        }
    }
    std::cout << "calls:";
    for (std::size_t position = 0; position < tool.callViews.size(); ++position) {
        const auto& call = tool.callViews[position];
        // Positions are printed from 1, as the cell command takes them. A third call that is
        // called and shows number 17 reads "3+=17".
        std::cout << " " << position + 1 << (call.called ? "+" : "-");
        if (call.numberShown) {
            std::cout << "=" << call.number;
        }
    }
    std::cout << "\n";
}

// Carries out one command line and returns false just for quit. Commands act through the tool's
// own widgets, handlers and events, so they take the same path as a user's clicks. Errors are not
// handled here: an exception leaves before the preview is printed and is caught by the loop in
// main.
bool Run(CallAndCardDataDemo& tool, const std::string& line)
{
    std::istringstream in(line);
    std::string command;
    in >> command;
    std::string rest;
    // The rest of the line is kept whole after its leading blanks, so a name given to create or
    // rename may contain spaces.
    std::getline(in >> std::ws, rest);
    // Parsed when a command asks for it, so commands without a number never fail on it. An empty
    // or non-numeric rest throws, while "3x" is read as 3.
    const auto number = [&rest]() { return std::stoi(rest); };
    if (command == "quit") {
        return false;
    }
    if (command == "files") {
        tool.UpdateDataFile();
        for (std::size_t i = 0; i < tool.fileNames.size(); ++i) {
            std::cout << i << " " << tool.fileNames[i] << "\n";
        }
    } else if (command == "load") {
        // N is the index printed by files. A bad number throws in this first call, before the tool
        // is touched.
        tool.loadDro->SetValue(number());
        tool.LoadFile(number());
    } else if (command == "create") {
        Type(tool.createNameInp.get(), rest);
        tool.createEndBtn->onClick().Invoke();
    } else if (command == "save") {
        tool.saveBtn->onClick().Invoke();
    } else if (command == "cards") {
        tool.cardNumberDro->SetValue(number());
    } else if (command == "set") {
        tool.dataIndexDro->SetValue(number());
    } else if (command == "add") {
        tool.AddBtn->onClick().Invoke();
    } else if (command == "delete") {
        tool.DeleBtn->onClick().Invoke();
    } else if (command == "rename") {
        Type(tool.dataNameInp.get(), rest);
    } else if (command == "move") {
        Type(tool.dataIndexInp.get(), rest);
    } else if (command == "cell") {
        int card = 0;
        int cell = 0;
        std::string typed;
        // Values left out keep their defaults, so "cell 0 12" passes an empty string on. The last
        // value stays text because EnterCell takes what would be typed into the cell.
        std::istringstream(rest) >> card >> cell >> typed;
        tool.EnterCell(card, cell, typed);
    } else if (command == "refresh") {
        tool.refreshBtn->onClick().Invoke();
    } else if (command == "show") {
        tool.showBtn->onClick().Invoke();
    } else if (command == "hide") {
        tool.removeBtn->onClick().Invoke();
    } else if (command == "numbers") {
        tool.SelectNumberEidtor(true);
    } else if (command == "marks") {
        tool.SelectMarkItemEditor(true);
    } else if (command == "kind") {
        // A kind that is not in this list changes nothing, but the preview is still printed.
        if (rest == "Gold") {
            tool.SelectMarkItem_Gold(true);
        } else if (rest == "Green") {
            tool.SelectMarkItem_Green(true);
        } else if (rest == "Mark") {
            tool.SelectMarkItem_Mark(true);
        } else if (rest == "Box") {
            tool.SelectMarkItem_Box(true);
        } else if (rest == "GoldCard") {
            tool.SelectMarkItem_GoldCard(true);
        }
    } else if (command == "addmark") {
        tool.addMarkBtn->onClick().Invoke();
    } else if (command == "markkind") {
        int index = 0;
        int kind = 0;
        std::istringstream(rest) >> index >> kind;
        // Changing and deleting a mark go through the event manager, with the mark's index in the
        // payload, instead of through a widget of the tool.
        QX::Vantel::EventManager::Send<int32_t, int32_t>(CallAndCardDataDemo::kChangeMarkItem, index, kind);
    } else if (command == "delmark") {
        QX::Vantel::EventManager::Send<int32_t>(CallAndCardDataDemo::kDeleMarkItem, number());
    } else if (command == "step") {
        Type(tool.selectStep.get(), rest);
    } else if (command != "print") {
        // Reached by help, by an unknown command and by an empty line. It returns early, so no
        // preview follows the help text.
        std::cout << kHelp;
        return true;
    }
    Print(tool);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "HotUpdateResources/Config/RoundData";
    // Types are registered without app::Install, so this program sets no script bindings, start-up
    // announcer or advert screens.
    app::RegisterTypes(engine::TypeRegistry::Main());
    BingoGame::Designer::RegisterTypes(engine::TypeRegistry::Main());
    CallAndCardDataDemo* tool = nullptr;
    // The builder runs when the scene is loaded and fills tool through the captured reference. If
    // it has not run by the end of Start, tool is still null and the command loop below ends at
    // once.
    engine::SceneManager::AddBuiltInScene(
        BingoGame::Designer::CallAndCardDataDemoScene::kSceneName,
        [&tool, folder](engine::Scene) { tool = BingoGame::Designer::CallAndCardDataDemoScene::Build(folder); });
    engine::Loop::Start(BingoGame::Designer::CallAndCardDataDemoScene::kSceneName);
    std::cout << kHelp;
    std::string line;
    while (tool != nullptr && std::getline(std::cin, line)) {
        // A mistyped number or a failing command costs one line of input, not the session.
        try {
            if (!Run(*tool, line)) {
                break;
            }
        } catch (const std::exception& error) {
            std::cout << "error: " << error.what() << "\n";
        }
        // One frame of a sixtieth of a second passes after each line, failed ones included. The
        // preview is printed before this step, so work that the engine puts off to a frame shows
        // up in the next preview.
        engine::Loop::Step(1.0 / 60.0);
    }
    engine::Loop::Reset();
    return 0;
}
