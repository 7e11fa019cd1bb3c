/*
 * Drives the designer's tool for planned rounds through its buttons, pickers, input fields and
 * messages, and checks its state, its views and the files it writes. A number typed into a cell is
 * a call position and lands in currentUIData.cardIndexs; the refresh button then draws numbers
 * that fit this layout into currentData, and saving writes the sets to the open file. Mark editing
 * turns the same cell entry into a rank within the chosen mark kind. Editing needs Open first,
 * then a file, then a set.
 */
#include "game/designer/CallAndCardDataDemo.h"

#include "game/designer/CallAndCardDataDemoScene.h"
#include "game/designer/CallGoup.h"
#include "game/designer/CallItem.h"
#include "game/designer/CardGroup.h"
#include "game/designer/CardItem.h"
#include "game/designer/MarkGroup.h"
#include "game/designer/MarkItem.h"
#include "game/designer/RegisterTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RegisterTypes.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/game/bingo/RoundDataFixture.h"
#include "vantel/core/events/EventManager.h"

#include <filesystem>
#include <fstream>

namespace BingoGame::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Gives a test its own Designer folder next to the built-in assets and, after Open, the tool built
// on that folder. Files are put before Open when the first listing should hold them; later ones
// appear once the update button is clicked.
class CallAndCardDataDemoTest : public RoundDataTest
{
protected:
    void SetUp() override
    {
        RoundDataTest::SetUp();
        ui::RegisterTypes(engine::TypeRegistry::Main());
        Designer::RegisterTypes(engine::TypeRegistry::Main());
        folder = builtIn().parent_path() / "Designer";
        fs::create_directories(folder);
    }

    // The tool lets its sets go when it is destroyed, as its scene closes.
    void TearDown() override
    {
        if (tool != nullptr) {
            engine::Object::DestroyImmediate(tool->gameObject());
        }
        RoundDataTest::TearDown();
    }

    // Call it once per test, after any Put for the first listing: TearDown destroys only the tool
    // held last.
    void Open() { tool = Designer::CallAndCardDataDemoScene::Build(folder.string()); }

    static void Click(ui::Button* button) { button->onClick().Invoke(); }
    static void Type(ui::InputField* input, const std::string& text)
    {
        input->SetText(text);
        input->DeactivateInputField();
    }
    void Put(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    // Takes a full path and hides the base's Read, so tests reach shipped files through
    // RoundDataTest::Read. A missing file reads as empty text, which is why a test for an empty
    // file also checks that it exists.
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A new file with the sets named, of the given card counts (positions of the card-count picker).
    void NewFileWithSets(const std::vector<std::pair<int32_t, std::string>>& sets)
    {
        Type(tool->createNameInp.get(), "plan");
        Click(tool->createEndBtn.get());
        // The picker is set before the add button because the new set takes its card count, and
        // the name typed afterwards goes to the set just added. Position 0 stands for one card, 1
        // for two and 2 for four. The set added last stays the current one.
        for (const auto& [count, name] : sets) {
            tool->cardNumberDro->SetValue(count);
            Click(tool->AddBtn.get());
            Type(tool->dataNameInp.get(), name);
        }
    }
    // Lists the sets of all card counts in file order, whereas the set picker holds only those of
    // the chosen count.
    Names FileOrder() const
    {
        Names names;
        for (const CallAndCardHandle& set : tool->allData->datas) {
            names.push_back(set->Name());
        }
        return names;
    }
    // Plans cells of a card at consecutive call positions from first.
    void Plan(int32_t card, const std::vector<int32_t>& cells, int32_t first)
    {
        for (int32_t cell : cells) {
            // The tool takes positions from 1 and stores them from 0, so first = 6 types "7" for
            // the first cell and the layout holds 6.
            tool->EnterCell(card, cell, std::to_string(first++ + 1));
        }
    }

    fs::path folder;
    CallAndCardDataDemo* tool = nullptr;
};

TEST_F(CallAndCardDataDemoTest, NewFile_IsEmptyAndLoadsWithoutSets_TheFirstAddedSetIsSavedAsOneSetOfOneCard)
{
    Open();
    Type(tool->createNameInp.get(), "day3");
    Click(tool->createEndBtn.get());
    ASSERT_TRUE(fs::exists(folder / "day3.json"));
    // A new file holds no text at all, and that counts as a loaded file without sets: allData has
    // a value, but datas is empty.
    EXPECT_EQ(Read(folder / "day3.json"), "");
    EXPECT_EQ(tool->loadDro->options(), (Names{"day3"}));
    ASSERT_TRUE(tool->allData.has_value());
    EXPECT_TRUE(tool->allData->datas.empty());
    EXPECT_TRUE(tool->dataIndexDro->options().empty());

    Click(tool->AddBtn.get());
    EXPECT_EQ(tool->dataIndexDro->options(), (Names{"newData"}));
    EXPECT_EQ(tool->dataNameInp->text(), "newData");
    EXPECT_EQ(tool->dataIndexInp->text(), "1");
    Click(tool->saveBtn.get());
    const nlohmann::json saved = nlohmann::json::parse(Read(folder / "day3.json"));
    ASSERT_EQ(saved.at("datas").size(), 1u);
    EXPECT_EQ(saved["datas"][0].at("Name"), "newData");
    EXPECT_EQ(saved["datas"][0].at("CardNumberType"), 1);
    EXPECT_EQ(saved["datas"][0].at("gridNumbers").size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "day3.json.tmp"));
}

