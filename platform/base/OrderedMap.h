#pragma once
// A hash map that enumerates the way the original runtime's dictionary did. Entries live in one array in
// the order they were first placed; a removal leaves a hole that goes on a free list, and the next
// insertion fills the most recently freed hole, so after Remove(b) on [a, b, c], inserting d enumerates
// a, d, c. Clear forgets all holes. Lookups hash into a power-of-two bucket array whose cells hold
// 1-based entry indices (0 = empty); entries of one bucket are chained through their `next` field, which
// for a hole instead encodes the next free hole. The arrays double when full (holes are always filled
// before that, so growing never has to move around a hole).
// Iterators stay valid across removals and Set/operator[] on present keys; an insertion may move entries.

#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace base {

namespace detail {

// The key as the dictionary's messages print it: strings, and numbers as ToString gives them in the current
// culture; nothing for other keys.
template <typename K> std::optional<std::string> KeyText(const K& key)
{
    if constexpr (std::is_convertible_v<const K&, std::string_view>)
        return std::string(std::string_view(key));
    else if constexpr ((std::is_integral_v<K> && !std::is_same_v<K, bool> && !kIsCharacter<K>) ||
                       std::is_same_v<K, float> || std::is_same_v<K, double>)
        return ToString(key);
    else
        return std::nullopt;
}

} // namespace detail

