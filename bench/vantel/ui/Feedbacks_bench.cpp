// 1,000 players, each running a parallel three-step effect (a speed move, a scale pop and a delayed
// placement) stepped frame by frame to its end, against the same tweens and the same delayed placement
// started directly on the same kind of objects, timed in the same run. Counter "ratio" is the player
// run's time per frame over the direct one's: the price of the players' timing, tasks and cancellation.
#include "vantel/ui/Feedbacks.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "vantel/ui/FeedbackPosition.h"
#include "vantel/ui/FeedbackScale.h"
#include "vantel/ui/FeedbackXYSpeedMove.h"
#include "vantel/ui/RegisterTypes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace QX::Vantel::Runtime::Feedbacks;

constexpr int kPlayers = 1000;
// A power of two, so a sum of steps is exact in binary and frame counts do not drift: 0.5 s is
// exactly 32 steps, and kFrames comes to 34. The 0.3 s pop ends within the 20th step and the 0.2 s
// delay within the 13th, both well inside the run.
constexpr double kFrame = 1.0 / 64.0;
constexpr float kMove = 0.5f;
constexpr float kPop = 0.3f;
constexpr float kPlaceDelay = 0.2f;
// Frames until the longest step (and the parallel closing wait) is over, with one to spare.
constexpr int kFrames = static_cast<int>(kMove / kFrame) + 2;

// Plain pointers to five separate scene objects. The struct frees nothing itself, so each Effect
// has to reach DestroyAll.
struct Effect
{
    engine::GameObject* root;
    engine::Transform* coin;
    engine::Transform* icon;
    engine::Transform* marker;
    engine::Transform* cell;
};

Effect MakeEffect(int i)
{
    Effect e{};
    e.root = engine::GameObject::Create("Effect");
    e.coin = engine::GameObject::Create("Coin")->transform();
    e.icon = engine::GameObject::Create("Icon")->transform();
    e.marker = engine::GameObject::Create("Marker")->transform();
    e.cell = engine::GameObject::Create("Cell")->transform();
    // Spreads the destinations over a 5 by 7 grid: effect 8 gets (3, 1), and the pattern repeats
    // after 35 effects.
    e.cell->SetPosition({static_cast<float>(i % 5), static_cast<float>(i % 7), 0.0f});
    return e;
}

// MakeEffect parents none of the five objects to another, so each is destroyed by its own call.
// The transforms are passed through gameObject() because the object is what must go, not the
// component.
void DestroyAll(const std::vector<Effect>& effects)
{
    for (const Effect& e : effects) {
        for (engine::Object* o :
             {static_cast<engine::Object*>(e.root), static_cast<engine::Object*>(e.coin->gameObject()),
              static_cast<engine::Object*>(e.icon->gameObject()), static_cast<engine::Object*>(e.marker->gameObject()),
              static_cast<engine::Object*>(e.cell->gameObject())}) {
            engine::Object::DestroyImmediate(o);
        }
    }
}

// The values set here have twins in StartDirect; change both together or the ratio compares
// different work.
Feedbacks* MakePlayer(const Effect& e)
{
    Feedbacks* player = e.root->AddComponent<Feedbacks>();
    auto move = std::make_shared<FeedbackXYSpeedMove>();
    move->TargetToMove = e.coin;
    move->UsePosition = true;
    move->PositionX = 3.0f;
    move->PositionY = 4.0f;
    move->Duration = kMove;
    auto pop = std::make_shared<FeedbackScale>();
    pop->Target = e.icon;
    pop->ScaleDuration = kPop;
    // AnimateScaleCurve is left at its default, the same curve StartDirect reads from a
    // default-built FeedbackScale.
    pop->UseAnimateScaleCurve = true;
    auto place = std::make_shared<FeedbackPosition>();
    place->TargetToSet = {e.marker};
    place->Destination = {e.cell};
    place->m_Delay = kPlaceDelay;
    player->AddFeedback(move);
    player->AddFeedback(pop);
    player->AddFeedback(place);
    return player;
}

// The 1.5 scale and the Flash ease have no counterpart in MakePlayer, which leaves those to the
// feedback classes, so a change of their defaults has to be followed here.
void StartDirect(const Effect& e, const FeedbackScale& curveSource)
{
    tween::TransformTweens::MoveX(*e.coin, 3.0f, kMove).SetEase(tween::Ease::Flash);
    tween::TransformTweens::MoveY(*e.coin, 4.0f, kMove).SetEase(tween::Ease::Flash);
    tween::TransformTweens::Scale(*e.icon, 1.5f, kPop).SetEase(curveSource.AnimateScaleCurve);
    engine::Transform* marker = e.marker;
    engine::Transform* cell = e.cell;
    // Captures the two pointers by value, since the callback runs long after this function has
    // returned. The cell's position is read when the delay ends, not when the call is scheduled.
    tween::Tweens::DelayedCall(kPlaceDelay, [marker, cell] {
        marker->SetPosition(cell->position());
    }).SetTarget(marker);
}

void BM_PlayersAgainstDirectTweens(benchmark::State& state)
{
    engine::Loop::Reset();
    engine::Debug::SetConsoleEnabled(false);
    QX::Vantel::UI::RegisterTypes(engine::TypeRegistry::Main());
    const FeedbackScale curveSource;

    using Clock = std::chrono::steady_clock;
    Clock::duration playerTime{};
    Clock::duration directTime{};
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Effect> effects;
        std::vector<Feedbacks*> players;
        for (int i = 0; i < kPlayers; ++i) {
            effects.push_back(MakeEffect(i));
            players.push_back(MakePlayer(effects.back()));
        }
        engine::Loop::Step(kFrame); // the players start and initialise
        state.ResumeTiming();

        // Starting the effects is inside the timed span on both sides, so its cost is spread over
        // the kFrames steps.
        const auto t0 = Clock::now();
        for (Feedbacks* player : players) {
            // The returned task is not awaited; the Loop::Step calls below carry the effect to its
            // end.
            player->PlayFeedbacks().Forget();
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            engine::Loop::Step(kFrame);
        }
        const auto t1 = Clock::now();
        for (const Effect& e : effects) {
            StartDirect(e, curveSource);
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            engine::Loop::Step(kFrame);
        }
        const auto t2 = Clock::now();
        playerTime += t1 - t0;
        directTime += t2 - t1;

        state.PauseTiming();
        DestroyAll(effects);
        // Runs one frame after the teardown while timing is paused, so its cost falls on neither
        // side.
        engine::Loop::Step(kFrame);
        state.ResumeTiming();
    }
    // Frames per side: 10 iterations give 340. The per-frame counters cover all kPlayers effects
    // together, so 0.68 s over 340 frames reads as 2000 us, or 2 us per effect.
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    const double playerSeconds = std::chrono::duration<double>(playerTime).count();
    const double directSeconds = std::chrono::duration<double>(directTime).count();
    state.counters["players"] = kPlayers;
    state.counters["player_us_per_frame"] = playerSeconds * 1e6 / frames;
    state.counters["direct_us_per_frame"] = directSeconds * 1e6 / frames;
    state.counters["ratio"] = directSeconds > 0.0 ? playerSeconds / directSeconds : 0.0;
    engine::Loop::Reset();
}
// Without UseManualTime the reported time is the library's own and spans both halves; only the
// counters separate them.
BENCHMARK(BM_PlayersAgainstDirectTweens)->Unit(benchmark::kMillisecond);

} // namespace
