/*
 * Counts initialisations in one static number, from which IsInitialized is derived, and notes each
 * one in AnalyticsLog.
 */
#include "platform/sdk/Facebook.h"

#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/SdkDispatcher.h"

namespace sdk {

namespace {

int32_t& Count()
{
    static int32_t count = 0;
    // Hooks the zeroing of the count into the dispatcher's reset once, at first use.
    static const bool registered = (SdkDispatcher::Instance().AddReset([] { count = 0; }), true);
    (void)registered;
    return count;
}

} // namespace

void Facebook::Init()
{
    ++Count();
    AnalyticsLog::Instance().Append("Facebook", "init", nlohmann::ordered_json::object(), false);
}

bool Facebook::IsInitialized()
{
    return Count() > 0;
}

int32_t Facebook::InitCount()
{
    return Count();
}

void Facebook::Reset()
{
    Count() = 0;
}

} // namespace sdk
