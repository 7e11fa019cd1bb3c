/*
 * Keeps the advert tallies, one revenue figure and the advert times in the preference store, with
 * no copy in memory, so each read goes back to the store. The four Add methods share CountOne, and
 * LastInterAdTime and UpdateLastInterAdTime go through GetInstant and SetInstant, which turn local
 * time for callers into UTC text in the store and back.
 */
#include "game/bingo/AdPrefs.h"

#include "platform/base/Culture.h"
#include "platform/engine/PlayerPrefs.h"

#include <limits>
#include <string_view>

namespace BingoGame {

namespace {

// The read and the write are separate store calls, so a count is kept correctly only while a
// single thread makes them.
int32_t CountOne(std::string_view key)
{
    const int32_t count = engine::PlayerPrefs::GetInt(key, 0);
    // At 2147483647 the count stays put, because adding one would be signed overflow, which is
    // undefined.
    const int32_t next = count < std::numeric_limits<int32_t>::max() ? count + 1 : count;
    engine::PlayerPrefs::SetInt(key, next);
    return next;
}

} // namespace

int32_t AdPrefs::RewardAdShowNumber()
{
    return engine::PlayerPrefs::GetInt(revardeAdShowNumber, 0);
}

int32_t AdPrefs::AddRewardAdShowNumberAmount()
{
    return CountOne(revardeAdShowNumber);
}

int32_t AdPrefs::RewardAdCompleteNumber()
{
    return engine::PlayerPrefs::GetInt(revardeAdCompleteNumber, 0);
}

int32_t AdPrefs::AddRewardAdCompleteNumberAmount()
{
    return CountOne(revardeAdCompleteNumber);
}

int32_t AdPrefs::InterdAdShowNumber()
{
    return engine::PlayerPrefs::GetInt(InterAdShowNumber, 0);
}

int32_t AdPrefs::AddInterAdShowNumberAmount()
{
    return CountOne(InterAdShowNumber);
}

int32_t AdPrefs::InterdAdCompleteNumber()
{
    return engine::PlayerPrefs::GetInt(InterAdCompleteNumber, 0);
}

int32_t AdPrefs::AddInterAdCompleteNumberAmount()
{
    return CountOne(InterAdCompleteNumber);
}

base::DateTime AdPrefs::LastInterAdTime()
{
    // This read can also write, since GetInstant replaces a stored time that lies ahead of the
    // clock.
    return GetInstant(LastInterAdTimer).value_or(base::DateTime::MinValue);
}

void AdPrefs::UpdateLastInterAdTime()
{
    SetInstant(LastInterAdTimer, base::DateTime::Now());
}

float AdPrefs::GetAdRevenue()
{
    return engine::PlayerPrefs::GetFloat(AdRevenue, 0.0f);
}

void AdPrefs::SetAdRevenue(float revenue)
{
    engine::PlayerPrefs::SetFloat(AdRevenue, revenue);
}

std::optional<base::DateTime> AdPrefs::GetInstant(std::string_view key)
{
    if (!engine::PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    // Any date-time text is read, so a time written in the general form by an earlier build still counts.
    base::DateTime stored;
    if (!base::DateTime::TryParse(engine::PlayerPrefs::GetString(key), base::Culture::Invariant(), stored) ||
        stored == base::DateTime::MinValue) {
        return std::nullopt;
    }
    // Text without a zone says nothing of its offset. SpecifyKind only labels it as local and
    // leaves the clock reading alone, so the UTC conversion below starts from the device's zone.
    if (stored.Kind() == base::DateTimeKind::Unspecified) {
        stored = base::DateTime::SpecifyKind(stored, base::DateTimeKind::Local);
    }
    const base::DateTime now = base::DateTime::UtcNow();
    // Both sides are compared in UTC. With 15:00 UTC stored and 14:00 UTC now, 14:00 is written
    // back, so a 30-minute wait ends at 14:30 instead of 15:30.
    if (stored.ToUniversalTime() > now) {
        SetInstant(key, now);
        return now.ToLocalTime();
    }
    return stored.ToLocalTime();
}

void AdPrefs::SetInstant(std::string_view key, base::DateTime value)
{
    const base::DateTime utc = value.Kind() == base::DateTimeKind::Utc ? value : value.ToUniversalTime();
    engine::PlayerPrefs::SetString(key, utc.ToString("o", base::Culture::Invariant()));
}

} // namespace BingoGame
