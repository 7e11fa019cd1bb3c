/*
 * Writes the logging operations as readable text instead of sending them. Each one builds a
 * sentence and passes it to UserDebug, which adds the prefix and writes the line. Event parameters
 * go through the same converter as on the Android bridge, so the log shows the same JSON text.
 */
#include "services/MVLoggerSdkEditor.h"

#include "platform/base/CompositeFormat.h"
#include "platform/engine/Debug.h"
#include "services/DebugLogger.h"
#include "services/SdkUtilsAndroid.h"

namespace MVLogger {

namespace {

constexpr const char* kTag = "EventService";

std::string AdText(const char* what, int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                   const std::string& placementId, double revenue, const std::string& currencyCode)
{
    // Doubled braces print as single ones, and {0} to {5} take the arguments in order. A banner
    // click starts "log ad click with the parameters : {adFormat -> Banner, adUnitId -> ". The
    // text in what becomes part of the format string, so it must not contain braces.
    return base::Format(std::string("log ") + what +
                            " with the parameters : {{adFormat -> {0}, adUnitId -> {1}, platform -> {2}, "
                            "placementId -> {3}, revenue -> {4}, currencyCode -> {5}}}",
                        ToString(static_cast<LoggerAdFormat>(adFormat)), adUnitId, platform, placementId, revenue,
                        currencyCode);
}

} // namespace

void MVLoggerSdkEditor::Awake()
{
    // The facade falls back to its held implementation once this component is destroyed, so a
    // scene load must not end it.
    DontDestroyOnLoad(this);
}

void MVLoggerSdkEditor::UserDebug(const std::string& tag, const std::string& text)
{
    engine::Debug::Log(DebugLogger::Line(tag, text));
}

void MVLoggerSdkEditor::InitializedSdk(std::function<void()> callback)
{
    // The callback runs before this method returns, so the caller's state must be ready
    // beforehand. An empty one is skipped.
    if (callback) {
        callback();
    }
}

void MVLoggerSdkEditor::LogEvent(const std::string& eventName, const EventValues& parameters)
{
    UserDebug(kTag, "log '" + eventName + "' with the parameters " +
                        SdkUtilsAndroid::ConvertDictionaryToJavaString(&parameters));
}

void MVLoggerSdkEditor::LogPurchase(const std::string& eventName, const EventValues& parameters)
{
    UserDebug(kTag, "log purchase('" + eventName + "') with the parameters " +
                        SdkUtilsAndroid::ConvertDictionaryToJavaString(&parameters));
}

void MVLoggerSdkEditor::LogAdImpression(int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                                        const std::string& placementId, double revenue, const std::string& currencyCode)
{
    UserDebug(kTag, AdText("ad impression", adFormat, adUnitId, platform, placementId, revenue, currencyCode));
}

void MVLoggerSdkEditor::LogAdClick(int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                                   const std::string& placementId, double revenue, const std::string& currencyCode)
{
    UserDebug(kTag, AdText("ad click", adFormat, adUnitId, platform, placementId, revenue, currencyCode));
}

void MVLoggerSdkEditor::Flush()
{
    // Events are logged as they arrive, so there is nothing to send here.
    UserDebug(kTag, "flush the cached events.");
}

} // namespace MVLogger
