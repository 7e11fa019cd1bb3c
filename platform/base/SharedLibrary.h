#pragma once
// A shared library loaded at run time instead of linked, so that a run that never needs it never maps it
// (nor what it brings). Whoever uses these links the dynamic loader (CMAKE_DL_LIBS).

#include <dlfcn.h>

#include <string>

namespace base {

// Loads the library by the name it is loaded by ("libSDL2-2.0.so.0"); null, with why in error, when it
// cannot be. Its entry points stay valid until it is closed (dlclose).
inline void* OpenSharedLibrary(const char* soname, std::string& error)
{
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : soname;
    }
    return library;
}

// Points entry at the library's function of that name; false (entry null) when it has none.
template <typename F> bool ResolveEntry(void* library, const char* name, F& entry)
{
    entry = reinterpret_cast<F>(dlsym(library, name));
    return entry != nullptr;
}

} // namespace base
