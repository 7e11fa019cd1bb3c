/*
 * Finds the object's RectTransform on first use and keeps the reference, looking it up again
 * whenever that reference yields null.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ui {

RectTransform* UIBehaviour::rectTransform()
{
    if (RectTransform* cached = m_rectTransform.get()) {
        return cached;
    }
    engine::GameObject* go = gameObject();
    if (go == nullptr) {
        return nullptr;
    }
    m_rectTransform = RectTransform::GetOrAdd(*go);
    return m_rectTransform.get();
}

} // namespace ui
