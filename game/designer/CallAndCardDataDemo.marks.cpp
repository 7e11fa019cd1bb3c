// The mark editing and preview of the designer tool.
#include "game/designer/CallAndCardDataDemo.h"

#include "game/bingo/CurrentMarkData.h"
#include "game/bingo/RewardTools.h"
#include "platform/engine/Debug.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

using namespace BingoGame;

// Only the switch to on does anything. The step goes back to the full 32 calls and its layout is
// rebuilt before a kind is selected, because that selection ends in ChangeMarkData, which draws
// from currentStepUIData.
void CallAndCardDataDemo::SelectMarkItemEditor(bool on)
{
    if (!on) {
        return;
    }
    editorNumber = false;
    m_numbersShown = false;
    markViewShown = true;
    selectIndex = kCallCount;
    if (ui::InputField* step = selectStep.get()) {
        step->SetTextWithoutNotify(std::to_string(selectIndex));
    }
    if (currentData != nullptr) {
        currentStepUIData = Layout(*currentData, selectIndex);
    }
    DrawCalls();
    ShowMarkList();
    // Going off and then on gives the toggle a real change even if it was already on; the off half
    // is ignored by SelectMarkKind. Without a toggle the kind is selected directly.
    if (ui::Toggle* box = boxToggle.get()) {
        box->SetIsOn(false);
        box->SetIsOn(true);
    } else {
        SelectMarkItem_Box(true);
    }
}

void CallAndCardDataDemo::SelectMarkItem_Gold(bool on)
{
    SelectMarkKind(MarkType::Gold, on);
}

void CallAndCardDataDemo::SelectMarkItem_Green(bool on)
{
    SelectMarkKind(MarkType::Green, on);
}

void CallAndCardDataDemo::SelectMarkItem_Mark(bool on)
{
    SelectMarkKind(MarkType::Mark, on);
}

void CallAndCardDataDemo::SelectMarkItem_Box(bool on)
{
    SelectMarkKind(MarkType::Box, on);
}

void CallAndCardDataDemo::SelectMarkItem_GoldCard(bool on)
{
    SelectMarkKind(MarkType::GoldCard, on);
}

// Makes the set's record of the kind the edited one, adding an empty record when there is none, so
// merely selecting a kind can change the set. markData points into the markDatas vector, so
// anything that grows or replaces that vector leaves it dangling until a kind is selected again.
void CallAndCardDataDemo::SelectMarkKind(MarkType markType, bool on)
{
    if (!on || currentData == nullptr) {
        return;
    }
    currenMarkType = markType;
    markData = FindRecord(markType);
    if (markData == nullptr) {
        CallAndCardData_Mark record;
        record.type = markType;
        currentData->markDatas.push_back(std::move(record));
        markData = &currentData->markDatas.back();
    }
    // Guarantees one cell list per card but never shrinks: 1 list with four cards becomes 4, while
    // 4 lists with one card stay 4.
    markData->gridIds.resize(std::max(markData->gridIds.size(), static_cast<std::size_t>(CardCount())));
    ChangeMarkData(true);
}

// Needs a non-null currentData. If a kind occurs twice, the first record wins.
CallAndCardData_Mark* CallAndCardDataDemo::FindRecord(MarkType markType)
{
    const auto at = std::find_if(currentData->markDatas.begin(), currentData->markDatas.end(),
                                 [markType](const CallAndCardData_Mark& record) { return record.type == markType; });
    return at == currentData->markDatas.end() ? nullptr : &*at;
}

void CallAndCardDataDemo::AddMarkItem()
{
    if (currentData != nullptr) {
        // A Null entry takes a place in the sequence but grants nothing until OnChangeMarkItem
        // gives it a kind.
        currentData->markTypes.push_back(MarkType::Null);
        ShowMarkList();
        ChangeMarkData(true);
    }
}

