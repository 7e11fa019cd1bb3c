/*
 * Edits bingo call and card sets kept as JSON files. Awake wires the controls and lists the
 * folder; LoadFile fills allData, ChangeCardNumber filters it into currentDatas, and
 * ChangeDataIndex picks currentData and derives the layouts that the Compose methods turn into
 * views for the Show methods. allData owns the listed sets while currentDatas and currentData hold
 * plain pointers to them, so these must be renewed whenever sets are removed or replaced. Edits
 * stay in memory until SaveFile.
 */
#include "game/designer/CallAndCardDataDemo.h"

#include "game/bingo/CurrentMarkData.h"
#include "game/bingo/RewardTools.h"
#include "game/designer/CallGoup.h"
#include "game/designer/CardGroup.h"
#include "game/designer/MarkGroup.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "vantel/core/events/EventManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

using namespace BingoGame;
using QX::Vantel::EventManager;
namespace fs = std::filesystem;

namespace {

// Indexed by the position in the card count dropdown, so position 2 selects four and the order
// must match.
constexpr std::array<CardNumber, 3> kCardCounts{CardNumber::one, CardNumber::two, CardNumber::four};

// A name the designer may give a file: one plain component, so that the file stays inside the folder.
std::string FileNameFault(const std::string& name)
{
    if (name.empty()) {
        return "the name is empty";
    }
    // A separator or colon could lead the path out of baseFilePath, and a NUL would end the name
    // early in a C-style file call. Dots inside a name are fine: "set.v2" passes.
    if (name == "." || name == ".." || name.find_first_of("/\\:") != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return "'" + name + "' is not a plain file name (no folders, no \"..\")";
    }
    return {};
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw base::IOException("cannot open '" + path + "'");
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// The whole text must be one decimal int32: "12" and "-3" parse, while an empty text, " 12", "+5",
// "12a" and a number beyond the int32 range give no value.
std::optional<int32_t> CallAndCardDataDemo::ParseInt(const std::string& text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

void CallAndCardDataDemo::Awake()
{
    auto bind = [](ui::Button* button, base::Action<> action) {
        if (button != nullptr) {
            button->onClick().AddListener(std::move(action));
        }
    };
    if (ui::Dropdown* files = loadDro.get()) {
        files->onValueChanged().AddListener(base::Action<int32_t>(this, &CallAndCardDataDemo::LoadFile));
    }
    bind(createEndBtn.get(), [this] {
        if (ui::InputField* input = createNameInp.get(); input != nullptr && !input->text().empty()) {
            CreateDataFile(input->text());
        }
    });
    bind(saveBtn.get(), [this] { SaveFile(); });
    bind(updateBtn.get(), base::Action<>(this, &CallAndCardDataDemo::UpdateDataFile));
    if (ui::Dropdown* counts = cardNumberDro.get()) {
        counts->onValueChanged().AddListener(base::Action<int32_t>(this, &CallAndCardDataDemo::ChangeCardNumber));
    }
    if (ui::Dropdown* sets = dataIndexDro.get()) {
        sets->onValueChanged().AddListener(base::Action<int32_t>(this, &CallAndCardDataDemo::ChangeDataIndex));
    }
    bind(AddBtn.get(), base::Action<>(this, &CallAndCardDataDemo::AddData));
    bind(DeleBtn.get(), base::Action<>(this, &CallAndCardDataDemo::DeleteData));
    if (ui::InputField* name = dataNameInp.get()) {
        name->onEndEdit().AddListener([this](std::string text) { RenameData(text); });
    }
    if (ui::InputField* index = dataIndexInp.get()) {
        index->onEndEdit().AddListener([this](std::string text) { MoveData(text); });
    }
    bind(refreshBtn.get(), base::Action<>(this, &CallAndCardDataDemo::RefreshNumbers));
    bind(showBtn.get(), base::Action<>(this, &CallAndCardDataDemo::ShowNumbers));
    bind(removeBtn.get(), base::Action<>(this, &CallAndCardDataDemo::RemoveNumbers));
    bind(addMarkBtn.get(), base::Action<>(this, &CallAndCardDataDemo::AddMarkItem));
    if (ui::InputField* step = selectStep.get()) {
        step->onEndEdit().AddListener([this](std::string text) { SelectStep(text); });
    }
    if (ui::Toggle* box = boxToggle.get()) {
        box->onValueChanged().AddListener(base::Action<bool>(this, &CallAndCardDataDemo::SelectMarkItem_Box));
    }
    EventManager::Register<int32_t, int32_t, int32_t>(
        kChangeCardItem, base::Action<int32_t, int32_t, int32_t>(this, &CallAndCardDataDemo::OnChangeCardItem));
    EventManager::Register<int32_t, int32_t>(
        kChangeMarkItem, base::Action<int32_t, int32_t>(this, &CallAndCardDataDemo::OnChangeMarkItem));
    EventManager::Register<int32_t>(kDeleMarkItem, base::Action<int32_t>(this, &CallAndCardDataDemo::OnDeleMarkItem));
    // Tells OnDestroy that there are registrations to undo; an object whose Awake did not run
    // skips that part.
    m_registered = true;
    UpdateDataFile();
}

// Clears the plain pointers before the sets they refer to, then unregisters the same names,
// signatures and handlers that Awake registered. A handler left behind could be called on a
// destroyed object.
void CallAndCardDataDemo::OnDestroy()
{
    currentData = nullptr;
    markData = nullptr;
    currentDatas.clear();
    allData.reset();
    m_unsaved.reset();
    if (!m_registered) {
        return;
    }
    m_registered = false;
    EventManager::UnRegister<int32_t, int32_t, int32_t>(
        kChangeCardItem, base::Action<int32_t, int32_t, int32_t>(this, &CallAndCardDataDemo::OnChangeCardItem));
    EventManager::UnRegister<int32_t, int32_t>(
        kChangeMarkItem, base::Action<int32_t, int32_t>(this, &CallAndCardDataDemo::OnChangeMarkItem));
    EventManager::UnRegister<int32_t>(kDeleMarkItem, base::Action<int32_t>(this, &CallAndCardDataDemo::OnDeleMarkItem));
}

// Rebuilds filePaths and fileNames as parallel lists, because a dropdown position indexes both. A
// missing folder gives an empty list, as the error code form of the iterator does not throw when
// opening it.
void CallAndCardDataDemo::UpdateDataFile()
{
    filePaths.clear();
    fileNames.clear();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(baseFilePath, error)) {
        const std::string name = entry.path().filename().string();
        // The text after the last dot decides: "a.v2.json" is listed, while "a.JSON" and
        // SaveFile's "a.json.tmp" are not.
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos && name.substr(dot + 1) == "json" && entry.is_regular_file(error)) {
            filePaths.push_back(entry.path().string());
        }
    }
    // Directory iteration has no specified order, so sorting keeps the dropdown positions stable.
    std::sort(filePaths.begin(), filePaths.end());
    for (const std::string& path : filePaths) {
        fileNames.push_back(fs::path(path).stem().string());
    }
    engine::Debug::Log("Update file list.");
    if (ui::Dropdown* files = loadDro.get()) {
        files->ClearOptions();
        files->AddOptions(fileNames);
        const auto loaded = std::find(filePaths.begin(), filePaths.end(), filePath);
        files->SetValueWithoutNotify(loaded == filePaths.end() ? 0 : static_cast<int32_t>(loaded - filePaths.begin()));
    }
}

// Creates an empty file, refreshes the list and loads the file. If the name is taken, the existing
// file is loaded instead. The result tells whether the file was listed, not whether its content
// could be read.
bool CallAndCardDataDemo::CreateDataFile(const std::string& name)
{
    if (const std::string fault = FileNameFault(name); !fault.empty()) {
        engine::Debug::LogError("The file is not created: " + fault + ".");
        return false;
    }
    const std::string path = (fs::path(baseFilePath) / (name + ".json")).string();
    std::error_code error;
    fs::create_directories(baseFilePath, error);
    // Opening an ofstream truncates the file, so this test is what keeps existing content.
    if (!fs::exists(path, error)) {
        std::ofstream created(path, std::ios::binary);
        if (!created) {
            engine::Debug::LogError("The file '" + path + "' cannot be created.");
            return false;
        }
    }
    UpdateDataFile();
    const auto made = std::find(filePaths.begin(), filePaths.end(), path);
    if (made == filePaths.end()) {
        return false;
    }
    const auto position = static_cast<int32_t>(made - filePaths.begin());
    if (ui::Dropdown* files = loadDro.get()) {
        files->SetValueWithoutNotify(position);
    }
    LoadFile(position);
    return true;
}

// Loads the file at a dropdown position. Choosing the loaded file again does nothing, which keeps
// edits not yet saved. When reading or parsing fails, the earlier allData and filePath stay in
// place.
void CallAndCardDataDemo::LoadFile(int32_t position)
{
    if (position < 0 || position >= static_cast<int32_t>(filePaths.size())) {
        return;
    }
    const std::string& path = filePaths[static_cast<std::size_t>(position)];
    if (path == filePath && allData.has_value()) {
        return;
    }
    try {
        const std::string text = ReadText(path);
        // A new file from CreateDataFile is empty, and all_of is true for no characters, so it
        // becomes an empty collection without reaching the JSON parser. The cast is needed because
        // isspace is undefined for negative values.
        const bool blank =
            std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        allData = blank ? CallAndCardDatas{}
                        : CallAndCardDatas::FromJson(fileNames[static_cast<std::size_t>(position)], text);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("The file is not loaded: ") + error.what());
        return;
    }
    // Set after a successful parse, so that SaveFile writes allData back to the file it came from.
    filePath = path;
    if (ui::Dropdown* counts = cardNumberDro.get()) {
        counts->SetValueWithoutNotify(0);
    }
    // Renews currentDatas and currentData, which at this point may still refer to sets of the
    // former file.
    ChangeCardNumber(0);
}

