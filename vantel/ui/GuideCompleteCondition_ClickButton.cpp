/*
 * Looks a button up by path, listens for its click and reports the click from then on, for as long
 * as that button exists.
 */
#include "vantel/ui/GuideCompleteCondition_ClickButton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "vantel/ui/GuideSystem.h"

namespace QX::Vantel::GuideSystem {

bool GuideCompleteCondition_ClickButton::Check()
{
    // A destroyed button leads here too, and its click is forgotten.
    if (!m_Button) {
        *m_hasClick = false;
        engine::GameObject* found = GuideSystem::Find(ButtonPath);
        ui::Button* button = found != nullptr ? found->GetComponent<ui::Button>() : nullptr;
        if (button == nullptr) {
            return false;
        }
        m_Button = engine::Ref<ui::Button>(button);
        button->onClick().AddListener([flag = m_hasClick] { *flag = true; });
    }
    return *m_hasClick;
}

} // namespace QX::Vantel::GuideSystem
