/*
 * A registry of provider makers by type name, with each provider made when Find first asks for it.
 * CombineDatas then pairs the names from the settings with the provider's values by position.
 */
#include "services/FixedParamsProvider.h"

#include "platform/engine/Debug.h"
#include "services/ProcessState.h"

#include <utility>

namespace Harbinet {

namespace {

struct Entry
{
    std::string name;
    FixedParamsProvider::Maker maker;
    std::unique_ptr<FixedParamsProvider> made;
};

// The registrations stay across the engine's reset (they are made once, with the types); the providers made
// are dropped.
std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    // The bool itself carries nothing; the call is there for its reset callback, which drops the
    // providers and leaves names and makers in place.
    ProcessState<bool>([](bool&) {
        for (Entry& entry : Entries()) {
            entry.made.reset();
        }
    });
    return entries;
}

} // namespace

const FixedParamsProvider::Params& FixedParamsProvider::CombineDatas(const std::vector<std::string>& keys)
{
    // The result is a member reused by every call, so a caller that needs it longer must copy it.
    // It stays empty when GetDatas gives nothing.
    m_CombineDatas.Clear();
    if (const std::optional<std::vector<std::string>> values = GetDatas()) {
        // Stops at the shorter list: three names with two values give two parameters.
        for (std::size_t i = 0; i < keys.size() && i < values->size(); ++i) {
            if (!m_CombineDatas.TryAdd(keys[i], (*values)[i])) {
                m_CombineDatas.Set(keys[i], (*values)[i]);
                engine::Debug::LogWarningFormat("The common values name {0} more than once; the later value is sent",
                                                keys[i]);
            }
        }
    }
    return m_CombineDatas;
}

void FixedParamsProvider::Register(const std::string& typeName, Maker maker)
{
    for (Entry& entry : Entries()) {
        if (entry.name == typeName) {
            entry.maker = std::move(maker);
            // The provider of the replaced maker goes too, so pointers Find gave out for this name
            // stop being valid.
            entry.made.reset();
            return;
        }
    }
    Entries().push_back({typeName, std::move(maker), nullptr});
}

FixedParamsProvider* FixedParamsProvider::Find(const std::string& typeName)
{
    if (typeName.empty()) {
        return nullptr;
    }
    for (Entry& entry : Entries()) {
        if (entry.name == typeName) {
            // A maker that returned null is asked again at the next call.
            if (!entry.made && entry.maker) {
                entry.made = entry.maker();
            }
            return entry.made.get();
        }
    }
    return nullptr;
}

std::vector<std::string> FixedParamsProvider::FixedParamValues()
{
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) {
        names.push_back(entry.name);
    }
    return names;
}

} // namespace Harbinet
