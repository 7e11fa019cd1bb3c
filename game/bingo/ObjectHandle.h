#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ObjectTable.h"

#include <memory>
#include <utility>

namespace BingoGame {

// Destroys an engine object at once when its owner lets it go.
struct ObjectDeleter
{
    void operator()(engine::Object* object) const { engine::Object::DestroyImmediate(object); }
};
// An engine object owned by C++ code; release() hands it to an owner that destroys it itself (the game-script
// layer destroys what it gets with Object.Destroy).
template <class T> using ObjectHandle = std::unique_ptr<T, ObjectDeleter>;

// A new object of type T, owned by the engine (destroying it frees it), handed to the caller.
template <class T, class... A> ObjectHandle<T> MakeObject(A&&... args)
{
    auto* object = new T(std::forward<A>(args)...);
    engine::ObjectTable::Instance().Adopt(*object);
    return ObjectHandle<T>(object);
}

} // namespace BingoGame
