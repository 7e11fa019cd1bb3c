#pragma once
// Extra form fields of the game-data request. Concrete providers live where their values do and register a
// maker under their type name, which the login settings name. Main thread.

#include "platform/base/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Harbinet {

class RequestPapramsProvider
{
public:
    using Datas = base::OrderedMap<std::string, std::string>;
    using Maker = std::function<std::unique_ptr<RequestPapramsProvider>()>;

    virtual ~RequestPapramsProvider() = default;

    // The fields to add, in the order they are sent.
    virtual Datas GetDatas() = 0;

    // Registers the maker of a provider type; a later registration of the name replaces it.
    static void Register(const std::string& typeName, Maker maker);
    // The one provider of that type name, made on first use and kept; null for an unknown or empty name.
    static RequestPapramsProvider* Find(const std::string& typeName);
    // The registered type names, in registration order.
    static std::vector<std::string> RequestPapramsProviders();
};

} // namespace Harbinet
