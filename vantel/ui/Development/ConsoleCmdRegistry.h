#pragma once
// The methods marked ConsoleCmd: the only ones the debugger's command line finds and runs. Types add their
// commands here explicitly; the product adds none. Thread-safe: the command scan reads it on its own
// thread.

#include "vantel/ui/Development/ConsoleCmd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace QX::Vantel::Development {

enum class ConsoleParameterType
{
    Int,
    Float,
    String,
    // A type the command line cannot fill: it always gets its default value.
    Other
};

struct ConsoleParameter
{
    std::string name;
    ConsoleParameterType type = ConsoleParameterType::Other;
};

// No value (a missing word, a word that does not parse, a parameter of another type), or a filled one.
using ConsoleArgument = std::variant<std::monostate, int32_t, float, std::string>;

struct ConsoleMethod
{
    std::string name;
    // The full name of the type that declares it.
    std::string declaringType;
    bool isStatic = true;
    std::vector<ConsoleParameter> parameters;
    ConsoleCmd attribute;
    // Calls the method with one argument per parameter; empty for instance methods.
    std::function<void(const std::vector<ConsoleArgument>&)> invoke;
};

class ConsoleCmdRegistry
{
public:
    ConsoleCmdRegistry() = delete;

    static void Register(ConsoleMethod method);

    // A static method: its parameter types come from the function; parameterNames names them in order.
    template <class... Args>
    static void RegisterStatic(std::string declaringType, std::string name, void (*function)(Args...),
                               std::vector<std::string> parameterNames, ConsoleCmd attribute = {})
    {
        ConsoleMethod method;
        method.name = std::move(name);
        method.declaringType = std::move(declaringType);
        method.attribute = std::move(attribute);
        const ConsoleParameterType types[] = {TypeOf<std::remove_cvref_t<Args>>()..., ConsoleParameterType::Other};
        for (std::size_t i = 0; i < sizeof...(Args); ++i) {
            method.parameters.push_back({i < parameterNames.size() ? parameterNames[i] : std::string(), types[i]});
        }
        method.invoke = [function](const std::vector<ConsoleArgument>& arguments) {
            Call(function, arguments, std::index_sequence_for<Args...>{});
        };
        Register(std::move(method));
    }

    // Every registered method, in registration order.
    static std::vector<ConsoleMethod> Methods();
    // Forgets every method (tests).
    static void Clear();

private:
    template <class T> static constexpr ConsoleParameterType TypeOf()
    {
        if constexpr (std::is_same_v<T, int32_t>) {
            return ConsoleParameterType::Int;
        } else if constexpr (std::is_same_v<T, float>) {
            return ConsoleParameterType::Float;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ConsoleParameterType::String;
        } else {
            return ConsoleParameterType::Other;
        }
    }

    template <class T> static T ArgumentAs(const std::vector<ConsoleArgument>& arguments, std::size_t index)
    {
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
            if (index < arguments.size()) {
                if (const T* value = std::get_if<T>(&arguments[index])) {
                    return *value;
                }
            }
        }
        return T{};
    }

    template <class... Args, std::size_t... I>
    static void Call(void (*function)(Args...), const std::vector<ConsoleArgument>& arguments,
                     std::index_sequence<I...>)
    {
        static_cast<void>(arguments);
        function(ArgumentAs<std::remove_cvref_t<Args>>(arguments, I)...);
    }
};

} // namespace QX::Vantel::Development
