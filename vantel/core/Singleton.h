#pragma once

#include <memory>

namespace QX::Vantel {

// The base of plain singletons; T is the deriving class, created on first use with its public
// parameterless constructor. Main thread only, no lock.
template <class T> class Singleton
{
public:
    static T* Instance()
    {
        std::shared_ptr<T>& slot = Slot();
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return slot.get();
    }

protected:
    // Stores value when nothing is stored, when value is null (clearing) or when it is the stored object;
    // a different object offered while one is stored is ignored.
    static void SetInstance(std::shared_ptr<T> value)
    {
        std::shared_ptr<T>& slot = Slot();
        if (!slot || !value || value == slot) {
            slot = std::move(value);
        }
    }

private:
    static std::shared_ptr<T>& Slot()
    {
        static std::shared_ptr<T> sInstance;
        return sInstance;
    }
};

} // namespace QX::Vantel
