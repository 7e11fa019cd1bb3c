/*
 * Checks that Singleton creates its object on first use and that its setter replaces it only after
 * clearing, and that SObject runs its dispose hook once when disposed of twice.
 */
#include "vantel/core/Singleton.h"

#include "vantel/core/SObject.h"

#include <gtest/gtest.h>
#include <memory>

namespace QX::Vantel::testing {
namespace {

class Queue : public Singleton<Queue>
{
public:
    using Singleton::SetInstance;
    static inline int created = 0;
    Queue() { ++created; }
};

TEST(SingletonTest, Instance_CreatedOnFirstUseOnly_SetterKeepsTheFirstUntilCleared)
{
    Queue* first = Queue::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Queue::Instance(), first);
    // Read before make_shared below constructs a second Queue and raises the count to 2.
    EXPECT_EQ(Queue::created, 1);

    auto other = std::make_shared<Queue>();
    Queue::SetInstance(other);
    EXPECT_EQ(Queue::Instance(), first);
    // Without this the next call would be ignored like the one above, since an instance is still
    // held.
    Queue::SetInstance(nullptr);
    Queue::SetInstance(other);
    EXPECT_EQ(Queue::Instance(), other.get());
}

class Counted : public SObject
{
public:
    int disposed = 0;

protected:
    void OnDispose() override { ++disposed; }
};

TEST(SObjectTest, Dispose_Twice_RunsOnDisposeOnce)
{
    Counted counted;
    counted.Dispose();
    counted.Dispose();
    EXPECT_EQ(counted.disposed, 1);
}

} // namespace
} // namespace QX::Vantel::testing
