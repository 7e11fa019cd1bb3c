#pragma once
// The redirected component operations: adding, getting and finding components, and cloning, each of
// which also handles script classes hosted by component adaptors.
//   go:AddComponent(T)                      a script class: a new adaptor hosting a new instance of T
//                                           (constructor run), woken; gives the instance
//   x:GetComponent(T), x:GetComponents(T)   x a scene object, a component or a hosted script instance
//   engine.Object.FindObjectOfType(T), .FindObjectsOfType(T)
//   engine.Object.Instantiate(original [, parent [, worldPositionStays]])
//   engine.Object.Instantiate(original, position, rotation [, parent])
// For engine types each does what the engine's own operation does. A clone's adaptors get script
// instances of their own (see Relink).

#include "platform/engine/GameObject.h"
#include "platform/script/ScriptDomain.h"

namespace QX::Vantel::ILRSolution {

class ComponentRedirections
{
public:
    ComponentRedirections() = delete;

    static void Register(script::ScriptDomain& domain);

    // Gives each adaptor in copy (a clone of source, same tree) that has no instance while its counterpart
    // in source has one a new instance of the same class: the declared instance fields copied, with engine
    // objects and hosted script instances of source's tree replaced by their counterparts in copy. Then
    // links and wakes it. Errors are logged and leave that adaptor without an instance.
    static void Relink(const engine::GameObject& source, const engine::GameObject& copy);
};

} // namespace QX::Vantel::ILRSolution
