#pragma once
// The application statuses: one of each type, made on first request and kept for the process under the
// short name of their type, and the current one. A switch leaves the current status and enters the next,
// by default behind the camera fade: black, a pause, clear again, and only then the switch itself. A
// switch is started and not awaited; a failure in it goes to the unobserved-failure report and ends it
// there. One switch at a time; main thread only.

#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"
#include "platform/tasks/Task.h"
#include "vantel/core/IApplicationStatus.h"
#include "vantel/core/ModuleBase.h"
#include "vantel/core/TypeNames.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class TypeInfo;
class TypeRegistry;
} // namespace engine

namespace QX::Vantel {

class ApplicationStatusManager final : public ModuleBase<ApplicationStatusManager>
{
public:
    using Parameters = std::vector<std::any>;

    ApplicationStatusManager() = default;

    // Called after every switch by EnterStatus with the new current status.
    base::Action<IApplicationStatus*> OnStatusChangeCallBack;

    // The status of type T: the one stored under T's short name, else a new T (its OnCreate called), stored.
    // Throws InvalidCastException when the stored status is not a T. A non-public constructor of T needs
    // ApplicationStatusManager as a friend.
    template <class T> T* CreateStatus()
    {
        const std::string key = TypeNames::ShortNameOf(typeid(T));
        if (IApplicationStatus* stored = GetStatus(key)) {
            if (T* typed = dynamic_cast<T*>(stored)) {
                return typed;
            }
            throw base::InvalidCastException();
        }
        T* created = new T();
        Store(key, std::unique_ptr<IApplicationStatus>(created));
        return created;
    }
    // The same for a registered type, keyed by its short name; the stored status is returned whatever its
    // type. Throws ArgumentException when the type cannot be made as a status.
    IApplicationStatus* CreateStatus(const engine::TypeInfo& type);

    // The status stored under statusName, or null.
    IApplicationStatus* GetStatus(std::string_view statusName) const;
    // The stored status whose type is exactly T, or null.
    template <class T> T* GetStatus() const
    {
        IApplicationStatus* stored = GetStatus(TypeNames::ShortNameOf(typeid(T)));
        return stored != nullptr && typeid(*stored) == typeid(T) ? static_cast<T*>(stored) : nullptr;
    }

    // Switches to GetStatus<T>() (T made first by CreateStatus); see EnterStatus.
    template <class T> void EnterStatus(bool isFade = true, Parameters parameters = {})
    {
        EnterStatus(GetStatus<T>(), isFade, std::move(parameters));
    }
    template <class T> void ForceEnterStatus(bool isFade = true) { EnterStatus<T>(isFade, {}); }
    // Starts the switch to applicationStatus and returns at once. With isFade and a current status the
    // switch waits for the fade to black and back; without a current status it happens at once. Leaves the
    // current status, runs the memory hook, enters the new status with parameters, then calls
    // OnStatusChangeCallBack. The same status may be entered again. Switching to null leaves the current
    // status and then fails with NullReferenceException.
    void EnterStatus(IApplicationStatus* applicationStatus, bool isFade = true, Parameters parameters = {});

    // Switches at once, without fade, memory hook or callback, to the status stored under statusName,
    // entered with no parameters. Throws NullReferenceException (after leaving the current status) when
    // there is none.
    void EnterTestModel(std::string_view statusName);
    template <class T> void EnterTestModel() { EnterTestModel(TypeNames::ShortNameOf(typeid(T))); }

    // OnUpdate of the current status, if there is one.
    void AppUpdate();
    // Seconds: fade to black, pause at black (scaled time), fade back to clear.
    void SetFadeTime(float _fadeInTime, float afterInDelayTime, float _fadeOutTime);

    static void RegisterType(engine::TypeRegistry& registry);

    // Tests: forgets every status, the current one and the callback, and restores the fade timings.
    static void Reset();

protected:
    [[nodiscard]] tasks::Task<void> InternalInitAsync() override { co_return; }
    void InternalDispose(bool) override {}

private:
    // Calls OnCreate, then stores the status under key.
    void Store(const std::string& key, std::unique_ptr<IApplicationStatus> status);
    [[nodiscard]] tasks::Task<void> Switch(IApplicationStatus* applicationStatus, bool isFade, Parameters parameters);
    void ExitCurrent();
    void EnterNew(IApplicationStatus* applicationStatus, const Parameters& parameters);

    base::OrderedMap<std::string, std::unique_ptr<IApplicationStatus>> mStatus;
    IApplicationStatus* mCurrentAppStatus = nullptr;
    float mFadeInTime = 0.5f;
    float mAfterInDelayTime = 0.1f;
    float mFadeOutTime = 0.4f;
};

} // namespace QX::Vantel