// Writes the JSON to a temporary file and renames it over the target, so a failed write leaves the
// earlier file as it was.
bool CallAndCardDataDemo::SaveFile()
{
    if (!allData.has_value() || filePath.empty()) {
        engine::Debug::LogError("No file is loaded to save.");
        return false;
    }
    const std::string temporary = filePath + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << allData->ToJson();
        // Closing flushes the buffer and can itself fail, so the stream is tested after it. It
        // also releases the file before the rename, which some platforms require.
        out.close();
        if (!out) {
            engine::Debug::LogError("The file '" + filePath + "' is not saved: cannot write '" + temporary + "'.");
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, filePath, error);
    if (error) {
        fs::remove(temporary, error);
        engine::Debug::LogError("The file '" + filePath + "' is not saved: " + error.message() + ".");
        return false;
    }
    return true;
}

CardNumber CallAndCardDataDemo::CardCount() const
{
    return m_cardCount;
}

// Filters allData by card count in file order, so that a dropdown position is an index into
// currentDatas. When no set matches, ChangeDataIndex(0) supplies a draft.
void CallAndCardDataDemo::ChangeCardNumber(int32_t position)
{
    if (position < 0 || position >= static_cast<int32_t>(kCardCounts.size()) || !allData.has_value()) {
        return;
    }
    const CardNumber count = kCardCounts[static_cast<std::size_t>(position)];
    m_cardCount = count;
    currentDatas.clear();
    std::vector<std::string> names;
    for (CallAndCardHandle& set : allData->datas) {
        if (set->CardNumberType() == count) {
            // The cast is not checked at run time: the sets in allData must be
            // CallAndCardDta_FullFixed objects, as AddData makes them.
            currentDatas.push_back(static_cast<CallAndCardDta_FullFixed*>(set.get()));
            names.push_back(set->Name());
        }
    }
    if (ui::Dropdown* sets = dataIndexDro.get()) {
        sets->ClearOptions();
        sets->AddOptions(names);
        sets->SetValueWithoutNotify(0);
    }
    ChangeDataIndex(0);
}

