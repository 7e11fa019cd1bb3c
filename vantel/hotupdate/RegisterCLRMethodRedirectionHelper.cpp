/*
 * Installs native handlers for script calls on a domain and keeps the delayed calls that some of
 * them start. The handlers read and check their arguments from the call frame, and the
 * delayed-call ones then go to the single instance. A delayed call exists both as an entry in one
 * of two tables, one for single and one for repeating calls, and as a RunLater task sharing that
 * entry. Cancelling takes the entry out and signals its token. Entries whose host is gone are
 * dropped before each scheduling and each IsInvoking query.
 */
#include "vantel/hotupdate/RegisterCLRMethodRedirectionHelper.h"

#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"
#include "platform/engine/Debug.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/tasks/Waits.h"
#include "vantel/core/Logger.h"
#include "vantel/hotupdate/ComponentRedirections.h"
#include "vantel/hotupdate/MessageRedirections.h"
#include "vantel/hotupdate/RedirectedType.h"
#include "vantel/hotupdate/Serializer.h"
#include "vantel/hotupdate/Tools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace QX::Vantel::ILRSolution {

namespace {

using script::ArgStatus;
using script::CallFrame;
using script::LuaType;
using script::ScriptObject;
using script::detail::MemberKind;

// Names for the bound classes of the optional-value defaults.
struct NullableBoolean
{
};
// Empty because it serves only as the template argument of Install; the value itself passes
// through the frame as an integer.
struct NullableUInt64
{
};
struct NullableUInt32
{
};

// An omitted argument and an explicit nil count as the same, so CancelInvoke(self) and
// CancelInvoke(self, nil) both reach every pending call of the instance.
bool IsAbsent(const CallFrame& frame, int index)
{
    const LuaType type = frame.TypeAt(index);
    return type == LuaType::Nil || type == LuaType::None;
}

// The calling script instance of a delayed-call member: self, or the instance of the adaptor given as self.
bool ReadCaller(CallFrame& frame, ScriptObject& instance)
{
    // A table is taken as it is. Whether it has a host is tested later by Schedule, while
    // cancelling and querying simply find no entry for a table that never scheduled anything.
    if (frame.TypeAt(1) == LuaType::Table) {
        instance = frame.ToScript(1);
        return true;
    }
    engine::Object* object = nullptr;
    const ArgStatus status = frame.ToObject(1, object);
    if (status != ArgStatus::Ok) {
        frame.ArgFailure(1, status, "script instance");
        return false;
    }
    // The cast gives null both for a null object and for one that is no adaptor, so both end in
    // the failure below, as does an adaptor without a script instance.
    if (auto* adaptor = dynamic_cast<Tools::Adaptor*>(object); adaptor != nullptr && adaptor->ILInstance()) {
        instance = adaptor->ILInstance();
        return true;
    }
    frame.Fail("Delayed calls are made on a script instance hosted by a component adaptor.");
    return false;
}

// Copies the text into a string of its own, so the name does not depend on the frame's view. On
// false the argument failure is already recorded, and the handler has only to return kFailed.
bool ReadName(CallFrame& frame, int index, std::string& out)
{
    std::string_view name;
    if (!frame.ToString(index, name)) {
        frame.ArgFailure(index, ArgStatus::WrongType, "string");
        return false;
    }
    out.assign(name);
    return true;
}

// NaN is refused because it compares false with everything: the time > 0.0 test in RunLater would
// quietly turn it into a next-frame call. Zero and negative numbers pass.
bool ReadSeconds(CallFrame& frame, int index, double& out)
{
    if (!frame.ToNumber(index, out) || std::isnan(out)) {
        frame.ArgFailure(index, ArgStatus::WrongType, "float");
        return false;
    }
    return true;
}

// The text a log call writes for its argument, as the engine's own log would show the value.
std::string LogText(CallFrame& frame, int index)
{
    switch (frame.TypeAt(index)) {
    case LuaType::None:
    case LuaType::Nil:
        return "Null";
    case LuaType::Boolean:
        return base::ToString(frame.ToBoolean(index));
    case LuaType::Number: {
        // The value's kind is checked so that integers are written as integers. Going through a
        // double would lose digits above 2^53, where 9007199254740993 would come out as
        // 9007199254740992.
        const script::ScriptValue number = frame.ToValue(index);
        return number.kind() == script::ValueKind::Integer ? base::ToString(number.AsInteger())
                                                           : base::ToString(number.AsNumber());
    }
    case LuaType::String: {
        std::string_view text;
        frame.ToString(index, text);
        return std::string(text);
    }
    case LuaType::Userdata: {
        engine::Object* object = nullptr;
        // A null engine object, or userdata that is no engine object, is written as "null" in
        // lower case, unlike the "Null" of a nil argument.
        if (frame.ToObject(index, object) == ArgStatus::Ok && object != nullptr) {
            return object->name();
        }
        return "null";
    }
    case LuaType::Table: {
        const ScriptObject table = frame.ToScript(index);
        // Only the name of the type is written, not the contents; a table for which the domain
        // knows no type gives the plain word "table".
        const script::ScriptType* type = frame.domain().TypeOf(table);
        return type != nullptr ? type->fullName() : "table";
    }
    default:
        return "function";
    }
}

// Makes a handler fixed to one level, so the three log members share this code; a level other than
// warning or error goes to the plain log. For the argument "hi" the message is "hi", an empty
// line, the heading, and then the stack trace on the line below it. The handler returns 0 because
// it pushes no result.
script::NativeFunction LogAt(engine::LogType type)
{
    return [type](CallFrame& frame) {
        std::string message = LogText(frame, 1);
        message.append("\n\n")
            .append(RegisterCLRMethodRedirectionHelper::kStackTraceHeading)
            .append("\n")
            .append(frame.StackTrace());
        if (type == engine::LogType::Warning) {
            engine::Debug::LogWarning(message);
        } else if (type == engine::LogType::Error) {
            engine::Debug::LogError(message);
        } else {
            engine::Debug::Log(message);
        }
        return 0;
    };
}

} // namespace

