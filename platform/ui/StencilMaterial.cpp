/*
 * Keeps one shared list of material copies, each entry tied to a base material and a stencil state
 * and holding a use count. Add searches the list before it makes a copy, and Remove finds the
 * entry by the copy's pointer. Each counted Add needs its own Remove, since the copy is destroyed
 * when the count reaches zero.
 */
#include "platform/ui/StencilMaterial.h"

#include "platform/engine/Loop.h"

#include <algorithm>
#include <string>

namespace ui {

namespace {

struct Entry
{
    engine::Ref<engine::Material> base;
    engine::Ref<engine::Material> custom;
    int32_t stencilId = 0;
    engine::StencilOp operation = engine::StencilOp::Keep;
    engine::CompareFunction compare = engine::CompareFunction::Always;
    engine::ColorWriteMask colorMask = engine::ColorWriteMask::All;
    int32_t readMask = 255;
    int32_t writeMask = 255;
    int32_t count = 0;
};

std::vector<Entry>& Entries()
{
    // Built on first use, together with the one reset hook that empties it. The list is never
    // deleted, so it stays usable while other static objects are being destroyed.
    static std::vector<Entry>* entries = [] {
        auto* list = new std::vector<Entry>();
        engine::Loop::AddResetHook([] { StencilMaterial::ClearAll(); });
        return list;
    }();
    return *entries;
}

} // namespace

engine::Material* StencilMaterial::Add(engine::Material* baseMat, int32_t stencilID, engine::StencilOp operation,
                                       engine::CompareFunction compareFunction, engine::ColorWriteMask colorWriteMask,
                                       int32_t readMask, int32_t writeMask)
{
    if (baseMat == nullptr) {
        return nullptr;
    }
    // Both conditions must hold: id 0 with a reduced colour mask still gets a copy. The base
    // returned here has no entry and is not counted.
    if (stencilID <= 0 && colorWriteMask == engine::ColorWriteMask::All) {
        return baseMat;
    }
    auto& entries = Entries();
    // Entries whose base or copy is gone are dropped first, so the search cannot match them.
    std::erase_if(entries, [](const Entry& e) { return !e.custom || !e.base; });
    for (Entry& entry : entries) {
        if (entry.base == baseMat && entry.stencilId == stencilID && entry.operation == operation &&
            entry.compare == compareFunction && entry.colorMask == colorWriteMask && entry.readMask == readMask &&
            entry.writeMask == writeMask) {
            // A second Add with equal arguments returns the same pointer and raises the count to
            // 2; the first Remove then only lowers it to 1.
            ++entry.count;
            return entry.custom.get();
        }
    }
    engine::Material* custom = engine::Material::Create(*baseMat);
    custom->SetName("Stencil Id:" + std::to_string(stencilID) + ", Op:" + std::to_string(static_cast<int>(operation)) +
                    ", Comp:" + std::to_string(static_cast<int>(compareFunction)) +
                    ", WriteMask:" + std::to_string(writeMask) + ", ReadMask:" + std::to_string(readMask) +
                    ", ColorMask:" + std::to_string(static_cast<int>(colorWriteMask)) + " (" + baseMat->name() + ")");
    custom->SetInt("_Stencil", stencilID);
    custom->SetInt("_StencilOp", static_cast<int32_t>(operation));
    custom->SetInt("_StencilComp", static_cast<int32_t>(compareFunction));
    custom->SetInt("_StencilReadMask", readMask);
    custom->SetInt("_StencilWriteMask", writeMask);
    custom->SetInt("_ColorMask", static_cast<int32_t>(colorWriteMask));
    entries.push_back(
        Entry{baseMat, custom, stencilID, operation, compareFunction, colorWriteMask, readMask, writeMask, 1});
    return custom;
}

void StencilMaterial::Remove(engine::Material* customMat)
{
    if (customMat == nullptr) {
        return;
    }
    auto& entries = Entries();
    const auto it =
        std::find_if(entries.begin(), entries.end(), [customMat](const Entry& e) { return e.custom == customMat; });
    if (it == entries.end()) {
        return;
    }
    if (--it->count == 0) {
        // The copy is destroyed before the erase because the entry holds the reference to it.
        engine::Object::DestroyImmediate(it->custom.get());
        entries.erase(it);
    }
}

void StencilMaterial::ClearAll()
{
    auto& entries = Entries();
    for (Entry& entry : entries) {
        // Use counts are ignored here; a later Remove finds no entry and does nothing.
        engine::Object::DestroyImmediate(entry.custom.get());
    }
    entries.clear();
}

std::size_t StencilMaterial::Count()
{
    return Entries().size();
}

} // namespace ui
