#pragma once
// Values made on first use: each key has a container holding its factory and, once called, the value it
// gave. A value that is null (see NullValue.h; an engine::Ref also once its target is destroyed) counts as
// not made yet, so the factory runs again at the next read.

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"
#include "vantel/utils/LazyDictionaryBase.h"
#include "vantel/utils/NullValue.h"

#include <optional>
#include <utility>

namespace QX::Vantel {

template <class TKey, class TValue> class LazyDictionary : public LazyDictionaryBase<TKey, TValue>
{
public:
    // One key's factory and the value it made.
    class Container
    {
    public:
        explicit Container(base::Func<TValue> constructor) : m_constructor(std::move(constructor)) {}

        // The value, made by the factory when there is none yet (or it is null).
        const TValue& Value()
        {
            if (!m_value || detail::IsNullValue(*m_value))
                m_value = m_constructor();
            return *m_value;
        }

    private:
        std::optional<TValue> m_value;
        base::Func<TValue> m_constructor;
    };

    LazyDictionary() = default;

    // Registers the factory of key. A null key throws ArgumentNullException ("key"), an empty factory
    // ArgumentNullException ("constructor"), a key already present ArgumentException.
    void Add(const TKey& key, base::Func<TValue> constructor)
    {
        if (detail::IsNullValue(key))
            throw base::ArgumentNullException("key");
        if (!constructor)
            throw base::ArgumentNullException("constructor");
        m_values.Add(key, Container(std::move(constructor)));
    }

    // The value of key, made at its first read; KeyNotFoundException for a key never added.
    TValue GetValue(const TKey& key) override { return m_values.At(key).Value(); }

private:
    base::OrderedMap<TKey, Container> m_values;
};

} // namespace QX::Vantel
