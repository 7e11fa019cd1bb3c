#pragma once

#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"

#include <exception>
#include <string>

namespace QX::Vantel {

// A dictionary whose values come from GetValue. The indexer wraps any failure of GetValue in a
// base::Exception "Failed returning item for key <key>." that carries the failure as its nested cause
// (std::rethrow_if_nested reaches it).
template <class TKey, class TValue> class LazyDictionaryBase
{
public:
    virtual ~LazyDictionaryBase() = default;

    TValue operator[](const TKey& key)
    {
        try {
            return GetValue(key);
        } catch (...) {
            std::throw_with_nested(
                base::Exception("Failed returning item for key " + base::detail::KeyText(key).value_or("") + "."));
        }
    }

    // The value of key.
    virtual TValue GetValue(const TKey& key) = 0;
};

} // namespace QX::Vantel
