// Calls across the script boundary, each beside its baseline, a plain C++ virtual call, in the same
// iteration: a native call into a Lua method (ScriptDomain::Invoke), and a Lua call of a bound native method
// (obj:Add(1) in a Lua loop). Each iteration makes kCalls calls of both kinds; the "x_virtual" counter is
// how many virtual calls one call across the boundary costs.

#include "platform/engine/Object.h"
#include "platform/script/ScriptDomain.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>

namespace {

using Clock = std::chrono::steady_clock;

// Both loops and the divisor in Report use this count, so a change here keeps the per-call figures
// right.
constexpr int kCalls = 1000;

class Adder : public engine::Object
{
public:
    virtual int32_t Add(int32_t amount)
    {
        total += amount;
        return total;
    }
    int32_t total = 0;
};

// A second override means that a call through Adder* has more than one possible target. Its body
// equals the base's, so the work done per call is the same on either.
class CountingAdder final : public Adder
{
public:
    int32_t Add(int32_t amount) override
    {
        total += amount;
        return total;
    }
};

// Add does in Lua what Adder::Add does in C++, so the two sides differ in the call and not in the
// task. CallNative keeps its loop inside Lua: the script is entered once, and the bound method is
// called from there as often as asked.
constexpr char kBench[] = R"(
    local Bench = Class("Bench", nil, { fields = { { "total", "int32" } } })
    function Bench:Add(amount)
        self.total = self.total + amount
        return self.total
    end
    function Bench.CallNative(adder, calls)
        for i = 1, calls do
            adder:Add(1)
        end
    end
)";

// The baseline: kCalls virtual calls the compiler cannot see through.
double VirtualCalls(Adder* adder)
{
    const auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i) {
        // The compiler must assume the pointer was read and may have changed, so it cannot settle
        // the target once for the whole loop. The second call keeps the result from being dropped
        // as unused.
        benchmark::DoNotOptimize(adder);
        benchmark::DoNotOptimize(adder->Add(1));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Both times are sums over all iterations. With 200 iterations there are 200,000 calls, so 0.02 s
// of script time is 100 ns a call, 0.0004 s of virtual time is 2 ns, and x_virtual is 50.
void Report(benchmark::State& state, double scriptSeconds, double virtualSeconds)
{
    const double calls = static_cast<double>(state.iterations()) * kCalls;
    state.counters["script_ns"] = scriptSeconds / calls * 1e9;
    state.counters["virtual_ns"] = virtualSeconds / calls * 1e9;
    state.counters["x_virtual"] = virtualSeconds > 0.0 ? scriptSeconds / virtualSeconds : 0.0;
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void BM_NativeCallsLuaMethod_VersusVirtualCall(benchmark::State& state)
{
    script::ScriptDomain domain;
    const script::ScriptChunk chunk{"Bench", kBench};
    domain.LoadChunks(std::span(&chunk, 1));
    const script::ScriptObject instance = domain.Instantiate("Bench");
    // The method is looked up once, ahead of the loop, so the timed part holds the invocation
    // alone and no search by name.
    const script::ScriptMethod method = *domain.FindMethod(*domain.GetType("Bench"), "Add", 1);
    const script::ScriptValue args[] = {script::ScriptValue(1)};
    CountingAdder native;

    double scriptSeconds = 0.0;
    double virtualSeconds = 0.0;
    for (auto _ : state) {
        // The baseline runs before the script clock starts. It goes into its own sum and stays out
        // of the iteration time, which is set by hand.
        virtualSeconds += VirtualCalls(&native);
        const auto start = Clock::now();
        for (int i = 0; i < kCalls; ++i) {
            benchmark::DoNotOptimize(domain.Invoke(method, instance, args));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        scriptSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    Report(state, scriptSeconds, virtualSeconds);
}

void BM_LuaCallsBoundMethod_VersusVirtualCall(benchmark::State& state)
{
    script::ScriptDomain domain;
    // A call through a pointer to a virtual member still dispatches virtually, so the bound side
    // includes a virtual call besides the crossing.
    domain.Bind<Adder>("bench.Adder").Method("Add", &Adder::Add);
    const script::ScriptChunk chunk{"Bench", kBench};
    domain.LoadChunks(std::span(&chunk, 1));
    CountingAdder native;
    Adder bound;
    // The order follows CallNative(adder, calls). The script gets the address of bound, so that
    // object has to outlive the calls.
    const script::ScriptValue args[] = {script::ScriptValue(&bound), script::ScriptValue(kCalls)};

    double scriptSeconds = 0.0;
    double virtualSeconds = 0.0;
    for (auto _ : state) {
        virtualSeconds += VirtualCalls(&native);
        const auto start = Clock::now();
        // One entry into Lua, with its lookup by name, is timed along with the loop, but it is
        // spread over 1000 calls.
        benchmark::DoNotOptimize(domain.InvokeStatic("Bench", "CallNative", args));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        scriptSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    Report(state, scriptSeconds, virtualSeconds);
}

BENCHMARK(BM_NativeCallsLuaMethod_VersusVirtualCall)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LuaCallsBoundMethod_VersusVirtualCall)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
