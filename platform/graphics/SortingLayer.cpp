/*
 * Keeps the sorting layers as two lists shared by all the functions: names indexed by id, and ids
 * in drawing order. SetLayers rewrites the order but only appends names, so between resets a name
 * keeps its id when it is moved, or dropped and added again. Lookups go through the order, so a
 * dropped layer counts as unknown although its name is still stored.
 */
#include "platform/graphics/SortingLayer.h"

#include "platform/engine/Loop.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view kDefault = "Default";

struct Layers
{
    // Every name ever given an id; the id is the position here (Default is 0).
    std::vector<std::string> ids{std::string(kDefault)};
    // Ids in drawing order.
    std::vector<int32_t> order{0};
};

Layers& State()
{
    static Layers* layers = [] {
        auto* made = new Layers();
        // The reset assigns into the same object, which is never deleted, so the pointers held
        // here and by the hook stay valid.
        Loop::AddResetHook([made] { *made = Layers(); });
        return made;
    }();
    return *layers;
}

int32_t IdOf(Layers& layers, std::string_view name)
{
    const auto it = std::find(layers.ids.begin(), layers.ids.end(), name);
    if (it != layers.ids.end()) {
        return static_cast<int32_t>(it - layers.ids.begin());
    }
    layers.ids.emplace_back(name);
    return static_cast<int32_t>(layers.ids.size() - 1);
}

} // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names)
{
    Layers& layers = State();
    layers.order.clear();
    // Id 0 ends up in the order either way, which GetLayerValueFromID relies on to find its zero
    // point.
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) {
        layers.order.push_back(0);
    }
    for (const std::string& name : names) {
        const int32_t id = IdOf(layers, name);
        if (std::find(layers.order.begin(), layers.order.end(), id) == layers.order.end()) {
            layers.order.push_back(id);
        }
    }
}

std::vector<std::string> SortingLayer::layerNames()
{
    const Layers& layers = State();
    std::vector<std::string> names;
    for (int32_t id : layers.order) {
        names.push_back(layers.ids[static_cast<std::size_t>(id)]);
    }
    return names;
}

int32_t SortingLayer::NameToID(std::string_view name)
{
    const Layers& layers = State();
    for (int32_t id : layers.order) {
        if (layers.ids[static_cast<std::size_t>(id)] == name) {
            return id;
        }
    }
    return 0;
}

std::string SortingLayer::IDToName(int32_t id)
{
    // The validity check also guards the index into ids.
    return IsValid(id) ? State().ids[static_cast<std::size_t>(id)] : std::string();
}

bool SortingLayer::IsValid(int32_t id)
{
    const Layers& layers = State();
    return std::find(layers.order.begin(), layers.order.end(), id) != layers.order.end();
}

int32_t SortingLayer::GetLayerValueFromID(int32_t id)
{
    const Layers& layers = State();
    const auto place = std::find(layers.order.begin(), layers.order.end(), id);
    const auto zero = std::find(layers.order.begin(), layers.order.end(), 0);
    if (place == layers.order.end()) {
        return 0;
    }
    // After SetLayers with "Back", "Default", "Front" on a fresh state the order is {1, 0, 2},
    // giving the values -1, 0 and 1.
    return static_cast<int32_t>(place - zero);
}

int32_t SortingLayer::GetLayerValueFromName(std::string_view name)
{
    return GetLayerValueFromID(NameToID(name));
}

} // namespace engine