RegisterCLRMethodRedirectionHelper& RegisterCLRMethodRedirectionHelper::Instance()
{
    // Lives until the program shuts down, which RunLater relies on: its tasks hold plain pointers
    // to this object's tables.
    static RegisterCLRMethodRedirectionHelper instance;
    return instance;
}

void RegisterCLRMethodRedirectionHelper::HelperRegister(script::ScriptDomain& domain)
{
    Instance().Register(domain);
}

void RegisterCLRMethodRedirectionHelper::Register(script::ScriptDomain& domain)
{
    // The redirected members sit on the engine core's bound classes and inherit along their bases.
    script::BindEngineTypes(domain);
    ComponentRedirections::Register(domain);
    MessageRedirections::Register(domain);
    RegisterDelayedCalls(domain);
    RegisterLogs(domain);
    RegisterNullableDefaults(domain);
    RegisterDeserialize(domain);
}

void RegisterCLRMethodRedirectionHelper::Invoke(const ScriptObject& instance, const std::string& methodName,
                                                double time)
{
    // A repeat rate of 0.0 marks a single run; RunLater tells the two kinds apart by repeatRate <=
    // 0.0.
    Schedule(m_invokeTokens, instance, methodName, time, 0.0);
}

void RegisterCLRMethodRedirectionHelper::InvokeRepeating(const ScriptObject& instance, const std::string& methodName,
                                                         double time, double repeatRate)
{
    // Written as a negated comparison so that NaN is refused too. A rate of zero let through would
    // run once only, since RunLater reads it as a single call.
    if (!(repeatRate > 0.0)) {
        throw base::ArgumentOutOfRangeException("repeatRate", "The repeat interval must be above zero.");
    }
    Schedule(m_invokeRepeatingTokens, instance, methodName, time, repeatRate);
}

void RegisterCLRMethodRedirectionHelper::CancelInvoke(const ScriptObject& instance)
{
    // The same instance can have entries in both tables, so both are searched.
    Cancel(m_invokeTokens, instance, nullptr);
    Cancel(m_invokeRepeatingTokens, instance, nullptr);
}

void RegisterCLRMethodRedirectionHelper::CancelInvoke(const ScriptObject& instance, std::string_view methodName)
{
    // The name goes by address because null stands for any name; an empty name therefore matches
    // only entries whose name is empty.
    Cancel(m_invokeTokens, instance, &methodName);
    Cancel(m_invokeRepeatingTokens, instance, &methodName);
}

bool RegisterCLRMethodRedirectionHelper::IsInvoking(const ScriptObject& instance)
{
    // Entries of destroyed hosts are dropped first, or they would still be reported as pending.
    Prune();
    return Contains(m_invokeTokens, instance, nullptr) || Contains(m_invokeRepeatingTokens, instance, nullptr);
}

