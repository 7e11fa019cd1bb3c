#pragma once
// A dictionary that a configuration asset can store: the asset keeps `list`, the pairs in insertion order,
// and OnAfterDeserialize rebuilds the lookup from it once the list is filled. Reads go to the lookup
// (`m_dict`); `m_indexByKey` says where each live key's pair stands in `list`, so that writes keep the list
// current in place. A pair whose key is null or repeats an earlier key stays in `list` without being live
// (the first occurrence wins) and sets keyCollision().
//
// As a serialized field (of a configuration asset, say) the dictionary is the record {"list": [{"Key": k,
// "Value": v}, ...]}; setting it from a document or a copy runs OnAfterDeserialize, so the lookup is live
// as soon as the field is read. Key and value must be field kinds themselves.
//
// Invariant: m_dict and m_indexByKey hold the same keys, and list[m_indexByKey[k]] is (k, m_dict[k]).

#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/RecordInfo.h"
#include "vantel/utils/NullValue.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class TKey, class TValue> class GenericDictionary
{
public:
    // One stored entry, fields in this order.
    struct KeyValuePair
    {
        TKey Key{};
        TValue Value{};

        bool operator==(const KeyValuePair&) const = default;

        static void DescribeFields(engine::RecordBuilder<KeyValuePair>& record)
        {
            record.Field("Key", &KeyValuePair::Key).Field("Value", &KeyValuePair::Value);
        }
    };
    using Pair = std::pair<TKey, TValue>;

    // The persisted entries. Filled by the asset loader (then call OnAfterDeserialize); otherwise changed
    // only through the members below.
    std::vector<KeyValuePair> list;

    GenericDictionary() = default;

    // The value of key; KeyNotFoundException when it is absent.
    const TValue& operator[](const TKey& key) const { return m_dict.At(key); }
    // Sets the value of key: its pair in `list` is replaced in place, or (key, value) appended for a new
    // key. A null key throws ArgumentNullException.
    void Set(const TKey& key, const TValue& value)
    {
        CheckKey(key);
        m_dict.Set(key, value);
        if (const int32_t* index = m_indexByKey.Find(key)) {
            list[static_cast<std::size_t>(*index)] = KeyValuePair{key, value};
            return;
        }
        list.push_back(KeyValuePair{key, value});
        m_indexByKey.Set(key, static_cast<int32_t>(list.size() - 1));
    }

    // Live views of the lookup's keys and values, in its enumeration order.
    auto Keys() const noexcept { return m_dict.Keys(); }
    auto Values() const noexcept { return m_dict.Values(); }

    bool ContainsKey(const TKey& key) const { return m_dict.ContainsKey(key); }
    bool TryGetValue(const TKey& key, TValue& value) const { return m_dict.TryGetValue(key, value); }
    int32_t Count() const noexcept { return static_cast<int32_t>(m_dict.Count()); }

    // Reported to callers only; no member checks it.
    bool IsReadOnly() const noexcept { return m_isReadOnly; }
    void SetIsReadOnly(bool readOnly) noexcept { m_isReadOnly = readOnly; }

    // Adds a new key and appends its pair. A key already present throws ArgumentException and changes
    // nothing; a null key throws ArgumentNullException.
    void Add(const TKey& key, const TValue& value)
    {
        CheckKey(key);
        m_dict.Add(key, value);
        list.push_back(KeyValuePair{key, value});
        m_indexByKey.Set(key, static_cast<int32_t>(list.size() - 1));
    }
    void Add(const Pair& item) { Add(item.first, item.second); }

    // Removes key and its pair; the pairs behind it move one place forward. False when key is absent.
    bool Remove(const TKey& key)
    {
        int32_t index = 0;
        if (!m_indexByKey.Remove(key, index))
            return false;
        m_dict.Remove(key);
        list.erase(list.begin() + index);
        for (auto& entry : m_indexByKey) {
            if (entry.second > index)
                --entry.second;
        }
        return true;
    }
    // Remove(item.first) when the key holds exactly item.second; else false.
    bool Remove(const Pair& item) { return Contains(item) && Remove(item.first); }

    // Whether the key is present and holds item.second.
    bool Contains(const Pair& item) const
    {
        const TValue* value = m_dict.Find(item.first);
        return value != nullptr && *value == item.second;
    }

    // Empties the list and the lookup.
    void Clear()
    {
        m_dict.Clear();
        m_indexByKey.Clear();
        list.clear();
    }

    // Copies the live pairs, in enumeration order, into (*array)[arrayIndex] onwards. Throws
    // ArgumentException for a null array or too little room, ArgumentOutOfRangeException for a negative
    // index; nothing is copied then.
    void CopyTo(std::vector<Pair>* array, int32_t arrayIndex) const
    {
        if (array == nullptr)
            throw base::ArgumentException("The array cannot be null.");
        if (arrayIndex < 0)
            throw base::ArgumentOutOfRangeException({}, "The starting array index cannot be negative.");
        if (static_cast<int64_t>(array->size()) - arrayIndex < Count())
            throw base::ArgumentException("The destination array has fewer elements than the collection.");
        auto at = array->begin() + arrayIndex;
        for (const auto& entry : m_dict)
            *at++ = Pair{entry.first, entry.second};
    }

    // The live pairs in the lookup's enumeration order.
    auto begin() const noexcept { return m_dict.begin(); }
    auto end() const noexcept { return m_dict.end(); }

    // The list is always current: nothing to do before saving.
    void OnBeforeSerialize() {}
    // Rebuilds the lookup from `list` after the asset has filled it; a null or repeated key is skipped
    // (its pair stays in the list) and sets keyCollision(). Never throws because of duplicates.
    void OnAfterDeserialize()
    {
        m_dict.Clear();
        m_indexByKey.Clear();
        m_keyCollision = false;
        for (std::size_t position = 0; position < list.size(); ++position) {
            const KeyValuePair& pair = list[position];
            if (QX::Vantel::detail::IsNullValue(pair.Key) || !m_dict.TryAdd(pair.Key, pair.Value)) {
                m_keyCollision = true;
                continue;
            }
            m_indexByKey.Set(pair.Key, static_cast<int32_t>(position));
        }
    }

    // Whether the last OnAfterDeserialize met a null or repeated key.
    bool keyCollision() const noexcept { return m_keyCollision; }

    // The serialized form: `list`, then OnAfterDeserialize.
    static void DescribeFields(engine::RecordBuilder<GenericDictionary>& record)
    {
        record.Field("list", &GenericDictionary::list).AfterSet(&GenericDictionary::OnAfterDeserialize);
    }

private:
    static void CheckKey(const TKey& key)
    {
        if (QX::Vantel::detail::IsNullValue(key))
            throw base::ArgumentNullException("key");
    }

    base::OrderedMap<TKey, int32_t> m_indexByKey;
    base::OrderedMap<TKey, TValue> m_dict;
    bool m_keyCollision = false;
    bool m_isReadOnly = false;
};