// Makes a set current and rebuilds what depends on it: the name and index fields, markData, both
// layouts and the views. A position outside currentDatas selects a new draft, so the steps below
// have a set to work on.
void CallAndCardDataDemo::ChangeDataIndex(int32_t position)
{
    engine::Debug::Log("ChangeDataIndex" + std::to_string(position));
    if (position >= 0 && position < static_cast<int32_t>(currentDatas.size())) {
        currentData = currentDatas[static_cast<std::size_t>(position)];
    } else {
        // m_unsaved keeps the draft outside allData and currentDatas, so SaveFile does not write
        // it, and RenameData, MoveData and DeleteData find no match and return. currentData is
        // reassigned at once because it may refer to the previous draft.
        m_unsaved = CreateCallAndCard<CallAndCardDta_FullFixed>(CardCount());
        currentData = static_cast<CallAndCardDta_FullFixed*>(m_unsaved.get());
        position = 0;
    }
    if (ui::InputField* name = dataNameInp.get()) {
        name->SetTextWithoutNotify(currentData->Name());
    }
    if (ui::InputField* index = dataIndexInp.get()) {
        index->SetTextWithoutNotify(std::to_string(position + 1));
    }
    markData = FindRecord(currenMarkType);
    currentUIData = Layout(*currentData);
    // This layout counts just the first selectIndex calls, so a cell whose number comes later gets
    // -1.
    currentStepUIData = Layout(*currentData, selectIndex);
    if (editorNumber) {
        DrawCards();
        DrawCalls();
    } else {
        DrawCalls();
        ChangeMarkData(true);
    }
    ShowMarkList();
}

