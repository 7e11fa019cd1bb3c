/*
 * Checks how a running GameInState turns the lanes held by other running states into flags, events
 * and log lines. Each test runs and stops small Null states built by Flag, then compares the
 * journal of events or the logs with an exact list, so the order of entries counts as much as
 * their content. The game state has to be running for a lane change to reach it: the tests cover
 * lanes taken before it runs, released after it stops, and freed while all states are being
 * stopped.
 */
#include "vantel/ui/GameInState.h"

#include "StateFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using enum StateThread;

class GameInStateTest : public StateTest
{
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        game = std::make_shared<GameInState>();
    }
    void TearDown() override
    {
        game.reset();
        StateTest::TearDown();
    }

    // A Null state holding lanes, as panels and adverts use them.
    template <class... Threads> static std::shared_ptr<MyThreadState> Flag(Threads... threads)
    {
        // The pack may be empty, which gives a state that holds no lane but still counts as an
        // addition when it runs.
        return std::make_shared<MyThreadState>(StateType::Null, false, threads...);
    }

    std::shared_ptr<GameInState> game;
};

TEST_F(GameInStateTest, FlagEvents_AreSentOncePerChangeInLaneOrder)
{
    game->Run();
    const auto pause = Flag(DeleyCall);
    const auto advert = Flag(DeleyCall, NotClick);
    const auto cards = Flag(NoSwichCard, NotClick, DeleyCall);
    pause->Run();
    advert->Run();
    // Three lanes are held by now but only two events were sent: pause already occupied DeleyCall,
    // so advert's hold on it changed nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"IsDeleyCallNumber true", "IsNotClick true"}));
    pause->Stop();
    EXPECT_EQ(journal.size(), 2u) << "another state still carries DeleyCall";
    advert->Stop();
    cards->Run();
    cards->Stop();
    // advert was the last holder of both its lanes, so its Stop sends two false events. cards
    // names its lanes in the reverse order, yet its events come as DeleyCall, NotClick,
    // NoSwichCard both times: the order belongs to the lanes, not to the arguments of Flag.
    const std::vector<std::string> expected = {
        "IsDeleyCallNumber true", "IsNotClick true",     "IsDeleyCallNumber false", "IsNotClick false",
        "IsDeleyCallNumber true", "IsNotClick true",     "IsNotSwichCard true",     "IsDeleyCallNumber false",
        "IsNotClick false",       "IsNotSwichCard false"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(game->isDeleyCall() || game->isNotClick() || game->isNotSwichCard());
}

TEST_F(GameInStateTest, RunAndStop_LogTheirLinesAndTheFlagChanges)
{
    game->Run();
    const auto all = Flag(DeleyCall, NotClick, NoSwichCard);
    all->Run();
    all->Stop();
    game->Stop();
    // The logged word is the opposite of the flag: occupying a lane logs false and freeing it logs
    // true. A state's own Run or OnStop line comes before the flag lines it causes.
    const std::vector<std::string> expected = {"ThreadState:GameIn.Run",         "ThreadState:Null.Run",
                                               "GameInState is Call false",      "GameInState is Click false",
                                               "GameInState is SwichCard false", "ThreadState:Null.OnStop",
                                               "GameInState is Call true",       "GameInState is Click true",
                                               "GameInState is SwichCard true",  "ThreadState:GameIn.Stop"};
    EXPECT_EQ(logs, expected);
}

TEST_F(GameInStateTest, LaneOccupiedBeforeRun_IsAnnouncedAtTheNextAddition)
{
    const auto pause = Flag(DeleyCall);
    pause->Run();
    game->Run();
    // Running the game does not announce a lane that is already occupied.
    EXPECT_TRUE(journal.empty());
    // plain holds no lane, so the event that follows can only come from the game looking at every
    // lane again when a state is added.
    const auto plain = Flag();
    plain->Run();
    EXPECT_EQ(journal, std::vector<std::string>{"IsDeleyCallNumber true"});
}

TEST_F(GameInStateTest, SameStateRunTwice_HoldsItsLaneUntilTheSecondStop)
{
    game->Run();
    const auto pause = Flag(DeleyCall);
    pause->Run();
    pause->Run();
    // Two runs need two stops. The first Stop leaves one hold on the lane, so no false event may
    // appear yet.
    pause->Stop();
    EXPECT_EQ(journal, std::vector<std::string>{"IsDeleyCallNumber true"});
    pause->Stop();
    EXPECT_EQ(journal, (std::vector<std::string>{"IsDeleyCallNumber true", "IsDeleyCallNumber false"}));
}

TEST_F(GameInStateTest, Stop_EndsTheWatchAndKeepsTheFlags)
{
    game->Run();
    const auto pause = Flag(DeleyCall);
    pause->Run();
    game->Stop();
    pause->Stop();
    const auto click = Flag(NotClick);
    click->Run();
    EXPECT_EQ(journal, std::vector<std::string>{"IsDeleyCallNumber true"});
    // No running state holds DeleyCall any more, but the flag keeps the value it had when the game
    // stopped. Code that reads the flags after Stop sees that last value, not the present lanes.
    EXPECT_TRUE(game->isDeleyCall());
    EXPECT_FALSE(game->isNotClick());
}

TEST_F(GameInStateTest, StopAllStateWithGameInFirst_SendsTheFalseEventsAndStopsItLast)
{
    game->Run();
    const auto pause = Flag(DeleyCall);
    const auto click = Flag(NotClick);
    pause->Run();
    click->Run();
    journal.clear();
    logs.clear();
    Manager().StopAllState();
    // States stop from the last added to the first, so click goes before pause and the game, at
    // index 0, is still watching when both lanes are freed. Stopped earlier, it would miss them,
    // as in the Stop test above.
    EXPECT_EQ(journal, (std::vector<std::string>{"IsNotClick false", "IsDeleyCallNumber false"}));
    // Each stop first logs the state's index joined to its type, so 2Null is click and 1Null is
    // pause.
    const std::vector<std::string> expected = {"2Null",   "ThreadState:Null.OnStop", "GameInState is Click true",
                                               "1Null",   "ThreadState:Null.OnStop", "GameInState is Call true",
                                               "0GameIn", "ThreadState:GameIn.Stop"};
    EXPECT_EQ(logs, expected);
    EXPECT_TRUE(Manager().states().empty());
}

} // namespace
} // namespace QX::Vantel::UI::testing
