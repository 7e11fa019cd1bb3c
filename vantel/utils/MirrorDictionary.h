#pragma once
// A one-to-one map that answers both ways: one map from each key to its value and one from each value back to its
// key, always holding the same pairs. Null or repeated arguments are ignored, never an error.

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"
#include "vantel/utils/NullValue.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace QX::Vantel {

template <class TKey, class TValue> class MirrorDictionary
{
public:
    MirrorDictionary() = default;
    // capacity is a hint only; a negative one throws ArgumentOutOfRangeException.
    explicit MirrorDictionary(int32_t capacity)
    {
        if (capacity < 0)
            throw base::ArgumentOutOfRangeException("capacity");
    }

    // Adds the pair when neither is null, the key is not yet a key and the value not yet a value.
    void Add(const TKey& key, const TValue& value)
    {
        if (detail::IsNullValue(key) || detail::IsNullValue(value) || m_kv.ContainsKey(key) || m_vk.ContainsKey(value))
            return;
        m_kv.Add(key, value);
        m_vk.Add(value, key);
    }

    // The value of key; the type's default for a null or absent key.
    TValue GetValueByKey(const TKey& key) const
    {
        const TValue* value = detail::IsNullValue(key) ? nullptr : m_kv.Find(key);
        return value ? *value : TValue{};
    }
    // The key of value; the type's default for a null or absent value.
    TKey GetKeyByValue(const TValue& value) const
    {
        const TKey* key = detail::IsNullValue(value) ? nullptr : m_vk.Find(value);
        return key ? *key : TKey{};
    }

    // Removes the pair of key (of value) from both maps when present.
    void RemoveByKey(const TKey& key)
    {
        TValue value{};
        if (!detail::IsNullValue(key) && m_kv.Remove(key, value))
            m_vk.Remove(value);
    }
    void RemoveByValue(const TValue& value)
    {
        TKey key{};
        if (!detail::IsNullValue(value) && m_vk.Remove(value, key))
            m_kv.Remove(key);
    }

    void Clear()
    {
        m_kv.Clear();
        m_vk.Clear();
    }

    bool ContainsKey(const TKey& key) const { return !detail::IsNullValue(key) && m_kv.ContainsKey(key); }
    bool ContainsValue(const TValue& value) const { return !detail::IsNullValue(value) && m_vk.ContainsKey(value); }
    // Whether key is a key and value is a value; the two need not be one pair.
    bool Contains(const TKey& key, const TValue& value) const { return ContainsKey(key) && ContainsValue(value); }

    // New lists of the keys and of the values, each in its map's enumeration order.
    std::vector<TKey> Keys() const { return {m_kv.Keys().begin(), m_kv.Keys().end()}; }
    std::vector<TValue> Values() const { return {m_vk.Keys().begin(), m_vk.Keys().end()}; }

    // Calls action(key, value) for every pair in the key map's order; nothing for an empty action.
    void ForEach(const base::Action<TKey, TValue>& action) const
    {
        if (!action)
            return;
        // A snapshot, so that the action may change the dictionary.
        std::vector<std::pair<TKey, TValue>> pairs(m_kv.begin(), m_kv.end());
        for (const auto& [key, value] : pairs)
            action(key, value);
    }

private:
    base::OrderedMap<TKey, TValue> m_kv;
    base::OrderedMap<TValue, TKey> m_vk;
};

} // namespace QX::Vantel
