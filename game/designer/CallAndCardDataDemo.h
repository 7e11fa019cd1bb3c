#pragma once
// The designer's tool for the fixed round-data files: lists the files of its folder, loads, creates and saves
// them, edits the sets of each card count (add, delete, rename, reorder), plans for every cell the call
// position at which it is called, draws matching numbers, plans the mark rewards and previews the round at
// any call step. It lives in a scene of its own that the game never opens.

#include "game/bingo/CallAndCardData_Mark.h"
#include "game/bingo/CallAndCardDatas.h"
#include "game/bingo/CallAndCardDta_FullFixed.h"
#include "game/bingo/CardNumber.h"
#include "game/bingo/MarkType.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
}
class CallGoup;
class CardGroup;
class MarkGroup;

namespace ui {
class Button;
class Dropdown;
class InputField;
class Text;
class Toggle;
} // namespace ui

class CallAndCardDataDemo : public engine::MonoBehaviour
{
public:
    static constexpr std::string_view kChangeCardItem = "ChangeCardItem";
    static constexpr std::string_view kChangeMarkItem = "ChangeMarkItem";
    static constexpr std::string_view kDeleMarkItem = "DeleMarkItem";
    static constexpr int32_t kCallCount = BingoGame::CallAndCardDta_FullFixed::kCallCount;
    static constexpr int32_t kCellCount = BingoGame::CallAndCardDta_FullFixed::kCellCount;
    static inline const std::array<std::string, 6> markTypesName{"Null", "Gold", "Green", "Mark", "Box", "GoldCard"};

    // The call-order layout of a set: per card 25 entries, each the position 0-31 of the cell's number in the
    // calls or -1 when it is not called; callIndex holds the positions 0 to (calls - 1).
    struct CurrentUIData
    {
        std::vector<std::vector<int32_t>> cardIndexs;
        std::vector<int32_t> callIndex;
    };

    // What a card view shows of one cell.
    struct CellView
    {
        int32_t entry = -1;
        int32_t number = 0;
        bool numberShown = false;
        // The rank of the cell in the edited kind's list (1-based), 0 for none, and the colour of that text.
        int32_t rank = 0;
        engine::Color rankColor{1, 1, 1, 1};
        // The cell the step's last call hit, drawn in its default colour at half opacity.
        bool lastHit = false;
        // The kind of the coin (Gold, Green) or mark (Mark, Box, GoldCard) icon the replayed rewards put here.
        BingoGame::MarkType coin = BingoGame::MarkType::Null;
        BingoGame::MarkType mark = BingoGame::MarkType::Null;
    };
    struct CardView
    {
        bool visible = false;
        std::vector<CellView> cells;
    };
    // What the call list shows of one position: whether some cell is called there, and its number.
    struct CallView
    {
        bool called = false;
        int32_t number = 0;
        bool numberShown = false;
    };

    // The folder of the files; a file name typed by the designer stays a single name inside it.
    std::string baseFilePath = "HotUpdateResources/Config/RoundData";

    engine::Ref<ui::Dropdown> loadDro;
    engine::Ref<ui::InputField> createNameInp;
    engine::Ref<ui::Button> createEndBtn;
    engine::Ref<ui::Button> saveBtn;
    engine::Ref<ui::Button> updateBtn;
    engine::Ref<ui::Dropdown> cardNumberDro;
    engine::Ref<ui::Dropdown> dataIndexDro;
    engine::Ref<ui::Button> AddBtn;
    engine::Ref<ui::Button> DeleBtn;
    engine::Ref<ui::InputField> dataNameInp;
    engine::Ref<ui::InputField> dataIndexInp;
    engine::Ref<ui::Button> refreshBtn;
    engine::Ref<ui::Button> showBtn;
    engine::Ref<ui::Button> removeBtn;
    engine::Ref<ui::Button> addMarkBtn;
    engine::Ref<ui::InputField> selectStep;
    engine::Ref<ui::Text> markIndexTex;
    engine::Ref<ui::Toggle> boxToggle;
    std::vector<engine::Ref<CardGroup>> cardGoups;
    engine::Ref<CallGoup> callGoup;
    engine::Ref<MarkGroup> markGoup;

    // Binds the controls, registers the handlers of the three events and reads the folder.
    void Awake() override;
    void OnDestroy() override;

