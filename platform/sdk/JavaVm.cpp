/*
 * Runs calls from the native side against classes written in C++. A call is first recorded, then
 * given the chance to raise a scripted exception, and only then resolved to a class and a body, so
 * failed calls also show in the record. Static and instance calls share Run, while proxies go to
 * JavaProxy and constructors have their own rule for a missing match. Classes, calls and scripts
 * live in the one instance, and the dispatcher's reset restores all three.
 */
#include "platform/sdk/JavaVm.h"

#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaException.h"
#include "platform/sdk/JavaInstance.h"
#include "platform/sdk/JavaProxy.h"
#include "platform/sdk/SdkDispatcher.h"

#include <memory>

namespace sdk {

namespace {

std::string Signature(const std::string& method, const std::vector<JavaValue>& args)
{
    std::string text = method + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        text += (i > 0 ? ", " : "") + args[i].TypeName();
    }
    return text + ")";
}

} // namespace

JavaVm& JavaVm::Instance()
{
    static JavaVm vm;
    return vm;
}

// The classes are defined through *this because Instance() cannot be used until this constructor
// has returned. The reset may capture this, since the instance lasts as long as the program.
JavaVm::JavaVm()
{
    AndroidClasses::Define(*this);
    SdkDispatcher::Instance().AddReset([this] { Reset(); });
}

void JavaVm::Define(JavaClassDefinition definition)
{
    // The name is copied out first, as the definition it belongs to is moved away in the next
    // statement.
    std::string name = definition.name();
    m_classes.insert_or_assign(std::move(name), std::move(definition));
}

bool JavaVm::HasClass(const std::string& name) const
{
    return m_classes.contains(name);
}

// Neither checks that the class exists nor runs a constructor; the state stays empty until a body
// fills it.
JavaObject JavaVm::NewObject(const std::string& className) const
{
    return JavaObject(std::make_shared<JavaInstance>(className));
}

const JavaClassDefinition& JavaVm::ClassOf(const std::string& name) const
{
    const auto it = m_classes.find(name);
    if (it == m_classes.end()) {
        throw JavaException("java.lang.ClassNotFoundException", name);
    }
    return it->second;
}

JavaObject JavaVm::New(const std::string& className, const std::vector<JavaValue>& args)
{
    Record(className, JavaClassDefinition::kConstructor, false, args);
    // Raised before the class lookup, so a script can also fail a class that is not defined.
    RaiseScripted(className, JavaClassDefinition::kConstructor);
    const JavaClassDefinition& type = ClassOf(className);
    JavaObject made = NewObject(className);
    bool nameKnown = false;
    const JavaMethod* constructor = type.Find(JavaClassDefinition::kConstructor, false, args, nameKnown);
    if (constructor != nullptr) {
        // The body runs from inside m_classes, so it must not redefine its own class or call
        // Reset.
        constructor->body(made, args);
    } else if (nameKnown || !args.empty()) {
        // With no match, only a class without constructors called without arguments passes. A
        // class whose sole constructor takes a String raises for an empty argument list, because
        // nameKnown is then true.
        throw JavaException("java.lang.NoSuchMethodError",
                            "no constructor fits " + Signature(className, args) + " in class " + className);
    }
    return made;
}

JavaValue JavaVm::InvokeStatic(const std::string& className, const std::string& method,
                               const std::vector<JavaValue>& args)
{
    Record(className, method, true, args);
    RaiseScripted(className, method);
    return Run(ClassOf(className), {}, method, true, args);
}

JavaValue JavaVm::Invoke(const JavaObject& self, const std::string& method, const std::vector<JavaValue>& args)
{
    // A call on null is recorded under the class name "null", and it raises before any script is
    // considered.
    Record(self.className(), method, false, args);
    if (!self) {
        throw JavaException("java.lang.NullPointerException", "call of " + Signature(method, args) + " on null");
    }
    RaiseScripted(self.className(), method);
    // Proxies branch off before ClassOf, as their interface name need not be a defined class.
    if (self.instance()->isProxy()) {
        return JavaProxy::Invoke(self, method, args);
    }
    return Run(ClassOf(self.className()), self, method, false, args);
}

JavaValue JavaVm::GetStatic(const std::string& className, const std::string& field)
{
    Record(className, field, true, {});
    RaiseScripted(className, field);
    const auto* read = ClassOf(className).FindStaticField(field);
    if (read == nullptr) {
        throw JavaException("java.lang.NoSuchFieldError", "no static field '" + field + "' in class " + className);
    }
    // The reader runs anew at each access, so the field's value may change between reads.
    return (*read)();
}

JavaValue JavaVm::Run(const JavaClassDefinition& type, const JavaObject& self, const std::string& method, bool isStatic,
                      const std::vector<JavaValue>& args)
{
    bool nameKnown = false;
    const JavaMethod* found = type.Find(method, isStatic, args, nameKnown);
    if (found == nullptr) {
        throw JavaException("java.lang.NoSuchMethodError", std::string(nameKnown ? "no method fits " : "no method ") +
                                                               (isStatic ? "static " : "") + Signature(method, args) +
                                                               " in class " + type.name());
    }
    return found->body(self, args);
}

// Keeps text instead of the values, so the record neither keeps objects alive nor changes with
// them. An object shows its class name as both type and value.
void JavaVm::Record(const std::string& className, const std::string& method, bool isStatic,
                    const std::vector<JavaValue>& args)
{
    JavaCall call{className, method, isStatic, {}};
    call.args.reserve(args.size());
    for (const JavaValue& arg : args) {
        call.args.push_back({arg.TypeName(), arg.Text()});
    }
    m_calls.push_back(std::move(call));
}

void JavaVm::RaiseScripted(const std::string& className, const std::string& method)
{
    for (auto it = m_scripts.begin(); it != m_scripts.end(); ++it) {
        if (it->className != className || (!it->method.empty() && it->method != method)) {
            continue;
        }
        // Built before the erase, which destroys the script it reads from. Only the first matching
        // script is used per call: with times 2, the first call leaves 1 and the second reaches 0
        // and removes it. A negative count is never lowered, so that script stays.
        JavaException exception(it->exceptionClass, it->message);
        if (it->times > 0 && --it->times == 0) {
            m_scripts.erase(it);
        }
        throw exception;
    }
}

std::vector<JavaCall> JavaVm::CallsOf(const std::string& className, const std::string& method) const
{
    std::vector<JavaCall> calls;
    for (const JavaCall& call : m_calls) {
        if (call.className == className && (method.empty() || call.method == method)) {
            calls.push_back(call);
        }
    }
    return calls;
}

void JavaVm::ScriptException(const std::string& className, const std::string& method, std::string exceptionClass,
                             std::string message, int32_t times)
{
    // A stored zero would never be counted down and would raise at every matching call, just like
    // a negative count.
    if (times == 0) {
        return;
    }
    m_scripts.push_back({className, method, std::move(exceptionClass), std::move(message), times});
}

// Clearing before defining also drops classes that were added later through Define.
void JavaVm::Reset()
{
    m_classes.clear();
    m_calls.clear();
    m_scripts.clear();
    AndroidClasses::Define(*this);
}

} // namespace sdk
