#pragma once
// The AppLovin advert client, as the rest of the services see it: whether one of its adverts is on screen
// (from a show request until that advert's hidden callback).

namespace Harbinet {

class AppLovinClientImpl
{
public:
    AppLovinClientImpl() = delete;

    static bool IsPlaying() noexcept;
    // Set by the advert client when it shows an advert and when the advert is hidden.
    static void SetPlaying(bool playing) noexcept;
};

} // namespace Harbinet
