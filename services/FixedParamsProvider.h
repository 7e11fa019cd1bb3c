#pragma once
// Values added to every event of a network, named by the network's mFixedParams by position. Concrete
// providers live where their values do and register a maker under their type name, which the settings name.
// Main thread.

#include "platform/base/OrderedMap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Harbinet {

class FixedParamsProvider
{
public:
    using Params = base::OrderedMap<std::string, std::optional<std::string>>;
    using Maker = std::function<std::unique_ptr<FixedParamsProvider>()>;

    virtual ~FixedParamsProvider() = default;

    // The provider's values, or none.
    virtual std::optional<std::vector<std::string>> GetDatas() = 0;

    // keys[i] -> values[i] for every i below both counts, in the provider's own map (cleared first, valid
    // until the next call); empty when GetDatas gives none. A key given again keeps the later value, with a
    // warning logged.
    const Params& CombineDatas(const std::vector<std::string>& keys);

    // Registers the maker of a provider type; a later registration of the name replaces it.
    static void Register(const std::string& typeName, Maker maker);
    // The one provider of that type name, made on first use; null for an unknown or empty name.
    static FixedParamsProvider* Find(const std::string& typeName);
    // The registered type names, in registration order.
    static std::vector<std::string> FixedParamValues();

private:
    Params m_CombineDatas;
};

} // namespace Harbinet
