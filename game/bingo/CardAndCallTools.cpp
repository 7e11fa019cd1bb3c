/*
 * Chooses the data set for a round and records in PlayerPrefs how far each source has been used
 * up. GetCallAndCard tries the sources in turn: a source that answers null passes the request on,
 * while a configuration fault throws. The fixed sources walk their lists by stored cursors, and
 * checkpoints and layouts are also read through a stored order that is reshuffled after each pass.
 * LoadOrder has to run before the matching cursor is read, because it may reset that cursor. The
 * sets themselves come from the makers installed with SetKinds, so those must be in place before a
 * round is requested.
 */
#include "game/bingo/CardAndCallTools.h"

#include "game/bingo/BingoTools.h"
#include "game/bingo/GamePrefs.h"
#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "vantel/utils/MathUtils.h"
#include "vantel/utils/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <numeric>

namespace BingoGame {

namespace {

using engine::PlayerPrefs;

// The one slot behind SetKinds and Kinds. Being local to the function, it is constructed on first
// use and does not depend on the initialization order of other static objects.
CallAndCardKinds& KindSlot()
{
    static CallAndCardKinds kinds;
    return kinds;
}

// Checks a maker at the moment a stage needs it, so a missing one shows up only when a round
// reaches that stage. The result refers to the installed maker itself; callers invoke it at once,
// before SetKinds could replace it.
template <class F> const F& Maker(const F& maker, const char* kind)
{
    if (!maker) {
        throw base::InvalidOperationException(std::string("No maker of round data sets of kind ") + kind +
                                              " is installed.");
    }
    return maker;
}

// The names are part of the stored layout-order keys as well as of log lines. Changing one would
// leave the saved orders under the old key and start new ones from 0..count - 1.
std::string CardNumberName(CardNumber cardNumber)
{
    switch (cardNumber) {
    case CardNumber::one:
        return "one";
    case CardNumber::two:
        return "two";
    case CardNumber::four:
        return "four";
    }
    return std::to_string(static_cast<int32_t>(cardNumber));
}

std::string DifficultyName(DifficultyType difficulty)
{
    const int32_t value = static_cast<int32_t>(difficulty);
    // Multiples of ten from 10 to 60 become letters: 10 gives 'A' + 1 - 1, so DifficultyA, and 60
    // gives DifficultyF. Other values, such as 25, stay plain numbers. The result is part of the
    // preference keys, so it has to stay stable.
    if (value % 10 == 0 && value >= 10 && value <= 60) {
        return std::string("Difficulty") + static_cast<char>('A' + value / 10 - 1);
    }
    return std::to_string(value);
}

std::vector<int32_t> Identity(int32_t count)
{
    // A negative count is raised to 0 first, since converted to size_t it would ask for an
    // enormous vector.
    std::vector<int32_t> order(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The stored order under key when it is a permutation of 0..count - 1; nothing when it does not parse or
// does not fit.
std::optional<std::vector<int32_t>> ReadOrder(const std::string& key, int32_t count)
{
    std::vector<int32_t> order;
    for (const std::string& piece : GamePrefs::GetArray(key, {})) {
        const char* first = piece.data();
        const char* last = piece.data() + piece.size();
        // from_chars does not skip blanks, so leading spaces are passed over here. A piece " 2" is
        // read as 2, while "2 " fails the end check below.
        while (first != last && *first == ' ') {
            ++first;
        }
        int32_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        // The end check rejects pieces that merely begin with a number, such as "3x". An empty
        // piece fails through the error code. One bad piece discards the whole order.
        if (error != std::errc() || end != last) {
            return std::nullopt;
        }
        order.push_back(value);
    }
    // Sorting a copy tests for a permutation in one comparison. For count 3, "2,0,1" sorts to
    // 0,1,2 and is accepted; "0,0,2" (duplicate), "0,1" (too short) and "1,2,3" (out of range) are
    // not. The order returned is the unsorted one.
    std::vector<int32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != Identity(count)) {
        return std::nullopt;
    }
    return order;
}

// Writes the comma-separated form that ReadOrder parses, for example "2,0,1". The argument what
// serves the log line alone.
void StoreOrder(const std::string& key, const std::vector<int32_t>& order, const char* what)
{
    const std::string text = QX::Vantel::StringUtils::ArrayToString(order, ",");
    engine::Debug::Log(std::string("Change ") + what + " sequence: " + text);
    PlayerPrefs::SetString(key, text);
}

// The stored order of count entries under key, made 0..count - 1 when missing and rebuilt (with onRebuilt
// run) when it does not fit.
template <class F> std::vector<int32_t> LoadOrder(const std::string& key, int32_t count, const char* what, F onRebuilt)
{
    // A missing key is the normal first use, so it is filled in without a warning.
    if (!PlayerPrefs::HasKey(key)) {
        std::vector<int32_t> order = Identity(count);
        StoreOrder(key, order, what);
        return order;
    }
    if (std::optional<std::vector<int32_t>> stored = ReadOrder(key, count)) {
        return *stored;
    }
    // The warning has to come before StoreOrder, because it quotes the old text that StoreOrder
    // overwrites.
    engine::Debug::LogWarning("The stored " + std::string(what) + " sequence '" + PlayerPrefs::GetString(key) +
                              "' under " + key + " does not fit the " + std::to_string(count) +
                              " entries; it is rebuilt.");
    std::vector<int32_t> order = Identity(count);
    StoreOrder(key, order, what);
    // A cursor is a position in one particular order and means nothing in the rebuilt one, so the
    // caller's callback resets it here.
    onRebuilt();
    return order;
}

// The cursor under key, reset to 0 with a warning when it is negative.
int32_t ReadCursor(const std::string& key)
{
    const int32_t value = PlayerPrefs::GetInt(key, 0);
    if (value < 0) {
        engine::Debug::LogWarning("The stored cursor " + key + " (" + std::to_string(value) + ") is reset to 0.");
        PlayerPrefs::SetInt(key, 0);
        return 0;
    }
    return value;
}

// With duplicate groups for a difficulty the first one wins. The pointer leads into the given
// vector and holds only while that vector is unchanged.
template <class Group> const Group* FindGroup(const std::vector<Group>& groups, DifficultyType difficulty)
{
    for (const Group& group : groups) {
        if (group.difficulty == difficulty) {
            return &group;
        }
    }
    return nullptr;
}

// Finds the group of the difficulty and takes its next layout, which moves the stored layout
// cursor on; call it once per round. k is written only when a layout is returned.
template <class Group>
const auto* PickLayout(const std::vector<Group>& groups, DifficultyType difficulty, const std::string& indexKey,
                       const std::string& orderKey, int32_t& k, const char* field)
{
    const Group* group = FindGroup(groups, difficulty);
    if (group == nullptr) {
        // The cast gives both return statements the same pointer type, which the deduced return
        // type requires. The expression inside decltype is not evaluated, so the null group is not
        // dereferenced.
        return static_cast<decltype(&group->DefaultCallGridIds.front())>(nullptr);
    }
    // A missing group lets the request fall through to the random stage, but a group without
    // layouts counts as a configuration fault. Checking here names the field and difficulty, which
    // GetCardIndex could not do.
    if (group->DefaultCallGridIds.empty()) {
        throw base::InvalidOperationException(std::string("CardAndCallConfig.") + field + " of " +
                                              DifficultyName(difficulty) + " has no layouts.");
    }
    k = CardAndCallTools::GetCardIndex(static_cast<int32_t>(group->DefaultCallGridIds.size()), indexKey, orderKey);
    return &group->DefaultCallGridIds[static_cast<std::size_t>(k)];
}

} // namespace

void CardAndCallTools::SetKinds(CallAndCardKinds kinds)
{
    KindSlot() = std::move(kinds);
}

const CallAndCardKinds& CardAndCallTools::Kinds()
{
    return KindSlot();
}

CallAndCardHandle CardAndCallTools::GetCallAndCard(CardNumber cardNumber)
{
    // The tutorial returns before any cursor is touched, so it uses up neither a fixed set nor a
    // step of the difficulty schedule.
    if (GamePrefs::IsGuidesession()) {
        return Maker(Kinds().Guide, "tutorial")();
    }
    // Even when this answers null it may have moved the play day on, because the day is worked out
    // before the files are looked at.
    if (CallAndCardHandle set = GetFullFixedData(cardNumber)) {
        engine::Debug::Log("GetCallAndCard: CallAndCardDta_FullFixed.");
        return set;
    }
    // This stage can also leave a trace when it answers null: the difficulty step it drew stays
    // used, and the round is then drawn at random.
    if (CallAndCardHandle set = GetPosFixedData(cardNumber)) {
        engine::Debug::Log("GetCallAndCard: CallAndCardData_PosFixed.");
        return set;
    }
    engine::Debug::Log("GetCallAndCard: CallAndCardData_Random.");
    return GetRandomData(cardNumber);
}

// The function has the same name as the type, so inside the class the type must be written with
// its namespace. Callers get a reference and need no null check of their own.
BingoGame::CardAndCallConfig& CardAndCallTools::CardAndCallConfig()
{
    BingoGame::CardAndCallConfig* config = BingoGame::CardAndCallConfig::Instance();
    if (config == nullptr) {
        throw base::InvalidOperationException("The round data configuration CardAndCallConfig is not available.");
    }
    return *config;
}

const std::vector<int32_t>& CardAndCallTools::AllCallNumber()
{
    BingoGame::BingoConfig* config = BingoTools::BingoConfig();
    if (config == nullptr) {
        throw base::InvalidOperationException("The board configuration BingoConfig is not available.");
    }
    return config->BingoNumberLists.AllNumber;
}

// Reading the day also updates the stored date and day, so a further call on the same date returns
// the same number.
int32_t CardAndCallTools::GetFullFixedDataDayIndex()
{
    const base::DateTime today = base::DateTime::Today();
    // MinValue stands for "no date stored" and leads to the first-use branch below.
    base::DateTime stored = base::DateTime::MinValue;
    if (PlayerPrefs::HasKey(kDayTime)) {
        const std::string text = PlayerPrefs::GetString(kDayTime);
        if (!base::DateTime::TryParse(text, base::Culture::Invariant(), stored)) {
            // The day played is kept: a reset to day 0 would hand out the fixed rounds of past days again.
            engine::Debug::LogWarning(std::string("The stored play date '") + text + "' under " + kDayTime +
                                      " does not parse; it is reset to today.");
            GamePrefs::SetTime(kDayTime, today);
            return ReadCursor(kDayIndex);
        }
    }
    if (stored == base::DateTime::MinValue) {
        GamePrefs::SetTime(kDayTime, today);
        PlayerPrefs::SetInt(kDayIndex, 0);
        return 0;
    }
    // A date ahead of today, as after the clock was set back, keeps both the day and the stored
    // date. The day moves on again only once today passes that date.
    if (stored >= today) {
        return ReadCursor(kDayIndex);
    }
    GamePrefs::SetTime(kDayTime, today);
    const int32_t day = ReadCursor(kDayIndex);
    // The day grows by one however long the gap: day 2 followed by a week without play becomes day
    // 3, so no file is skipped. At the largest int32_t it stays put, since adding one would
    // overflow.
    const int32_t next = day < std::numeric_limits<int32_t>::max() ? day + 1 : day;
    PlayerPrefs::SetInt(kDayIndex, next);
    PlayerPrefs::SetInt(GetDataIndexName(CardNumber::one), 0);
    return next;
}

std::string CardAndCallTools::GetDataIndexName(CardNumber cardNumber)
{
    switch (cardNumber) {
    case CardNumber::one:
        return "FullFixedData_Index";
    case CardNumber::two:
        return "FullFixedData_Index_Two";
    case CardNumber::four:
        return "FullFixedData_Index_Four";
    }
    // Reached by values cast into the enum from outside its three names. GetFullFixedData takes
    // the empty name as a card count it cannot serve.
    return {};
}

CallAndCardHandle CardAndCallTools::GetFullFixedData(CardNumber cardNumber)
{
    // This comes first so that the play day keeps counting even after the last file has been
    // passed.
    const int32_t day = GetFullFixedDataDayIndex();
    const std::vector<engine::Ref<content::TextAsset>>& files = CardAndCallConfig().FullFixedDataFiles;
    // Each play day has one file. With three files, days 0 to 2 are served and day 3 onwards falls
    // through to the next stage.
    if (static_cast<std::size_t>(day) >= files.size()) {
        return nullptr;
    }
    // An empty slot inside the list is a configuration fault and throws, unlike a day beyond the
    // end.
    const content::TextAsset* file = files[static_cast<std::size_t>(day)].get();
    if (file == nullptr) {
        throw base::InvalidOperationException("CardAndCallConfig.FullFixedDataFiles item " + std::to_string(day) +
                                              " is missing.");
    }
    const std::string key = GetDataIndexName(cardNumber);
    if (key.empty()) {
        return nullptr;
    }
    std::vector<CallAndCardHandle> sets = Maker(Kinds().FullFixed, "fully fixed")(file->name(), file->text());
    // The cursor counts within the sets of the requested card count, not within the file. If a
    // file holds sets for 1, 2 and 1 cards, cursor 1 for one card means the third set. Null sets
    // are dropped and take no position.
    std::vector<CallAndCardHandle> kept;
    for (CallAndCardHandle& set : sets) {
        if (set && set->CardNumberType() == cardNumber) {
            kept.push_back(std::move(set));
        }
    }
    const int32_t i = ReadCursor(key);
    if (static_cast<std::size_t>(i) >= kept.size()) {
        return nullptr;
    }
    // The cursor is moved on before the set is handed over, so the set counts as used whether or
    // not its round is finished.
    PlayerPrefs::SetInt(key, i + 1);
    // A vector element is not moved implicitly on return, so ownership is passed on explicitly.
    // The sets left over are destroyed with the local vectors.
    return std::move(kept[static_cast<std::size_t>(i)]);
}

CallAndCardHandle CardAndCallTools::GetPosFixedData(CardNumber cardNumber)
{
    // The difficulty is drawn before the layouts for this card count are looked at, because rounds
    // of all card counts share one schedule.
    const std::optional<DifficultyType> difficulty = GetPosFixedDiff();
    if (!difficulty) {
        return nullptr;
    }
    return GetPosFixedData(cardNumber, *difficulty, GetGetPosFixedIndexString(cardNumber, *difficulty));
}

// Returns the step under the two stored cursors and moves on by one. With the lists {A, B} and {C}
// in order 0,1, three calls give A, B and C: the third finds position 2 past the end of the first
// list, goes to checkpoint 1 and restarts at position 0.
std::optional<DifficultyType> CardAndCallTools::GetPosFixedDiff()
{
    const std::vector<CheckpointSequence>& sequences = CardAndCallConfig().CheckpointSequences;
    if (sequences.empty()) {
        throw base::InvalidOperationException("CardAndCallConfig.CheckpointSequences is empty.");
    }
    // Without this check the loop below would run forever when no list has a step.
    if (std::all_of(sequences.begin(), sequences.end(),
                    [](const CheckpointSequence& sequence) { return sequence.difficultieList.empty(); })) {
        engine::Debug::LogWarning("No checkpoint sequence of CardAndCallConfig.CheckpointSequences has a "
                                  "difficulty; the round is drawn at random.");
        return std::nullopt;
    }
    // Ends: some sequence has a step, and every order (rebuilt when stale) holds every sequence.
    while (true) {
        // The checkpoint must be fetched before the sequence cursor is read, because
        // GetCheckpointIndex may set that cursor to 0.
        const int32_t c = GetCheckpointIndex();
        const int32_t s = ReadCursor(kSequenceIndex);
        const std::vector<DifficultyType>& list = sequences[static_cast<std::size_t>(c)].difficultieList;
        if (static_cast<std::size_t>(s) < list.size()) {
            const DifficultyType difficulty = list[static_cast<std::size_t>(s)];
            PlayerPrefs::SetInt(kSequenceIndex, s + 1);
            engine::Debug::Log("Get checkpoint index: " + std::to_string(c) + ".sequence index: " + std::to_string(s) +
                               ". difficultyType: " + DifficultyName(difficulty) + ".");
            return difficulty;
        }
        // The cursor may become equal to the number of sequences here, which GetCheckpointIndex
        // reads as the end of a pass. Empty lists are skipped by the same path.
        PlayerPrefs::SetInt(kCheckpointIndex, ReadCursor(kCheckpointIndex) + 1);
        PlayerPrefs::SetInt(kSequenceIndex, 0);
    }
}

// Repeated calls give the same checkpoint until GetPosFixedDiff moves the cursor. The schedule
// must hold at least one sequence, which GetPosFixedDiff checks first; with none there would be no
// front entry to return.
int32_t CardAndCallTools::GetCheckpointIndex()
{
    const auto count = static_cast<int32_t>(CardAndCallConfig().CheckpointSequences.size());
    // Both cursors are reset together, since a step position belongs to the checkpoint it was
    // counted in.
    const auto resetCursors = [] {
        PlayerPrefs::SetInt(kCheckpointIndex, 0);
        PlayerPrefs::SetInt(kSequenceIndex, 0);
    };
    const std::vector<int32_t> order = LoadOrder(kCheckpointOrder, count, "checkpoint", resetCursors);
    int32_t i = ReadCursor(kCheckpointIndex);
    // Being equal to count is the regular end of a pass and is handled below; only a larger value
    // is a misfit. With 4 sequences, 0 to 3 select an entry, 4 reshuffles, and 5 restarts the
    // existing order.
    if (i > count) {
        engine::Debug::LogWarning(std::string("The stored cursor ") + kCheckpointIndex + " (" + std::to_string(i) +
                                  ") lies beyond the " + std::to_string(count) +
                                  " checkpoint sequences; the schedule starts over.");
        resetCursors();
        i = 0;
    }
    if (i != count) {
        return order[static_cast<std::size_t>(i)];
    }
    const std::vector<int32_t> next = OutOrderPosFixed(order);
    StoreOrder(kCheckpointOrder, next, "checkpoint");
    resetCursors();
    // The cursor is now 0, so the first entry of the new order is the current checkpoint, and
    // later calls return it too.
    return next.front();
}

// Each pair of card count and difficulty has its own cursor, so drawing a one-card layout does not
// move the two-card layouts on.
std::string CardAndCallTools::GetGetPosFixedIndexString(CardNumber cardNumber, DifficultyType difficulty)
{
    const char* prefix = nullptr;
    switch (cardNumber) {
    case CardNumber::one:
        prefix = "PosFixedDataIndex_One";
        break;
    case CardNumber::two:
        prefix = "PosFixedDataIndex_Two";
        break;
    case CardNumber::four:
        prefix = "PosFixedDataIndex_Four";
        break;
    }
    if (prefix == nullptr) {
        return {};
    }
    return std::string(prefix) + "_" + DifficultyName(difficulty);
}

CallAndCardHandle CardAndCallTools::GetPosFixedData(CardNumber cardNumber, DifficultyType difficulty,
                                                    const std::string& indexKey)
{
    // The order key sits beside indexKey but spells the card count in lower case, as in
    // "PosFixedCardIndexSquence_one_DifficultyA". Both keys must describe the same layout list,
    // because the cursor is a position in that order.
    const std::string orderKey =
        std::string(kLayoutOrderPrefix) + "_" + CardNumberName(cardNumber) + "_" + DifficultyName(difficulty);
    BingoGame::CardAndCallConfig& config = CardAndCallConfig();
    std::vector<std::vector<bool>> maps;
    std::vector<CallIdConfig> stages;
    int32_t k = 0;
    // The three layout lists have different element types, so each case gathers its own call maps,
    // one per card in grid order, and its stages. These are copies, so moving them into the maker
    // leaves the shared configuration intact.
    switch (cardNumber) {
    case CardNumber::one: {
        const auto* layout =
            PickLayout(config.DefaultCallGrids_One, difficulty, indexKey, orderKey, k, "DefaultCallGrids_One");
        if (layout == nullptr) {
            return nullptr;
        }
        maps = {layout->CallMap()};
        stages = layout->callIdConfigs;
        engine::Debug::Log("Get card number: " + CardNumberName(cardNumber) + ". DifficultyType: " +
                           DifficultyName(difficulty) + ". card index: " + std::to_string(k) + ".");
        break;
    }
    case CardNumber::two: {
        const auto* layout =
            PickLayout(config.DefaultCallGrids_Two, difficulty, indexKey, orderKey, k, "DefaultCallGrids_Two");
        if (layout == nullptr) {
            return nullptr;
        }
        maps = {layout->grid1.CallMap(), layout->grid2.CallMap()};
        stages = layout->callIdConfigs;
        break;
    }
    case CardNumber::four: {
        const auto* layout =
            PickLayout(config.DefaultCallGrids_Four, difficulty, indexKey, orderKey, k, "DefaultCallGrids_Four");
        if (layout == nullptr) {
            return nullptr;
        }
        maps = {layout->grid1.CallMap(), layout->grid2.CallMap(), layout->grid3.CallMap(), layout->grid4.CallMap()};
        stages = layout->callIdConfigs;
        break;
    }
    default:
        // No cursor has been touched for such a card count, and the keys built above go unused.
        return nullptr;
    }
    return Maker(Kinds().PosFixed, "positions fixed")(std::move(maps), std::move(stages));
}

// Hands out each index once per pass. With count 3 and order 2,0,1, three calls give 2, 0 and 1;
// the fourth reshuffles, returns the new first entry and leaves the cursor at 1.
int32_t CardAndCallTools::GetCardIndex(int32_t count, const std::string& indexKey, const std::string& orderKey)
{
    if (count <= 0) {
        throw base::ArgumentOutOfRangeException("count");
    }
    const std::vector<int32_t> order =
        LoadOrder(orderKey, count, "card", [&indexKey] { PlayerPrefs::SetInt(indexKey, 0); });
    // Read after LoadOrder, so that a reset made there takes effect in this call.
    const int32_t i = ReadCursor(indexKey);
    if (i < count) {
        PlayerPrefs::SetInt(indexKey, i + 1);
        return order[static_cast<std::size_t>(i)];
    }
    // For eight entries in order 0 to 7, the halves shuffled are {2,3,4,5} and {6,7,0,1}. The two
    // played last, 6 and 7, therefore cannot return within the first four rounds.
    const std::vector<int32_t> next = OutOrderPosFixed(order);
    StoreOrder(orderKey, next, "card");
    // Set to 1, not 0, because the first entry is being handed out by this very call. The
    // checkpoint cursor differs: it stays on its entry until the steps there are used up.
    PlayerPrefs::SetInt(indexKey, 1);
    return next.front();
}

CallAndCardHandle CardAndCallTools::GetRandomData(CardNumber cardNumber)
{
    RandomCall& table = GetOtherCardAndCall(cardNumber, GamePrefs::GreenAmount());
    return Maker(Kinds().Random, "random")(cardNumber, table);
}

// Returns a reference into the shared configuration, not a copy, so a change made through it
// affects later rounds.
RandomCall& CardAndCallTools::GetOtherCardAndCall(CardNumber cardNumber, int32_t greenAmount)
{
    BingoGame::CardAndCallConfig& config = CardAndCallConfig();
    std::vector<RandomCall_GreenAmount>* rows = nullptr;
    const char* field = "";
    switch (cardNumber) {
    case CardNumber::one:
        rows = &config.randomCallData;
        field = "randomCallData";
        break;
    case CardNumber::two:
        rows = &config.randomCallData_Two;
        field = "randomCallData_Two";
        break;
    case CardNumber::four:
        rows = &config.randomCallData_Four;
        field = "randomCallData_Four";
        break;
    }
    if (rows == nullptr) {
        throw base::InvalidOperationException("No random round tables for " +
                                              std::to_string(static_cast<int32_t>(cardNumber)) + " cards.");
    }
    if (rows->empty()) {
        throw base::InvalidOperationException(std::string("CardAndCallConfig.") + field + " is empty.");
    }
    // Where ranges overlap, the earlier row wins. With rows 0-99 and 100-199, an amount of 99
    // takes the first row, while 500, or an amount in a gap between rows, takes the last.
    for (RandomCall_GreenAmount& row : *rows) {
        if (QX::Vantel::Utils::MathUtils::ClampIn(greenAmount, row.currentGreenAmount.x, row.currentGreenAmount.y)) {
            return row.otherCardAndCall;
        }
    }
    return rows->back().otherCardAndCall;
}

} // namespace BingoGame
