#pragma once
// One typed value of a configuration table, kept as its cell text and read when asked for. Numbers are read
// and written in the invariant culture.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "vantel/core/tables/EnumValue.h"
#include "vantel/core/tables/FieldType.h"
#include "vantel/core/tables/TableEnumTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {
class EnumInfo;
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::Config {

class SingleField
{
public:
    FieldType m_type = FieldType::String;
    // The value as cell text.
    std::string m_content;
    // The enumeration type's name when m_type is Enum.
    std::string m_enumType;

    // An empty text.
    SingleField() = default;
    // content as given; without content, Reset() fills it (and may throw as Reset does).
    SingleField(FieldType type, std::optional<std::string> content, std::string enumType);
    explicit SingleField(std::string value);
    explicit SingleField(const char* value) : SingleField(std::string(value)) {}
    explicit SingleField(int32_t value);
    explicit SingleField(float value);
    explicit SingleField(bool value);
    explicit SingleField(engine::Vector2 value);
    explicit SingleField(engine::Vector3 value);
    explicit SingleField(engine::Color value);
    // Items joined by '|'.
    explicit SingleField(const std::vector<std::string>& value);
    // The value's name, with its type's name without namespace; E must be registered for tables
    // (TableEnumTypes), else InvalidOperationException.
    template <class E>
    requires std::is_enum_v<E>
    explicit SingleField(E value) : SingleField(EnumValue{EnumTypeOf(typeid(E)), static_cast<int64_t>(value)}) {}
    explicit SingleField(EnumValue value);

    // Sets m_content to the default text of m_type; for Enum the first value's name. Throws
    // "EnumType is Null! " when m_enumType is empty and InvalidOperationException when no enumeration
    // registered for tables has that name.
    void Reset();

    const std::string& GetString() const noexcept { return m_content; }
    // The content read as an int, a float or a boolean; parse errors reach the caller.
    int32_t GetInt() const;
    float GetFloat() const;
    bool GetBool() const;
    std::vector<std::string> GetStringArray() const;
    engine::Vector2 GetVector2() const;
    engine::Vector3 GetVector3() const;
    engine::Color GetColor() const;

    // The enumeration registered for tables under the name m_enumType; null when there is none.
    const engine::EnumInfo* GetEnumType() const;
    // The value m_content names (a number names the value with that number). Throws
    // "GetEnum Fail Content is null !", "GetEnum Fail GetEnumType() is null !　-><type><-" or
    // "Enum Parse Fail! ..." with the parse error.
    EnumValue GetEnum() const;

    // The value as a reader would show it: booleans "True"/"False", numbers written back ("007" shows 7),
    // vectors and colours in the engine's text, enumeration values by name, anything else as stored.
    std::string GetShowString() const;

    static void RegisterType(engine::TypeRegistry& registry);

private:
    static const engine::EnumInfo* EnumTypeOf(std::type_index type);
};

} // namespace QX::Vantel::Config