bool RegisterCLRMethodRedirectionHelper::IsInvoking(const ScriptObject& instance, std::string_view methodName)
{
    Prune();
    return Contains(m_invokeTokens, instance, &methodName) || Contains(m_invokeRepeatingTokens, instance, &methodName);
}

// Every check comes before the entry is added, so a refused call leaves nothing pending: an
// instance without a host throws, while a missing or static method is only logged.
void RegisterCLRMethodRedirectionHelper::Schedule(Table& table, const ScriptObject& instance,
                                                  const std::string& methodName, double time, double repeatRate)
{
    Prune();
    script::ScriptDomain* domain = instance.domain();
    // Each lookup depends on the one before, so a missing domain or type also ends as a null host.
    // The one test below covers all three cases, and past it both domain and type can be
    // dereferenced.
    const script::ScriptType* type = domain != nullptr ? domain->TypeOf(instance) : nullptr;
    engine::Object* host = type != nullptr ? domain->HostOf(instance) : nullptr;
    if (host == nullptr) {
        throw base::ArgumentException("Delayed calls are made on a script instance hosted by a component adaptor.",
                                      "instance");
    }
    const std::optional<script::ScriptMethod> method = domain->FindMethod(*type, methodName, 0);
    if (!method || method->isStatic()) {
        Logger::Error("Trying to invoke method " + type->fullName() + "." + methodName + " couldn't be called.");
        return;
    }
    // Shared between the table and the task, because Cancel can take the entry out of the table
    // while the task is still waiting on its token.
    auto call = std::make_shared<PendingCall>();
    call->instance = instance;
    call->methodName = methodName;
    // Added before the task is started, so that the task's own Remove can find it.
    table.push_back(call);
    // Ends unrun with its host.
    RunLater(call, &table, time, repeatRate).AttachTo(*host).Forget();
}

// The parameters are copied into the coroutine, so its shared pointer keeps the entry alive across
// the waits even when the table has let go of it.
tasks::Task<void> RegisterCLRMethodRedirectionHelper::RunLater(std::shared_ptr<PendingCall> call, Table* table,
                                                               double time, double repeatRate)
{
    const tasks::CancellationToken token = call->source.Token();
    // Never inside the caller's own call: at the soonest on the next frame.
    tasks::SchedulerAwaiter first =
        time > 0.0 ? tasks::Delay(time, tasks::DelayType::Realtime, token) : tasks::NextFrame(token);
    co_await first;
    // Tested after each wait, so a call cancelled in the meantime ends without running its method.
    // This also stops a repeating method that cancels itself while it runs.
    while (!token.IsCancellationRequested()) {
        // Looked up again for each run instead of being kept from Schedule: if the domain or the
        // method is gone by now, the loop ends without a call.
        script::ScriptDomain* domain = call->instance.domain();
        const script::ScriptType* type = domain != nullptr ? domain->TypeOf(call->instance) : nullptr;
        const std::optional<script::ScriptMethod> method =
            type != nullptr ? domain->FindMethod(*type, call->methodName, 0) : std::nullopt;
        if (!method) {
            break;
        }
        // A single call leaves the table before its method runs. Inside the method IsInvoking no
        // longer counts it, and the method can schedule itself again as a new entry. A repeating
        // call stays listed while it runs.
        if (repeatRate <= 0.0) {
            Remove(*table, call.get());
        }
        const ScriptObject instance = call->instance;
        domain->Invoke(*method, instance);
        if (repeatRate <= 0.0) {
            co_return;
        }
        // The wait starts after the method has returned, so delays add up and missed runs are not
        // made up. With time 1 and repeatRate 2, the runs come at about 1, 3 and 5 seconds.
        tasks::SchedulerAwaiter next = tasks::Delay(repeatRate, tasks::DelayType::Realtime, token);
        co_await next;
    }
    // Needed when the method could not be found; after Cancel the entry is already out and nothing
    // is erased.
    Remove(*table, call.get());
}

// Compares addresses, not instance and name, because two pending calls of the same method agree in
// both and only this one may go.
void RegisterCLRMethodRedirectionHelper::Remove(Table& table, const PendingCall* call)
{
    std::erase_if(table, [call](const std::shared_ptr<PendingCall>& entry) { return entry.get() == call; });
}

