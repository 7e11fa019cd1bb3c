#pragma once
// The base of the pooled awaitable actions. A run takes a fresh random identifier (made on a worker thread),
// then awaits the kind's own work; with a cancellation source the run ends as cancelled as soon as the
// source asks, while the kind's work goes on unobserved to its end. A run that ends normally puts the
// action back into ActionFactory's pool and counts as its disposal, so a later Dispose by the caller that
// had it cannot pool it a second time. Actions live in shared pointers; a run keeps its action alive.

#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "vantel/core/actions/IAction.h"
#include "vantel/core/SObject.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace QX::Vantel {

class ActionFactory;

class ActionBase : public SObject, public IAction, public std::enable_shared_from_this<ActionBase>
{
public:
    // The alphabet and length of run identifiers.
    static constexpr std::string_view kIdAlphabet = "_-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::size_t kIdLength = 21;

    // Always null: no action has an owner yet.
    IActionHandle* Owner() const override { return m_Owner; }
    const std::optional<std::string>& ID() const override { return m_ID; }
    // True from the start of a run until it ends (normally, failed or cancelled).
    bool IsRunning() const override { return m_IsRunning; }
    // Keeps cts as the action's source, then runs it as ExecuteAsync() does.
    [[nodiscard]] tasks::Task<void> ExecuteAsync(tasks::CancellationTokenSource cts) override;
    // Asks the action's source to cancel when the action is cancellable and has one; otherwise nothing.
    void Cancel() override;
    bool Cancellable() const override { return false; }
    // The run: a new identifier, the kind's work, then back into the pool. A failure or cancellation ends
    // the task with it and leaves the action with its caller.
    [[nodiscard]] tasks::Task<void> ExecuteAsync() override;

    // The source of the latest ExecuteAsync(cts); none before.
    const std::optional<tasks::CancellationTokenSource>& Cts() const { return cts; }

    // Equal identifiers (two actions that never ran are equal).
    friend bool operator==(const ActionBase& a, const ActionBase& b) { return a.m_ID == b.m_ID; }
    // The identifier's hash, 0 without one.
    std::size_t GetHashCode() const;

protected:
    ActionBase() = default;

    // The kind's own awaitable work.
    [[nodiscard]] virtual tasks::Task<void> InternalExecuteAsync() = 0;
    // Puts the action back into the pool (once per object).
    void OnDispose() override;

    std::optional<std::string> m_ID;
    bool m_IsRunning = false;
    std::optional<tasks::CancellationTokenSource> cts;
    IActionHandle* m_Owner = nullptr;

private:
    friend class ActionFactory;

    // A new identifier, drawn on a worker thread; resumes on the main thread.
    [[nodiscard]] static tasks::Task<std::string> NewId();

    bool m_disposed = false;
    // In the factory's pool now; cleared when handed out.
    bool m_pooled = false;
};

} // namespace QX::Vantel
