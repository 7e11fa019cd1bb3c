/*
 * Pins down how base::Action and base::Func behave as values: when two delegates compare equal,
 * what a call reaches, how long a stored callable lives, and what happens when the target is empty
 * or gone. Calling an empty delegate throws, while calling one whose Trackable target has expired
 * does nothing or returns a default value. Small counting targets make the calls visible to the
 * assertions. The global call counter is shared, so a test that reads it has to reset it first.
 */
#include "platform/base/Delegate.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Lifetime.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

int g_freeCalls = 0;
void FreeA(int x)
{
    g_freeCalls += x;
}
// Has the signature of FreeA but a different body, so even a linker that merges identical
// functions keeps two addresses for the equality test to tell apart.
void FreeB(int x)
{
    g_freeCalls -= x;
}

struct Counter
{
    int total = 0;
    void Add(int x) { total += x; }
    void Sub(int x) { total -= x; }
    int Read() const { return total; }
};

// Adds nothing of its own; it exists so that a base member function can be bound through a derived
// pointer.
struct DerivedCounter : Counter
{
};

// A target that can be made gone, as engine objects are when destroyed.
struct Tracked : base::Trackable
{
    int calls = 0;
    void Hit(int x) { calls += x; }
    std::string Name() const { return "tracked"; }
    // Expires the object while its memory stays valid, so a test can still read calls afterwards.
    void Kill() { Expire(); }
};

