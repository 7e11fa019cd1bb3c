/*
 * Checks the balances GamePrefs manages: gate cards, gold, green, gold cards and gift cards, with
 * their lifetime totals, the first-run grant, the copy of old balances into the wallet and the
 * payment of rewards. The tests set raw PlayerPrefs keys or use Module_PlayerData, call GamePrefs,
 * then compare returned values, stored keys and sent events. Much of the setup concerns order:
 * loaded assets, subscriptions and stored keys outlive a table row, so they are cleared before the
 * next one. The event tests also pin what a handler sees, and what is stored when it throws.
 */
#include "game/bingo/GamePrefs.h"

#include "game/bingo/Module_PlayerData.h"
#include "game/bingo/TurntableRewardData.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/game/bingo/GamePrefsFixture.h"
#include "vantel/core/events/EventManager.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace BingoGame {
namespace {

using engine::PlayerPrefs;
using ModuleCollections::Module_PlayerData;
using QX::Vantel::EventManager;
using testing::GamePrefsTest;

// The ends of the 32-bit range, where the additions must stop instead of wrapping round.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST_F(GamePrefsTest, FreshInstall_FirstRunGrantsTheConfiguredGateCardsOnce)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> bingoConfig; // the built-in asset, or none
        int32_t granted;
    };
    // Without an asset the grant is the 20 set in code; the second row shows that a configured 7
    // replaces it.
    const Case cases[] = {
        {"code default", std::nullopt, 20},
        {"configured", R"({"OnStartCardNumber": 7})", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        EventManager::Dispose();
        // A loaded configuration would answer for the next row too, so it is unloaded before the
        // asset is removed or replaced.
        content::Resources::UnloadAll();
        std::filesystem::remove(builtIn() / "BingoConfig.json");
        if (c.bingoConfig) {
            PutBuiltIn("BingoConfig", *c.bingoConfig);
        }
        EXPECT_TRUE(GamePrefs::IsFirstRunGame());
        EXPECT_EQ(GamePrefs::GateCardAmount(), 0);
        EXPECT_EQ(GamePrefs::UserType(), -1);
        EXPECT_FALSE(GamePrefs::IsWzType());
        EXPECT_EQ(GamePrefs::greenTexIcon(), "");
        EXPECT_TRUE(GamePrefs::IsGuidesession());
        // Subscribed before the grant, because sends are recorded only from here on.
        const auto changes = Events("GateCardAmountChange");

        GamePrefs::OnFirstRunGame();
        EXPECT_FALSE(GamePrefs::IsFirstRunGame());
        EXPECT_EQ(PlayerPrefs::GetInt("isFirstRunGame", -1), 0);
        EXPECT_EQ(GamePrefs::GateCardAmount(), c.granted);
        EXPECT_EQ(GamePrefs::ToTalGateCardAmount(), c.granted);
        EXPECT_EQ(*changes, std::vector<int32_t>{c.granted});

        // The second call finds the first run already over: the count stays the same and no second
        // event is sent.
        GamePrefs::OnFirstRunGame();
        EXPECT_EQ(GamePrefs::GateCardAmount(), c.granted);
        EXPECT_EQ(changes->size(), 1u);
    }
}

