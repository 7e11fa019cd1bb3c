/*
 * Turns parameter maps into the two forms the Java side takes: one JSON text, or a HashMap filled
 * through put. The JSON path leaves each value's conversion to the library, while the map path
 * sends each value through ToJava, which picks the Java type from the type the variant holds.
 * Nothing is shared between calls, and a null map gives an empty result on both paths.
 */
#include "services/SdkUtilsAndroid.h"

#include "platform/base/Culture.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/NumberParse.h"
#include "platform/sdk/AndroidClasses.h"

#include <nlohmann/json.hpp>

#include <type_traits>

namespace MVLogger {

namespace {

sdk::JavaValue ToJava(const ObjectValue& value)
{
    return std::visit(
        [](const auto& held) -> sdk::JavaValue {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, bool>) {
                return sdk::JavaObject::New(sdk::AndroidClasses::kBooleanClass, held);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else {
                // The text and its reading share one culture, so the round trip never turns on the device's.
                const base::Culture& culture = base::Culture::Invariant();
                double number = static_cast<double>(held);
                // A plain cast would carry the float's binary error along: 0.1f would become
                // 0.10000000149 and not the 0.1 it prints as.
                base::TryParseDouble(base::ToString(held, culture), number, culture);
                return sdk::JavaObject::New(sdk::AndroidClasses::kDoubleClass, number);
            }
        },
        value);
}

} // namespace

std::string SdkUtilsAndroid::ConvertDictionaryToJavaString(const EventValues* parameters)
{
    // Starting from an object makes an empty map print as {} and not as null.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (parameters) {
        for (const auto& [key, value] : *parameters) {
            json[key] = value;
        }
    }
    return json.dump();
}

sdk::JavaObject SdkUtilsAndroid::ConvertDictionaryToJavaMap(const ObjectValues* parameters)
{
    const sdk::JavaObject map = sdk::JavaObject::New(sdk::AndroidClasses::kHashMapClass);
    if (parameters) {
        for (const auto& [key, value] : *parameters) {
            map.Call("put", key, ToJava(value));
        }
    }
    return map;
}

} // namespace MVLogger