TEST_F(CallAndCardDataDemoTest, FileNames_ThatLeaveTheFolderOrAreNoName_AreRefusedAndNothingIsWritten)
{
    Open();
    // The names hold a separator, a drive prefix or only dots. Refusing them logs one error each,
    // while the folder stays empty and no file counts as open.
    for (const char* name : {"../escape", "sub/day", "sub\\day", "..", ".", "c:day"}) {
        SCOPED_TRACE(name);
        logs.clear();
        EXPECT_FALSE(tool->CreateDataFile(name));
        EXPECT_EQ(Messages(engine::LogType::Error).size(), 1u);
    }
    Type(tool->createNameInp.get(), "");
    Click(tool->createEndBtn.get());
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.json"));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(tool->allData.has_value());
}

TEST_F(CallAndCardDataDemoTest, FileList_HoldsTheJsonFilesByName_CreatingAnExistingNameKeepsItsText)
{
    const std::string day0 = RoundDataTest::Read("HotUpdateResources/Config/RoundData/FullFixedData_Day0.json");
    Put("day0.json", day0);
    Put("notes.json.bak", "x");
    Put("upper.JSON", "x");
    // Only the final .json is cut off, so this file is listed as b.v2. The match is exact in case,
    // which leaves upper.JSON out, and notes.json.bak has another ending.
    Put("b.v2.json", "");
    Open();
    EXPECT_EQ(tool->fileNames, (Names{"b.v2", "day0"}));
    EXPECT_EQ(tool->loadDro->options(), (Names{"b.v2", "day0"}));
    EXPECT_FALSE(Messages(engine::LogType::Log).empty());
    EXPECT_EQ(Messages(engine::LogType::Log).front(), "Update file list.");

    EXPECT_TRUE(tool->CreateDataFile("day0"));
    EXPECT_EQ(Read(folder / "day0.json"), day0);
    EXPECT_EQ(tool->loadDro->value(), 1);
    EXPECT_FALSE(tool->allData->datas.empty());

    // The new name sorts first and shifts day0 from place 1 to 2, so the selection has to follow
    // the file and not the number.
    Put("a.json", "");
    Click(tool->updateBtn.get());
    EXPECT_EQ(tool->fileNames, (Names{"a", "b.v2", "day0"}));
    EXPECT_EQ(tool->loadDro->value(), 2) << "the loaded file stays selected";
}

TEST_F(CallAndCardDataDemoTest, LoadingADayFile_ShowsTheFirstOneCardSet_TheCardCountPickerKeepsItsSets)
{
    const std::string text = RoundDataTest::Read("HotUpdateResources/Config/RoundData/FullFixedData_Day0.json");
    const nlohmann::json source = nlohmann::json::parse(text);
    Put("day0.json", text);
    Put("broken.json", "{\"datas\": [");
    Open();
    tool->loadDro->SetValue(1);
    Names ones;
    Names twos;
    for (const nlohmann::json& set : source.at("datas")) {
        if (set.at("CardNumberType") == 1) {
            ones.push_back(set.at("Name"));
        } else if (set.at("CardNumberType") == 2) {
            twos.push_back(set.at("Name"));
        }
    }
    EXPECT_EQ(tool->dataIndexDro->options(), ones);
    EXPECT_EQ(tool->currentData->Name(), ones.front());
    EXPECT_EQ(tool->cardViews[0].cells.size(), 25u);
    EXPECT_TRUE(tool->cardViews[0].visible);
    EXPECT_FALSE(tool->cardViews[1].visible);

    tool->cardNumberDro->SetValue(1);
    EXPECT_EQ(tool->dataIndexDro->options(), twos);
    EXPECT_EQ(tool->currentData->CardNumberType(), CardNumber::two);
    EXPECT_TRUE(tool->cardViews[1].visible);

    logs.clear();
    // The text breaks off inside the array and cannot be parsed. One error is logged, and the day
    // file loaded before stays open.
    tool->loadDro->SetValue(0);
    EXPECT_EQ(ErrorsNaming("not loaded", "broken"), 1u);
    EXPECT_EQ(fs::path(tool->filePath).filename(), "day0.json") << "the loaded file stays";
}

