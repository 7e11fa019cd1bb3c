#include "vantel/core/events/EventManager.h"

#include <functional>
#include <unordered_map>

namespace QX::Vantel {

namespace {

struct NameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

// Names compare ordinally; no order of the tables ever shows, so plain hash maps serve.
using NameTable = std::unordered_map<std::string, std::shared_ptr<std::vector<std::shared_ptr<IInvokableAction>>>,
                                     NameHash, std::equal_to<>>;
using OwnerTable = std::unordered_map<const void*, NameTable>;

NameTable& GlobalEventTable()
{
    static NameTable s_globalEventTable;
    return s_globalEventTable;
}

OwnerTable& EventTable()
{
    static OwnerTable s_eventTable;
    return s_eventTable;
}

// The names of owner (the global table for null); null when the owner has none.
NameTable* NamesOf(const void* owner)
{
    if (!owner)
        return &GlobalEventTable();
    auto found = EventTable().find(owner);
    return found == EventTable().end() ? nullptr : &found->second;
}

} // namespace

void EventManager::Dispose()
{
    GlobalEventTable().clear();
    EventTable().clear();
}

std::shared_ptr<EventManager::HandlerList> EventManager::FindList(const void* owner, std::string_view eventName)
{
    NameTable* names = NamesOf(owner);
    if (!names)
        return nullptr;
    auto found = names->find(eventName);
    return found == names->end() ? nullptr : found->second;
}

EventManager::HandlerList& EventManager::ListFor(const void* owner, std::string_view eventName)
{
    NameTable& names = owner ? EventTable()[owner] : GlobalEventTable();
    auto found = names.find(eventName);
    if (found == names.end())
        found = names.emplace(std::string(eventName), std::make_shared<HandlerList>()).first;
    return *found->second;
}

void EventManager::DropIfEmpty(const void* owner, std::string_view eventName, const HandlerList& list)
{
    if (!list.empty())
        return;
    NameTable* names = NamesOf(owner);
    if (!names)
        return;
    auto found = names->find(eventName);
    if (found == names->end() || found->second.get() != &list)
        return;
    names->erase(found);
    if (owner && names->empty())
        EventTable().erase(owner);
}

void EventManager::CheckOwner(const void* owner)
{
    if (!owner)
        throw base::ArgumentNullException("key");
}

void EventManager::ThrowMismatch()
{
    throw base::InvalidCastException();
}

void EventManager::ThrowIndexOutOfRange()
{
    throw base::IndexOutOfRangeException();
}

} // namespace QX::Vantel
