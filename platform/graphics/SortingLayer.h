#pragma once
// The project's sorting layers: named, in drawing order (earlier layers draw first, under later ones). A
// layer's value is its place relative to "Default", which always exists: layers before it are negative.
// Ids are fixed per name for the process. Unknown names and ids count as "Default". Engine resets bring
// back the single "Default" layer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer
{
public:
    SortingLayer() = delete;

    // Replaces the layer list (in drawing order); "Default" is put first when the list lacks it, and
    // repeated names keep their first place.
    static void SetLayers(const std::vector<std::string>& names);
    // The layer names in drawing order.
    static std::vector<std::string> layerNames();

    static int32_t NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int32_t id);
    static bool IsValid(int32_t id);
    // The layer's value (see above); 0 for unknown layers.
    static int32_t GetLayerValueFromName(std::string_view name);
    static int32_t GetLayerValueFromID(int32_t id);
};

} // namespace engine