// Appends a new set to both lists and selects it. The plain pointer is taken before the handle is
// moved and stays valid, since the move transfers the handle and not the set.
void CallAndCardDataDemo::AddData()
{
    if (!allData.has_value()) {
        engine::Debug::LogError("No file is loaded to add a set to.");
        return;
    }
    CallAndCardHandle handle = CreateCallAndCard<CallAndCardDta_FullFixed>(CardCount());
    handle->SetName("newData");
    currentDatas.push_back(static_cast<CallAndCardDta_FullFixed*>(handle.get()));
    allData->datas.push_back(std::move(handle));
    const auto position = static_cast<int32_t>(currentDatas.size()) - 1;
    if (ui::Dropdown* sets = dataIndexDro.get()) {
        sets->AddOptions({"newData"});
        sets->SetValueWithoutNotify(position);
    }
    ChangeDataIndex(position);
}

// Removes the current set from both lists and selects the first one left with the same card count.
// A draft is not in currentDatas, so nothing happens to it.
void CallAndCardDataDemo::DeleteData()
{
    const auto at = std::find(currentDatas.begin(), currentDatas.end(), currentData);
    if (!allData.has_value() || at == currentDatas.end()) {
        return;
    }
    const auto position = static_cast<int32_t>(at - currentDatas.begin());
    currentDatas.erase(at);
    // The match is by address, so currentData keeps its value until the set is gone and is cleared
    // right after, together with markData.
    std::erase_if(allData->datas, [this](const CallAndCardHandle& set) { return set.get() == currentData; });
    currentData = nullptr;
    markData = nullptr;
    if (ui::Dropdown* sets = dataIndexDro.get()) {
        sets->RemoveOption(position);
        sets->SetValueWithoutNotify(0);
    }
    if (!currentDatas.empty()) {
        ChangeDataIndex(0);
    }
}

