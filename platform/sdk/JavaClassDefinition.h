#pragma once
// A Java class written in C++ behind the bridge: its constructors, static methods and fields and its
// methods, each with the Java types of its parameters ("String", "boolean", "int", "long", "double", or a
// class or interface name for an object). Names may be overloaded by their parameter types. A class with no
// constructor of its own has the parameterless one, which does nothing.

#include "platform/sdk/JavaValue.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sdk {

// A method's body: self is null for a static method.
using JavaBody = std::function<JavaValue(const JavaObject& self, const std::vector<JavaValue>& args)>;

struct JavaMethod
{
    std::string name;
    std::vector<std::string> parameters;
    bool isStatic = false;
    JavaBody body;
};

class JavaClassDefinition
{
public:
    explicit JavaClassDefinition(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const noexcept { return m_name; }

    static constexpr const char* kConstructor = "<init>";

    // A constructor: its body gets the new object as self and sets up its state; its result is ignored.
    JavaClassDefinition& Constructor(std::vector<std::string> parameters, JavaBody body);
    JavaClassDefinition& StaticMethod(std::string name, std::vector<std::string> parameters, JavaBody body);
    JavaClassDefinition& Method(std::string name, std::vector<std::string> parameters, JavaBody body);
    JavaClassDefinition& StaticField(std::string name, std::function<JavaValue()> read);

    // The method of that name whose parameters fit the arguments, or null; nameKnown tells whether any
    // method of that name and kind exists.
    const JavaMethod* Find(const std::string& name, bool isStatic, const std::vector<JavaValue>& args,
                           bool& nameKnown) const;
    const std::function<JavaValue()>* FindStaticField(const std::string& name) const;

    // Whether a value may be passed for a parameter of that Java type.
    static bool Fits(const std::string& parameter, const JavaValue& value);

private:
    std::string m_name;
    std::vector<JavaMethod> m_methods;
    std::map<std::string, std::function<JavaValue()>> m_staticFields;
};

} // namespace sdk
