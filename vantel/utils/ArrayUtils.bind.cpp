/*
 * Exposes three ArrayUtils helpers to scripts. The two tests bind directly, while Removes goes
 * through an adapter that works on a native copy and writes the result back.
 */
#include "vantel/utils/ArrayUtils.h"

#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptList.h"

#include <cstdint>
#include <vector>

namespace QX::Vantel::Utils {

namespace {

using AnyList = script::ScriptList<>;
using IntList = script::ScriptList<std::int32_t>;

// The native Removes changes the list it is given; so the script's list takes the result in place.
void RemovesFromScriptList(IntList* Array, const std::vector<std::int32_t>* amount)
{
    if (Array == nullptr || amount == nullptr)
        return;
    std::vector<std::int32_t> values(Array->begin(), Array->end());
    ArrayUtils::Removes(&values, amount);
    const auto kept = static_cast<std::int32_t>(values.size());
    for (std::int32_t i = 0; i < kept; ++i)
        Array->Set(i, values[static_cast<std::size_t>(i)]);
    // Trims the leftover tail from the end, so no index still to be removed shifts. Removing {1,
    // 3} from {1, 2, 1, 3} keeps {2, 1}; indexes 3 and 2 then go.
    for (std::int32_t last = Array->Count() - 1; last >= kept; --last)
        Array->RemoveAt(last);
}

} // namespace

void ArrayUtils::Bind(script::ScriptDomain& domain)
{
    // The casts pick the pointer overloads, which accept null.
    domain.Bind<ArrayUtils>("QX.Vantel.Utils.ArrayUtils")
        .StaticMethod("IsInvalid", static_cast<bool (*)(const AnyList*)>(&ArrayUtils::IsInvalid<AnyList>))
        .StaticMethod("IsValid", static_cast<bool (*)(const AnyList*)>(&ArrayUtils::IsValid<AnyList>))
        .StaticMethod("Removes", &RemovesFromScriptList);
}

} // namespace QX::Vantel::Utils
