#pragma once
// One instance of T per process, made with T's parameterless constructor on first use under a lock, so that
// only one is ever made.

#include <memory>
#include <mutex>

namespace MVLogger::Utils {

template <class T> class MorvoSingleton
{
public:
    virtual ~MorvoSingleton() = default;

    static T& Instance()
    {
        std::lock_guard<std::mutex> lock(s_lock);
        if (!s_instance) {
            s_instance = std::make_unique<T>();
        }
        return *s_instance;
    }

    // Tests: the next Instance makes a new one.
    static void ResetInstance()
    {
        std::lock_guard<std::mutex> lock(s_lock);
        s_instance.reset();
    }

protected:
    virtual void OnStart() {}

private:
    static inline std::mutex s_lock;
    static inline std::unique_ptr<T> s_instance;
};

} // namespace MVLogger::Utils