// The first run has to be marked as over before the grant sends its event. If the mark came later,
// the throwing handler would leave it unset and the next call would grant 20 more, and the
// re-entrant handler would start a grant inside the grant.
TEST_F(GamePrefsTest, FirstRunGrant_AHandlerThatThrowsOrGrantsAgain_GetsOneGrant)
{
    struct Case
    {
        const char* name;
        std::function<void(int32_t)> handler;
        bool throws;
    };
    const Case cases[] = {
        {"throwing handler", [](int32_t) { throw base::InvalidOperationException("screen failed"); }, true},
        {"re-entrant handler", [](int32_t) { GamePrefs::OnFirstRunGame(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        EventManager::Dispose();
        EventManager::Register<int32_t>("GateCardAmountChange", c.handler);
        if (c.throws) {
            EXPECT_THROW(GamePrefs::OnFirstRunGame(), base::InvalidOperationException);
        } else {
            GamePrefs::OnFirstRunGame();
        }
        // Without the handler, the next call runs through undisturbed, so a second grant would
        // show as 40 instead of 20.
        EventManager::Dispose();
        GamePrefs::OnFirstRunGame();
        EXPECT_EQ(GamePrefs::GateCardAmount(), 20);
        EXPECT_EQ(GamePrefs::ToTalGateCardAmount(), 20);
    }
}

TEST_F(GamePrefsTest, AddGateCardAmount_StoresAnySignButCountsOnlyGainsInTheTotal)
{
    struct Case
    {
        int32_t held, total, amount;
        int32_t newCount, newTotal;
    };
    // A loss changes the count but not the total: 5 - 3 leaves 2 held and 5 in total. Counts may
    // go below zero. At the upper limit the total still grows by the full amount, 7 + 5 = 12,
    // although the count could take only 1 more.
    const Case cases[] = {
        {5, 5, -3, 2, 5},
        {5, 5, 4, 9, 9},
        {5, 5, 0, 5, 5},
        {2, 9, -3, -1, 9},
        {kMax - 1, 7, 5, kMax, 12},
        {1, kMax - 1, 5, 6, kMax},
        {kMin + 1, 0, -5, kMin, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " + " + std::to_string(c.amount));
        // Drops the recorder of the row before; the one registered below then starts with an empty
        // list.
        EventManager::Dispose();
        PlayerPrefs::SetInt("cardAmount", c.held);
        PlayerPrefs::SetInt("totalGateCardAmount", c.total);
        const auto changes = Events("GateCardAmountChange");
        EXPECT_EQ(GamePrefs::AddGateCardAmount(c.amount), c.newCount);
        EXPECT_EQ(PlayerPrefs::GetInt("cardAmount"), c.newCount);
        EXPECT_EQ(PlayerPrefs::GetInt("totalGateCardAmount"), c.newTotal);
        // One event is sent even for an amount of 0, and it carries the new count, not the change.
        EXPECT_EQ(*changes, std::vector<int32_t>{c.newCount});
    }
}

TEST_F(GamePrefsTest, LegacyBalance_IsCopiedIntoTheWalletOnce_AndStaysInPlace)
{
    struct Currency
    {
        const char* legacyKey;
        const char* walletKey;
        // Function pointers let the same steps run for both currencies; the bool says whether the
        // lifetime total changes as well.
        int32_t (*read)();
        int32_t (*add)(int32_t, bool);
    };
    const Currency currencies[] = {
        {"goldAmount", "Collection.gold", &GamePrefs::GoldAmount, &GamePrefs::AddGoldAmount},
        {"greenAmount", "Collection.cash", &GamePrefs::GreenAmount, &GamePrefs::AddGreenAmount},
    };
    for (const Currency& currency : currencies) {
        SCOPED_TRACE(currency.legacyKey);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(currency.legacyKey, 500);
        // The first read does the copying: it returns the old balance and leaves it under the
        // wallet key, as the next check shows.
        EXPECT_EQ(currency.read(), 500);
        EXPECT_EQ(PlayerPrefs::GetInt(currency.walletKey), 500);

        // Spent down to 0, across a restart: the old balance does not come back.
        EXPECT_EQ(currency.add(-500, false), 0);
        // The fact that the copy was made must be in the store and not only in memory, or the 500
        // would be copied again after the restart.
        Restart();
        EXPECT_EQ(currency.read(), 0);
        EXPECT_EQ(currency.add(30, false), 30);
        EXPECT_EQ(PlayerPrefs::GetInt(currency.legacyKey), 500);

        // A wallet that holds a balance is read as it is.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(currency.legacyKey, 500);
        // The old key holds 500, but a wallet key that already exists wins, so the two amounts are
        // neither added nor swapped.
        PlayerPrefs::SetInt(currency.walletKey, 70);
        EXPECT_EQ(currency.read(), 70);
        EXPECT_EQ(PlayerPrefs::GetInt(currency.legacyKey), 500);

        // Without a legacy key nothing is copied or recorded.
        PlayerPrefs::DeleteAll();
        EXPECT_EQ(currency.read(), 0);
        EXPECT_FALSE(PlayerPrefs::HasKey(currency.walletKey));
    }
}

TEST_F(GamePrefsTest, GoldAndGreen_AddToBalanceAndTotal_Saturating)
{
    struct Case
    {
        int32_t balance, total, amount;
        bool addTotal;
        int32_t newBalance, newTotal;
    };
    // Unlike gate cards, a loss lowers the total as well: 100 - 30 gives 70 in both. Without
    // addTotal only the balance moves. In the fourth row the balance stops at the maximum while
    // the total takes the full amount, 5 + 100 = 105; in the last row both stop at the minimum.
    const Case cases[] = {
        {0, 0, 100, true, 100, 100},          {100, 100, -30, true, 70, 70},          {100, 100, 50, false, 150, 100},
        {kMax - 10, 5, 100, true, kMax, 105}, {-1, kMin + 1, kMin, true, kMin, kMin},
    };
    struct Currency
    {
        const char* balanceKey;
        const char* totalKey;
        int32_t (*add)(int32_t, bool);
        int32_t (*read)();
        int32_t (*readTotal)();
    };
    const Currency currencies[] = {
        {"Collection.gold", "totalGoldAmount", &GamePrefs::AddGoldAmount, &GamePrefs::GoldAmount,
         &GamePrefs::TotalGoldAmount},
        {"Collection.cash", "totalGreenAmount", &GamePrefs::AddGreenAmount, &GamePrefs::GreenAmount,
         &GamePrefs::TotalGreenAmount},
    };
    for (const Currency& currency : currencies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(currency.balanceKey) + ": " + std::to_string(c.balance) + " + " +
                         std::to_string(c.amount));
            // Writing the wallet key directly keeps the copying of old balances out of this test.
            PlayerPrefs::SetInt(currency.balanceKey, c.balance);
            PlayerPrefs::SetInt(currency.totalKey, c.total);
            EXPECT_EQ(currency.add(c.amount, c.addTotal), c.newBalance);
            EXPECT_EQ(currency.read(), c.newBalance);
            EXPECT_EQ(currency.readTotal(), c.newTotal);
        }
    }
}

TEST_F(GamePrefsTest, AddGoldCardAmount_IsCappedAtTheConfiguredLimit)
{
    struct Case
    {
        std::optional<std::string> rewardConfig;
        int32_t held, amount, stored;
    };
    // The limit is 10 unless the asset sets another: 8 + 5 is cut to 10, and with a limit of 4, 3
    // + 2 is cut to 4. There is no lower bound, so 2 - 5 gives -3. For 9 plus the maximum, the sum
    // itself must not wrap before the limit is applied.
    const Case cases[] = {
        {std::nullopt, 8, 5, 10},
        {std::nullopt, 3, 2, 5},
        {std::nullopt, 2, -5, -3},
        {std::nullopt, 9, kMax, 10},
        {R"({"GoldCardLimit": 4})", 3, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " + " + std::to_string(c.amount));
        // The limit of the row before is still loaded, so it has to go before this row's asset can
        // take effect.
        content::Resources::UnloadAll();
        std::filesystem::remove(builtIn() / "RewardConfig.json");
        if (c.rewardConfig) {
            PutBuiltIn("RewardConfig", *c.rewardConfig);
        }
        Module_PlayerData::SetGoldCard(c.held);
        EXPECT_EQ(GamePrefs::AddGoldCardAmount(c.amount), c.stored);
        EXPECT_EQ(GamePrefs::GoldCardAmount(), c.stored);
    }
}

TEST_F(GamePrefsTest, AddRewardAmount_CreditsTheBalanceOfTheItemType)
{
    struct Case
    {
        ItemType type;
        std::vector<std::pair<const char*, int32_t>> changed; // keys that hold 25 afterwards
    };
    // Gold, green and gate cards also raise a lifetime total; the other kinds have only their
    // balance. An item type without a balance, such as 5, changes nothing and does not fail.
    const Case cases[] = {
        {ItemType::Gold, {{"Collection.gold", 25}, {"totalGoldAmount", 25}}},
        {ItemType::Green, {{"Collection.cash", 25}, {"totalGreenAmount", 25}}},
        {ItemType::Card, {{"cardAmount", 25}, {"totalGateCardAmount", 25}}},
        {ItemType::Amazon, {{"Collection.amazon", 25}}},
        {ItemType::Walmart, {{"Collection.walmart", 25}}},
        {ItemType::GoldCard, {{"Collection.goldCard", 10}}}, // at the gold-card limit
        {ItemType{5}, {}},
    };
    const char* const balanceKeys[] = {"Collection.gold",   "totalGoldAmount",    "Collection.cash",
                                       "totalGreenAmount",  "cardAmount",         "totalGateCardAmount",
                                       "Collection.amazon", "Collection.walmart", "Collection.goldCard"};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.type));
        PlayerPrefs::DeleteAll();
        GamePrefs::AddRewardAmount(c.type, 25);
        // All the keys are read for each type, so a credit that lands in a second balance is
        // noticed too. Keys that were not written read as 0.
        for (const char* key : balanceKeys) {
            int32_t expected = 0;
            for (const auto& [changedKey, value] : c.changed) {
                expected = std::string(changedKey) == key ? value : expected;
            }
            EXPECT_EQ(PlayerPrefs::GetInt(key), expected) << key;
        }
    }
}

