#pragma once
// A process-wide table of named values of any type, keys compared ordinally and enumerated in insertion
// order. Every read and write takes the table's lock, so it may be used from any thread.

#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>

class GlobalVariables
{
public:
    using Variables = base::OrderedMap<std::string, std::any>;

    GlobalVariables() = delete;

    // Stores value under key, replacing an earlier value.
    static void Set(const std::string& key, std::any value);
    // The value under key as a T; nothing when the key is absent or its value is empty. Throws
    // InvalidCastException when the value is not a T.
    template <class T> static std::optional<T> Get(std::string_view key)
    {
        std::any value = Find(key);
        if (!value.has_value()) {
            return std::nullopt;
        }
        if (T* typed = std::any_cast<T>(&value)) {
            return std::move(*typed);
        }
        throw base::InvalidCastException();
    }
    // A copy of the whole table, taken under the lock (a live view could not be read safely beside a Set).
    static Variables GetAll();
    static Variables VariablesDictionary() { return GetAll(); }

    // Tests: empties the table.
    static void Clear();

private:
    // A copy of the value under key; empty when there is none.
    static std::any Find(std::string_view key);
};