    // Re-reads the folder, refills the file picker and selects the previously selected file again.
    void UpdateDataFile();
    // Creates the empty file name + ".json" (an existing file is kept as it is), re-reads the folder, selects
    // and loads it. A name that is not one plain file name is refused with an error; answers whether it was
    // accepted.
    bool CreateDataFile(const std::string& name);
    // Loads the file at position of the list unless it is the loaded one; a file that cannot be read or
    // parsed is refused with an error and the loaded file stays.
    void LoadFile(int32_t position);
    // Writes the loaded file (a temporary file renamed over it); answers whether it was written.
    bool SaveFile();
    void ChangeCardNumber(int32_t position);
    void ChangeDataIndex(int32_t position);
    void AddData();
    void DeleteData();
    void RenameData(const std::string& name);
    // Moves the set to the typed 1-based position among the sets of its card count.
    void MoveData(const std::string& typed);
    // Draws numbers for the planned layout; a layout that cannot be given numbers is refused with an error.
    void RefreshNumbers();
    void ShowNumbers();
    void RemoveNumbers();

    void SelectNumberEidtor(bool on);
    void SelectMarkItemEditor(bool on);
    void SelectMarkItem_Gold(bool on);
    void SelectMarkItem_Green(bool on);
    void SelectMarkItem_Mark(bool on);
    void SelectMarkItem_Box(bool on);
    void SelectMarkItem_GoldCard(bool on);
    void AddMarkItem();
    void SelectStep(const std::string& typed);

    // A cell's input at the end of an edit: "ChangeCardItem" with the typed number - 1 when that is below 32.
    // Text that is not a number, a negative number or a card or cell outside the set is refused with an error.
    void EnterCell(int32_t cardId, int32_t itemId, const std::string& typed);
    void ChangeNumberIndex(int32_t cardId, int32_t itemId, int32_t index);
    void ChangeMarkIndex(int32_t cardId, int32_t itemId, int32_t index);
    // Redraws the cards at the chosen step: with show, ranks, the last hit and the replayed mark rewards.
    void ChangeMarkData(bool show);

    static engine::Color GetMarkColor(BingoGame::MarkType markType);
    // The layout of a set, counting only the calls before position steps.
    static CurrentUIData Layout(const BingoGame::CallAndCardDta_FullFixed& set, int32_t steps = kCallCount);

    static void RegisterType(engine::TypeRegistry& registry);

    std::vector<std::string> filePaths;
    std::vector<std::string> fileNames;
    std::string filePath;
    std::optional<BingoGame::CallAndCardDatas> allData;
    std::vector<BingoGame::CallAndCardDta_FullFixed*> currentDatas;
    BingoGame::CallAndCardDta_FullFixed* currentData = nullptr;
    bool editorNumber = true;
    CurrentUIData currentUIData;
    BingoGame::CallAndCardData_Mark* markData = nullptr;
    BingoGame::MarkType currenMarkType = BingoGame::MarkType::Null;
    int32_t selectIndex = kCallCount;
    CurrentUIData currentStepUIData;
    // The text of markIndexTex: the number of mark rewards granted by the chosen step.
    int32_t markCount = 0;

    std::vector<CardView> cardViews{4};
    std::vector<CallView> callViews;
    bool markViewShown = false;

private:
    // The whole text as an integer, or nothing (empty text, other characters, out of range).
    static std::optional<int32_t> ParseInt(const std::string& text);
    BingoGame::CardNumber CardCount() const;
    void SelectMarkKind(BingoGame::MarkType markType, bool on);
    // The edited set's record of the kind, or null.
    BingoGame::CallAndCardData_Mark* FindRecord(BingoGame::MarkType markType);
    void DrawCards();
    void DrawCalls();
    // Hands the drawn cards and calls to their views, where the scene has them.
    void ShowCardViews();
    void ComposeCards();
    void ComposeCalls();
    void ComposeMarks(bool show);
    void ShowCallViews();
    // Shows the mark-sequence list in mark editing, hides it otherwise.
    void ShowMarkList();
    void SetNumbersShown(bool shown);
    void OnChangeCardItem(int32_t cardId, int32_t itemId, int32_t index);
    void OnChangeMarkItem(int32_t markId, int32_t value);
    void OnDeleMarkItem(int32_t markId);

    // The set edited when the card count has none; it joins the file only through AddData.
    BingoGame::CallAndCardHandle m_unsaved;
    BingoGame::CardNumber m_cardCount = BingoGame::CardNumber::one;
    bool m_numbersShown = false;
    bool m_registered = false;
};