void RegisterCLRMethodRedirectionHelper::Prune()
{
    // A call whose host went away never resumes; its entry goes here.
    auto gone = [](const std::shared_ptr<PendingCall>& entry) {
        script::ScriptDomain* domain = entry->instance.domain();
        return domain == nullptr || domain->HostOf(entry->instance) == nullptr;
    };
    std::erase_if(m_invokeTokens, gone);
    std::erase_if(m_invokeRepeatingTokens, gone);
}

void RegisterCLRMethodRedirectionHelper::Cancel(Table& table, const ScriptObject& instance,
                                                const std::string_view* methodName)
{
    // Matches are moved out of the table before any token is signalled. Signalling may resume a
    // RunLater task, whose Remove changes the same table, and that must not happen while erase_if
    // walks it. This list also keeps the entries alive until their source has been cancelled.
    Table cancelled;
    std::erase_if(table, [&](const std::shared_ptr<PendingCall>& entry) {
        const bool match = entry->instance == instance && (methodName == nullptr || entry->methodName == *methodName);
        if (match) {
            cancelled.push_back(entry);
        }
        return match;
    });
    for (const std::shared_ptr<PendingCall>& entry : cancelled) {
        entry->source.Cancel();
    }
}

// Uses the same match as Cancel, so IsInvoking reports exactly the entries that CancelInvoke with
// the same arguments would take out.
bool RegisterCLRMethodRedirectionHelper::Contains(const Table& table, const ScriptObject& instance,
                                                  const std::string_view* methodName)
{
    return std::any_of(table.begin(), table.end(), [&](const std::shared_ptr<PendingCall>& entry) {
        return entry->instance == instance && (methodName == nullptr || entry->methodName == *methodName);
    });
}

void RegisterCLRMethodRedirectionHelper::RegisterDelayedCalls(script::ScriptDomain& domain)
{
    using engine::MonoBehaviour;
    const std::string type = "engine.MonoBehaviour";
    Install<MonoBehaviour>(domain, type, "Invoke", MemberKind::Method, [](CallFrame& frame) {
        ScriptObject instance;
        std::string name;
        double time = 0;
        // The readers run in order and stop at the first failure, so just one argument failure is
        // recorded. Index 1 is self, 2 the method name and 3 the delay.
        if (!ReadCaller(frame, instance) || !ReadName(frame, 2, name) || !ReadSeconds(frame, 3, time)) {
            return CallFrame::kFailed;
        }
        Instance().Invoke(instance, name, time);
        return 0;
    });
    Install<MonoBehaviour>(domain, type, "InvokeRepeating", MemberKind::Method, [](CallFrame& frame) {
        ScriptObject instance;
        std::string name;
        double time = 0;
        double repeatRate = 0;
        if (!ReadCaller(frame, instance) || !ReadName(frame, 2, name) || !ReadSeconds(frame, 3, time) ||
            !ReadSeconds(frame, 4, repeatRate)) {
            return CallFrame::kFailed;
        }
        // ReadSeconds accepts zero for both numbers: a time of 0 means the next frame, while a
        // rate of 0 makes this call throw.
        Instance().InvokeRepeating(instance, name, time, repeatRate);
        return 0;
    });
    Install<MonoBehaviour>(domain, type, "CancelInvoke", MemberKind::Method, [](CallFrame& frame) {
        ScriptObject instance;
        std::string name;
        // Absence is tested first, so that nil is not refused as a wrong type; only a name that
        // was given must be text.
        if (!ReadCaller(frame, instance) || (!IsAbsent(frame, 2) && !ReadName(frame, 2, name))) {
            return CallFrame::kFailed;
        }
        if (IsAbsent(frame, 2)) {
            Instance().CancelInvoke(instance);
        } else {
            Instance().CancelInvoke(instance, name);
        }
        return 0;
    });
    Install<MonoBehaviour>(domain, type, "IsInvoking", MemberKind::Method, [](CallFrame& frame) {
        ScriptObject instance;
        std::string name;
        if (!ReadCaller(frame, instance) || (!IsAbsent(frame, 2) && !ReadName(frame, 2, name))) {
            return CallFrame::kFailed;
        }
        const bool pending =
            IsAbsent(frame, 2) ? Instance().IsInvoking(instance) : Instance().IsInvoking(instance, name);
        frame.PushBoolean(pending);
        return 1;
    });
}

