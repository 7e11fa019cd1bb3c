// Frames stepped at 60 per second while 100 requests stay in flight against a local server, beside the
// same frames with nothing in flight, in one run. The server holds each request 200 to 600 ms (spread
// evenly, like a remote backend) and every finished request is replaced before the next frame, so each
// loaded frame carries a share of completions and new requests as well as the 100 transfers under way.
// Each iteration is one loaded frame, after a warm-up that fills the 100; the idle baseline frames run
// before and after the loaded ones. Counters: mean loaded and idle frame cost, their ratio, the 99th
// percentile and the worst loaded frame, and the requests completed and failed. The loaded frame must
// stay under 1 ms.

#include "platform/web/WebRequest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Loop.h"
#include "tests/support/LocalHttpServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kInFlight = 100;
constexpr int kWarmUpFrames = 60;
constexpr int kIdleFrames = 60;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);
constexpr auto kWallLimit = 60s;
constexpr double kFrame = 1.0 / 60.0;

// Runs one frame, waits out the rest of its period, and answers the frame's own cost in seconds.
double PacedFrame()
{
    const auto start = Clock::now();
    engine::Loop::Step(kFrame);
    const auto end = Clock::now();
    std::this_thread::sleep_until(start + kFramePeriod);
    return std::chrono::duration<double>(end - start).count();
}

double IdleFrames(int frames)
{
    double total = 0.0;
    for (int i = 0; i < frames; ++i) {
        total += PacedFrame();
    }
    return total;
}

class InFlight
{
public:
    explicit InFlight(std::string url) : m_url(std::move(url)), m_slots(kInFlight) {}

    // Replaces finished requests, at most `limit` of them.
    void Refill(int limit = kInFlight)
    {
        for (Slot& slot : m_slots) {
            if (limit == 0) {
                return;
            }
            if (slot.request && !slot.request->isDone()) {
                continue;
            }
            if (slot.request) {
                ++(slot.request->result() == web::WebRequest::Result::Success ? completed : failed);
            }
            slot.request = web::WebRequest::Get(m_url);
            slot.sent = slot.request->SendWebRequest();
            --limit;
        }
    }

    int64_t completed = 0;
    int64_t failed = 0;

private:
    struct Slot
    {
        std::unique_ptr<web::WebRequest> request;
        tasks::Task<void> sent;
    };

    std::string m_url;
    std::vector<Slot> m_slots;
};

void BM_Frame_HundredRequestsInFlight_VersusIdle(benchmark::State& state)
{
    engine::Loop::Reset();
    engine::Debug::SetConsoleEnabled(false);
    support::LocalHttpServer server(support::LocalHttpServer::Options{.threads = kInFlight + 16, .keepAlive = true});
    std::atomic<int> served{0};
    server.Route("GET", "/tick", [&served](const support::LocalHttpServer::Request&) {
        const int n = served++;
        return support::LocalHttpServer::Reply{.body = "tick", .delay = std::chrono::milliseconds(200 + n * 37 % 400)};
    });

    double idleSeconds = IdleFrames(kIdleFrames);
    std::vector<double> loaded;
    loaded.reserve(static_cast<std::size_t>(state.max_iterations));
    const auto deadline = Clock::now() + kWallLimit;
    {
        InFlight requests(server.Url("/tick"));
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            requests.Refill(kInFlight / 10);
            PacedFrame();
        }
        for (auto _ : state) {
            requests.Refill();
            const double frame = PacedFrame();
            loaded.push_back(frame);
            state.SetIterationTime(frame);
            if (Clock::now() > deadline) {
                state.SkipWithError("the run took longer than its wall-clock limit");
                break;
            }
        }
        state.counters["completed"] = static_cast<double>(requests.completed);
        state.counters["failed"] = static_cast<double>(requests.failed);
    }
    engine::Loop::Reset();
    idleSeconds += IdleFrames(kIdleFrames);
    server.Stop();
    engine::Debug::SetConsoleEnabled(true);
    if (loaded.empty()) {
        return;
    }

    std::sort(loaded.begin(), loaded.end());
    double loadedSeconds = 0.0;
    for (const double frame : loaded) {
        loadedSeconds += frame;
    }
    const double loadedMean = loadedSeconds / static_cast<double>(loaded.size());
    const double idleMean = idleSeconds / (2.0 * kIdleFrames);
    state.counters["loaded_frame_us"] = loadedMean * 1e6;
    state.counters["idle_frame_us"] = idleMean * 1e6;
    state.counters["ratio"] = idleMean > 0.0 ? loadedMean / idleMean : 0.0;
    state.counters["p99_frame_us"] = loaded[loaded.size() * 99 / 100] * 1e6;
    state.counters["worst_frame_us"] = loaded.back() * 1e6;
}

BENCHMARK(BM_Frame_HundredRequestsInFlight_VersusIdle)->Iterations(480)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
