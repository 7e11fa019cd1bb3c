#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "vantel/ui/LayoutGroupSelectType.h"
#include "vantel/ui/ScrollRect_Extensions.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
}

// A next / previous button for a snapping list: each press glides the list one item on. With looping the
// list wraps from the last item to the first and back; without, it stays on its end item.
class LayoutGroupSelect : public engine::MonoBehaviour
{
public:
    engine::Ref<ScrollRect_Extensions> m_scrollRect;
    LayoutGroupSelectType m_selectType = LayoutGroupSelectType::Next;
    engine::Ref<ui::Button> m_button;
    bool m_loopSelect = true;

    // What a press does: the item it glides the list to (also reached through the button).
    void OnClick();
    // The item of the last press; -1 before the first.
    int32_t Selected() const noexcept { return m_selected; }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    int32_t m_selected = -1;
};
