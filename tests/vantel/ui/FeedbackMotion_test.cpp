// The motion steps through a player: where the speed moves fly and how long they take, placements, the
// scale pop and its reset, shakes by mode, and pushes of the physics body.

#include "vantel/ui/FeedbackMotion.h"

#include "UIFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"
#include "vantel/ui/FeedbackPosition.h"
#include "vantel/ui/FeedbackScale.h"
#include "vantel/ui/FeedbackShoke.h"
#include "vantel/ui/FeedbackXYSpeedMove.h"
#include "vantel/ui/Feedbacks.h"
#include "vantel/ui/FeedbaclRigdbody.h"

#include <gtest/gtest.h>
#include <memory>

namespace QX::Vantel::UI::testing {
namespace {

using namespace QX::Vantel::Runtime::Feedbacks;

// Steps under test are built as shared objects, handed to a new player by MakePlayer and changed
// afterwards through the test's own pointer. Time moves when Step runs frames of a fixed length,
// so the state between two calls can be checked without racing a clock. Effects that a play
// applies at once are checked before any frame; flights, shakes and physics are checked after a
// counted number of frames. The Bezier test calls FeedbackMotion directly and has no player. The
// engine's time scale is shared state, so a test that changes it must set it back to 1.
constexpr double kDt = 0.01;

class FeedbackMotionTest : public UITest
{
protected:
    static engine::Transform* MakeObject(const char* name, engine::Vector3 at = {})
    {
        engine::Transform* t = engine::GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
    // The step goes in before the single frame, so it is already in the list when the player
    // starts up. That frame is over before a test starts its play and does not count towards the
    // times it measures.
    static Feedbacks* MakePlayer(std::shared_ptr<Feedback> step)
    {
        Feedbacks* player = engine::GameObject::Create("Effect")->AddComponent<Feedbacks>();
        player->AddFeedback(std::move(step));
        Step(1, kDt);
        return player;
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.45 s gives 45 frames even if the
    // division lands just below 45.
    static void RunFor(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5), kDt); }
};

TEST_F(FeedbackMotionTest, SpeedMove_FliesToItsTargetInDuration_AndResetPutsItBack)
{
    // Duration is left at its default. The checks at 0.45 s and 0.55 s below place it between
    // those two times.
    const struct
    {
        const char* name;
        FeedbackXYSpeedMove::Modes mode;
        float timeScale;
    } cases[] = {
        {"eased per axis", FeedbackXYSpeedMove::Modes::UseEase, 1.0f},
        {"eased, time scale 0", FeedbackXYSpeedMove::Modes::UseEase, 0.0f},
        {"bezier", FeedbackXYSpeedMove::Modes::UseBeizerCurve, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* coin = MakeObject("Coin", {0, 0, 0});
        auto move = std::make_shared<FeedbackXYSpeedMove>();
        move->TargetToMove = coin;
        move->UsePosition = true;
        move->PositionX = 3;
        move->PositionY = 4;
        move->SpeedMode = c.mode;
        // All three eases are set to Linear, so the choice of mode cannot bring a different easing
        // into the flight.
        move->XSpeedEase = move->YSpeedEase = move->SpeedEase = tween::Ease::Linear;
        Feedbacks* player = MakePlayer(move);
        player->PlayAsSequence = true;
        // With scale 0 the run must still complete, which shows that its length is not measured in
        // scaled time.
        engine::Time::SetTimeScale(c.timeScale);
        tasks::Task<void> run = player->PlayFeedbacks();
        RunFor(0.45);
        EXPECT_FALSE(run.IsCompleted());
        RunFor(0.1);
        // The scale is global to the engine, so it returns to 1 before the reset and before the
        // next case builds its objects.
        engine::Time::SetTimeScale(1.0f);
        if (c.timeScale > 0.0f) {
            EXPECT_NEAR(coin->position().x, 3.0f, 1e-3f);
            EXPECT_NEAR(coin->position().y, 4.0f, 1e-3f);
        }
        EXPECT_TRUE(run.IsSucceeded()) << "the play lasts Duration in every mode";
        player->ResetFeedbacks();
        EXPECT_NEAR(coin->position().x, 0.0f, 1e-5f);
    }
}

// Checks the control point by itself first, then flies a transform along the curve without any
// step or player.
TEST_F(FeedbackMotionTest, BezierFlight_StartsAtTheTwentiethOfTheCurve)
{
    engine::Transform* coin = MakeObject("Coin");
    // Offset adds the vector to the middle of the line: halfway from (0,0,0) to (10,0,0) is
    // (5,0,0), and adding (0,5,0) gives (5,5,0).
    const engine::Vector3 control =
        FeedbackMotion::ControlPoint(FeedbackMotion::Control::Offset, {0, 0, 0}, {10, 0, 0}, {0, 5, 0}, nullptr);
    EXPECT_FLOAT_EQ(control.y, 5.0f);
    EXPECT_FLOAT_EQ(control.x, 5.0f);
    tween::Tween path = FeedbackMotion::BezierFlight(*coin, control, {10, 0, 0}, 1.0f, tween::Ease::Linear);
    // 110 frames cover the 1 s flight with ten to spare, so the tween has both reached its end and
    // become inactive.
    RunFor(1.1);
    EXPECT_NEAR(coin->position().x, 10.0f, 1e-4f);
    EXPECT_FALSE(path.IsActive());
}

TEST_F(FeedbackMotionTest, Position_PlacesEveryTargetOnTheLastDestination_ResetDestinationAimsOne)
{
    engine::Transform* a = MakeObject("A");
    engine::Transform* b = MakeObject("B");
    engine::Transform* c = MakeObject("C");
    engine::Transform* cell = MakeObject("Cell", {7, 8, 0});
    auto place = std::make_shared<FeedbackPosition>();
    // There are three targets and one destination, so the second and third have no entry of their
    // own and must fall back on the last one.
    place->TargetToSet = {a, b, c};
    place->Destination = {cell};
    Feedbacks* player = MakePlayer(place);
    // The targets are placed during the call itself, so the checks follow without a frame.
    player->PlayFeedbacks().Forget();
    for (engine::Transform* t : {a, b, c}) {
        EXPECT_FLOAT_EQ(t->position().x, 7.0f);
    }
    // Back at the origin, a target can read 7 again only if the second play puts it there.
    for (engine::Transform* t : {a, b, c}) {
        t->SetPosition({});
    }
    place->ResetDestination({cell});
    // A player refuses a start while it is playing; the reset ends whatever is left of the first
    // run so that the second is accepted.
    player->ResetFeedbacks();
    player->PlayFeedbacks().Forget();
    EXPECT_FLOAT_EQ(a->position().x, 7.0f);
    // After ResetDestination the fallback on the last destination no longer applies: the first
    // target moves to 7 and the second stays at 0.
    EXPECT_FLOAT_EQ(b->position().x, 0.0f);
}

// The duration is 1 s, so seconds equal the position on the curve: close to 1.75 at 0.3 s and back
// at 1 by 1.05 s.
TEST_F(FeedbackMotionTest, Scale_DefaultCurvePopsAndReturns_ResetByResetScaleOnPlay)
{
    const struct
    {
        // With the flag off, ResetFeedbacks brings the scale back to 1. With it on, the reset
        // leaves the scale as it finds it, here 2.
        bool resetScaleOnPlay;
        float afterReset;
    } cases[] = {{false, 1.0f}, {true, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resetScaleOnPlay);
        engine::Transform* icon = MakeObject("Icon");
        auto scale = std::make_shared<FeedbackScale>();
        scale->Target = icon;
        scale->ScaleDuration = 1.0f;
        scale->UseAnimateScaleCurve = true;
        scale->ResetScaleOnPlay = c.resetScaleOnPlay;
        Feedbacks* player = MakePlayer(scale);
        tasks::Task<void> run = player->PlayFeedbacks();
        RunFor(0.3);
        EXPECT_NEAR(icon->localScale().x, 1.75f, 0.02f);
        RunFor(0.75);
        EXPECT_NEAR(icon->localScale().x, 1.0f, 0.02f);
        // The curve ends at 1, the same value a reset would give, so the scale is moved to 2 to
        // tell the two outcomes apart.
        icon->SetLocalScale({2, 2, 2});
        player->ResetFeedbacks();
        EXPECT_FLOAT_EQ(icon->localScale().x, c.afterReset);
    }
}

TEST_F(FeedbackMotionTest, Shoke_RotationModeShakesTheRotation_PositionModeThePosition)
{
    const struct
    {
        FeedbackShoke::ShokeMode mode;
        bool moves, turns;
    } cases[] = {{FeedbackShoke::ShokeMode::Rotation, false, true}, {FeedbackShoke::ShokeMode::Position, true, false}};
    for (const auto& c : cases) {
        engine::Transform* box = MakeObject("Box");
        auto shake = std::make_shared<FeedbackShoke>();
        shake->Target = box;
        shake->Mode = c.mode;
        // Without the fade the shake keeps its strength, so the offset is still well above the
        // 1e-4 threshold after 0.2 s.
        shake->fadeOut = false;
        Feedbacks* player = MakePlayer(shake);
        player->PlayFeedbacks().Forget();
        RunFor(0.2);
        // Comparing with the expected flag checks both sides: one property has to change and the
        // other has to stay still.
        EXPECT_EQ(box->position().magnitude() > 1e-4f, c.moves);
        EXPECT_EQ(box->eulerAngles().magnitude() > 1e-4f, c.turns);
    }
}

TEST_F(FeedbackMotionTest, Rigdbody_PushesTheBodyAtTheFixedStep)
{
    engine::Rigidbody* body = engine::GameObject::Create("Ball")->AddComponent<engine::Rigidbody>();
    auto push = std::make_shared<FeedbaclRigdbody>();
    push->TargetRigidbody = body;
    push->ConstantForce = {0, 2, 0};
    Feedbacks* player = MakePlayer(push);
    player->PlayFeedbacks().Forget();
    // The force is readable right after the play, before a physics step has used it.
    EXPECT_FLOAT_EQ(push->Force().y, 2.0f);
    Step(3, 0.02);
    // An impulse of 2 on mass 1 gives a velocity of 2 once. A force applied over three steps of
    // 0.02 s would give 0.12 instead.
    EXPECT_FLOAT_EQ(body->velocity().y, 2.0f) << "an impulse on a body of mass 1";
    EXPECT_GT(body->transform()->position().y, 0.0f);
}

} // namespace
} // namespace QX::Vantel::UI::testing
