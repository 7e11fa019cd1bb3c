#pragma once
// The stand-in for the engine's bridge to Android libraries: the Java classes that the services call,
// written in C++ (the engine's player class with its current activity, the secure settings read through
// the activity's content resolver, the MV SDK, the services package's life-cycle class, two boxes and a
// hash map; see AndroidClasses), and a record of every call the native side makes into them: class, method, and the
// Java type and value of each argument, in order. Calls of an unknown class or method, or with arguments
// whose types fit no method of that name, raise JavaException, as the engine's bridge raises the Java
// exception; tests can make any call raise one. Main thread only.

#include "platform/sdk/JavaClassDefinition.h"
#include "platform/sdk/JavaValue.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sdk {

struct JavaArgument
{
    std::string type;
    std::string value;

    bool operator==(const JavaArgument&) const = default;
};

struct JavaCall
{
    std::string className;
    // The method, or the static field read.
    std::string method;
    bool isStatic = false;
    std::vector<JavaArgument> args;

    bool operator==(const JavaCall&) const = default;
};

class JavaVm
{
public:
    static JavaVm& Instance();

    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;

    // Adds or replaces a class.
    void Define(JavaClassDefinition definition);
    bool HasClass(const std::string& name) const;
    // An object of a class of the bridge (for the classes' own bodies).
    JavaObject NewObject(const std::string& className) const;

    // A new object of the class, made by the constructor whose parameters fit the arguments (recorded as the
    // method "<init>"). java.lang.NoSuchMethodError when none fits.
    JavaObject New(const std::string& className, const std::vector<JavaValue>& args);
    JavaValue InvokeStatic(const std::string& className, const std::string& method, const std::vector<JavaValue>& args);
    JavaValue Invoke(const JavaObject& self, const std::string& method, const std::vector<JavaValue>& args);
    JavaValue GetStatic(const std::string& className, const std::string& field);

    // Every call so far, in order; calls that raised included.
    const std::vector<JavaCall>& Calls() const noexcept { return m_calls; }
    // The calls of one class (and method, when given).
    std::vector<JavaCall> CallsOf(const std::string& className, const std::string& method = {}) const;

    // Tests: the next `times` calls of that class and method (any method when empty; negative times: every
    // call) raise a Java exception of the given class and message.
    void ScriptException(const std::string& className, const std::string& method, std::string exceptionClass,
                         std::string message, int32_t times = 1);

    // Back to the built-in classes, no calls and no scripts (tests; the engine's Reset runs it too).
    void Reset();

private:
    struct Script
    {
        std::string className;
        std::string method;
        std::string exceptionClass;
        std::string message;
        int32_t times;
    };

    JavaVm();
    void Record(const std::string& className, const std::string& method, bool isStatic,
                const std::vector<JavaValue>& args);
    void RaiseScripted(const std::string& className, const std::string& method);
    const JavaClassDefinition& ClassOf(const std::string& name) const;
    JavaValue Run(const JavaClassDefinition& type, const JavaObject& self, const std::string& method, bool isStatic,
                  const std::vector<JavaValue>& args);

    std::map<std::string, JavaClassDefinition> m_classes;
    std::vector<JavaCall> m_calls;
    std::vector<Script> m_scripts;
};

} // namespace sdk
