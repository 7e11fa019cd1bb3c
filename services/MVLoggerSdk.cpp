/*
 * Chooses the implementation that the facade's forwarding calls reach, and converts between ad
 * enumerators and text.
 */
#include "services/MVLoggerSdk.h"

#include "services/MVLoggerSdkAndroid.h"

namespace MVLogger {

std::string ToString(LoggerMediationProvider provider)
{
    switch (provider) {
    case LoggerMediationProvider::max:
        return "max";
    case LoggerMediationProvider::gromore:
        return "gromore";
    case LoggerMediationProvider::ironsource:
        return "ironsource";
    }
    // An integer cast to the enum that matches no enumerator comes back as its decimal digits.
    return std::to_string(static_cast<int32_t>(provider));
}

std::string ToString(LoggerAdFormat format)
{
    switch (format) {
    case LoggerAdFormat::Rewarded:
        return "Rewarded";
    case LoggerAdFormat::Interstitial:
        return "Interstitial";
    case LoggerAdFormat::Banner:
        return "Banner";
    case LoggerAdFormat::Native:
        return "Native";
    case LoggerAdFormat::unknown:
        return "unknown";
    }
    return std::to_string(static_cast<int32_t>(format));
}

MVLoggerSdk::MVLoggerSdk() : m_LoggerSdk(std::make_unique<MVLoggerSdkAndroid>()) {}

void MVLoggerSdk::SetLoggerSdk(std::unique_ptr<IMVLoggerSdk> loggerSdk)
{
    // Sdk() dereferences this pointer unchecked, so a null argument becomes a new Android bridge.
    m_LoggerSdk = loggerSdk ? std::move(loggerSdk) : std::make_unique<MVLoggerSdkAndroid>();
    // Sdk() prefers a living component, which would otherwise hide the implementation just set.
    m_component.Reset();
}

LoggerAdFormat MVLoggerSdk::MVReformIronsourceAdFormat(const std::string& format)
{
    // The text is the network's own label, not ToString's: "Rewarded" without " Video" gives
    // unknown.
    if (format == "Rewarded Video") {
        return LoggerAdFormat::Rewarded;
    }
    if (format == "Interstitial") {
        return LoggerAdFormat::Interstitial;
    }
    if (format == "Banner") {
        return LoggerAdFormat::Banner;
    }
    return LoggerAdFormat::unknown;
}

} // namespace MVLogger
