#pragma once
// A native handle to a Lua value that lives in a script domain: a script instance, a class, a plain table
// or a function. It keeps the value alive through a registry reference shared by its copies; the last copy
// releases it. Once its domain is closed the handle reads empty and releasing it does nothing.

#include <cstdint>
#include <memory>

namespace script {

class ScriptDomain;

namespace detail {
struct RefCell;
struct DomainState;
} // namespace detail

class ScriptObject
{
public:
    ScriptObject() = default;

    // False for an empty handle and for one whose domain has been closed.
    bool IsValid() const noexcept;
    explicit operator bool() const noexcept { return IsValid(); }
    bool IsFunction() const noexcept;
    bool IsTable() const noexcept;

    // The domain holding the value; null when the handle is empty or the domain is closed.
    ScriptDomain* domain() const noexcept;

    // Two handles are equal when they name the same Lua value (or are both empty).
    friend bool operator==(const ScriptObject& a, const ScriptObject& b) noexcept;

    // Engine use: the registry slot, or -1 when empty; and the handle's cell.
    int RegistryRef() const noexcept;
    const void* Identity() const noexcept;
    static ScriptObject FromCell(std::shared_ptr<detail::RefCell> cell) noexcept;

private:
    std::shared_ptr<detail::RefCell> m_cell;
};

} // namespace script
