#pragma once
// The states the game-script layer creates. A script handle to an engine object does not own it, so a
// state the script made is kept here, by the bound creation function, until the script domain closes.
// Included only by binding sources.

#include "platform/script/ScriptDomain.h"
#include "vantel/ui/IState.h"

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace QX::Vantel::UI {

using ScriptStates = std::vector<std::shared_ptr<IState>>;

// A static "new" for the script that makes a T from the arguments of create (a callable taking Args... and
// giving a std::shared_ptr<T>) and keeps it in kept.
template <class T, class... Args, class Create>
script::NativeFunction ScriptStateFactory(std::shared_ptr<ScriptStates> kept, Create create)
{
    auto make = [kept = std::move(kept), create = std::move(create)](Args... args) -> T* {
        std::shared_ptr<T> state = create(std::move(args)...);
        kept->push_back(state);
        return state.get();
    };
    return script::detail::StaticAdapter<T*>(std::move(make), static_cast<std::tuple<Args...>*>(nullptr));
}

} // namespace QX::Vantel::UI