template <typename K, typename V, typename Hash = std::hash<K>, typename Eq = std::equal_to<K>> class OrderedMap
{
    struct Slot;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;

    template <bool Const> class Iterator
    {
        using SlotPtr = std::conditional_t<Const, const Slot*, Slot*>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iterator() = default;
        // A mutable iterator converts to a const one.
        operator Iterator<true>() const noexcept requires(!Const) { return Iterator<true>(m_at, m_end); }

        reference operator*() const noexcept { return m_at->Value(); }
        pointer operator->() const noexcept { return &m_at->Value(); }
        Iterator& operator++() noexcept
        {
            ++m_at;
            SkipHoles();
            return *this;
        }
        Iterator operator++(int) noexcept
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const noexcept { return m_at == other.m_at; }

    private:
        friend class OrderedMap;
        template <bool> friend class Iterator;
        Iterator(SlotPtr at, SlotPtr end) noexcept : m_at(at), m_end(end) { SkipHoles(); }
        void SkipHoles() noexcept
        {
            while (m_at != m_end && !m_at->Used())
                ++m_at;
        }
        SlotPtr m_at = nullptr;
        SlotPtr m_end = nullptr;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    // The keys or the values alone, in enumeration order; a live view of the map.
    template <bool Const, bool IsKey> class FieldView
    {
        using Base = Iterator<Const>;

    public:
        class iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = std::conditional_t<IsKey, K, V>;
            using difference_type = std::ptrdiff_t;
            using reference = std::conditional_t<IsKey || Const, const value_type&, value_type&>;
            using pointer = std::conditional_t<IsKey || Const, const value_type*, value_type*>;

            iterator() = default;
            explicit iterator(Base at) noexcept : m_at(at) {}
            reference operator*() const noexcept
            {
                if constexpr (IsKey)
                    return m_at->first;
                else
                    return m_at->second;
            }
            pointer operator->() const noexcept { return &**this; }
            iterator& operator++() noexcept
            {
                ++m_at;
                return *this;
            }
            iterator operator++(int) noexcept
            {
                iterator before = *this;
                ++m_at;
                return before;
            }
            bool operator==(const iterator& other) const noexcept { return m_at == other.m_at; }

        private:
            Base m_at;
        };

        FieldView(Base first, Base last, size_type count) noexcept : m_first(first), m_last(last), m_count(count) {}
        iterator begin() const noexcept { return iterator(m_first); }
        iterator end() const noexcept { return iterator(m_last); }
        size_type Count() const noexcept { return m_count; }

    private:
        Base m_first;
        Base m_last;
        size_type m_count;
    };

    OrderedMap() = default;
    // Adds each pair in turn; throws ArgumentException on a repeated key.
    OrderedMap(std::initializer_list<std::pair<K, V>> items)
    {
        for (const auto& item : items)
            Add(item.first, item.second);
    }
    // A copy keeps the holes, so both enumerate alike after the same changes.
    OrderedMap(const OrderedMap& other) : m_hash(other.m_hash), m_eq(other.m_eq) { CopyFrom(other); }
    OrderedMap(OrderedMap&& other) noexcept { Swap(other); }
    OrderedMap& operator=(const OrderedMap& other)
    {
        if (this != &other) {
            OrderedMap copy(other);
            Swap(copy);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept
    {
        if (this != &other) {
            OrderedMap taken(std::move(other));
            Swap(taken);
        }
        return *this;
    }
    ~OrderedMap() { DestroyAll(); }

    // Inserts; throws ArgumentException "An item with the same key has already been added. Key: <key>"
    // when the key is present (the key part only for string and integer keys).
    template <typename VArg = V> void Add(const K& key, VArg&& value)
    {
        if (!Emplace(key, std::forward<VArg>(value)).second)
            ThrowDuplicate(key);
    }

    // Inserts when the key is absent; returns false (and changes nothing) when it is present.
    template <typename VArg = V> bool TryAdd(const K& key, VArg&& value)
    {
        return Emplace(key, std::forward<VArg>(value)).second;
    }

    // Inserts, or replaces the value of a present key in place (its position is kept).
    template <typename VArg = V> void Set(const K& key, VArg&& value)
    {
        auto [index, inserted] = Emplace(key, std::forward<VArg>(value));
        if (!inserted)
            m_slots[index].Value().second = std::forward<VArg>(value);
    }

    // The value of key, inserting a default-constructed one at the end of the order when absent.
    V& operator[](const K& key) { return m_slots[Emplace(key).first].Value().second; }
    V& operator[](K&& key) { return m_slots[Emplace(std::move(key)).first].Value().second; }

    // The value of key; throws KeyNotFoundException when absent.
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }
    const V& At(const K& key) const
    {
        const std::int32_t index = FindIndex(key);
        if (index < 0)
            ThrowMissing(key);
        return m_slots[index].Value().second;
    }

    // Copies the value into out and returns true; when absent sets out to V{} and returns false.
    bool TryGetValue(const K& key, V& out) const
    {
        const std::int32_t index = FindIndex(key);
        if (index < 0) {
            out = V{};
            return false;
        }
        out = m_slots[index].Value().second;
        return true;
    }

    // The value of key, or nullptr when absent. Valid until the next insertion.
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(const K& key) const
    {
        const std::int32_t index = FindIndex(key);
        return index < 0 ? nullptr : &m_slots[index].Value().second;
    }

    bool ContainsKey(const K& key) const { return FindIndex(key) >= 0; }
    // A linear search comparing values with ==.
    bool ContainsValue(const V& value) const
    {
        for (const auto& entry : *this) {
            if (entry.second == value)
                return true;
        }
        return false;
    }

    // Removes key; returns false when it was absent. Its place is the next insertion's.
    bool Remove(const K& key) { return RemoveIndex(Unlink(key), nullptr); }
    // Removes key, moving its value into out; when absent sets out to V{} and returns false.
    bool Remove(const K& key, V& out)
    {
        if (RemoveIndex(Unlink(key), &out))
            return true;
        out = V{};
        return false;
    }

    size_type Count() const noexcept { return static_cast<size_type>(m_used - m_freeCount); }
    bool Empty() const noexcept { return Count() == 0; }

    // Removes every entry and every hole; the next insertion enumerates first. Keeps the capacity.
    void Clear() noexcept
    {
        if (m_used == 0)
            return;
        for (std::int32_t i = 0; i < m_used; ++i) {
            if (m_slots[i].Used())
                m_slots[i].Value().~value_type();
        }
        std::fill_n(m_buckets.get(), m_capacity, 0);
        m_used = 0;
        m_freeList = -1;
        m_freeCount = 0;
    }

    iterator begin() noexcept { return iterator(m_slots.get(), m_slots.get() + m_used); }
    iterator end() noexcept { return iterator(m_slots.get() + m_used, m_slots.get() + m_used); }
    const_iterator begin() const noexcept { return const_iterator(m_slots.get(), m_slots.get() + m_used); }
    const_iterator end() const noexcept { return const_iterator(m_slots.get() + m_used, m_slots.get() + m_used); }

    FieldView<true, true> Keys() const noexcept { return {begin(), end(), Count()}; }
    FieldView<false, false> Values() noexcept { return {begin(), end(), Count()}; }
    FieldView<true, false> Values() const noexcept { return {begin(), end(), Count()}; }

private:
    // A hole has next <= -2, holding kStartOfFreeList - (index of the next hole, or -1).
    static constexpr std::int32_t kStartOfFreeList = -3;
    static constexpr std::int32_t kInitialCapacity = 4;

    struct Slot
    {
        std::size_t hash;
        std::int32_t next; // >= 0 the next entry of the bucket, -1 the last; <= -2 a hole
        alignas(value_type) unsigned char storage[sizeof(value_type)];

        bool Used() const noexcept { return next >= -1; }
        value_type& Value() noexcept { return *std::launder(reinterpret_cast<value_type*>(storage)); }
        const value_type& Value() const noexcept { return *std::launder(reinterpret_cast<const value_type*>(storage)); }
    };

    std::size_t Bucket(std::size_t hash) const noexcept
    {
        // Fibonacci mixing, so that keys hashing to themselves (integers) still spread over the buckets.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> (64 - m_shift));
    }

    std::int32_t FindIndex(const K& key) const
    {
        if (m_used == 0)
            return -1;
        const std::size_t hash = m_hash(key);
        for (std::int32_t i = m_buckets[Bucket(hash)] - 1; i >= 0; i = m_slots[i].next) {
            if (m_slots[i].hash == hash && m_eq(m_slots[i].Value().first, key))
                return i;
        }
        return -1;
    }

    // The entry of key, and whether it was inserted (built from key and vargs) rather than found.
    template <typename KArg, typename... VArgs> std::pair<std::int32_t, bool> Emplace(KArg&& key, VArgs&&... vargs)
    {
        const std::int32_t found = FindIndex(key);
        if (found >= 0)
            return {found, false};
        const std::size_t hash = m_hash(key);
        auto construct = [&](Slot& slot) {
            ::new (slot.storage) value_type(std::piecewise_construct, std::forward_as_tuple(std::forward<KArg>(key)),
                                            std::forward_as_tuple(std::forward<VArgs>(vargs)...));
        };
        std::int32_t index;
        if (m_freeCount > 0) {
            index = m_freeList;
            Slot& slot = m_slots[index];
            const std::int32_t nextFree = kStartOfFreeList - slot.next;
            construct(slot);
            m_freeList = nextFree;
            --m_freeCount;
        } else if (m_used < m_capacity) {
            index = m_used;
            construct(m_slots[index]);
            ++m_used;
        } else {
            index = m_used;
            GrowWith(construct);
            ++m_used;
        }
        Slot& slot = m_slots[index];
        slot.hash = hash;
        std::int32_t& head = m_buckets[Bucket(hash)];
        slot.next = head - 1;
        head = index + 1;
        return {index, true};
    }

    // Doubles the arrays, building the new entry at index m_used of the new array first (its arguments may
    // refer into the old one), then moving the others over. On failure the map is unchanged.
    template <typename Construct> void GrowWith(Construct& construct)
    {
        const std::int32_t capacity = m_capacity ? m_capacity * 2 : kInitialCapacity;
        int shift = 0;
        while ((std::int32_t{1} << shift) < capacity)
            ++shift;
        auto slots = std::make_unique<Slot[]>(static_cast<std::size_t>(capacity));
        auto buckets = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(capacity));
        construct(slots[m_used]);
        std::int32_t moved = 0;
        try {
            for (; moved < m_used; ++moved)
                MoveEntry(m_slots[moved], slots[moved]);
        } catch (...) {
            for (std::int32_t i = 0; i < moved; ++i)
                MoveBack(slots[i], m_slots[i]);
            slots[m_used].Value().~value_type();
            throw;
        }
        for (std::int32_t i = 0; i < m_used; ++i)
            m_slots[i].Value().~value_type();
        m_slots = std::move(slots);
        m_buckets = std::move(buckets);
        m_capacity = capacity;
        m_shift = shift;
        // No holes exist here: insertions fill them before the array can be full.
        for (std::int32_t i = 0; i < m_used; ++i) {
            std::int32_t& head = m_buckets[Bucket(m_slots[i].hash)];
            m_slots[i].next = head - 1;
            head = i + 1;
        }
    }

    // Values that cannot be moved back without a risk of throwing are copied instead, so that a failed
    // growth leaves the old entries as they were.
    static constexpr bool kMoveValues = std::is_nothrow_move_constructible_v<V> && std::is_nothrow_move_assignable_v<V>;

    static void MoveEntry(Slot& from, Slot& to)
    {
        value_type& entry = from.Value();
        if constexpr (kMoveValues)
            ::new (to.storage) value_type(std::piecewise_construct, std::forward_as_tuple(entry.first),
                                          std::forward_as_tuple(std::move(entry.second)));
        else
            ::new (to.storage) value_type(entry);
        to.hash = from.hash;
    }
    static void MoveBack(Slot& from, Slot& to) noexcept
    {
        if constexpr (kMoveValues)
            to.Value().second = std::move(from.Value().second);
        from.Value().~value_type();
    }

    // Takes key's entry out of its bucket chain; its index, or -1 when absent.
    std::int32_t Unlink(const K& key)
    {
        if (m_used == 0)
            return -1;
        const std::size_t hash = m_hash(key);
        std::int32_t* link = &m_buckets[Bucket(hash)];
        std::int32_t previous = -1;
        for (std::int32_t i = *link - 1; i >= 0; previous = i, i = m_slots[i].next) {
            Slot& slot = m_slots[i];
            if (slot.hash == hash && m_eq(slot.Value().first, key)) {
                if (previous < 0)
                    *link = slot.next + 1;
                else
                    m_slots[previous].next = slot.next;
                return i;
            }
        }
        return -1;
    }

    // Turns an unlinked entry into the newest hole, moving its value to out first when given.
    bool RemoveIndex(std::int32_t index, V* out)
    {
        if (index < 0)
            return false;
        Slot& slot = m_slots[index];
        slot.next = kStartOfFreeList - m_freeList;
        m_freeList = index;
        ++m_freeCount;
        if (out) {
            try {
                *out = std::move(slot.Value().second);
            } catch (...) {
                slot.Value().~value_type();
                throw;
            }
        }
        slot.Value().~value_type();
        return true;
    }

    [[noreturn]] static void ThrowDuplicate(const K& key)
    {
        std::string message = "An item with the same key has already been added.";
        if (auto text = detail::KeyText(key))
            message += " Key: " + *text;
        throw ArgumentException(message);
    }
    [[noreturn]] static void ThrowMissing(const K& key)
    {
        if (auto text = detail::KeyText(key))
            throw KeyNotFoundException::ForKey(*text);
        throw KeyNotFoundException();
    }

    void CopyFrom(const OrderedMap& other)
    {
        if (other.m_capacity == 0)
            return;
        auto slots = std::make_unique<Slot[]>(static_cast<std::size_t>(other.m_capacity));
        std::int32_t i = 0;
        try {
            for (; i < other.m_used; ++i) {
                const Slot& from = other.m_slots[i];
                if (from.Used())
                    ::new (slots[i].storage) value_type(from.Value());
                slots[i].hash = from.hash;
                slots[i].next = from.next;
            }
        } catch (...) {
            for (std::int32_t j = 0; j < i; ++j) {
                if (slots[j].Used())
                    slots[j].Value().~value_type();
            }
            throw;
        }
        m_buckets = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(other.m_capacity));
        std::copy_n(other.m_buckets.get(), other.m_capacity, m_buckets.get());
        m_slots = std::move(slots);
        m_capacity = other.m_capacity;
        m_shift = other.m_shift;
        m_used = other.m_used;
        m_freeList = other.m_freeList;
        m_freeCount = other.m_freeCount;
    }

    void DestroyAll() noexcept
    {
        for (std::int32_t i = 0; i < m_used; ++i) {
            if (m_slots[i].Used())
                m_slots[i].Value().~value_type();
        }
    }

    void Swap(OrderedMap& other) noexcept
    {
        using std::swap;
        swap(m_slots, other.m_slots);
        swap(m_buckets, other.m_buckets);
        swap(m_capacity, other.m_capacity);
        swap(m_shift, other.m_shift);
        swap(m_used, other.m_used);
        swap(m_freeList, other.m_freeList);
        swap(m_freeCount, other.m_freeCount);
        swap(m_hash, other.m_hash);
        swap(m_eq, other.m_eq);
    }

    std::unique_ptr<Slot[]> m_slots;
    std::unique_ptr<std::int32_t[]> m_buckets; // 1-based entry index of each bucket's first entry, 0 = none
    std::int32_t m_capacity = 0;               // entries and buckets alike, a power of two
    int m_shift = 0;                           // log2 of m_capacity
    std::int32_t m_used = 0;                   // entries ever placed since the last Clear, holes included
    std::int32_t m_freeList = -1;              // the most recent hole, or -1
    std::int32_t m_freeCount = 0;
    [[no_unique_address]] Hash m_hash;
    [[no_unique_address]] Eq m_eq;
};

} // namespace base