void CallAndCardDataDemo::RenameData(const std::string& name)
{
    const auto at = std::find(currentDatas.begin(), currentDatas.end(), currentData);
    if (at == currentDatas.end()) {
        return;
    }
    if (ui::Dropdown* sets = dataIndexDro.get()) {
        sets->SetOptionText(static_cast<int32_t>(at - currentDatas.begin()), name);
    }
    currentData->SetName(name);
}

// Moves the current set to a typed position, counted from 1 among the sets of its card count. With
// A, B, C, typing 3 on A gives B, C, A, and typing 2 on C gives A, C, B. Text that is no number, 0
// and the present position are ignored.
void CallAndCardDataDemo::MoveData(const std::string& typed)
{
    const auto at = std::find(currentDatas.begin(), currentDatas.end(), currentData);
    const std::optional<int32_t> target = ParseInt(typed);
    if (!allData.has_value() || at == currentDatas.end() || !target.has_value() || *target == 0) {
        return;
    }
    const auto from = static_cast<int32_t>(at - currentDatas.begin());
    const int32_t to = *target - 1;
    if (to == from) {
        return;
    }
    if (to < 0 || to >= static_cast<int32_t>(currentDatas.size())) {
        engine::Debug::LogError("The set is not moved: position " + typed + " is outside 1-" +
                                std::to_string(currentDatas.size()) + ".");
        return;
    }
    // The file mixes card counts, so a position in currentDatas is not a position there and sets
    // are found by address.
    auto findInFile = [this](const CallAndCard_Base* set) {
        return std::find_if(allData->datas.begin(), allData->datas.end(),
                            [set](const CallAndCardHandle& handle) { return handle.get() == set; });
    };
    CallAndCardDta_FullFixed* moved = currentData;
    CallAndCardDta_FullFixed* displaced = currentDatas[static_cast<std::size_t>(to)];
    // The emptied handle stays in the list, and the search for null finds it for erasing. The
    // anchor is looked up after the erase, because erasing from the list can invalidate iterators.
    CallAndCardHandle handle = std::move(*findInFile(moved));
    allData->datas.erase(findInFile(nullptr));
    // Position 0 goes to the very front of the file, ahead of sets with other card counts; other
    // positions are anchored on the displaced set.
    const auto place = to == 0 ? allData->datas.begin() : findInFile(displaced);
    // Moving later puts the set after the one it displaces, so that it stands at the typed position.
    allData->datas.insert(to > from && to != 0 ? std::next(place) : place, std::move(handle));
    // This iterator is still valid because just the file's list has changed so far. With A, B, C
    // and to = 2, erasing A leaves B, C and inserting at 2 gives B, C, A.
    currentDatas.erase(at);
    currentDatas.insert(currentDatas.begin() + to, moved);
    if (ui::Dropdown* sets = dataIndexDro.get()) {
        sets->RemoveOption(from);
        sets->InsertOption(to, moved->Name());
        sets->SetValueWithoutNotify(to);
    }
    if (ui::InputField* index = dataIndexInp.get()) {
        index->SetTextWithoutNotify(std::to_string(to + 1));
    }
}

// Has the set generate card and call numbers for the edited layout, then shows them. If the
// generator throws, the error is logged and the views are not redrawn.
void CallAndCardDataDemo::RefreshNumbers()
{
    if (currentData == nullptr) {
        return;
    }
    try {
        currentData->CreateCardAndCallNumber(currentUIData.cardIndexs);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("No numbers fit this layout: ") + error.what());
        return;
    }
    ShowNumbers();
}

void CallAndCardDataDemo::ShowNumbers()
{
    SetNumbersShown(true);
}

void CallAndCardDataDemo::RemoveNumbers()
{
    SetNumbersShown(false);
}

void CallAndCardDataDemo::SetNumbersShown(bool shown)
{
    m_numbersShown = shown;
    DrawCards();
    DrawCalls();
}

