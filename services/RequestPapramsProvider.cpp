/*
 * Maps type names to makers and creates each provider when Find first asks for it. The map owns
 * the providers, so callers get plain pointers that they must not delete.
 */
#include "services/RequestPapramsProvider.h"

#include "services/ProcessState.h"

#include <utility>

namespace Harbinet {

namespace {

struct Entry
{
    RequestPapramsProvider::Maker maker;
    std::unique_ptr<RequestPapramsProvider> made;
};

// Registrations outlive the engine's Reset (providers register once, like types); the made providers do not.
base::OrderedMap<std::string, Entry>& Registry()
{
    return ProcessState<base::OrderedMap<std::string, Entry>>([](base::OrderedMap<std::string, Entry>& registry) {
        for (auto& [name, entry] : registry) {
            entry.made.reset();
        }
    });
}

} // namespace

void RequestPapramsProvider::Register(const std::string& typeName, Maker maker)
{
    // The new entry starts without a provider, so registering a name again also discards the one
    // made by the old maker; a pointer Find gave out earlier must not be used afterwards.
    Registry().Set(typeName, Entry{std::move(maker), nullptr});
}

RequestPapramsProvider* RequestPapramsProvider::Find(const std::string& typeName)
{
    if (typeName.empty()) {
        return nullptr;
    }
    Entry* entry = Registry().Find(typeName);
    if (entry == nullptr || !entry->maker) {
        return nullptr;
    }
    // A maker that returns null leaves the entry unmade, so the next Find calls it again.
    if (!entry->made) {
        entry->made = entry->maker();
    }
    return entry->made.get();
}

std::vector<std::string> RequestPapramsProvider::RequestPapramsProviders()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : Registry()) {
        names.push_back(name);
    }
    return names;
}

} // namespace Harbinet
