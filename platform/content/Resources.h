#pragma once
// Built-in assets: the settings the program ships with, apart from remote content. Each is a JSON file
// "<name>.json" in the built-in folder, named by the bare type name of the settings type it holds, whose
// members are that type's serialized fields (see DataDocument). They load synchronously and stay loaded;
// an asset that was destroyed is read again on the next load.

#include "platform/engine/Ref.h"

#include <filesystem>
#include <string_view>
#include <typeindex>

namespace content {

class Resources
{
public:
    Resources() = delete;

    // The built-in folder: the one set here, else $BINGO_RESOURCES_DIR when set, else "Resources" in the
    // program's own folder. An empty path restores that search.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    // The asset name (a plain relative path without extension) as a T, a registered data-asset type; the
    // same object on every call while it lives. Nothing, silently, when the file does not exist; nothing,
    // with an error logged that names the asset, when it does not parse or does not fit T.
    template <class T> static engine::Ref<T> Load(std::string_view name)
    {
        return engine::Ref<T>(dynamic_cast<T*>(Load(name, typeid(T))));
    }
    static engine::Object* Load(std::string_view name, std::type_index type);

    // Destroys every loaded built-in asset (tests, and before the engine resets).
    static void UnloadAll();
};

} // namespace content