TEST_F(CallAndCardDataDemoTest, Sets_AreAddedRenamedMovedAndDeletedInTheirCardCountAndTheFileList)
{
    Open();
    // X has two cards and stands between one-card sets, so a place in the picker and a place in
    // the file differ: B is second in the picker and third in the file.
    NewFileWithSets({{0, "A"}, {1, "X"}, {0, "B"}, {0, "C"}});
    tool->cardNumberDro->SetValue(0);
    EXPECT_EQ(tool->dataIndexDro->options(), (Names{"A", "B", "C"}));
    EXPECT_EQ(FileOrder(), (Names{"A", "X", "B", "C"}));

    struct Move
    {
        int32_t from;
        std::string typed;
        Names picker;
        Names file;
    };
    // The rows build on each other's result. Row two moves A from place 2 to 3: B stood there, so
    // in the file A goes right behind B, giving C, X, B, A. Row three moves A back to place 2 and
    // puts it before B. X is not moved itself.
    const std::vector<Move> moves{
        {2, "1", {"C", "A", "B"}, {"C", "A", "X", "B"}}, // to the front
        {1, "3", {"C", "B", "A"}, {"C", "X", "B", "A"}}, // later: beside the set that stood there
        {2, "2", {"C", "A", "B"}, {"C", "X", "A", "B"}}, // earlier: at the place of the set that stood there
        {1, "2", {"C", "A", "B"}, {"C", "X", "A", "B"}}, // its own position
        {1, "0", {"C", "A", "B"}, {"C", "X", "A", "B"}}, {1, "two", {"C", "A", "B"}, {"C", "X", "A", "B"}},
        {1, "4", {"C", "A", "B"}, {"C", "X", "A", "B"}}, // beyond the last: refused
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.typed);
        tool->dataIndexDro->SetValue(move.from);
        Type(tool->dataIndexInp.get(), move.typed);
        EXPECT_EQ(tool->dataIndexDro->options(), move.picker);
        EXPECT_EQ(FileOrder(), move.file);
    }
    EXPECT_EQ(ErrorsNaming("not moved", "position 4"), 1u);

    tool->dataIndexDro->SetValue(2);
    Type(tool->dataNameInp.get(), "Bee");
    EXPECT_EQ(tool->dataIndexDro->options(), (Names{"C", "A", "Bee"}));
    EXPECT_EQ(FileOrder(), (Names{"C", "X", "A", "Bee"}));

    // Deleting selects the first remaining set of the same card count. After C and A are gone
    // nothing is current, although X is still in the file, and a further click changes nothing.
    Click(tool->DeleBtn.get());
    EXPECT_EQ(tool->dataIndexDro->options(), (Names{"C", "A"}));
    EXPECT_EQ(tool->currentData->Name(), "C");
    Click(tool->DeleBtn.get());
    Click(tool->DeleBtn.get());
    EXPECT_TRUE(tool->dataIndexDro->options().empty());
    EXPECT_EQ(tool->currentData, nullptr);
    EXPECT_TRUE(tool->cardViews[0].visible) << "the view stays as it was";
    EXPECT_EQ(FileOrder(), (Names{"X"}));
    Click(tool->DeleBtn.get());
    EXPECT_EQ(FileOrder(), (Names{"X"}));
}

