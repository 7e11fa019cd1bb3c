/*
 * Picks between two stored ids by asking the engine for the platform on each call.
 */
#include "services/CrossPlatformId.h"

#include "platform/engine/Application.h"

namespace Harbinet {

std::string CrossPlatformId::Id() const
{
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? mIosId : mAndroidId;
}

} // namespace Harbinet