TEST_F(GamePrefsTest, SlotReward_AnnouncesThePaymentThenCreditsIt)
{
    TurntableRewardData reward;
    reward.Type = ItemType::Green;
    reward.Amount = 50;
    reward.power = 2.0f;
    struct Case
    {
        bool doubles;
        int32_t paid;
    };
    for (const Case c : {Case{true, 100}, Case{false, 0}}) {
        SCOPED_TRACE(c.doubles);
        PlayerPrefs::DeleteAll();
        EventManager::Dispose();
        std::vector<std::pair<ItemType, int32_t>> sent;
        // A start value of -1 tells a handler that never ran from one that saw a balance of 0.
        int32_t balanceSeen = -1;
        EventManager::Register<ItemType, int32_t>("AddSlotReward", [&](ItemType type, int32_t amount) {
            sent.emplace_back(type, amount);
            // Reading the balance inside the handler shows the order: it still sees 0, so the
            // event goes out before the credit.
            balanceSeen = GamePrefs::GreenAmount();
        });
        GamePrefs::AddRewardAmount(reward, c.doubles);
        // The amount sent is the amount paid, 50 x 2.0 = 100. With the flag off the event is still
        // sent, with an amount of 0, and nothing is credited.
        EXPECT_EQ(sent, (std::vector<std::pair<ItemType, int32_t>>{{ItemType::Green, c.paid}}));
        EXPECT_EQ(balanceSeen, 0);
        EXPECT_EQ(GamePrefs::GreenAmount(), c.paid);
        EXPECT_EQ(GamePrefs::TotalGreenAmount(), c.paid);
    }
}