// Ignores being switched off. editorNumber is set before the redraw because the card and call
// views depend on it.
void CallAndCardDataDemo::SelectNumberEidtor(bool on)
{
    if (!on) {
        return;
    }
    editorNumber = true;
    markViewShown = false;
    ShowMarkList();
    DrawCards();
    DrawCalls();
}

// Turns typed text into a call entry, which is the number less one: "1" sends 0, while "0" or an
// empty text sends -1 and so clears the cell. The edit itself happens in OnChangeCardItem, reached
// through the event.
void CallAndCardDataDemo::EnterCell(int32_t cardId, int32_t itemId, const std::string& typed)
{
    const std::optional<int32_t> number = ParseInt(typed.empty() ? std::string("0") : typed);
    if (!number.has_value() || *number < 0) {
        engine::Debug::LogError("The cell takes a whole number of 0 or more, not '" + typed + "'.");
        return;
    }
    const int32_t cards = currentData == nullptr ? 0 : static_cast<int32_t>(currentUIData.cardIndexs.size());
    if (cardId < 0 || cardId >= cards || itemId < 0 || itemId >= kCellCount) {
        engine::Debug::LogError("There is no cell " + std::to_string(itemId) + " on card " + std::to_string(cardId) +
                                " of this set.");
        return;
    }
    if (*number - 1 < kCallCount) {
        EventManager::Send<int32_t, int32_t, int32_t>(kChangeCardItem, cardId, itemId, *number - 1);
    }
}

void CallAndCardDataDemo::OnChangeCardItem(int32_t cardId, int32_t itemId, int32_t index)
{
    if (editorNumber) {
        ChangeNumberIndex(cardId, itemId, index);
    } else {
        ChangeMarkIndex(cardId, itemId, index);
    }
}

// Sets a cell's call entry and takes it away from cells that may not share it: others on the same
// card, and those in another column of another card. Ids arrive by event, so they are checked here
// too.
void CallAndCardDataDemo::ChangeNumberIndex(int32_t cardId, int32_t itemId, int32_t index)
{
    auto& cards = currentUIData.cardIndexs;
    if (cardId < 0 || cardId >= static_cast<int32_t>(cards.size()) || itemId < 0 || itemId >= kCellCount) {
        return;
    }
    auto& edited = cards[static_cast<std::size_t>(cardId)][static_cast<std::size_t>(itemId)];
    if (edited == index) {
        return;
    }
    bool cleared = false;
    // -1 stands for no call and may fill many cells, so it displaces nothing.
    if (index != -1) {
        for (std::size_t card = 0; card < cards.size(); ++card) {
            const auto cell = std::find(cards[card].begin(), cards[card].end(), index);
            if (cell == cards[card].end()) {
                continue;
            }
            // Five cells in a row form a column. If cell 7 of card 0 takes the entry, cell 9 of
            // card 1 keeps it (7 / 5 and 9 / 5 are both 1), but cell 12 of card 1 is reset to -1.
            const auto cellIndex = static_cast<int32_t>(cell - cards[card].begin());
            // Cards share a call only in one column: the same card, or another column, gives it up.
            if (static_cast<int32_t>(card) == cardId || cellIndex / 5 != itemId / 5) {
                *cell = -1;
                cleared = true;
            }
        }
    }
    edited = index;
    if (cleared) {
        DrawCards();
    }
    DrawCalls();
}

