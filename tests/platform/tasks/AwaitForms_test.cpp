// The smallest forms of co_await that g++ 12 gets wrong, and the ones it gets right, each awaited over a
// frame. The sanitizer build runs them under AddressSanitizer, which reports a double destruction or a
// resumed dead frame at once; docs/contributing.md states the rule they settle. On g++ 12 the faulty forms
// run as death tests under the sanitizer (elsewhere a fault may go unnoticed, so they are skipped there);
// on any other compiler they run as plain tests, which tell whether the rule still applies to it.
//
// The fault behind the first two: a temporary of an aggregate type (a lambda's closure, a struct built with
// braces or given as a "= {}" default argument) made inside the awaited expression is destroyed twice.
// Temporaries of classes with constructors of their own (std::string, tasks, tokens) are destroyed once.

#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/tasks/FrameDriver.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define BINGO_KNOWN_AWAIT_FAULTS 1
#endif

namespace {

using namespace tasks;
using tasks::testing::FrameDriver;

// Counts the live copies and the destructions of itself; its text lives on the heap, so a destruction too
// many is a double free. It has constructors of its own, so it is no aggregate.
struct Counted
{
    static inline int alive = 0;
    static inline int destroyed = 0;
    std::string text = std::string(40, 'c');

    Counted() { ++alive; }
    Counted(const Counted& other) : text(other.text) { ++alive; }
    ~Counted()
    {
        --alive;
        ++destroyed;
    }
    static void Reset() { alive = destroyed = 0; }
};

Task<std::size_t> SizeLater(std::string text)
{
    co_await NextFrame();
    co_return text.size();
}
Task<std::size_t> SizeOfRefLater(const std::string& text)
{
    co_await NextFrame();
    co_return text.size();
}
Task<std::size_t> PlusOne(Task<std::size_t> inner)
{
    co_return co_await std::move(inner) + 1;
}
Task<std::size_t> CountedLater(Counted counted)
{
    co_await NextFrame();
    co_return counted.text.size();
}
// An aggregate: no constructor of its own.
struct Settings
{
    std::string name = std::string(40, 's');
};

Task<std::size_t> SettingsLater(Settings settings = {})
{
    co_await NextFrame();
    co_return settings.name.size();
}
Task<bool> BoolLater(bool value)
{
    co_await NextFrame();
    co_return value;
}
Task<bool> BoolNow(bool value)
{
    co_return value;
}

// Safe: a task made from temporaries that are no aggregates, awaited in the same expression.
Task<std::size_t> TemporaryByValue()
{
    co_return co_await SizeLater(std::string(40, 'x'));
}
Task<std::size_t> TemporaryByReference()
{
    co_return co_await SizeOfRefLater(std::string(40, 'x') + "y");
}
Task<std::size_t> TemporaryTaskOfTemporary()
{
    co_return co_await PlusOne(SizeLater(std::string(40, 'x')));
}
Task<std::size_t> TemporaryWithDestructor()
{
    co_return co_await CountedLater(Counted{});
}

// The rule's forms: the function object or the task bound to a local, the awaited value bound before the if.
Task<void> LambdaBoundToALocal(Counted counted)
{
    const auto done = [counted] { return !counted.text.empty(); };
    co_await WaitUntil(done);
}
Task<std::size_t> AggregateTaskBoundToALocal()
{
    Task<std::size_t> loading = SettingsLater(Settings{});
    Task<std::size_t> defaulted = SettingsLater();
    co_return co_await std::move(loading) + co_await std::move(defaulted);
}
Task<int> ValueBoundBeforeTheIf(bool value)
{
    const bool taken = co_await BoolLater(value);
    if (taken) {
        co_return 1;
    }
    co_return 0;
}

// Faulty on g++ 12: the closure made inside the awaited expression is destroyed twice.
[[maybe_unused]] Task<void> LambdaInsideTheAwait(Counted counted)
{
    co_await WaitUntil([counted] { return !counted.text.empty(); });
}
// Faulty on g++ 12: the aggregate argument, written or defaulted, is destroyed twice.
[[maybe_unused]] Task<std::size_t> AggregateInsideTheAwait(bool defaulted)
{
    if (defaulted) {
        co_return co_await SettingsLater();
    }
    co_return co_await SettingsLater(Settings{});
}
// Faulty on g++ 12: with the branch taken, the awaited task of the condition is destroyed too early (the
// frame resumes into it), whether the task suspends or not.
[[maybe_unused]] Task<int> AwaitInsideTheIf(bool suspend)
{
    if (co_await (suspend ? BoolLater(true) : BoolNow(true))) {
        co_return 1;
    }
    co_return 0;
}

TEST(AwaitForms, TaskFromTemporariesThatAreNoAggregates_AwaitedInOneExpression_IsSafe)
{
    const struct
    {
        const char* form;
        Task<std::size_t> (*run)();
        std::size_t expected;
    } cases[] = {
        {"a temporary passed by value", &TemporaryByValue, 40},
        {"a temporary bound to a reference parameter", &TemporaryByReference, 41},
        {"a temporary task of a temporary", &TemporaryTaskOfTemporary, 41},
        {"a temporary with a destructor", &TemporaryWithDestructor, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        FrameDriver frames;
        Counted::Reset();
        {
            Task<std::size_t> task = c.run();
            frames.Steps(2);
            ASSERT_TRUE(task.IsSucceeded());
            EXPECT_EQ(task.Result(), c.expected);
        }
        EXPECT_EQ(Counted::alive, 0);
    }
}

TEST(AwaitForms, RuleForms_DestroyEachObjectOnce)
{
    FrameDriver frames;
    Counted::Reset();
    {
        Task<void> waiting = LambdaBoundToALocal(Counted{});
        Task<std::size_t> settings = AggregateTaskBoundToALocal();
        Task<int> taken = ValueBoundBeforeTheIf(true);
        Task<int> skipped = ValueBoundBeforeTheIf(false);
        frames.Steps(3);
        EXPECT_TRUE(waiting.IsSucceeded());
        EXPECT_EQ(settings.Result(), 80u);
        EXPECT_EQ(taken.Result(), 1);
        EXPECT_EQ(skipped.Result(), 0);
    }
    EXPECT_EQ(Counted::alive, 0);
}

#if defined(BINGO_KNOWN_AWAIT_FAULTS)

#if defined(__SANITIZE_ADDRESS__)
#define BINGO_EXPECT_AWAIT_FAULT(statement, pattern) EXPECT_DEATH(statement, pattern)
#else
#define BINGO_EXPECT_AWAIT_FAULT(statement, pattern) GTEST_SKIP() << "shows reliably under AddressSanitizer only"
#endif

[[maybe_unused]] void RunLambdaInsideTheAwait()
{
    FrameDriver frames;
    Task<void> task = LambdaInsideTheAwait(Counted{});
    frames.Steps(2);
}

[[maybe_unused]] void RunAggregateInsideTheAwait(bool defaulted)
{
    FrameDriver frames;
    Task<std::size_t> task = AggregateInsideTheAwait(defaulted);
    frames.Steps(2);
}

[[maybe_unused]] void RunAwaitInsideTheIf(bool suspend)
{
    FrameDriver frames;
    Task<int> task = AwaitInsideTheIf(suspend);
    frames.Steps(2);
}

TEST(AwaitFormsDeathTest, LambdaInsideTheAwait_IsDestroyedTwice)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BINGO_EXPECT_AWAIT_FAULT(RunLambdaInsideTheAwait(), "double-free");
}

TEST(AwaitFormsDeathTest, AggregateInsideTheAwait_IsDestroyedTwice)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BINGO_EXPECT_AWAIT_FAULT(RunAggregateInsideTheAwait(false), "double-free");
    BINGO_EXPECT_AWAIT_FAULT(RunAggregateInsideTheAwait(true), "double-free");
}