TEST_F(GamePrefsTest, SlotReward_AHandlerThatThrows_DoesNotLoseTheCredit)
{
    TurntableRewardData reward;
    reward.Type = ItemType::Gold;
    reward.Amount = 40;
    reward.power = 1.5f;
    EventManager::Register<ItemType, int32_t>(
        "AddSlotReward", [](ItemType, int32_t) { throw base::InvalidOperationException("slot screen failed"); });
    // The exception reaches the caller, but only after the credit was made: 40 x 1.5 = 60 is in
    // both the balance and the total.
    EXPECT_THROW(GamePrefs::AddRewardAmount(reward, true), base::InvalidOperationException);
    EXPECT_EQ(GamePrefs::GoldAmount(), 60);
    EXPECT_EQ(GamePrefs::TotalGoldAmount(), 60);
}

TEST_F(GamePrefsTest, GiftBalances_ShareTheWalletKeys)
{
    // A gift balance may go below zero, as the -15 shows.
    EXPECT_EQ(GamePrefs::AddAmazonAmount(120), 120);
    EXPECT_EQ(GamePrefs::AddWalmartAmount(-15), -15);
    EXPECT_EQ(Module_PlayerData::Amazon(), 120);
    EXPECT_EQ(Module_PlayerData::Walmart(), -15);
    // Set through the wallet, the value is what GamePrefs adds to next, and at the maximum adding
    // 1 changes nothing.
    Module_PlayerData::SetAmazon(kMax);
    EXPECT_EQ(GamePrefs::AddAmazonAmount(1), kMax);
    EXPECT_EQ(GamePrefs::AmazonAmount(), kMax);
    EXPECT_EQ(GamePrefs::WalmartAmount(), -15);
}

} // namespace
} // namespace BingoGame
