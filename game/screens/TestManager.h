#pragma once
// The developer switch board of the screens. Both switches are off in the shipped game.

namespace BingoGame {

class TestManager
{
public:
    TestManager() = delete;

    // The test-game switch and the skip-adverts switch.
    static bool isTestGame;
    static bool isSkipAd;

    // True when both switches are on: every advert then succeeds at once without being shown.
    static bool DontLookAd() noexcept { return isTestGame && isSkipAd; }
};

} // namespace BingoGame