TEST(AwaitFormsDeathTest, AwaitInsideTheIf_ResumesADestroyedTask)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BINGO_EXPECT_AWAIT_FAULT(RunAwaitInsideTheIf(true), "AddressSanitizer");
    BINGO_EXPECT_AWAIT_FAULT(RunAwaitInsideTheIf(false), "AddressSanitizer");
}

#else

TEST(AwaitForms, FormsFaultyOnGcc12_WorkOnThisCompiler)
{
    FrameDriver frames;
    Counted::Reset();
    {
        Task<void> waiting = LambdaInsideTheAwait(Counted{});
        Task<std::size_t> written = AggregateInsideTheAwait(false);
        Task<std::size_t> defaulted = AggregateInsideTheAwait(true);
        Task<int> suspended = AwaitInsideTheIf(true);
        Task<int> immediate = AwaitInsideTheIf(false);
        frames.Steps(2);
        EXPECT_TRUE(waiting.IsSucceeded());
        EXPECT_EQ(written.Result(), 40u);
        EXPECT_EQ(defaulted.Result(), 40u);
        EXPECT_EQ(suspended.Result(), 1);
        EXPECT_EQ(immediate.Result(), 1);
    }
    EXPECT_EQ(Counted::alive, 0);
}

#endif

} // namespace
