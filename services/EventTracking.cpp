/*
 * One process-wide record holds the live component, the list of usable clients and the marks of
 * the play-time counter. Events go from SendEvent through that list, which is built on first need
 * by fetching each network's client, and a fetch also starts the client the first time. Play time
 * is the stored total plus the seconds since the last save, less the seconds spent away; each save
 * writes the total and moves the mark. The first component to wake owns the saves made on pause,
 * return and quit.
 */
#include "services/EventTracking.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "services/AppLovinClientImpl.h"
#include "services/FirebaseCrashlyticsClientImpl.h"
#include "services/FlurryClientImpl.h"
#include "services/MorvoCilentImpl.h"
#include "services/ProcessState.h"
#include "services/UmengCilentImpl.h"

#include <cmath>
#include <exception>
#include <optional>

namespace Harbinet {

namespace {

// The order here is the order in which clients are started and events handed out. None is listed
// but skipped by both loops.
constexpr EventTrackingNetwork kNetworks[] = {EventTrackingNetwork::None, EventTrackingNetwork::Umeng,
                                              EventTrackingNetwork::FirebaseCrashlytics, EventTrackingNetwork::Morvo,
                                              EventTrackingNetwork::Flurry};

struct Tracking
{
    engine::Ref<EventTracking> instance;
    // Unset means not built yet, which differs from a built list that found no usable client.
    std::optional<std::vector<IEventTrackingCilent*>> workable;
    // Indexed by the network's number, so a new network numbered 5 or above needs a longer array.
    bool fetched[5] = {};
    // Whole seconds since start-up.
    std::optional<int64_t> backgroundStart;
    // Zero is start-up itself on this clock, so the first save counts from the launch.
    int64_t lastSaved = 0;
    int64_t backgroundSeconds = 0;
};

Tracking& State()
{
    // The list and the flags must go together at a reset: clients made through Cached are dropped
    // then too, so kept pointers would dangle and the new clients would never be started.
    return ProcessState<Tracking>([](Tracking& state) { state = Tracking{}; });
}

int64_t Now()
{
    return static_cast<int64_t>(std::floor(engine::Time::realtimeSinceStartupAsDouble()));
}

IEventTrackingCilent& Fetched(IEventTrackingCilent& client)
{
    bool& fetched = State().fetched[static_cast<int32_t>(client.Network())];
    if (!fetched) {
        // Set before Init, so a start-up that throws or comes back here is not run a second time.
        fetched = true;
        client.Init();
    }
    return client;
}

} // namespace

std::string ToString(EventTrackingNetwork network)
{
    switch (network) {
    case EventTrackingNetwork::None:
        return "None";
    case EventTrackingNetwork::Umeng:
        return "Umeng";
    case EventTrackingNetwork::FirebaseCrashlytics:
        return "FirebaseCrashlytics";
    case EventTrackingNetwork::Morvo:
        return "Morvo";
    case EventTrackingNetwork::Flurry:
        return "Flurry";
    }
    return std::to_string(static_cast<int32_t>(network));
}

engine::Ref<EventTracking> EventTracking::Instance()
{
    return State().instance;
}

IEventTrackingCilent& EventTracking::UmengClient()
{
    return Fetched(UmengCilentImpl::CreateClient());
}

IEventTrackingCilent& EventTracking::FirebaseCrashlyticsClient()
{
    return Fetched(FirebaseCrashlyticsClientImpl::CreateClient());
}

IEventTrackingCilent& EventTracking::MorvoClient()
{
    return Fetched(MorvoCilentImpl::CreateClient());
}

IEventTrackingCilent& EventTracking::FlurryClient()
{
    return Fetched(FlurryClientImpl::CreateClient());
}

IEventTrackingCilent& EventTracking::GetEventTrackingClient(EventTrackingNetwork network)
{
    switch (network) {
    case EventTrackingNetwork::Umeng:
        return UmengClient();
    case EventTrackingNetwork::FirebaseCrashlytics:
        return FirebaseCrashlyticsClient();
    case EventTrackingNetwork::Morvo:
        return MorvoClient();
    case EventTrackingNetwork::Flurry:
        return FlurryClient();
    case EventTrackingNetwork::None:
        break;
    }
    throw base::InvalidOperationException("No client implemented for the network:" + ToString(network));
}

const std::vector<IEventTrackingCilent*>& EventTracking::WorkableCilentImpls()
{
    Tracking& state = State();
    if (!state.workable) {
        // Filled locally and stored only when complete: if a client throws on the way, the next
        // call builds the list afresh instead of using half of it.
        std::vector<IEventTrackingCilent*> workable;
        for (const EventTrackingNetwork network : kNetworks) {
            if (network == EventTrackingNetwork::None) {
                continue;
            }
            IEventTrackingCilent& client = GetEventTrackingClient(network);
            if (client.IsSdkAvail()) {
                workable.push_back(&client);
            }
        }
        state.workable = std::move(workable);
    }
    return *state.workable;
}

void EventTracking::SendEvent(const std::string& name,
                              const std::map<EventTrackingNetwork, std::vector<std::string>>& values)
{
    for (IEventTrackingCilent* client : WorkableCilentImpls()) {
        const auto it = values.find(client->Network());
        // A network without values of its own is passed over; an empty list of values still counts
        // as present and is sent on.
        if (it == values.end()) {
            continue;
        }
        try {
            client->SendEvent(name, it->second);
        } catch (const std::exception& exception) {
            engine::Debug::LogException(exception);
        }
    }
}

void EventTracking::SendEvent(const std::string& key, const EventParams& params)
{
    for (IEventTrackingCilent* client : WorkableCilentImpls()) {
        try {
            client->SendEvent(key, params);
        } catch (const std::exception& exception) {
            engine::Debug::LogException(exception);
        }
    }
}

int32_t EventTracking::TimeSinceInstalledExceptInBackgroud()
{
    const Tracking& state = State();
    const int64_t stored = engine::PlayerPrefs::GetInt(kPlayTimeKey, 0);
    // With 100 stored, the last save at 40, now 70 and 10 seconds away, the total is 100 + 70 - 40
    // - 10 = 120. Nothing is written, so asking often does not change the count.
    const int64_t total = stored + Now() - state.lastSaved - state.backgroundSeconds;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

void EventTracking::SaveTimeSinceInstalledExceptInBackgroud()
{
    Tracking& state = State();
    const int64_t now = Now();
    const int64_t stored = engine::PlayerPrefs::GetInt(kPlayTimeKey, 0);
    // Worked out in 64 bits, then held between 0 and the largest 32-bit value, so a long total
    // stops there instead of wrapping.
    const int32_t saved = static_cast<int32_t>(
        std::clamp<int64_t>(stored + now - state.lastSaved - state.backgroundSeconds, 0, INT32_MAX));
    engine::PlayerPrefs::SetInt(kPlayTimeKey, saved);
    // The mark and the time away are settled together with the write; leaving either as it was
    // would count or subtract the same seconds again at the next save.
    state.lastSaved = now;
    state.backgroundSeconds = 0;
    engine::Debug::LogFormat("SaveTimeSinceInstalledExceptInBackgroud {0}", saved);
}

void EventTracking::Awake()
{
    Tracking& state = State();
    if (state.instance) {
        // A second component gives way to the first. It still runs the loop below, which is
        // harmless because the clients are already fetched.
        Destroy(this);
    } else {
        state.instance = this;
    }
    for (const EventTrackingNetwork network : kNetworks) {
        if (network != EventTrackingNetwork::None) {
            GetEventTrackingClient(network);
        }
    }
}

void EventTracking::OnDestroy()
{
    // A duplicate being destroyed must not clear the owner's place.
    if (State().instance.get() == this) {
        State().instance = {};
    }
}

// Time away counts as play only when an advert covered the game as it left; a return uses the start its own
// leaving noted (whatever is on screen then) and clears it, and a return without one leaves nothing out.
void EventTracking::OnApplicationPause(bool pauseStatus)
{
    if (State().instance.get() != this) {
        return;
    }
    Tracking& state = State();
    if (pauseStatus) {
        // Drops a start left by an earlier pause, so that leaving under an advert cannot inherit
        // it.
        state.backgroundStart.reset();
        if (!AppLovinClientImpl::IsPlaying()) {
            state.backgroundStart = Now();
        }
    } else if (state.backgroundStart) {
        // Assigned, not added, because the save made on leaving has already zeroed it. Leaving at
        // 50 saves and sets the mark to 50; returning at 80 gives 30 seconds away, and the save
        // below adds 80 - 50 - 30 = 0.
        state.backgroundSeconds = std::max<int64_t>(0, Now() - *state.backgroundStart);
        state.backgroundStart.reset();
    }
    // Runs on leaving as well as on return, so play up to the pause is stored even if the process
    // ends in the background.
    SaveTimeSinceInstalledExceptInBackgroud();
}

void EventTracking::OnApplicationQuit()
{
    if (State().instance.get() == this) {
        SaveTimeSinceInstalledExceptInBackgroud();
    }
}

} // namespace Harbinet
