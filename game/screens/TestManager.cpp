/*
 * Defines both switches as false, so DontLookAd() starts out false.
 */
#include "game/screens/TestManager.h"

namespace BingoGame {

bool TestManager::isTestGame = false;
bool TestManager::isSkipAd = false;

} // namespace BingoGame
