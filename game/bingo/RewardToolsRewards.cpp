// The bingo rewards and the treasure boxes of RewardTools (the mark rules are in RewardTools.cpp).

#include "game/bingo/CashBubbleConfig.h"
#include "game/bingo/DailyTaskConfig.h"
#include "game/bingo/GamePrefs.h"
#include "game/bingo/RewardTools.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "vantel/utils/MathUtils.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>

namespace BingoGame {

namespace {

using engine::PlayerPrefs;

// The map is created at first use, so a source can be installed even during static initialization.
// It lasts as long as the process, and installing a source again replaces the earlier one.
std::map<BoxRewardType, std::function<TreasureSource()>>& Sources()
{
    static std::map<BoxRewardType, std::function<TreasureSource()>> sources;
    return sources;
}

bool IsGiftCard(ItemType type)
{
    return type == ItemType::Amazon || type == ItemType::Walmart;
}

void AddToCursor(const std::string& key)
{
    // A missing counter reads as 0 and becomes 1. At the largest int32 value it stays where it is,
    // because adding one would overflow.
    const int32_t value = PlayerPrefs::GetInt(key, 0);
    PlayerPrefs::SetInt(key, value < std::numeric_limits<int32_t>::max() ? value + 1 : value);
}

// Changes only the item kind of the object in hand; amount and doubling stay. The box must not be
// null.
ObjectHandle<TreasureBox> ForUser(ObjectHandle<TreasureBox> box)
{
    if (!GamePrefs::IsWzType() && IsGiftCard(box->itemType)) {
        box->itemType = ItemType::Green;
    }
    return box;
}

// A drawn box kept under its source until it is paid: the fixed cursor it was drawn at and its fields.
std::string ShownKey(const std::string& fixedKey)
{
    return fixedKey + RewardTools::kShownSuffix;
}

// Restores the box drawn at this cursor, or returns null when a new one has to be drawn. A field
// absent from the record reads as 0 or false.
ObjectHandle<TreasureBox> ReadShown(const std::string& fixedKey, int32_t cursor)
{
    const std::string key = ShownKey(fixedKey);
    if (!PlayerPrefs::HasKey(key)) {
        return nullptr;
    }
    // The last argument turns parse exceptions off: broken text yields a discarded value, which is
    // not an object and so is dropped below like an outdated record.
    const nlohmann::json stored = nlohmann::json::parse(PlayerPrefs::GetString(key), nullptr, false);
    // A record belongs to one cursor position. One written at cursor 2 and read at cursor 3 is
    // deleted, and the caller draws again.
    if (!stored.is_object() || stored.value("cursor", -1) != cursor) {
        PlayerPrefs::DeleteKey(key);
        return nullptr;
    }
    return MakeObject<TreasureBox>(static_cast<ItemType>(stored.value("itemType", 0)), stored.value("RewardCount", 0),
                                   stored.value("IsDouble", false));
}

// Hands back the same box it stored, so the caller can save and return it in one expression. The
// cursor goes into the record so that ReadShown can tell whether it still applies.
ObjectHandle<TreasureBox> KeepShown(const std::string& fixedKey, int32_t cursor, ObjectHandle<TreasureBox> box)
{
    const nlohmann::ordered_json stored = {{"cursor", cursor},
                                           {"itemType", static_cast<int32_t>(box->itemType)},
                                           {"RewardCount", box->RewardCount},
                                           {"IsDouble", box->IsDouble}};
    PlayerPrefs::SetString(ShownKey(fixedKey), stored.dump());
    return box;
}

// The keys and the fixed list length of a source.
struct SourceKeys
{
    // Key of the scripted position, and also the stem of the key under which a drawn box is
    // stored.
    std::string fixedKey;
    // Key of the counter for boxes paid outside the scripted list.
    std::string randomKey;
    // Once the scripted position reaches this value, payments count under randomKey instead.
    std::size_t fixedCount = 0;
};

TreasureSource InstalledSource(BoxRewardType type)
{
    const auto found = Sources().find(type);
    // The callback is asked on each call, so the lists are the current ones. An empty
    // std::function is tested first, since calling it would throw bad_function_call instead of the
    // exception below, which names the source.
    TreasureSource source = found != Sources().end() && found->second ? found->second() : TreasureSource{};
    if (source.boxes == nullptr || source.sections == nullptr) {
        throw base::InvalidOperationException("No box lists are installed for the box source " +
                                              std::to_string(static_cast<int32_t>(type)) + ".");
    }
    return source;
}

DailyTask::DailyTaskConfig& TaskConfig()
{
    DailyTask::DailyTaskConfig* config = DailyTask::DailyTaskConfig::Instance();
    if (config == nullptr) {
        throw base::InvalidOperationException("The daily task configuration DailyTaskConfig is not available.");
    }
    return *config;
}

CashBubble::CashBubbleConfig& BubbleConfig()
{
    CashBubble::CashBubbleConfig* config = CashBubble::CashBubbleConfig::Instance();
    if (config == nullptr) {
        throw base::InvalidOperationException("The cash bubble configuration CashBubbleConfig is not available.");
    }
    return *config;
}

// The keys and list chosen here must be those GetTreasureBox(type) reads for the same source.
// Otherwise a payment would advance another cursor and the box just paid would be shown again.
SourceKeys KeysOf(BoxRewardType type)
{
    switch (type) {
    case BoxRewardType::task:
        return {DailyTask::DailyTaskConfig::BoxBingoReward_FixedsIndex,
                DailyTask::DailyTaskConfig::BoxBingoReward_RandomIndex, TaskConfig()._TreasureBox.size()};
    case BoxRewardType::CountBox:
        return {RewardTools::kCountBoxFixedIndex, RewardTools::kCountBoxRandomIndex,
                InstalledSource(type).boxes->size()};
    case BoxRewardType::FlyBox:
        return {RewardTools::kFlyBoxFixedIndex, RewardTools::kFlyBoxRandomIndex, InstalledSource(type).boxes->size()};
    case BoxRewardType::CashBubbleBox:
        return {CashBubble::CashBubbleConfig::BoxBingoReward_FixedsIndex,
                CashBubble::CashBubbleConfig::BoxBingoReward_RandomIndex, BubbleConfig()._TreasureBox.size()};
    // Any source without a case of its own shares the keys and list of the main box.
    default:
        return {RewardTools::kBoxFixedIndex, RewardTools::kBoxRandomIndex,
                RewardTools::RewardConfig()._TreasureBox.size()};
    }
}

// Finds a row by exact, case-sensitive name in whichever string member the caller points to; field
// serves only the error text. The reference leads into the asset's vector, so callers copy the
// value they need at once.
template <class Row>
const Row& FirstNamed(const std::vector<Row>& rows, const std::string& name, std::string Row::*member,
                      const char* field)
{
    for (const Row& row : rows) {
        if (row.*member == name) {
            return row;
        }
    }
    throw base::InvalidOperationException(std::string("RewardConfig.") + field + " has no row named '" + name + "'.");
}

// Turns the names used in the tables into an item and a multiplier. Either lookup throws on an
// unknown name, and the handle then releases the unfinished reward.
ObjectHandle<TurntableRewardData> MakeReward(const std::string& rewardType, int32_t amount,
                                             const std::string& powerType)
{
    ObjectHandle<TurntableRewardData> reward = MakeObject<TurntableRewardData>();
    reward->Type = RewardTools::GetItemTypeToRewardType(rewardType);
    reward->Amount = amount;
    reward->power = RewardTools::GetRewardPowerToType(powerType);
    return reward;
}

// Both phases use the same prefix, so the label alone does not tell them apart. With 5 scripted
// entries, cursor 2 gives "F2"; at cursor 5 with a random counter of 7 it gives "F7".
std::string DotIndex(const char* fixedKey, std::size_t fixedCount, const char* randomKey)
{
    const int32_t fixed = PlayerPrefs::GetInt(fixedKey, 0);
    if (fixedCount > 0 && fixed >= 0 && static_cast<std::size_t>(fixed) < fixedCount) {
        return "F" + std::to_string(fixed);
    }
    return "F" + std::to_string(PlayerPrefs::GetInt(randomKey, 0));
}

// Common path of both list types: the scripted entry, then the stored box, then a new draw that is
// stored. It only reads the cursor, so repeated calls give the same box until GiveTreasureBox
// moves on.
template <class Box>
ObjectHandle<TreasureBox> SourceBox(const std::string& fixedKey, const std::vector<Box>& boxes,
                                    const std::vector<LaunchSection>& sections)
{
    const int32_t i = PlayerPrefs::GetInt(fixedKey, 0);
    // A negative cursor counts as outside the list and leads to a weighted draw.
    const bool scripted = i >= 0 && static_cast<std::size_t>(i) < boxes.size();
    // A fixed entry gives the same values at each read, so it needs no stored record. A RandomBox
    // entry has its amount drawn and therefore goes through the storage below, even while
    // scripted.
    if constexpr (std::is_same_v<Box, TreasureBoxData>) {
        if (scripted) {
            const TreasureBoxData& entry = boxes[static_cast<std::size_t>(i)];
            return ForUser(MakeObject<TreasureBox>(entry.itemType, entry.RewardCount, entry.IsDouble));
        }
    }
    if (ObjectHandle<TreasureBox> shown = ReadShown(fixedKey, i)) {
        return ForUser(std::move(shown));
    }
    ObjectHandle<TreasureBox> drawn;
    if constexpr (std::is_same_v<Box, RandomBox>) {
        drawn = scripted ? RewardTools::GetTreasureBox(boxes[static_cast<std::size_t>(i)])
                         : RewardTools::GetRandomTreasureBox(sections);
    } else {
        drawn = RewardTools::GetRandomTreasureBox(sections);
    }
    // The box is stored before the gift-card rule is applied, so the record keeps the drawn kind.
    // If the user's status changes before payment, the next read decides again from that kind.
    return ForUser(KeepShown(fixedKey, i, std::move(drawn)));
}

} // namespace

void RewardTools::SetTreasureSource(BoxRewardType type, std::function<TreasureSource()> source)
{
    Sources()[type] = std::move(source);
}

// The result is not null: the scripted step may return null, but the weighted one either returns a
// reward or throws. The gift-card rule comes last, so the cursors move alike for all users.
ObjectHandle<TurntableRewardData> RewardTools::GetBingoReward(int32_t greenAmount)
{
    ObjectHandle<TurntableRewardData> reward = GetBingoReward_Fixeds();
    if (!reward) {
        reward = GetBingoReward_Random(greenAmount);
    }
    if (!GamePrefs::IsWzType() && IsGiftCard(reward->Type)) {
        reward->Type = ItemType::Green;
    }
    return reward;
}

ObjectHandle<TurntableRewardData> RewardTools::GetBingoReward_Fixeds()
{
    const std::vector<BingoRewardData_Fixed>& fixeds = RewardConfig()._BingoRewardData_Fixeds;
    const int32_t i = PlayerPrefs::GetInt(kBingoFixedIndex, 0);
    if (fixeds.empty() || i < 0 || static_cast<std::size_t>(i) >= fixeds.size()) {
        return nullptr;
    }
    const BingoRewardData_Fixed& entry = fixeds[static_cast<std::size_t>(i)];
    // The reward is built before the cursor is saved. If a name has no row, the exception leaves
    // the cursor on this entry instead of skipping it.
    ObjectHandle<TurntableRewardData> reward = MakeReward(entry.rewardType, entry.amount, entry.powerType);
    PlayerPrefs::SetInt(kBingoFixedIndex, i + 1);
    return reward;
}

ObjectHandle<TurntableRewardData> RewardTools::GetBingoReward_Random(int32_t greenAmount)
{
    const std::vector<RandomBingoRewardData_GreenAmount>& sections = RewardConfig()._BingoRewardData_Randoms;
    if (sections.empty()) {
        throw base::InvalidOperationException("RewardConfig._BingoRewardData_Randoms is empty.");
    }
    // Starts from the last section, which serves balances that no range holds. Where ranges
    // overlap, the earlier section wins.
    const RandomBingoRewardData_GreenAmount* section = &sections.back();
    for (const RandomBingoRewardData_GreenAmount& candidate : sections) {
        if (QX::Vantel::Utils::MathUtils::ClampIn(greenAmount, candidate.currentGreenAmount.x,
                                                  candidate.currentGreenAmount.y)) {
            section = &candidate;
            break;
        }
    }
    const std::vector<BingoRewardData_Random>& rows = section->rewardDatas;
    if (rows.empty()) {
        throw base::InvalidOperationException("A section of RewardConfig._BingoRewardData_Randoms has no rows.");
    }
    // Unlike the scripted cursor, this counter moves before the reward is built, so it also counts
    // a draw whose name lookup then throws.
    AddToCursor(kBingoRandomIndex);
    // Summed in 64 bits so that large weights cannot wrap before the total is clamped to what the
    // integer draw accepts.
    int64_t sum = 0;
    for (const BingoRewardData_Random& row : rows) {
        sum += row.random;
    }
    // Weights that sum to nothing draw 0: the first row wins unless the weights are negative.
    const auto total = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    // Kept in 64 bits because a negative weight raises the remainder during the walk.
    int64_t b = engine::Random::Range(0, total);
    const BingoRewardData_Random* picked = nullptr;
    for (const BingoRewardData_Random& row : rows) {
        b -= row.random;
        if (b <= 0) {
            picked = &row;
            break;
        }
    }
    if (picked == nullptr) {
        // A round never ends without its reward: the last row pays.
        engine::Debug::LogError(kWalkError);
        picked = &rows.back();
    }
    return MakeReward(picked->rewardType, picked->amount(), picked->powerType);
}

ItemType RewardTools::GetItemTypeToRewardType(const std::string& rewardType)
{
    return FirstNamed(RewardConfig()._BingoRewardTypeDatas, rewardType, &BingoRewardTypeData::rewardType,
                      "_BingoRewardTypeDatas")
        .itemType;
}

// Several kind names may share one item; the first in table order is returned. Going from name to
// item and back can therefore give a different name.
std::string RewardTools::GetRewardTypeToItemType(ItemType itemType)
{
    for (const BingoRewardTypeData& row : RewardConfig()._BingoRewardTypeDatas) {
        if (row.itemType == itemType) {
            return row.rewardType;
        }
    }
    throw base::InvalidOperationException("RewardConfig._BingoRewardTypeDatas has no row for item type " +
                                          std::to_string(static_cast<int32_t>(itemType)) + ".");
}

float RewardTools::GetRewardPowerToType(const std::string& powerType)
{
    return FirstNamed(RewardConfig()._BingoRewardPowerDatas, powerType, &BingoRewardPowerData::powerType,
                      "_BingoRewardPowerDatas")
        .power;
}

const BingoRewardType_Sprite* RewardTools::GetRewardSprite(ItemType itemType)
{
    const std::vector<BingoRewardType_Sprite>& sprites = RewardConfig()._BingoRewardType_Sprite;
    // Tested before the name lookup, which throws for an item without a kind row. With no art
    // configured the answer is simply null; with art configured, such an item still throws.
    if (sprites.empty()) {
        return nullptr;
    }
    // Art is keyed by kind name, so the item is first turned into its first kind name. Art listed
    // only under another name of the same item is not found.
    const std::string name = GetRewardTypeToItemType(itemType);
    for (const BingoRewardType_Sprite& row : sprites) {
        if (row.rewardType == name) {
            return &row;
        }
    }
    return nullptr;
}

// Names are copied in table order, and repeated ones are kept.
std::vector<std::string> RewardTools::GetRewaedTypes()
{
    std::vector<std::string> names;
    for (const BingoRewardTypeData& row : RewardConfig()._BingoRewardTypeDatas) {
        names.push_back(row.rewardType);
    }
    return names;
}

std::vector<std::string> RewardTools::GetRewardPowerTypes()
{
    std::vector<std::string> names;
    for (const BingoRewardPowerData& row : RewardConfig()._BingoRewardPowerDatas) {
        names.push_back(row.powerType);
    }
    return names;
}

// A draw moves the cursor at once, so after it the label names the next entry: with two scripted
// entries, the first draw changes "F0" to "F1".
std::string RewardTools::GetSlotDotIndex()
{
    return DotIndex(kBingoFixedIndex, RewardConfig()._BingoRewardData_Fixeds.size(), kBingoRandomIndex);
}

// Covers the main box source only. Its cursor moves on payment, so the label stays the same while
// the box is merely shown.
std::string RewardTools::GetBoxDotIndex()
{
    return DotIndex(kBoxFixedIndex, RewardConfig()._TreasureBox.size(), kBoxRandomIndex);
}

// Task and cash bubble boxes are delegated to their own assets; the others pass their keys and
// lists to the overload below. KeysOf must follow any change made here.
ObjectHandle<TreasureBox> RewardTools::GetTreasureBox(BoxRewardType type)
{
    switch (type) {
    case BoxRewardType::task:
        return TaskConfig().GetTreasureBox();
    case BoxRewardType::CountBox: {
        const TreasureSource source = InstalledSource(type);
        return GetTreasureBox(kCountBoxFixedIndex, kCountBoxRandomIndex, *source.boxes, *source.sections);
    }
    case BoxRewardType::FlyBox: {
        const TreasureSource source = InstalledSource(type);
        return GetTreasureBox(kFlyBoxFixedIndex, kFlyBoxRandomIndex, *source.boxes, *source.sections);
    }
    case BoxRewardType::CashBubbleBox:
        return BubbleConfig().GetTreasureBox();
    default: {
        BingoGame::RewardConfig& config = RewardConfig();
        return GetTreasureBox(kBoxFixedIndex, kBoxRandomIndex, config._TreasureBox, config._LaunchSection);
    }
    }
}

ObjectHandle<TreasureBox> RewardTools::GetTreasureBox(const std::string& fixedKey, const std::string& /*randomKey*/,
                                                      const std::vector<TreasureBoxData>& boxes,
                                                      const std::vector<LaunchSection>& sections)
{
    return SourceBox(fixedKey, boxes, sections);
}

ObjectHandle<TreasureBox> RewardTools::GetTreasureBox(const std::string& fixedKey, const std::string& /*randomKey*/,
                                                      const std::vector<RandomBox>& boxes,
                                                      const std::vector<LaunchSection>& sections)
{
    return SourceBox(fixedKey, boxes, sections);
}

ObjectHandle<TreasureBox> RewardTools::GetTreasureBox(const RandomBox& box)
{
    const float amount = engine::Random::Range(box.vRewardSection.x, box.vRewardSection.y);
    return MakeObject<TreasureBox>(box.itemType, engine::Mathf::CastToInt(amount), box.IsDouble);
}

// Picks a section by the player's balance, then a row by weight, then an amount within that row.
// It stores nothing, so each call draws anew; SourceBox is what keeps the result stable.
ObjectHandle<TreasureBox> RewardTools::GetRandomTreasureBox(const std::vector<LaunchSection>& sections)
{
    if (sections.empty()) {
        throw base::InvalidOperationException("The launch section list of the box source is empty.");
    }
    const auto green = static_cast<float>(GamePrefs::GreenAmount());
    const LaunchSection* section = &sections.back();
    for (const LaunchSection& candidate : sections) {
        // Both ends belong to the range. With sections 0 to 100 and 100 to 200, a balance of 100
        // takes the first, and 250 falls to the last one.
        if (candidate.vLaunchSectionS.x <= green && green <= candidate.vLaunchSectionS.y) {
            section = &candidate;
            break;
        }
    }
    int64_t sum = 0;
    for (const RandomTreasureData& row : section->_bingorewarddata_randoms) {
        sum += row.Probability;
    }
    const auto total = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    int64_t a = engine::Random::Range(0, total);
    for (const RandomTreasureData& row : section->_bingorewarddata_randoms) {
        a -= row.Probability;
        // With weights 30 and 70 the draw runs from 0 to 99: 0 to 29 goes below zero at the first
        // row, 30 to 99 at the second. A row of weight 0 is not picked, since it leaves the
        // remainder unchanged.
        if (a < 0) {
            return GetTreasureBox(static_cast<const RandomBox&>(row));
        }
    }
    // Reached when the section has no rows or its weights are all zero.
    return MakeObject<TreasureBox>(ItemType::Gold, 1000, false);
}

void RewardTools::GiveTreasureBox(BoxRewardType type)
{
    // Resolved first because it throws when a source or asset is not available; nothing has been
    // written at that point.
    const SourceKeys keys = KeysOf(type);
    // Needed even though records carry their cursor: after the scripted list ends the fixed cursor
    // stands still, so the paid box would still match and be shown again.
    PlayerPrefs::DeleteKey(ShownKey(keys.fixedKey));
    const int32_t fixed = PlayerPrefs::GetInt(keys.fixedKey, 0);
    // With 3 scripted boxes, payments move the cursor from 0 to 3. From then on it stays at 3 and
    // each payment raises the random counter.
    if (fixed >= 0 && static_cast<std::size_t>(fixed) < keys.fixedCount) {
        PlayerPrefs::SetInt(keys.fixedKey, fixed + 1);
    } else {
        AddToCursor(keys.randomKey);
    }
}

// The pointer leads into the asset's vector, so use it at once rather than keep it. Callers must
// handle null for a count that no row holds.
const SettleRewardData* RewardTools::GetSettleRewardData(int32_t bingoNumber)
{
    for (const SettleRewardData& row : RewardConfig()._SettleRewardDatas) {
        if (row.Contains(bingoNumber)) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace BingoGame
