/*
 * Finds the handler that fits a control event's argument types and wraps it in a callback.
 * GetDelegate first asks GetHandler whether the joined type names form a known handler name, then
 * asks GetDelegateType for the callback type, and picks the member function by that type. The
 * handlers drop their arguments and all end in Raise, which calls OnChange.
 */
#include "vantel/utils/EventBinder.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace QX::Vantel::EventBinding {

namespace {

struct ShortName
{
    std::type_index type;
    std::string_view name;
};

const std::array<ShortName, 6>& ShortNames()
{
    // std::type_index can't be built at compile time, so this table is made on the first call,
    // unlike kHandlers.
    static const std::array<ShortName, 6> names{{{typeid(std::string), "String"},
                                                 {typeid(float), "Single"},
                                                 {typeid(double), "Double"},
                                                 {typeid(bool), "Boolean"},
                                                 {typeid(std::int32_t), "Int32"},
                                                 {typeid(std::int64_t), "Int64"}}};
    return names;
}

std::optional<std::string_view> ShortNameOf(std::type_index type)
{
    // Matches the exact type. Since typeid ignores references and top-level const, a const
    // std::string& argument also finds "String".
    for (const ShortName& entry : ShortNames()) {
        if (entry.type == type) {
            return entry.name;
        }
    }
    return std::nullopt;
}

constexpr std::array<std::string_view, 7> kHandlers{"Handler",     "StringHandler",  "SingleHandler",      "IntHandler",
                                                    "BoolHandler", "BooleanHandler", "StringStringHandler"};

} // namespace

std::optional<std::string> EventBinder::GetHandler(std::span<const std::type_index> args)
{
    std::string name;
    // Two strings give "StringString" and then "StringStringHandler", which is listed. A single
    // double gives "DoubleHandler", which isn't, so the result is empty. An empty list leaves just
    // "Handler".
    for (const std::type_index& type : args) {
        const std::optional<std::string_view> shortName = ShortNameOf(type);
        if (!shortName) {
            return std::nullopt;
        }
        name += *shortName;
    }
    name += "Handler";
    for (const std::string_view handler : kHandlers) {
        if (handler == name) {
            return name;
        }
    }
    return std::nullopt;
}

std::type_index EventBinder::GetDelegateType(std::span<const std::type_index> argTypes)
{
    if (argTypes.empty()) {
        return typeid(base::Action<>);
    }
    // This test precedes the type checks, so two arguments throw here even when GetHandler has
    // found a name for them, as it does for two strings.
    if (argTypes.size() > 1) {
        throw base::ArgumentException(
            "The number of generic arguments provided doesn't equal the arity of the generic type definition.");
    }
    const std::type_index type = argTypes[0];
    if (type == typeid(std::string)) {
        return typeid(base::Action<std::string>);
    }
    if (type == typeid(float)) {
        return typeid(base::Action<float>);
    }
    if (type == typeid(bool)) {
        return typeid(base::Action<bool>);
    }
    if (type == typeid(int)) {
        return typeid(base::Action<int>);
    }
    throw base::NotSupportedException();
}

std::any EventBinder::GetDelegate(EventBinder* owner, std::span<const std::type_index> args)
{
    // An unmatched signature returns an empty std::any before owner is looked at, so a null owner
    // throws only when a handler exists. It also keeps single types without a handler name away
    // from the NotSupportedException in GetDelegateType.
    const std::optional<std::string> handler = GetHandler(args);
    if (!handler) {
        return {};
    }
    const std::type_index type = GetDelegateType(args);
    if (owner == nullptr) {
        throw base::NullReferenceException();
    }
    // Only these handlers have a name that GetHandler forms and a callback type that GetDelegateType gives.
    if (type == typeid(base::Action<>)) {
        // The std::any must hold exactly base::Action<>, because CastListener looks for the
        // precise callback type and throws for another one. The same goes for the branches below.
        return base::Action<>(owner, &EventBinder::Handler);
    }
    if (type == typeid(base::Action<std::string>)) {
        return base::Action<std::string>(owner, &EventBinder::StringHandler);
    }
    if (type == typeid(base::Action<float>)) {
        return base::Action<float>(owner, &EventBinder::SingleHandler);
    }
    if (type == typeid(base::Action<bool>)) {
        return base::Action<bool>(owner, &EventBinder::BooleanHandler);
    }
    return {};
}

void EventBinder::Raise() const
{
    // Handlers may fire before anyone has set OnChange; the event is then ignored.
    if (OnChange) {
        OnChange();
    }
}

void EventBinder::Handler()
{
    Raise();
}

void EventBinder::StringHandler(std::string val)
{
    (void)val;
    Raise();
}

void EventBinder::SingleHandler(float val)
{
    (void)val;
    Raise();
}

void EventBinder::IntHandler(int val)
{
    (void)val;
    Raise();
}

void EventBinder::BoolHandler(bool val)
{
    (void)val;
    Raise();
}

void EventBinder::BooleanHandler(bool val)
{
    (void)val;
    Raise();
}

void EventBinder::StringStringHandler(std::string val1, std::string val2)
{
    (void)val1;
    (void)val2;
    Raise();
}

} // namespace QX::Vantel::EventBinding
