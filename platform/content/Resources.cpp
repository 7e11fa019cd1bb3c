/*
 * Loads built-in assets from JSON files on demand and keeps them in one process-wide cache. Load
 * looks in the cache first, then finds the file under Root, reads it as the requested type and
 * stores the object, which the cache owns; callers get a plain pointer that UnloadAll makes
 * invalid.
 */
#include "platform/content/Resources.h"

#include "platform/content/ContentException.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentPath.h"
#include "platform/content/DataDocument.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TypeRegistry.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

namespace content {

namespace {

struct State
{
    std::filesystem::path root;
    // The type is part of the key, so one name asked for as two types gives two separate objects.
    std::map<std::pair<std::string, std::type_index>, std::unique_ptr<engine::Object>> loaded;
};

State& Data()
{
    // Created on first use, so it is ready even when called during the start-up of other statics.
    static State state;
    return state;
}

} // namespace

// Affects later file lookups only; assets already in the cache are still returned.
void Resources::SetRoot(std::filesystem::path root)
{
    Data().root = std::move(root);
}

// A root that was set wins over the environment variable, and an empty variable counts as unset.
// Otherwise the folder sits beside the executable, or in the working directory when the link
// cannot be read.
std::filesystem::path Resources::Root()
{
    if (!Data().root.empty()) {
        return Data().root;
    }
    if (const char* fromEnvironment = std::getenv("BINGO_RESOURCES_DIR");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::current_path(error) : program.parent_path()) / "Resources";
}

engine::Object* Resources::Load(std::string_view name, std::type_index type)
{
    State& state = Data();
    const std::pair<std::string, std::type_index> id(std::string(name), type);
    if (auto it = state.loaded.find(id); it != state.loaded.end()) {
        // An asset may have been destroyed while its entry remained; such an entry is dropped and
        // the file read again.
        if (it->second->IsAlive()) {
            return it->second.get();
        }
        state.loaded.erase(it);
    }
    const std::string asset = "built-in asset '" + std::string(name) + "'";
    if (!ContentPath::IsSafe(name)) {
        engine::Debug::LogError("The name of the " + asset + " is not a plain relative path.");
        return nullptr;
    }
    const std::filesystem::path file = Root() / (std::string(name) + ".json");
    std::error_code error;
    // A missing file gives null without a log entry, unlike the other failures. No failure is
    // cached, so a later call tries again.
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    const engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    const engine::TypeInfo* info = registry.Find(type);
    if (info == nullptr) {
        engine::Debug::LogError("The " + asset + " was asked for as a type that is not in the type registry.");
        return nullptr;
    }
    try {
        const std::string text = ContentFiles::ReadNow(file, name);
        const DataDocument document = DataDocument::Read(text, name, *info, registry, false);
        std::unique_ptr<engine::Object> created = document.Create({}, registry);
        // Taken before the move, which leaves created empty.
        engine::Object* raw = created.get();
        state.loaded.emplace(id, std::move(created));
        return raw;
    } catch (const ContentException& e) {
        engine::Debug::LogError(e.what());
        return nullptr;
    }
}

void Resources::UnloadAll()
{
    // Moves the entries out first, so a Load triggered by a destruction changes the fresh map and
    // not the one being walked.
    auto loaded = std::move(Data().loaded);
    Data().loaded.clear();
    for (auto& [id, asset] : loaded) {
        engine::Object::DestroyImmediate(asset.get());
    }
}

} // namespace content