TEST(Delegate, Equality_Table_MatchesIdentity)
{
    Counter first;
    Counter second;
    DerivedCounter derived;
    // Both keys hold the same value on purpose: a key counts by its address, so these two must
    // compare as different.
    const int keyA = 0;
    const int keyB = 0;
    auto lambda = [](int) {};
    base::Action<int> lambdaDelegate = lambda;
    base::Action<int> lambdaCopy = lambdaDelegate;
    // A separate copy is moved from, which leaves lambdaDelegate and lambdaCopy intact for the
    // table below.
    base::Action<int> lambdaMoveSource = lambdaDelegate;
    base::Action<int> lambdaMoved = std::move(lambdaMoveSource);
    std::string big(64, 'x'); // too large to be stored inline
    base::Action<int> heapDelegate = [big](int) {};
    base::Action<int> heapCopy = heapDelegate;

    struct Case
    {
        const char* name;
        base::Action<int> a;
        base::Action<int> b;
        bool equal;
    };
    // The vector copies its elements out of the initializer list, so the comparisons run on copies
    // of the delegates named here. Identity therefore has to survive copying as well. Wrapping one
    // lambda object twice gives two identities, whereas copying or moving one delegate keeps a
    // single identity.
    const std::vector<Case> cases = {
        {"same free function", &FreeA, FreeA, true},
        {"other free function", &FreeA, &FreeB, false},
        {"same object and member", {&first, &Counter::Add}, {&first, &Counter::Add}, true},
        {"same member, other object", {&first, &Counter::Add}, {&second, &Counter::Add}, false},
        {"same object, other member", {&first, &Counter::Add}, {&first, &Counter::Sub}, false},
        {"inherited member through the derived type",
         {&derived, &Counter::Add},
         {static_cast<Counter*>(&derived), &Counter::Add},
         true},
        {"copies of a lambda delegate", lambdaDelegate, lambdaCopy, true},
        {"moved lambda delegate keeps its identity", lambdaMoved, lambdaCopy, true},
        {"copies of a heap-stored lambda", heapDelegate, heapCopy, true},
        {"two delegates of one lambda object", lambda, lambda, false},
        {"free function and a lambda calling it", &FreeA, [](int x) { FreeA(x); }, false},
        {"same key, different callables", base::Action<int>::WithKey(&keyA, [](int) {}),
         base::Action<int>::WithKey(&keyA, [](int x) { FreeA(x); }), true},
        {"different keys, same callable", base::Action<int>::WithKey(&keyA, lambda),
         base::Action<int>::WithKey(&keyB, lambda), false},
        {"keyed and unkeyed", base::Action<int>::WithKey(&keyA, &FreeA), &FreeA, false},
        {"two empties", {}, nullptr, true},
        {"empty and non-empty", {}, &FreeA, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Equality has to give the same answer with the operands swapped, for instance with the
        // empty delegate on either side.
        EXPECT_EQ(c.b == c.a, c.equal);
    }

    struct ConstCase
    {
        const char* name;
        base::Func<int> a;
        base::Func<int> b;
        bool equal;
    };
    // Binding through a const object must compile for a const member function and yield the same
    // identity as binding through the non-const name of that object.
    const Counter& constFirst = first;
    const std::vector<ConstCase> constCases = {
        {"const member, same object", {&constFirst, &Counter::Read}, {&first, &Counter::Read}, true},
        {"const member, other object", {&first, &Counter::Read}, {&second, &Counter::Read}, false},
    };
    for (const ConstCase& c : constCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
    }
}

TEST(Delegate, Invoke_EachKind_ReachesItsTarget)
{
    Counter counter;
    // The counter is global and may hold calls from another test in the same process.
    g_freeCalls = 0;

    base::Action<int> member(&counter, &Counter::Add);
    base::Action<int> free = &FreeA;
    member(5);
    free(3);
    EXPECT_EQ(counter.total, 5);
    EXPECT_EQ(g_freeCalls, 3);
    EXPECT_EQ(base::Func<int>(&counter, &Counter::Read)(), 5);

    base::Func<int, int> twice = [](int x) { return 2 * x; };
    EXPECT_EQ(twice.Invoke(21), 42);

    // A mutable callable keeps its state between calls of one delegate.
    base::Func<int> next = [n = 0]() mutable { return ++n; };
    // The first call raises n to 1 inside the stored callable; the second yields 2 only if both
    // calls work on the same stored state.
    next();
    EXPECT_EQ(next(), 2);
}

// Copying a delegate has to give the copy a callable that does not depend on the original's
// lifetime. The inner scope destroys the original before the copy is called, and both calls
// increment the same int through the captured shared_ptr, hence the count of 2.
TEST(Delegate, Copy_HeapStoredCallable_OutlivesTheOriginal)
{
    auto shared = std::make_shared<int>(0);
    std::array<std::string, 4> padding{"a", "b", "c", "d"}; // forces heap storage
    base::Func<std::string> copy;
    {
        base::Func<std::string> original = [shared, padding] {
            ++*shared;
            return padding[0] + padding[3];
        };
        copy = original;
        EXPECT_EQ(original(), "ad");
    }
    EXPECT_EQ(copy(), "ad");
    EXPECT_EQ(*shared, 2);
    copy = nullptr;
    EXPECT_EQ(shared.use_count(), 1); // the stored callable was released
}

TEST(Delegate, Call_Empty_ThrowsNullReference)
{
    base::Action<int> movedFrom = &FreeA;
    // Moves the target out before the table is built, so the "moved from" row starts from a
    // delegate that is already empty.
    base::Action<int> taker = std::move(movedFrom);
    void (*nullFunction)(int) = nullptr;

    struct Case
    {
        const char* name;
        base::Action<int> d;
    };
    const std::vector<Case> cases = {
        {"default", {}},
        {"null", nullptr},
        {"null function pointer", nullFunction},
        {"empty std::function", std::function<void(int)>()},
        {"moved from", std::move(movedFrom)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each way of being empty must look the same: false as a condition, not alive, and
        // throwing when called. A null function pointer or an empty std::function is thus
        // recognised when the delegate is made, not wrapped as a callable.
        EXPECT_FALSE(c.d);
        EXPECT_FALSE(c.d.IsAlive());
        EXPECT_THROW(c.d(1), base::NullReferenceException);
    }
    EXPECT_TRUE(taker);
}

TEST(Delegate, MemberOfNullObject_Throws)
{
    Counter* none = nullptr;
    // The constructor itself throws, as nothing is invoked here. A null function pointer differs:
    // it makes an empty delegate that throws only when called.
    EXPECT_THROW(base::Action<int>(none, &Counter::Add), base::NullReferenceException);
}

TEST(Delegate, TrackedTarget_Gone_IsNotCalled)
{
    struct Case
    {
        const char* name;
        bool destroy; // destroy the object rather than only expire it
        bool bound;   // a lambda bound to the object rather than its member function
    };
    const Case cases[] = {
        {"member, expired", false, false},
        {"member, destroyed", true, false},
        {"bound lambda, expired", false, true},
        {"bound lambda, destroyed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = std::make_unique<Tracked>();
        Tracked* raw = object.get();
        int lambdaCalls = 0;
        // A member delegate finds the tracked object by its own pointer. A lambda hides what it
        // captures, so Bound is handed the object whose lifetime decides whether the lambda may
        // run.
        base::Action<int> d = c.bound ? base::Action<int>::Bound(*object,
                                                                 [raw, &lambdaCalls](int x) {
                                                                     raw->Hit(x);
                                                                     ++lambdaCalls;
                                                                 })
                                      : base::Action<int>(raw, &Tracked::Hit);
        // Taken while the object is alive; the copy must notice the loss as well, although only
        // the object is told to expire.
        base::Action<int> copy = d;
        d(1);
        EXPECT_EQ(object->calls, 1);
        EXPECT_TRUE(d.IsAlive());

        if (c.destroy)
            object.reset(); // any touch of the object from here on is a use after free
        else
            object->Kill();
        d(1);
        copy(1);
        EXPECT_FALSE(d.IsAlive());
        EXPECT_FALSE(copy.IsAlive());
        EXPECT_TRUE(d); // still a delegate; only its target is gone
        // Once destroyed, the object can't be read. The lambdaCalls counter lives in the test's
        // own frame, so it can be checked in both cases.
        if (!c.destroy) {
            EXPECT_EQ(object->calls, 1);
        }
        if (c.bound) {
            EXPECT_EQ(lambdaCalls, 1);
        }
    }
}

TEST(Delegate, TrackedTarget_Gone_ReturnsDefault)
{
    Tracked object;
    base::Func<std::string> name(&object, &Tracked::Name);
    EXPECT_EQ(name(), "tracked");
    object.Kill();
    // A call that is skipped still needs a return value, and for std::string that is the empty
    // string.
    EXPECT_EQ(name(), "");
}

// Counter does not derive from Trackable, so the delegate has no lifetime to watch and reports
// itself alive. The caller has to keep such an object alive for as long as the delegate may be
// called.
TEST(Delegate, UntrackedTarget_StaysAlive)
{
    Counter counter;
    base::Action<int> d(&counter, &Counter::Add);
    EXPECT_TRUE(d.IsAlive());
    d(2);
    EXPECT_EQ(counter.total, 2);
}

} // namespace
