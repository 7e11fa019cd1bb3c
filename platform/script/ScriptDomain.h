#pragma once
// A script domain: one Lua 5.4 state holding one loaded script image, in a restricted environment (no
// files, processes or native libraries; only text chunks load; of the debug library only tracebacks).
// Script classes, declared with Class(...), make up its type table; native code instantiates them, finds
// their methods by name and parameter count and calls them. Calls into Lua are protected: a script error is
// logged with the script's stack trace and the call gives nothing. The registrations through which script
// and native code meet are made on the domain after loading: bound native classes, method redirections,
// delegates and convertors, cross-binding adaptors and value binders. Main thread only.

#include "platform/script/CallFrame.h"
#include "platform/script/ClassBinder.h"
#include "platform/script/ImageTrust.h"
#include "platform/script/ScriptCallback.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptMethod.h"
#include "platform/script/ScriptObject.h"
#include "platform/script/ScriptType.h"
#include "platform/script/ScriptValue.h"
#include "platform/script/detail/FunctionTraits.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace script {

class CrossBindingAdaptor;
class CrossBindingObject;

namespace detail {
struct DomainState;
} // namespace detail

class ScriptDomain
{
public:
    // An empty domain: the restricted environment and the Class function, no script types.
    ScriptDomain();
    // Closes the Lua state; every handle into the domain reads empty from then on.
    ~ScriptDomain();
    ScriptDomain(const ScriptDomain&) = delete;
    ScriptDomain& operator=(const ScriptDomain&) = delete;

    // Deciphers and verifies the image (ScriptImage::Open), then loads its chunks. A rejected image runs
    // nothing, logs one error naming the reason, and gives false.
    bool LoadImage(std::span<const std::uint8_t> bytes, const ImageTrust& trust);
    // Compiles every chunk (text only), then runs them in order, each once, as modules that require may
    // also name. The chunks are trusted as given: content goes through LoadImage. False (logged) when a chunk does not compile (then none runs) or fails while running
    // (the later ones do not run).
    bool LoadChunks(std::span<const ScriptChunk> chunks);
    // Whether chunk compiles as text; error holds the compiler's message when not.
    static bool CheckSyntax(const ScriptChunk& chunk, std::string& error);

    // The loaded type of that full name; null when none.
    const ScriptType* GetType(std::string_view fullName) const noexcept;
    // Every loaded type, in the order the script declared them.
    std::vector<const ScriptType*> types() const;
    // The class of a script instance; null for any other value.
    const ScriptType* TypeOf(const ScriptObject& instance) const noexcept;

    // A new instance of the type. With runConstructor, declared field values are assigned and the class's
    // "ctor" method (its own or inherited) runs with args; without, fields hold their kind's zero (0, false,
    // nil) and no script code runs. Empty when the type is missing, the constructor fails (logged), or the
    // class derives from a native base that has no adaptor registered (logged).
    ScriptObject Instantiate(std::string_view fullName, bool runConstructor = true,
                             std::span<const ScriptValue> args = {});
    // The method of that name taking paramCount parameters (self not counted), on the type or its bases;
    // nothing when there is none.
    std::optional<ScriptMethod> FindMethod(const ScriptType& type, std::string_view name, int paramCount) const;
    // Calls method with args (on instance for an instance method) and gives its first result (nil when it
    // returns none), or nothing when the call failed (logged). Throws base::ArgumentException when args do not
    // match the method's parameter count or an instance method gets no instance.
    std::optional<ScriptValue> Invoke(const ScriptMethod& method, const ScriptObject& instance,
                                      std::span<const ScriptValue> args = {});
    // The static method of the type found by name and args.size(), called with args; nothing when the type
    // or method is missing or the call failed.
    std::optional<ScriptValue> InvokeStatic(std::string_view typeName, std::string_view methodName,
                                            std::span<const ScriptValue> args = {});
    // The instance method of instance's class found by name and args.size(), called on it; nothing when
    // the value is no script instance, the method is missing or the call failed.
    std::optional<ScriptValue> InvokeMethod(const ScriptObject& instance, std::string_view methodName,
                                            std::span<const ScriptValue> args = {});

    // A field of a table (an instance, or a class for a static field), read and written raw: no script
    // code runs. Nil for a missing field or a handle that is not a table.
    ScriptValue GetField(const ScriptObject& target, std::string_view name) const;
    // False when target is not a table of this domain.
    bool SetField(const ScriptObject& target, std::string_view name, const ScriptValue& value);

