/*
 * Finds the scene's window manager for the loaders and shortens asset names. The search runs only
 * while the cached reference is empty, so after a cached manager is destroyed the next call looks
 * for another.
 */
#include "vantel/ui/AddressableUIViewLocator.h"

#include "vantel/core/NotFoundException.h"
#include "vantel/ui/GlobalWindowManager.h"

namespace QX::Vantel::UI {

engine::Ref<GlobalWindowManager>& AddressableUIViewLocator::Cached()
{
    static engine::Ref<GlobalWindowManager> cached;
    return cached;
}

GlobalWindowManager* AddressableUIViewLocator::GetDefaultWindowManager()
{
    engine::Ref<GlobalWindowManager>& cached = Cached();
    if (!cached) {
        cached = engine::Object::FindObjectOfType<GlobalWindowManager>();
    }
    if (!cached) {
        throw NotFoundException("GlobalWindowManager");
    }
    return cached.get();
}

IWindowManager* AddressableUIViewLocator::DefaultManager()
{
    return GetDefaultWindowManager();
}

std::string AddressableUIViewLocator::Normalize(std::string_view name)
{
    // Without a dot, find gives npos and substr keeps the whole name; "Shop.ui.prefab" gives
    // "Shop".
    return std::string(name.substr(0, name.find('.')));
}

} // namespace QX::Vantel::UI
