#pragma once
// A control's event (a click, a changed value) with two kinds of listeners: persistent calls set up in a
// scene or prefab, which are serialized with the control and copied into its clones, and run-time
// listeners added by code. Invoke calls the persistent ones first, then the run-time ones (over a
// snapshot: changes made during a raise apply from the next one). RemoveAllListeners clears only the
// run-time listeners, so code can replace its own while the scene's stay.
//
// As a serialized field the event is an array of calls, each an array [target, methodName].

#include "platform/base/Delegate.h"
#include "platform/base/Event.h"
#include "platform/engine/FieldValue.h"
#include "platform/ui/PersistentCall.h"

#include <any>
#include <cstddef>
#include <string>
#include <vector>

namespace ui {

template <class... Args> class ListenerEvent
{
public:
    using Listener = base::Action<Args...>;

    // Run-time listeners. Adding one twice calls it twice; RemoveListener removes the latest equal one.
    void AddListener(Listener listener) { m_runtime.Subscribe(std::move(listener)); }
    void RemoveListener(const Listener& listener) { m_runtime.Unsubscribe(listener); }
    void RemoveAllListeners() noexcept { m_runtime.Clear(); }
    std::size_t runtimeListenerCount() const noexcept { return m_runtime.Count(); }

    // Persistent calls, as a scene or prefab sets them up.
    void AddPersistentListener(engine::Object* target, std::string methodName)
    {
        m_persistent.push_back(PersistentCall{engine::Ref<engine::Object>(target), std::move(methodName)});
    }
    int GetPersistentEventCount() const noexcept { return static_cast<int>(m_persistent.size()); }
    const std::vector<PersistentCall>& persistentCalls() const noexcept { return m_persistent; }
    std::vector<PersistentCall>& persistentCalls() noexcept { return m_persistent; }

    // Calls every listener. A listener that throws ends the raise; the exception reaches the caller.
    void Invoke(Args... args)
    {
        if (!m_persistent.empty()) {
            const std::vector<PersistentCall> calls = m_persistent;
            const std::any argument = Argument(args...);
            for (const PersistentCall& call : calls) {
                call.Invoke(argument);
            }
        }
        m_runtime.Invoke(args...);
    }

private:
    static std::any Argument() { return {}; }
    template <class First, class... Rest> static std::any Argument(const First& first, const Rest&...)
    {
        return std::any(first);
    }

    std::vector<PersistentCall> m_persistent;
    base::Event<Args...> m_runtime;
};

} // namespace ui

namespace engine {

template <class... Args> struct FieldCodec<ui::ListenerEvent<Args...>>
{
    static constexpr FieldKind kind = FieldKind::Array;
    static constexpr FieldKind elementKind = FieldKind::Array;
    using EnumType = void;

    static FieldValue Get(const ui::ListenerEvent<Args...>& member)
    {
        FieldValue::Array calls;
        for (const ui::PersistentCall& call : member.persistentCalls()) {
            calls.push_back({FieldValue::Array{{call.target}, {call.methodName}}});
        }
        return {std::move(calls)};
    }
    // Replaces the persistent calls; run-time listeners stay. Items that are not [reference, text] are
    // skipped.
    static void Set(ui::ListenerEvent<Args...>& member, const FieldValue& value)
    {
        std::vector<ui::PersistentCall> calls;
        for (const FieldValue& item : std::get<FieldValue::Array>(value.value)) {
            const auto* pair = std::get_if<FieldValue::Array>(&item.value);
            if (pair == nullptr || pair->size() != 2) {
                continue;
            }
            const auto* target = std::get_if<Ref<Object>>(&(*pair)[0].value);
            const auto* method = std::get_if<std::string>(&(*pair)[1].value);
            if (target != nullptr && method != nullptr) {
                calls.push_back(ui::PersistentCall{*target, *method});
            }
        }
        member.persistentCalls() = std::move(calls);
    }
};

} // namespace engine
