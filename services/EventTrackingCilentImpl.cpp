#include "services/EventTrackingCilentImpl.h"

#include "platform/engine/Debug.h"

namespace Harbinet {

namespace {

// The settings are expected to name each parameter once; a name met again keeps the later value.
void Put(EventParams& params, const std::string& name, const std::optional<std::string>& value,
         EventTrackingNetwork network, const std::string& mainKey)
{
    if (!params.TryAdd(name, value)) {
        params.Set(name, value);
        engine::Debug::LogWarningFormat("{0}: the event {1} names the parameter {2} more than once; the later value "
                                        "is sent",
                                        ToString(network), mainKey, name);
    }
}

} // namespace

void EventTrackingCilentImpl::Init()
{
    if (IsSdkAvail() && !mIsInitialized) {
        InternalInit();
    }
}

void EventTrackingCilentImpl::SendEvent(const std::string& mainKey, const std::vector<std::string>& values)
{
    const EventTrackingNetworkSettings* settings = Settings();
    const EventTrackingParam* entry = settings ? settings->GetEventParams(mainKey) : nullptr;
    if (!entry) {
        return;
    }
    m_params.Clear();
    // The fixed parameters are a map read from a list: a key listed again keeps its first value.
    for (const EventTrackingFixedParam& fixed : entry->FixedParams) {
        m_params.TryAdd(fixed.Key, fixed.Value);
    }
    for (std::size_t i = 0; i < values.size() && i < entry->DynamicParamKeys.size(); ++i) {
        Put(m_params, entry->DynamicParamKeys[i], values[i], Network(), mainKey);
    }
    const EventParams* sent = &m_params;
    if (UsesProvider()) {
        if (FixedParamsProvider* provider = FixedParamsProvider::Find(settings->mFixedParamsProvider)) {
            m_combined = provider->CombineDatas(settings->mFixedParams);
            for (const auto& [name, value] : m_params) {
                Put(m_combined, name, value, Network(), mainKey);
            }
            sent = &m_combined;
        }
    }
    SendEvent(entry->GetEventKey(), *sent);
}

} // namespace Harbinet