void CallAndCardDataDemo::SelectStep(const std::string& typed)
{
    if (editorNumber || currentData == nullptr) {
        return;
    }
    const std::optional<int32_t> step = ParseInt(typed);
    // Text that is no number, and 0, are dropped without an error; the previous step stays in
    // force.
    if (!step.has_value() || *step == 0) {
        return;
    }
    if (*step < 0 || *step > kCallCount) {
        engine::Debug::LogError("The step " + typed + " is outside 1-" + std::to_string(kCallCount) + ".");
        return;
    }
    // A step counts calls, not positions: step 5 lays out call positions 0 to 4.
    selectIndex = *step;
    currentStepUIData = Layout(*currentData, selectIndex);
    ChangeMarkData(true);
}

// A non-negative index is the 0-based rank for the cell, a negative one removes the cell's first
// occurrence. With the list {7, 12} and cell 3, index 0 gives {3, 12}, while index 9 is past the
// end and gives {7, 12, 3}.
void CallAndCardDataDemo::ChangeMarkIndex(int32_t cardId, int32_t itemId, int32_t index)
{
    if (markData == nullptr || cardId < 0 || cardId >= static_cast<int32_t>(markData->gridIds.size())) {
        return;
    }
    std::vector<int32_t>& cells = markData->gridIds[static_cast<std::size_t>(cardId)];
    if (index >= 0) {
        if (index < static_cast<int32_t>(cells.size())) {
            cells[static_cast<std::size_t>(index)] = itemId;
        } else {
            cells.push_back(itemId);
        }
    } else if (const auto at = std::find(cells.begin(), cells.end(), itemId); at != cells.end()) {
        cells.erase(at);
    }
    ChangeMarkData(true);
}

// Composing comes first, since ShowCardViews only hands over what cardViews already holds.
void CallAndCardDataDemo::ChangeMarkData(bool show)
{
    ComposeMarks(show);
    ShowCardViews();
}

