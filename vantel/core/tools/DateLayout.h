#pragma once

namespace Tools {

// Whether the date utility's "now" comes from the device or from the network.
enum class DateLayout
{
    LOCAL = 0,
    NETWORk = 1,
};

} // namespace Tools
