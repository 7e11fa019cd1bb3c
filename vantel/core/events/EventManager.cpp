#include "vantel/core/events/EventManager.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

namespace QX::Vantel {

namespace {

constexpr std::size_t kNameCopySize = 32;
constexpr std::size_t kCacheSlots = 128;
constexpr int kCacheShift = 64 - 7;
static_assert(std::size_t{1} << (64 - kCacheShift) == kCacheSlots);

template <typename Iterator> Iterator Advanced(Iterator begin, std::size_t offset)
{
    return begin + static_cast<std::ptrdiff_t>(offset);
}

} // namespace

struct EventManager::Tables
{
    using OwnedList = std::unique_ptr<HandlerList, HandlerList::Release>;
    // Names compare ordinally; no order of the tables ever shows, so plain hash maps serve. A key views
    // the name its list keeps.
    using NameTable = std::unordered_map<std::string_view, OwnedList>;
    using OwnerTable = std::unordered_map<const void*, NameTable>;

    // A list found before, by owner and by the address and length of the name text the caller passed. The
    // slot keeps a copy of the text, since the same address may hold another name later (a reused buffer);
    // longer names are looked up every time. A slot may also remember that a name has no list; all such
    // slots are forgotten whenever a list is created.
    struct CachedName
    {
        const void* owner = nullptr;
        const char* text = nullptr;
        HandlerList* list = nullptr;
        std::size_t size = 0;
        bool used = false;
        char copy[kNameCopySize] = {};
    };

    NameTable global;
    OwnerTable owners;
    std::array<CachedName, kCacheSlots> cache{};

    static Tables& Get()
    {
        static Tables s_tables;
        return s_tables;
    }

    // The names of owner (the global table for null); null when the owner has none.
    NameTable* NamesOf(const void* owner)
    {
        if (!owner)
            return &global;
        auto found = owners.find(owner);
        return found == owners.end() ? nullptr : &found->second;
    }

    HandlerList* LookUp(const void* owner, std::string_view name)
    {
        NameTable* names = NamesOf(owner);
        if (!names)
            return nullptr;
        auto found = names->find(name);
        return found == names->end() ? nullptr : found->second.get();
    }

    // Hashes the addresses only, never the text.
    CachedName& SlotFor(const void* owner, const char* text)
    {
        constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;
        const std::uint64_t key =
            reinterpret_cast<std::uintptr_t>(text) + reinterpret_cast<std::uintptr_t>(owner) * kGolden;
        return cache[static_cast<std::size_t>((key * kGolden) >> kCacheShift)];
    }

    static bool Holds(const CachedName& slot, const void* owner, std::string_view name)
    {
        return slot.used && slot.text == name.data() && slot.size == name.size() && slot.owner == owner &&
               (name.empty() || std::memcmp(slot.copy, name.data(), name.size()) == 0);
    }

    static void Remember(CachedName& slot, const void* owner, std::string_view name, HandlerList* list)
    {
        if (name.size() > kNameCopySize)
            return;
        slot.owner = owner;
        slot.text = name.data();
        slot.list = list;
        slot.size = name.size();
        slot.used = true;
        if (!name.empty())
            std::memcpy(slot.copy, name.data(), name.size());
    }

    void ForgetAbsentNames()
    {
        for (CachedName& slot : cache) {
            if (!slot.list)
                slot.used = false;
        }
    }

    void Forget(const HandlerList* list)
    {
        for (CachedName& slot : cache) {
            if (slot.list == list)
                slot = CachedName{};
        }
    }
};

void EventManager::Dispose()
{
    Tables& tables = Tables::Get();
    tables.cache.fill({});
    // A list that a send still walks is only let go here; that send frees it when it ends.
    tables.global.clear();
    tables.owners.clear();
}

EventManager::HandlerList* EventManager::FindList(const void* owner, std::string_view eventName)
{
    Tables& tables = Tables::Get();
    Tables::CachedName& slot = tables.SlotFor(owner, eventName.data());
    if (Tables::Holds(slot, owner, eventName))
        return slot.list;
    HandlerList* list = tables.LookUp(owner, eventName);
    Tables::Remember(slot, owner, eventName, list);
    return list;
}

EventManager::HandlerList& EventManager::ListFor(const void* owner, std::string_view eventName,
                                                 const std::type_info& firstClass)
{
    if (HandlerList* found = FindList(owner, eventName))
        return *found;
    Tables& tables = Tables::Get();
    Tables::NameTable& names = owner ? tables.owners[owner] : tables.global;
    Tables::OwnedList list(new HandlerList(eventName, firstClass));
    HandlerList& created = *list;
    names.emplace(created.Name(), std::move(list));
    tables.ForgetAbsentNames();
    return created;
}

void EventManager::DropIfEmpty(const void* owner, HandlerList& list)
{
    if (list.Size() != 0)
        return;
    Tables& tables = Tables::Get();
    Tables::NameTable* names = tables.NamesOf(owner);
    if (!names)
        return;
    auto found = names->find(list.Name());
    if (found == names->end() || found->second.get() != &list)
        return;
    tables.Forget(&list);
    names->erase(found);
    if (owner && names->empty())
        tables.owners.erase(owner);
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

void EventManager::HandlerList::Append(Entry wrapper, const std::type_info& c)
{
    // Behind the gap, if there is one: that is the logical end too.
    m_entries.push_back(std::move(wrapper));
    ++m_size;
    if (c != *m_class)
        ++m_others;
}

EventManager::HandlerList::Entry EventManager::HandlerList::Take(std::size_t i) noexcept
{
    // Move the gap so that it ends right before entry i, then widen it over the entry. Only the entries between
    // the old and the new place of the gap move.
    const auto begin = m_entries.begin();
    if (m_gap != 0 && i < m_gapAt)
        std::move_backward(Advanced(begin, i), Advanced(begin, m_gapAt), Advanced(begin, m_gapAt + m_gap));
    else if (m_gap != 0)
        std::move(Advanced(begin, m_gapAt + m_gap), Advanced(begin, i + m_gap), Advanced(begin, m_gapAt));
    m_gapAt = i;
    Entry taken = std::move(m_entries[i + m_gap]);
    ++m_gap;
    --m_size;
    const auto& takenEntry = *taken;
    if (m_others != 0 && typeid(takenEntry) != *m_class)
        --m_others;
    if (m_sends == 0)
        CloseGap();
    return taken;
}

void EventManager::HandlerList::Settle() noexcept
{
    if (m_released) {
        delete this;
        return;
    }
    CloseGap();
}

void EventManager::HandlerList::CloseGap() noexcept
{
    if (m_gap == 0)
        return;
    std::move(Advanced(m_entries.begin(), m_gapAt + m_gap), m_entries.end(), Advanced(m_entries.begin(), m_gapAt));
    m_entries.erase(m_entries.end() - static_cast<std::ptrdiff_t>(m_gap), m_entries.end());
    m_gapAt = kNoGap;
    m_gap = 0;
}

void EventManager::HandlerList::Release::operator()(HandlerList* list) const noexcept
{
    if (list->m_sends > 0)
        list->m_released = true;
    else
        delete list;
}

} // namespace QX::Vantel
