#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "vantel/core/runtime/ConditionBase.h"

#include <memory>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::GuideSystem {

// Holds once the button at ButtonPath has been clicked. Until a button is held, each Check looks it up
// again (and clears the click); the found button keeps its listener for good, which only sets a flag
// shared with this condition, so clicks after the condition is gone do no harm.
class GuideCompleteCondition_ClickButton : public Runtime::ConditionBase
{
public:
    GuideCompleteCondition_ClickButton() = default;

    // The scene path of the button (names separated by "/", from a root of a loaded scene).
    std::string ButtonPath;

    bool Check() override;

    // Whether the held button was clicked.
    bool hasClick() const noexcept { return *m_hasClick; }
    // The button once found; null before (or once it is destroyed).
    ui::Button* Button() const noexcept { return m_Button.get(); }

    // Registers after ConditionBase.
    static void RegisterType(engine::TypeRegistry& registry);

private:
    std::shared_ptr<bool> m_hasClick = std::make_shared<bool>(false);
    engine::Ref<ui::Button> m_Button;
};

} // namespace QX::Vantel::GuideSystem
