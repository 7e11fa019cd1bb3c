#pragma once
// A shader's name and the values of its named properties: floats, integers, vectors, colours and textures,
// each kept under its name (a name holds one value; setting another kind replaces it). Reading a name that
// holds no value of that kind gives the kind's zero (null for a texture). Nothing is drawn here: the
// drawing layer, masks and effects read the properties. mainTexture is "_MainTex" and color "_Color".

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"
#include "platform/graphics/Texture.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class TypeRegistry;

class Material final : public Object
{
public:
    // A new material, owned by the engine until Object::Destroy.
    static Material* Create(std::string shaderName, std::string name = "");
    // A copy of source: its shader, properties and render queue.
    static Material* Create(const Material& source);

    const std::string& shaderName() const noexcept { return m_shaderName; }
    void SetShaderName(std::string name) { m_shaderName = std::move(name); }
    // Drawing order among materials; -1 means the shader's own.
    int32_t renderQueue() const noexcept { return m_renderQueue; }
    void SetRenderQueue(int32_t queue) noexcept { m_renderQueue = queue; }

    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    bool HasProperty(std::string_view name) const { return m_properties.find(name) != m_properties.end(); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int32_t value) { Set(name, value); }
    int32_t GetInt(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    Vector4 GetVector(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* value) { Set(name, Ref<Texture>(value)); }
    // Null when none is set or it was destroyed.
    Texture* GetTexture(std::string_view name) const;
    // Every property name, sorted.
    std::vector<std::string> GetPropertyNames() const;
    // Takes every property of source (keeping those source does not have).
    void CopyPropertiesFromMaterial(const Material& source);

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);

private:
    using Value = std::variant<float, int32_t, Vector4, Color, Ref<Texture>>;

    Material(std::string shaderName, std::string name);
    template <class T> void Set(std::string_view name, T value)
    {
        m_properties.insert_or_assign(std::string(name), Value(value));
    }
    template <class T> T Get(std::string_view name) const
    {
        const auto it = m_properties.find(name);
        if (it == m_properties.end()) {
            return T{};
        }
        const T* held = std::get_if<T>(&it->second);
        return held != nullptr ? *held : T{};
    }

    std::string m_shaderName;
    int32_t m_renderQueue = -1;
    std::map<std::string, Value, std::less<>> m_properties;
};

} // namespace engine