void CallAndCardDataDemo::ComposeMarks(bool show)
{
    // Hiding all views first keeps cards of an earlier, larger set from staying on screen.
    for (CardView& view : cardViews) {
        view.visible = false;
    }
    if (currentData == nullptr) {
        return;
    }
    const auto cards = static_cast<int32_t>(currentData->CardNumberType());
    const int32_t need = RewardTools::GetMarkNeedNumber(currentData->CardNumberType());
    int32_t marked = 0;
    for (const std::vector<int32_t>& card : currentStepUIData.cardIndexs) {
        marked +=
            static_cast<int32_t>(std::count_if(card.begin(), card.end(), [](int32_t entry) { return entry != -1; }));
    }
    // Called cells are summed over all cards and the division rounds down: with a need of 4, 11
    // called cells earn 2 rewards. A need of 0 would divide by zero.
    markCount = need == 0 ? 0 : marked / need;
    if (ui::Text* text = markIndexTex.get()) {
        text->SetText("当前道具第" + std::to_string(markCount) + "位");
    }
    // The replay's cursors are built from copies of the records, not from the set being edited.
    std::vector<CallAndCardData_Mark> records = currentData->markDatas;
    std::vector<CurrentMarkData> cursors;
    for (CallAndCardData_Mark& record : records) {
        cursors.emplace_back(record);
    }
    for (int32_t card = 0; card < cards && card < static_cast<int32_t>(currentStepUIData.cardIndexs.size()); ++card) {
        CardView& view = cardViews[static_cast<std::size_t>(card)];
        view.visible = true;
        view.cells.assign(kCellCount, CellView{});
        const std::vector<int32_t>& entries = currentStepUIData.cardIndexs[static_cast<std::size_t>(card)];
        for (int32_t cell = 0; cell < kCellCount; ++cell) {
            view.cells[static_cast<std::size_t>(cell)].entry = entries[static_cast<std::size_t>(cell)];
        }
        if (!show) {
            continue;
        }
        for (CellView& cell : view.cells) {
            // Step 5 highlights the cell with entry 4. Without the check for a positive step, step
            // 0 would match the -1 of every uncalled cell.
            cell.lastHit = selectIndex > 0 && cell.entry == selectIndex - 1;
        }
        if (markData != nullptr && card < static_cast<int32_t>(markData->gridIds.size())) {
            const std::vector<int32_t>& list = markData->gridIds[static_cast<std::size_t>(card)];
            // Walking from the last rank to the first lets the lowest rank win for a repeated
            // cell: in {3, 8, 3}, cell 3 is given rank 3 and then 1. The test runs before the
            // decrement, so the unsigned counter stops safely after 0.
            for (std::size_t rank = list.size(); rank-- > 0;) {
                if (list[rank] >= 0 && list[rank] < kCellCount) {
                    CellView& cell = view.cells[static_cast<std::size_t>(list[rank])];
                    cell.rank = static_cast<int32_t>(rank) + 1;
                    cell.rankColor = GetMarkColor(currenMarkType);
                }
            }
        }
        // Every card replays the sequence from its beginning, so progress left by the previous
        // card has to be cleared.
        for (auto& cursor : cursors) {
            std::fill(cursor.currents.begin(), cursor.currents.end(), 0);
        }
        // More rewards can be earned than are planned: 5 earned with 3 planned replays 3.
        const auto rewards = std::min<std::size_t>(static_cast<std::size_t>(markCount), currentData->markTypes.size());
        for (std::size_t index = 0; index < rewards; ++index) {
            const MarkType kind = currentData->markTypes[index];
            const auto cursor = std::find_if(cursors.begin(), cursors.end(),
                                             [kind](const CurrentMarkData& c) { return c.type == kind; });
            // A skipped entry still uses up its reward, so the ones behind it do not move forward.
            if (kind == MarkType::Null || cursor == cursors.end() ||
                card >= static_cast<int32_t>(cursor->gridIds.size())) {
                continue;
            }
            const auto cells = cursor->GetGridIds(card, RewardTools::GetMarkData(kind).rewardNumber);
            // A missing result counts as no cells.
            for (int32_t cell : cells.value_or(std::vector<int32_t>{})) {
                if (cell < 0 || cell >= kCellCount) {
                    continue;
                }
                // Coins and marks have separate slots, so a cell can show one of each; within a
                // slot the later reward replaces the earlier.
                CellView& target = view.cells[static_cast<std::size_t>(cell)];
                (kind == MarkType::Gold || kind == MarkType::Green ? target.coin : target.mark) = kind;
            }
        }
    }
}

engine::Color CallAndCardDataDemo::GetMarkColor(MarkType markType)
{
    switch (markType) {
    case MarkType::Gold:
        return {1, 1, 0, 1};
    case MarkType::Green:
        return {1, 0, 0, 1};
    case MarkType::Mark:
        return {0, 1, 1, 1};
    case MarkType::Box:
    case MarkType::GoldCard:
        return {0.5f, 0, 1, 1};
    // White is also the rankColor a fresh CellView starts with.
    default:
        return {1, 1, 1, 1};
    }
}

void CallAndCardDataDemo::OnChangeMarkItem(int32_t markId, int32_t value)
{
    if (currentData == nullptr || markId < 0 || markId >= static_cast<int32_t>(currentData->markTypes.size()) ||
        value < 0 || value >= static_cast<int32_t>(markTypesName.size())) {
        return;
    }
    // The value is cast straight to the kind, so the order of markTypesName has to match the
    // values of MarkType; 0 to 5 are accepted.
    currentData->markTypes[static_cast<std::size_t>(markId)] = static_cast<MarkType>(value);
    ChangeMarkData(true);
}

void CallAndCardDataDemo::OnDeleMarkItem(int32_t markId)
{
    if (currentData == nullptr || markId < 0 || markId >= static_cast<int32_t>(currentData->markTypes.size())) {
        return;
    }
    // Later entries move up one place and are granted one reward sooner: removing index 1 from
    // {Gold, Box, Green} makes Green the second reward. The list is then redrawn, as its indices
    // have shifted.
    currentData->markTypes.erase(currentData->markTypes.begin() + markId);
    ShowMarkList();
    ChangeMarkData(true);
}