// Translates card numbers into positions in the call order. With calls 12, 40, 7, a cell holding
// 40 gets entry 1, or -1 when steps is 1. Negative steps count as 0, and steps beyond the list
// cover the whole list.
CallAndCardDataDemo::CurrentUIData CallAndCardDataDemo::Layout(const CallAndCardDta_FullFixed& set, int32_t steps)
{
    CurrentUIData layout;
    const auto called = std::min<std::size_t>(set.callNumbers.size(), static_cast<std::size_t>(std::max(steps, 0)));
    const auto first = set.callNumbers.begin();
    for (const std::vector<int32_t>& card : set.gridNumbers) {
        // A card gets kCellCount entries even when fewer numbers are stored, so that other methods
        // can index its cells directly.
        std::vector<int32_t>& entries = layout.cardIndexs.emplace_back(kCellCount, -1);
        for (std::size_t cell = 0; cell < card.size() && cell < entries.size(); ++cell) {
            const auto at = std::find(first, first + static_cast<std::ptrdiff_t>(called), card[cell]);
            // A placeholder cell (-1) is never called, whatever the calls hold.
            if (card[cell] >= 1 && at != first + static_cast<std::ptrdiff_t>(called)) {
                entries[cell] = static_cast<int32_t>(at - first);
            }
        }
    }
    for (int32_t position = 0; position < static_cast<int32_t>(set.callNumbers.size()); ++position) {
        layout.callIndex.push_back(position);
    }
    return layout;
}

void CallAndCardDataDemo::DrawCards()
{
    ComposeCards();
    ShowCardViews();
}

// Hides the views first, so that cards of a larger set shown before do not stay visible, then
// fills one view per card as far as there are views.
void CallAndCardDataDemo::ComposeCards()
{
    for (CardView& view : cardViews) {
        view.visible = false;
    }
    if (currentData == nullptr) {
        return;
    }
    for (std::size_t card = 0; card < currentUIData.cardIndexs.size() && card < cardViews.size(); ++card) {
        CardView& view = cardViews[card];
        view.visible = true;
        view.cells.assign(kCellCount, CellView{});
        for (std::size_t cell = 0; cell < static_cast<std::size_t>(kCellCount); ++cell) {
            CellView& shown = view.cells[cell];
            shown.entry = currentUIData.cardIndexs[card][cell];
            shown.numberShown = m_numbersShown;
            if (card < currentData->gridNumbers.size() && cell < currentData->gridNumbers[card].size()) {
                shown.number = currentData->gridNumbers[card][cell];
            }
        }
    }
}

void CallAndCardDataDemo::DrawCalls()
{
    ComposeCalls();
    ShowCallViews();
}

// Marks a call as called when a cell on some card refers to it. That comes from the edited layout
// while the numbers come from the stored set, so a changed layout shows at once and the numbers
// stay until RefreshNumbers succeeds.
void CallAndCardDataDemo::ComposeCalls()
{
    callViews.assign(currentUIData.callIndex.size(), CallView{});
    if (currentData == nullptr) {
        return;
    }
    for (const std::vector<int32_t>& card : currentUIData.cardIndexs) {
        for (int32_t entry : card) {
            if (entry >= 0 && entry < static_cast<int32_t>(callViews.size())) {
                callViews[static_cast<std::size_t>(entry)].called = true;
            }
        }
    }
    for (std::size_t position = 0; position < callViews.size() && position < currentData->callNumbers.size();
         ++position) {
        callViews[position].number = currentData->callNumbers[position];
        // Call numbers appear in number editing alone, even while m_numbersShown is set.
        callViews[position].numberShown = m_numbersShown && editorNumber;
    }
}

void CallAndCardDataDemo::ShowCardViews()
{
    // Groups and views are paired by card index; an unset group is skipped.
    for (std::size_t card = 0; card < cardGoups.size() && card < cardViews.size(); ++card) {
        if (CardGroup* group = cardGoups[card].get()) {
            group->Show(cardViews[card], !editorNumber, *this);
        }
    }
}

// Fills the list while it is shown. Without a current set it receives an empty list, so marks of a
// former set do not remain.
void CallAndCardDataDemo::ShowMarkList()
{
    if (MarkGroup* group = markGoup.get()) {
        group->gameObject()->SetActive(markViewShown);
        if (markViewShown) {
            group->Show(currentData != nullptr ? currentData->markTypes : std::vector<MarkType>{});
        }
    }
}

void CallAndCardDataDemo::ShowCallViews()
{
    if (CallGoup* group = callGoup.get()) {
        group->Show(callViews);
    }
}
