#pragma once
// Parameter conversion for the Android bridge: a map as one JSON object text (how event parameters reach
// the SDK), or as a Java HashMap. Main thread.

#include "platform/sdk/JavaValue.h"
#include "services/IMVLoggerSdk.h"

#include <cstdint>
#include <string>
#include <variant>

namespace MVLogger {

// A parameter value of any kind; monostate is a missing one.
using ObjectValue = std::variant<std::monostate, bool, std::string, int32_t, int64_t, float, double>;
using ObjectValues = base::OrderedMap<std::string, ObjectValue>;

class SdkUtilsAndroid
{
public:
    SdkUtilsAndroid() = delete;

    // The map (an empty one when none is given) as one compact JSON object text, in its order.
    static std::string ConvertDictionaryToJavaString(const EventValues* parameters);

    // A java.util.HashMap with one put(Object, Object) per entry, in order: a bool as a java.lang.Boolean, a
    // string as itself, a number written as text and read back as a java.lang.Double (so a float keeps the
    // digits it prints with), a missing value as null. No map gives an empty HashMap.
    static sdk::JavaObject ConvertDictionaryToJavaMap(const ObjectValues* parameters);
};

} // namespace MVLogger
