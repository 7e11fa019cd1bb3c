/*
 * Checks that the Module_PlayerData accessors are a thin layer over PlayerPrefs: each getter and
 * setter pair works on one fixed key, keeps no copy of its own and does not limit the value.
 * GamePrefs reads gift balances from the same place, so what one writes the other sees without any
 * copying step.
 */
#include "game/bingo/Module_PlayerData.h"

#include "game/bingo/GamePrefs.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/platform/engine/ScratchDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace ModuleCollections {
namespace {

using engine::PlayerPrefs;

// Needs only an open preference store, so no resources, types or events are set up here.
class Module_PlayerDataTest : public ::testing::Test
{
protected:
    void SetUp() override { PlayerPrefs::Open(m_dir.File("prefs.sqlite")); }
    void TearDown() override { PlayerPrefs::Close(); }

    // The member is built before SetUp and destroyed after TearDown, so the directory is there for
    // as long as the store is open.
    engine::test::ScratchDirectory m_dir;
};

TEST_F(Module_PlayerDataTest, EachBalance_LivesUnderItsCollectionKey_Unclamped)
{
    struct Case
    {
        const char* key;
        int32_t (*get)();
        void (*set)(int32_t);
    };
    const Case cases[] = {
        {"Collection.cash", &Module_PlayerData::Cash, &Module_PlayerData::SetCash},
        {"Collection.gold", &Module_PlayerData::Gold, &Module_PlayerData::SetGold},
        {"Collection.goldCard", &Module_PlayerData::GoldCard, &Module_PlayerData::SetGoldCard},
        {"Collection.amazon", &Module_PlayerData::Amazon, &Module_PlayerData::SetAmazon},
        {"Collection.walmart", &Module_PlayerData::Walmart, &Module_PlayerData::SetWalmart},
        {"Collection.diamond", &Module_PlayerData::Diamond, &Module_PlayerData::SetDiamond},
        {"Collection.ShowRewardAd", &Module_PlayerData::ShowRewardNumber, &Module_PlayerData::SetShowRewardNumber},
        {"Collection.CompleteRewardAd", &Module_PlayerData::CompleteRewardNumber,
         &Module_PlayerData::SetCompleteRewardNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), 0);
        // A negative value is stored as it is; the limits are applied by the callers in GamePrefs.
        c.set(-5);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), -5);
        // Written behind the setter's back: a getter that kept its own copy would still return -5.
        PlayerPrefs::SetInt(c.key, 1234);
        EXPECT_EQ(c.get(), 1234);
    }
}

// The other direction from the GamePrefs tests: here the wallet writes and GamePrefs reads.
TEST_F(Module_PlayerDataTest, GiftBalances_WrittenThroughTheWallet_AreTheProgressStoresAtOnce)
{
    Module_PlayerData::SetAmazon(250);
    Module_PlayerData::SetWalmart(75);
    EXPECT_EQ(BingoGame::GamePrefs::AmazonAmount(), 250);
    EXPECT_EQ(BingoGame::GamePrefs::WalmartAmount(), 75);
}

} // namespace
} // namespace ModuleCollections
