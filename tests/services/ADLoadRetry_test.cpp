/*
 * Steps the back-off counter through sequences of load reasons and checks the wait it gives after
 * each.
 */
#include "services/ADLoadRetry.h"

#include <gtest/gtest.h>

#include <vector>

namespace Harbinet {
namespace {

TEST(ADLoadRetryTest, RetryOnce_StepsThroughTheTableAndStartsOverOnCloseRestartOrUnitChange)
{
    // Each wait belongs to the reason at the same position: three times -2 gives 2, 4, 8, then 1
    // goes back to 0 and the next -2 gives 2 again.
    const struct
    {
        const char* name;
        std::vector<int32_t> reasons;
        std::vector<float> waits;
    } cases[] = {
        {"failures in a row wrap to an immediate retry", {-2, -2, -2, -2, -2, -2, -2, -2}, {2, 4, 8, 16, 32, 64, 0, 2}},
        {"a closed advert starts over", {-2, -2, -2, 1, -2}, {2, 4, 8, 0, 2}},
        {"restart, unit change and first load start over", {-2, -2, 102, -2, 103, 101}, {2, 4, 0, 2, 0, 0}},
        {"the created reason 100 is a step, not a start", {-2, 100}, {2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new counter for each case, since the position carries over between calls.
        ADLoadRetry retry;
        EXPECT_EQ(retry.getTime(), 0.0f);
        std::vector<float> waits;
        for (const int32_t reason : c.reasons) {
            retry.retryOnce(reason);
            waits.push_back(retry.getTime());
        }
        EXPECT_EQ(waits, c.waits);
    }
}

TEST(ADLoadRetryTest, ToString_NamesTheIndexAndTheWait)
{
    ADLoadRetry retry;
    retry.retryOnce(-2);
    retry.retryOnce(-2);
    // Two failures put the index at 2, where the wait is 4 s.
    EXPECT_EQ(retry.ToString(), "ADLoadRetry[Debug][2/4]");
}

} // namespace
} // namespace Harbinet
