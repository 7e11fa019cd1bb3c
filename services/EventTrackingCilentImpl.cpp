#include "services/EventTrackingCilentImpl.h"

namespace Harbinet {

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
    for (const EventTrackingFixedParam& fixed : entry->FixedParams) {
        m_params.Set(fixed.Key, fixed.Value);
    }
    for (std::size_t i = 0; i < values.size() && i < entry->DynamicParamKeys.size(); ++i) {
        m_params.Set(entry->DynamicParamKeys[i], values[i]);
    }
    const EventParams* sent = &m_params;
    if (UsesProvider()) {
        if (FixedParamsProvider* provider = FixedParamsProvider::Find(settings->mFixedParamsProvider)) {
            m_combined = provider->CombineDatas(settings->mFixedParams);
            for (const auto& [name, value] : m_params) {
                m_combined.Set(name, value);
            }
            sent = &m_combined;
        }
    }
    SendEvent(entry->GetEventKey(), *sent);
}

} // namespace Harbinet
