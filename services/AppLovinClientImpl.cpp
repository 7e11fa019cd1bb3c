#include "services/AppLovinClientImpl.h"

#include "services/ProcessState.h"

namespace Harbinet {

namespace {

bool& Playing()
{
    return ProcessState<bool>([](bool& playing) { playing = false; });
}

} // namespace

bool AppLovinClientImpl::IsPlaying() noexcept
{
    return Playing();
}

void AppLovinClientImpl::SetPlaying(bool playing) noexcept
{
    Playing() = playing;
}

} // namespace Harbinet
