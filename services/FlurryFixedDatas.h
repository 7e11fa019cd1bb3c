#pragma once
// The provider Flurry's settings may name: it adds no values.

#include "services/FixedParamsProvider.h"

namespace Harbinet {

class FlurryFixedDatas final : public FixedParamsProvider
{
public:
    static constexpr const char* kTypeName = "Harbinet.FlurryFixedDatas";

    // None.
    std::optional<std::vector<std::string>> GetDatas() override { return std::nullopt; }

    // Registers the provider's maker under kTypeName.
    static void RegisterProvider();
};

} // namespace Harbinet
