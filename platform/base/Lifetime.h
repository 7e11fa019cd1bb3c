#pragma once
// A liveness flag shared between an object and the delegates, subscriptions and tasks that refer to
// it, so that they can tell, without touching the object, whether it is gone. Engine objects expire
// their flag when they are destroyed, which may be long before their memory is released.

#include <memory>

namespace base {

// A cheap, copyable view of a Trackable's liveness. A default token is never alive.
class LifeToken
{
public:
    LifeToken() = default;
    // A plain read: the flag outlives its object, which clears it before it goes.
    bool Alive() const noexcept { return m_flag && *m_flag; }
    // Tokens of the same object compare equal; empty tokens compare equal to each other.
    bool SameAs(const LifeToken& other) const noexcept { return m_flag == other.m_flag; }

private:
    friend class Trackable;
    explicit LifeToken(std::shared_ptr<bool> flag) : m_flag(std::move(flag)) {}
    std::shared_ptr<bool> m_flag;
};

class Trackable
{
public:
    Trackable() : m_alive(std::make_shared<bool>(true)) {}
    // A copy is another object with a liveness of its own.
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { Expire(); }

    LifeToken Token() const noexcept { return LifeToken(m_alive); }
    bool IsAlive() const noexcept { return *m_alive; }

protected:
    // Marks the object gone for every token; cannot be undone.
    void Expire() noexcept { *m_alive = false; }

private:
    std::shared_ptr<bool> m_alive;
};

} // namespace base
