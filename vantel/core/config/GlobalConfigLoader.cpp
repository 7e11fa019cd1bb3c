/*
 * Holds the one process-wide remote loader that Load tries before the content system.
 */
#include "vantel/core/config/GlobalConfigLoader.h"

#include <utility>

namespace QX::Vantel::Config {

namespace {

GlobalConfigLoader::RemoteLoader& Loader()
{
    static GlobalConfigLoader::RemoteLoader loader;
    return loader;
}

} // namespace

void GlobalConfigLoader::SetRemoteLoader(RemoteLoader loader)
{
    Loader() = std::move(loader);
}

bool GlobalConfigLoader::HasRemoteLoader()
{
    return static_cast<bool>(Loader());
}

engine::Object* GlobalConfigLoader::CallRemoteLoader(const std::string& key, std::type_index type)
{
    // Calling an empty std::function throws std::bad_function_call, so Load asks HasRemoteLoader
    // first.
    return Loader()(key, type);
}

} // namespace QX::Vantel::Config
