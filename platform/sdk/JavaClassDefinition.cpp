/*
 * Builds a class's table of methods and static field readers, and picks the entry that a call
 * should run. The adders return the definition itself so that calls chain, and constructors go
 * into the same list as methods under the name "<init>". Lookup walks that list in the order of
 * adding and asks Fits about each argument.
 */
#include "platform/sdk/JavaClassDefinition.h"

#include "platform/sdk/JavaInstance.h"

namespace sdk {

JavaClassDefinition& JavaClassDefinition::Constructor(std::vector<std::string> parameters, JavaBody body)
{
    return Method(kConstructor, std::move(parameters), std::move(body));
}

JavaClassDefinition& JavaClassDefinition::StaticMethod(std::string name, std::vector<std::string> parameters,
                                                       JavaBody body)
{
    m_methods.push_back({std::move(name), std::move(parameters), true, std::move(body)});
    return *this;
}

JavaClassDefinition& JavaClassDefinition::Method(std::string name, std::vector<std::string> parameters, JavaBody body)
{
    m_methods.push_back({std::move(name), std::move(parameters), false, std::move(body)});
    return *this;
}

JavaClassDefinition& JavaClassDefinition::StaticField(std::string name, std::function<JavaValue()> read)
{
    // A second reader for the same field replaces the first, while methods of one name pile up as
    // overloads.
    m_staticFields[std::move(name)] = std::move(read);
    return *this;
}

// Primitives match exactly, with no widening: an int passed for "long" does not fit. They are
// tested before null, so null fits none of them. Objects match by their own class name or
// java.lang.Object, and base classes are not considered.
bool JavaClassDefinition::Fits(const std::string& parameter, const JavaValue& value)
{
    if (parameter == "boolean") {
        return value.type() == JavaType::Boolean;
    }
    if (parameter == "int") {
        return value.type() == JavaType::Int;
    }
    if (parameter == "long") {
        return value.type() == JavaType::Long;
    }
    if (parameter == "double") {
        return value.type() == JavaType::Double;
    }
    // Any reference type takes null.
    if (value.IsNull()) {
        return true;
    }
    if (parameter == "String" || parameter == "java.lang.String") {
        return value.type() == JavaType::String;
    }
    if (value.type() == JavaType::Object) {
        return parameter == "java.lang.Object" || value.AsObject().className() == parameter;
    }
    return parameter == "java.lang.Object" && value.type() == JavaType::String;
}

// The first fit in order of adding wins, so null given to overloads taking "String" and
// "java.lang.Object" picks whichever was added first. The pointer is good only until another
// method is added.
const JavaMethod* JavaClassDefinition::Find(const std::string& name, bool isStatic, const std::vector<JavaValue>& args,
                                            bool& nameKnown) const
{
    nameKnown = false;
    for (const JavaMethod& method : m_methods) {
        if (method.name != name || method.isStatic != isStatic) {
            continue;
        }
        nameKnown = true;
        if (method.parameters.size() != args.size()) {
            continue;
        }
        bool fits = true;
        for (std::size_t i = 0; i < args.size() && fits; ++i) {
            fits = Fits(method.parameters[i], args[i]);
        }
        if (fits) {
            return &method;
        }
    }
    return nullptr;
}

const std::function<JavaValue()>* JavaClassDefinition::FindStaticField(const std::string& name) const
{
    const auto it = m_staticFields.find(name);
    return it == m_staticFields.end() ? nullptr : &it->second;
}

} // namespace sdk