    // Lets script classes derive from the adaptor's native base; a later adaptor for the same base
    // replaces the earlier.
    void RegisterCrossBindingAdaptor(std::shared_ptr<CrossBindingAdaptor> adaptor);
    // The adaptor registered for that native base; null when none.
    CrossBindingAdaptor* FindAdaptor(std::string_view baseTypeName) const noexcept;
    // Script calls of typeName.methodName run implementation instead of the bound member, whether that is
    // bound already or later. The implementation reads its arguments as the bound member would (self at 1
    // for an instance method).
    void RegisterMethodRedirection(std::string_view typeName, std::string_view methodName,
                                   NativeFunction implementation);

    // Lua functions may be given where base::Action<A...> is expected. Registering twice has no effect.
    template <class... A> void RegisterMethodDelegate() { AddDelegate<base::Action<A...>>(false); }
    // Lua functions may be given where base::Func<R, A...> is expected.
    template <class R, class... A> void RegisterFunctionDelegate() { AddDelegate<base::Func<R, A...>>(false); }
    // Lua functions may be given where D is expected: convert turns the generic delegate it takes (a
    // base::Action or base::Func calling the function) into a D. A later convertor for D replaces the
    // earlier, as does this one a method or function delegate registered for D itself.
    template <class D, class F> void RegisterDelegateConvertor(F convert)
    {
        using G = std::remove_cvref_t<std::tuple_element_t<0, typename detail::CallableTraits<F>::Args>>;
        AddDelegateMaker(
            typeid(D),
            [convert](const ScriptCallback& callback, void* out) {
                *static_cast<D*>(out) = convert(DelegateFactory<G>::Make(callback));
            },
            true);
    }

    // Gives scripts V's constructors, constants and arithmetic, run natively: engine.Vector2,
    // engine.Vector3 and engine.Quaternion. Values of V cross as copies whether or not it is registered.
    template <class V> void RegisterValueTypeBinder()
    {
        static_assert(std::is_same_v<V, engine::Vector2> || std::is_same_v<V, engine::Vector3> ||
                          std::is_same_v<V, engine::Quaternion>,
                      "value binders exist for Vector2, Vector3 and Quaternion");
        AddValueBinder(typeid(V));
    }

    // Binds members of T under fullName (its global table in scripts), for a type the registry does not
    // hold (static helpers, test types). Binding T again adds to it.
    template <class T> ClassBinder<T> Bind(std::string fullName)
    {
        return ClassBinder<T>(*m_state, detail::Binder::Class(*m_state, std::move(fullName), typeid(T),
                                                              std::is_base_of_v<engine::Object, T>));
    }
    // Binds members of the registered type T under its full name in engine::TypeRegistry::Main(); its
    // members inherit those of its nearest registered ancestor bound before it. Throws
    // base::InvalidOperationException when T is not registered.
    template <class T> ClassBinder<T> Bind()
    {
        return ClassBinder<T>(*m_state,
                              detail::Binder::Registered(*m_state, typeid(T), std::is_base_of_v<engine::Object, T>));
    }

    // Links a script instance to the engine object that hosts it: the instance then reaches the native
    // members through it (those bound for hostType when nothing closer to the host's own type is bound) and
    // passes as it to native code. Null unlinks. Throws base::ArgumentException for an instance of another
    // domain.
    void SetCounterpart(const ScriptObject& instance, engine::Object* host,
                        std::type_index hostType = typeid(engine::Object));
    // The hosting object linked to the instance; null when none or destroyed.
    engine::Object* HostOf(const ScriptObject& instance) const;
    // The adaptor object standing for instance, made by its class's adaptor when none is alive; null when
    // the class has no native base with an adaptor that makes objects.
    std::shared_ptr<CrossBindingObject> CounterpartOf(const ScriptObject& instance);

    // The script stack of the bound call now running ("stack traceback:\n\t..."); empty outside one.
    std::string StackTrace() const;

    // Engine use.
    detail::DomainState& state() noexcept { return *m_state; }

private:
    template <class D> void AddDelegate(bool replace)
    {
        AddDelegateMaker(
            typeid(D),
            [](const ScriptCallback& callback, void* out) {
                *static_cast<D*>(out) = DelegateFactory<D>::Make(callback);
            },
            replace);
    }
    void AddDelegateMaker(std::type_index type, std::function<void(const ScriptCallback&, void*)> maker, bool replace);
    void AddValueBinder(std::type_index type);

    std::shared_ptr<detail::DomainState> m_state;
};

} // namespace script