void RegisterCLRMethodRedirectionHelper::RegisterLogs(script::ScriptDomain& domain)
{
    const std::string type = "engine.Debug";
    // These are static members, so there is no self and LogAt finds the message at index 1.
    Install<engine::Debug>(domain, type, "Log", MemberKind::StaticMethod, LogAt(engine::LogType::Log));
    Install<engine::Debug>(domain, type, "LogWarning", MemberKind::StaticMethod, LogAt(engine::LogType::Warning));
    Install<engine::Debug>(domain, type, "LogError", MemberKind::StaticMethod, LogAt(engine::LogType::Error));
}

void RegisterCLRMethodRedirectionHelper::RegisterNullableDefaults(script::ScriptDomain& domain)
{
    Install<NullableBoolean>(domain, "System.Nullable.Boolean", "GetValueOrDefault", MemberKind::StaticMethod,
                             [](CallFrame& frame) {
                                 // Only a real boolean or nil is accepted. Other values are
                                 // refused instead of being judged by Lua's truth rules, under
                                 // which 0 counts as true. Nil gives false.
                                 if (!IsAbsent(frame, 1) && frame.TypeAt(1) != LuaType::Boolean) {
                                     return frame.ArgFailure(1, ArgStatus::WrongType, "bool");
                                 }
                                 frame.PushBoolean(!IsAbsent(frame, 1) && frame.ToBoolean(1));
                                 return 1;
                             });
    // Scripts hold unsigned 64-bit values in their 64-bit integers, bit for bit; they come back unchanged.
    Install<NullableUInt64>(domain, "System.Nullable.UInt64", "GetValueOrDefault", MemberKind::StaticMethod,
                            [](CallFrame& frame) {
                                // Stays 0 when the argument is absent, since the conversion is
                                // then skipped, and so serves as the default. The largest unsigned
                                // value, 18446744073709551615, is held by the script as -1 and is
                                // pushed back as -1.
                                int64_t value = 0;
                                if (!IsAbsent(frame, 1) && !frame.ToInteger(1, value)) {
                                    return frame.ArgFailure(1, ArgStatus::WrongType, "uint64");
                                }
                                frame.PushInteger(value);
                                return 1;
                            });
    Install<NullableUInt32>(
        domain, "System.Nullable.UInt32", "GetValueOrDefault", MemberKind::StaticMethod, [](CallFrame& frame) {
            int64_t value = 0;
            // Values must fit 32 unsigned bits: 4294967295 passes, while 4294967296 and -1 are
            // refused. The limit is cast to a signed type so that the comparison stays signed.
            if (!IsAbsent(frame, 1) && (!frame.ToInteger(1, value) || value < 0 ||
                                        value > static_cast<int64_t>(std::numeric_limits<uint32_t>::max()))) {
                return frame.ArgFailure(1, ArgStatus::WrongType, "uint32");
            }
            frame.PushInteger(value);
            return 1;
        });
}

void RegisterCLRMethodRedirectionHelper::RegisterDeserialize(script::ScriptDomain& domain)
{
    // Deserialize(T, bytes): T is a script message class, or a message or script type name as the plain
    // binding takes it.
    Install<ProtoBuf::Serializer>(
        domain, "ProtoBuf.Serializer", "Deserialize", MemberKind::StaticMethod, [](CallFrame& frame) {
            std::string typeName;
            std::string_view name;
            // Text is passed on as it is, without RedirectedType, which would refuse a message
            // name that is neither a script class nor an engine type.
            if (frame.ToString(1, name)) {
                typeName.assign(name);
            } else {
                RedirectedType type;
                if (!RedirectedType::Read(frame, 1, type)) {
                    return CallFrame::kFailed;
                }
                // Keeps the line below from dereferencing null when the argument resolved to
                // something other than a script class.
                if (type.script() == nullptr) {
                    return frame.ArgFailure(1, ArgStatus::WrongType, "script class");
                }
                typeName = type.script()->fullName();
            }
            std::string_view bytes;
            if (!frame.ToString(2, bytes)) {
                return frame.ArgFailure(2, ArgStatus::WrongType, "string");
            }
            // The bytes are copied by length, so zero bytes inside the message are kept.
            const ScriptObject message = ProtoBuf::Serializer::Deserialize(typeName, std::string(bytes));
            // A Lua stack has limited room, so a slot is secured before the result is pushed.
            if (!frame.Reserve(1)) {
                return frame.Fail("stack overflow");
            }
            frame.PushScript(message);
            return 1;
        });
}

} // namespace QX::Vantel::ILRSolution
