#pragma once
// Helpers over the insertion-ordered dictionary; a dictionary that may be missing is passed by pointer.

#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"

namespace QX::Vantel {

class DictionaryUtils
{
public:
    DictionaryUtils() = delete;

    // True when target is null or empty.
    template <class K, class V, class H, class E> static bool IsInvalid(const base::OrderedMap<K, V, H, E>& target)
    {
        return target.Empty();
    }
    template <class K, class V, class H, class E> static bool IsInvalid(const base::OrderedMap<K, V, H, E>* target)
    {
        return target == nullptr || target->Empty();
    }

    // Adds every entry of other, in its order, whose key target lacks; present keys keep their values.
    template <class K, class V, class H, class E>
    static void UnionWith(base::OrderedMap<K, V, H, E>& target, const base::OrderedMap<K, V, H, E>& other)
    {
        if (&target == &other)
            return;
        for (const auto& entry : other)
            target.TryAdd(entry.first, entry.second);
    }
    // Throws ArgumentNullException "You cant union with empty dictionary." when other is null.
    template <class K, class V, class H, class E>
    static void UnionWith(base::OrderedMap<K, V, H, E>& target, const base::OrderedMap<K, V, H, E>* other)
    {
        if (other == nullptr)
            throw base::ArgumentNullException({}, "You cant union with empty dictionary.");
        UnionWith(target, *other);
    }
};

} // namespace QX::Vantel