TEST_F(CallAndCardDataDemoTest, NumberEditing_KeepsACallOnOneCellPerCard_SharedAcrossCardsOnlyInOneColumn)
{
    Open();
    NewFileWithSets({{1, "pair"}});
    // A live reference to the layout: cards[card][cell] holds a call position from 0, or -1 for a
    // cell that is not called.
    auto& cards = tool->currentUIData.cardIndexs;
    // Cell 0 and 1 are of column B, cell 15 of column G; position 4 is the number typed as 5.
    struct Case
    {
        const char* what;
        int32_t card;
        int32_t cell;
        std::string typed;
        std::vector<std::pair<int32_t, int32_t>> before; // (card, cell) holding 4
        std::vector<std::pair<int32_t, int32_t>> holding;
    };
    // One call has one number, and a number belongs to one column. So the same position may stay
    // on another card's cell in column B, but is taken away from a cell in column G and from
    // another cell of the same card. 33 is past the 32 calls and changes nothing.
    const std::vector<Case> cases{
        {"same card, same column", 0, 1, "5", {{0, 0}}, {{0, 1}}},
        {"other card, same column", 0, 1, "5", {{1, 2}}, {{0, 1}, {1, 2}}},
        {"other card, other column", 0, 1, "5", {{1, 15}}, {{0, 1}}},
        {"same card, other column", 0, 1, "5", {{0, 15}}, {{0, 1}}},
        {"beyond the calls", 0, 1, "33", {{0, 0}}, {{0, 0}}},
        {"empty clears", 0, 0, "", {{0, 0}}, {}},
        {"zero clears", 0, 0, "0", {{0, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the cells left by the previous case. The starting cells are then written
        // directly, so that only the call under test runs the rules of EnterCell.
        for (auto& card : cards) {
            std::fill(card.begin(), card.end(), -1);
        }
        for (const auto& [card, cell] : c.before) {
            cards[static_cast<std::size_t>(card)][static_cast<std::size_t>(cell)] = 4;
        }
        tool->EnterCell(c.card, c.cell, c.typed);
        std::vector<std::pair<int32_t, int32_t>> holding;
        for (int32_t card = 0; card < 2; ++card) {
            for (int32_t cell = 0; cell < 25; ++cell) {
                if (cards[static_cast<std::size_t>(card)][static_cast<std::size_t>(cell)] == 4) {
                    holding.emplace_back(card, cell);
                }
            }
        }
        EXPECT_EQ(holding, c.holding);
    }
    tool->EnterCell(1, 3, "32");
    EXPECT_EQ(cards[1][3], 31);
    EXPECT_TRUE(tool->callViews[31].called);
    EXPECT_FALSE(tool->callViews[30].called);

    // Text that is no whole number from 0, a third card in a two-card set and cells outside 0 to
    // 24 each log one error and leave the layout alone.
    for (const auto& [card, cell, typed] : std::vector<std::tuple<int32_t, int32_t, std::string>>{
             {0, 0, "-3"}, {0, 0, "x"}, {0, 0, "5x"}, {2, 0, "5"}, {0, 25, "5"}, {0, -1, "5"}}) {
        SCOPED_TRACE(typed + " at " + std::to_string(card) + "/" + std::to_string(cell));
        logs.clear();
        // auto drops the reference, so this is a copy taken before the call and not another view
        // of the same cells.
        const auto before = cards;
        tool->EnterCell(card, cell, typed);
        EXPECT_EQ(cards, before);
        EXPECT_EQ(Messages(engine::LogType::Error).size(), 1u);
    }
}

TEST_F(CallAndCardDataDemoTest, Refresh_DrawsNumbersForTheLayout_AndTheSavedFileReadsBackAsPlanned)
{
    Open();
    NewFileWithSets({{1, "pair"}});
    Plan(0, {0, 1, 2, 5, 10, 24}, 0);
    Plan(1, {0}, 0); // shares position 0 in column B
    Plan(1, {20, 21}, 6);
    Click(tool->refreshBtn.get());
    CallAndCardDta_FullFixed& set = *tool->currentData;
    EXPECT_EQ(set.CheckBoard(), "");
    // Layout works the positions back out of the drawn numbers and calls; equality with the typed
    // layout shows that the drawing kept the plan.
    EXPECT_EQ(CallAndCardDataDemo::Layout(set).cardIndexs, tool->currentUIData.cardIndexs);
    EXPECT_TRUE(tool->cardViews[0].cells[24].numberShown);
    // Both cards share position 0 on cell 0, so the call's number has to appear on card 1 as well.
    EXPECT_EQ(tool->callViews[0].number, set.gridNumbers[1][0]);
    Click(tool->removeBtn.get());
    EXPECT_FALSE(tool->cardViews[0].cells[24].numberShown);
    EXPECT_FALSE(tool->callViews[0].numberShown);

    // From here on EnterCell types a rank in the kind being edited, Box at first, and no longer a
    // call position.
    tool->SelectMarkItemEditor(true);
    tool->EnterCell(0, 24, "1");
    tool->EnterCell(1, 20, "1");
    Click(tool->addMarkBtn.get());
    QX::Vantel::EventManager::Send<int32_t, int32_t>(CallAndCardDataDemo::kChangeMarkItem, 0, 4);
    ASSERT_TRUE(tool->SaveFile());
    const std::string text = Read(folder / "plan.json");
    CallAndCardDatas read = CallAndCardDatas::FromJson("plan", text);
    ASSERT_EQ(read.datas.size(), 1u);
    auto& back = dynamic_cast<CallAndCardDta_FullFixed&>(*read.datas[0]);
    EXPECT_EQ(back.Name(), "pair");
    EXPECT_EQ(back.gridNumbers, set.gridNumbers);
    EXPECT_EQ(back.callNumbers, set.callNumbers);
    EXPECT_EQ(back.markTypes, (std::vector<MarkType>{MarkType::Box}));
    ASSERT_EQ(back.markDatas.size(), 1u);
    EXPECT_EQ(back.markDatas[0].type, MarkType::Box);
    EXPECT_EQ(back.markDatas[0].gridIds, (std::vector<std::vector<int32_t>>{{24}, {20}}));
}

TEST_F(CallAndCardDataDemoTest, Refresh_OfALayoutNeedingSixteenNumbersOfAColumn_IsRefusedAndKeepsTheNumbers)
{
    Open();
    NewFileWithSets({{2, "four"}});
    for (int32_t card = 0; card < 4; ++card) {
        // Card c uses positions 4c to 4c + 3, so no call is shared. Cells 0 to 3 are in column B
        // on all four cards, which asks for 4 x 4 = 16 different numbers where a column has 15.
        Plan(card, {0, 1, 2, 3}, card * 4);
    }
    const auto before = tool->currentData->gridNumbers;
    logs.clear();
    Click(tool->refreshBtn.get());
    EXPECT_EQ(ErrorsNaming("No numbers fit", ""), 1u);
    EXPECT_EQ(tool->currentData->gridNumbers, before);
}

TEST_F(CallAndCardDataDemoTest, MarkPreview_CountsRewardsByTheStep_AndReplaysTheSequenceOnEachCard)
{
    Open();
    NewFileWithSets({{1, "pair"}});
    // Card 0 is hit by calls 1 to 8 and card 1 by calls 9 to 16, so the marked cells at a step can
    // be counted directly.
    Plan(0, {0, 1, 2, 3, 4, 5, 6, 7}, 0);
    Plan(1, {0, 1, 2, 3, 4, 5, 6, 7}, 8);
    Click(tool->refreshBtn.get());
    tool->SelectMarkItemEditor(true);
    EXPECT_EQ(tool->selectIndex, 32);
    EXPECT_TRUE(tool->boxToggle->isOn());
    EXPECT_EQ(tool->currenMarkType, MarkType::Box);
    // These ranks go to the Box kind: on card 0 cell 3 comes first and cell 7 second. After the
    // switch to gold, cells 10 and 11 get ranks of that kind.
    tool->EnterCell(0, 3, "1");
    tool->EnterCell(1, 3, "1");
    tool->EnterCell(0, 7, "2");
    tool->SelectMarkItem_Gold(true);
    tool->EnterCell(0, 10, "1");
    tool->EnterCell(1, 10, "1");
    tool->EnterCell(1, 11, "5"); // beyond the list: appended
    Click(tool->addMarkBtn.get());
    Click(tool->addMarkBtn.get());
    QX::Vantel::EventManager::Send<int32_t, int32_t>(CallAndCardDataDemo::kChangeMarkItem, 0, 4);
    QX::Vantel::EventManager::Send<int32_t, int32_t>(CallAndCardDataDemo::kChangeMarkItem, 1, 1);

    // Two cards need 8 marked cells per reward: 16 cells by step 32 grant two.
    EXPECT_EQ(tool->markCount, 2);
    EXPECT_EQ(tool->markIndexTex->text(), "当前道具第2位");
    for (std::size_t card = 0; card < 2; ++card) {
        SCOPED_TRACE(card);
        const auto& cells = tool->cardViews[card].cells;
        EXPECT_EQ(cells[3].mark, MarkType::Box);
        EXPECT_EQ(cells[10].coin, MarkType::Gold);
        EXPECT_EQ(cells[7].mark, MarkType::Null) << "only the first box reward is granted";
        EXPECT_EQ(cells[10].rank, 1);
        EXPECT_EQ(cells[10].rankColor, CallAndCardDataDemo::GetMarkColor(MarkType::Gold));
        EXPECT_EQ(cells[3].rank, 0) << "ranks are those of the kind edited";
    }
    EXPECT_EQ(tool->cardViews[1].cells[11].rank, 2);
    EXPECT_EQ(tool->markData->gridIds, (std::vector<std::vector<int32_t>>{{10}, {10, 11}}));

    // At step 12 there are 12 marked cells, and 12 / 8 gives 1 reward: the box shows and the gold
    // does not. Cell 3 of card 1 is at position 8 + 3 = 11, the 12th call; cell 5 is the 14th and
    // not yet called.
    Type(tool->selectStep.get(), "12");
    EXPECT_EQ(tool->markCount, 1);
    EXPECT_EQ(tool->cardViews[1].cells[3].mark, MarkType::Box);
    EXPECT_EQ(tool->cardViews[1].cells[10].coin, MarkType::Null);
    EXPECT_TRUE(tool->cardViews[1].cells[3].lastHit) << "call 12 hit card 2's cell 3";
    EXPECT_EQ(tool->cardViews[1].cells[5].entry, -1) << "called after the step";
    for (const char* ignored : {"0", "abc", ""}) {
        Type(tool->selectStep.get(), ignored);
        EXPECT_EQ(tool->selectIndex, 12);
    }
    logs.clear();
    Type(tool->selectStep.get(), "33");
    EXPECT_EQ(tool->selectIndex, 12);
    EXPECT_EQ(Messages(engine::LogType::Error).size(), 1u);

    tool->EnterCell(1, 10, "0"); // removes the cell; later cells move up
    EXPECT_EQ(tool->markData->gridIds[1], (std::vector<int32_t>{11}));
    tool->EnterCell(1, 4, "1"); // replaces rank 1
    EXPECT_EQ(tool->markData->gridIds[1], (std::vector<int32_t>{4}));

    QX::Vantel::EventManager::Send<int32_t>(CallAndCardDataDemo::kDeleMarkItem, 0);
    EXPECT_EQ(tool->currentData->markTypes, (std::vector<MarkType>{MarkType::Gold}));
    tool->SelectNumberEidtor(true);
    EXPECT_FALSE(tool->markViewShown);
    tool->EnterCell(0, 24, "31");
    EXPECT_EQ(tool->currentUIData.cardIndexs[0][24], 30) << "numbers are edited again";
}

TEST_F(CallAndCardDataDemoTest, CellViews_ReportTypedPositions_AndDrawTheCellsCallsAndMarks)
{
    Open();
    NewFileWithSets({{1, "pair"}});
    CardGroup& second = *tool->cardGoups[1];
    ASSERT_EQ(second.items().size(), 25u);
    EXPECT_FALSE(tool->cardGoups[2]->gameObject()->activeSelf()) << "two cards show two views";
    CardItem& cell = *second.items()[3];
    EXPECT_EQ(cell.itemId, 3);
    EXPECT_NE(cell.input.get(), tool->cardGoups[0]->items()[3]->input.get()) << "each view has its own input";

    // Typing into the view goes through the tool to the layout and back into both views: the cell
    // and call 7 light up, call 6 does not.
    Type(cell.input.get(), "7");
    EXPECT_EQ(tool->currentUIData.cardIndexs[1][3], 6);
    EXPECT_TRUE(cell.background->enabled());
    EXPECT_TRUE(tool->callGoup->items()[6]->background->enabled());
    EXPECT_FALSE(tool->callGoup->items()[5]->background->enabled());
    EXPECT_EQ(tool->callGoup->items()[6]->indexText->text(), "7");
    Type(cell.input.get(), "");
    EXPECT_EQ(cell.input->text(), "0");
    EXPECT_FALSE(cell.background->enabled());
    EXPECT_EQ(tool->currentUIData.cardIndexs[1][3], -1);
    Type(cell.input.get(), "40");
    EXPECT_EQ(cell.input->text(), "40") << "shown, but changes nothing";
    EXPECT_EQ(tool->currentUIData.cardIndexs[1][3], -1);

    // 5 cells on card 0 and 3 on card 1 make 8 marked cells, just enough for the one reward
    // counted at the end.
    Plan(0, {0, 1, 2, 3, 4}, 0);
    Plan(1, {5, 6, 7}, 5);
    Click(tool->refreshBtn.get());
    CardItem& planned = *tool->cardGoups[0]->items()[2];
    EXPECT_EQ(planned.numberText->text(), std::to_string(tool->currentData->gridNumbers[0][2]));
    EXPECT_FALSE(planned.input->interactable()) << "shown numbers lock the inputs";
    EXPECT_EQ(tool->callGoup->items()[2]->numberText->text(), std::to_string(tool->currentData->callNumbers[2]));

    tool->SelectMarkItemEditor(true);
    EXPECT_EQ(tool->callGoup->items()[2]->numberText->text(), "") << "mark editing hides the numbers";
    Type(planned.input.get(), "1");
    EXPECT_EQ(planned.input->text(), "1");
    EXPECT_EQ(planned.numberText->color(), CallAndCardDataDemo::GetMarkColor(MarkType::Box));
    Click(tool->addMarkBtn.get());
    QX::Vantel::EventManager::Send<int32_t, int32_t>(CallAndCardDataDemo::kChangeMarkItem, 0, 4);
    EXPECT_EQ(tool->markCount, 1);
    // Box is drawn on the mark image and leaves the coin image off.
    EXPECT_TRUE(planned.markImage->enabled());
    EXPECT_FALSE(planned.coinImage->enabled());
}

TEST_F(CallAndCardDataDemoTest, MarkList_ShowsTheSequenceInMarkEditing_ItsPickersAndDeleteButtonsEditIt)
{
    Open();
    NewFileWithSets({{0, "one"}});
    EXPECT_FALSE(tool->markGoup->gameObject()->activeSelf());
    tool->SelectMarkItemEditor(true);
    EXPECT_TRUE(tool->markGoup->gameObject()->activeSelf());
    for (int i = 0; i < 3; ++i) {
        Click(tool->addMarkBtn.get());
    }
    const auto& items = tool->markGoup->items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->indexText->text(), "3");
    EXPECT_EQ(items[0]->typeDro->options().size(), 6u);
    // The picker's place equals the kind's number, 5 for GoldCard and 1 for Gold; place 0 is Null,
    // the kind of a new entry.
    items[1]->typeDro->SetValue(5);
    items[2]->typeDro->SetValue(1);
    EXPECT_EQ(tool->currentData->markTypes,
              (std::vector<MarkType>{MarkType::Null, MarkType::GoldCard, MarkType::Gold}));
    Click(items[0]->deleBtn.get());
    EXPECT_EQ(tool->currentData->markTypes, (std::vector<MarkType>{MarkType::GoldCard, MarkType::Gold}));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->typeDro->value(), 5);
    EXPECT_EQ(items[1]->indexText->text(), "2");
    // The first deletion renumbered the entries, so this button has to remove Gold, now second,
    // and not GoldCard.
    Click(items[1]->deleBtn.get());
    EXPECT_EQ(tool->currentData->markTypes, (std::vector<MarkType>{MarkType::GoldCard}));
    tool->SelectNumberEidtor(true);
    EXPECT_FALSE(tool->markGoup->gameObject()->activeSelf());
}

TEST_F(CallAndCardDataDemoTest, MarkColors_FollowTheKind)
{
    // Box and GoldCard share one colour, and a value outside the enumeration gets white like Null.
    const std::vector<std::pair<MarkType, engine::Color>> colors{
        {MarkType::Gold, {1, 1, 0, 1}},           {MarkType::Green, {1, 0, 0, 1}},       {MarkType::Mark, {0, 1, 1, 1}},
        {MarkType::Box, {0.5f, 0, 1, 1}},         {MarkType::GoldCard, {0.5f, 0, 1, 1}}, {MarkType::Null, {1, 1, 1, 1}},
        {static_cast<MarkType>(9), {1, 1, 1, 1}},
    };
    for (const auto& [kind, color] : colors) {
        EXPECT_EQ(CallAndCardDataDemo::GetMarkColor(kind), color) << static_cast<int>(kind);
    }
}

} // namespace
} // namespace BingoGame::testing
