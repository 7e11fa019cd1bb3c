/*
 * Builds materials, copies them and reads their properties, all on one map from name to typed
 * value. Both Create overloads end in the object table, since the copying one calls the other and
 * then fills in the rest. The typed getters are thin fronts for the Get template.
 */
#include "platform/graphics/Material.h"

#include "platform/engine/ObjectTable.h"

namespace engine {

Material::Material(std::string shaderName, std::string name)
    : Object(std::move(name)), m_shaderName(std::move(shaderName))
{
}

Material* Material::Create(std::string shaderName, std::string name)
{
    auto* material = new Material(std::move(shaderName), std::move(name));
    ObjectTable::Instance().Adopt(*material);
    return material;
}

Material* Material::Create(const Material& source)
{
    // The source's name is copied unchanged, with no "(Clone)" suffix as Mesh::Instantiate adds.
    Material* material = Create(source.m_shaderName, source.name());
    material->m_renderQueue = source.m_renderQueue;
    material->m_properties = source.m_properties;
    return material;
}

float Material::GetFloat(std::string_view name) const
{
    return Get<float>(name);
}

// Kinds are not converted: after SetFloat(name, 2.0f) this gives 0, not 2.
int32_t Material::GetInt(std::string_view name) const
{
    return Get<int32_t>(name);
}

Vector4 Material::GetVector(std::string_view name) const
{
    return Get<Vector4>(name);
}

Color Material::GetColor(std::string_view name) const
{
    return Get<Color>(name);
}

Texture* Material::GetTexture(std::string_view name) const
{
    return Get<Ref<Texture>>(name).get();
}

std::vector<std::string> Material::GetPropertyNames() const
{
    std::vector<std::string> names;
    names.reserve(m_properties.size());
    for (const auto& [name, value] : m_properties) {
        names.push_back(name);
    }
    return names;
}

// Only the properties move across; the shader name and render queue stay as they are.
void Material::CopyPropertiesFromMaterial(const Material& source)
{
    for (const auto& [name, value] : source.m_properties) {
        m_properties.insert_or_assign(name, value);
    }
}

} // namespace engine
