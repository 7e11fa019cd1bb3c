#pragma once
// One way of showing a progress bar's value. The bar tells each view when a change starts, passes it the
// displayed value as it moves, and may pass it a colour; a view decides whether it wants updates.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class ProgressBarView : public engine::MonoBehaviour
{
public:
    // A change of the target from currentValue (the value shown) to targetValue begins.
    virtual void NewChangeStarted(float currentValue, float targetValue);
    virtual void SetBarColor(engine::Color color);
    // Whether an unforced update reaches this view: true while it is active and enabled.
    virtual bool CanUpdateView(float currentValue, float targetValue);
    // Shows currentValue, on the way to targetValue.
    virtual void UpdateView(float currentValue, float targetValue) = 0;

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    ProgressBarView() = default;
};

} // namespace QX::Vantel::UI
