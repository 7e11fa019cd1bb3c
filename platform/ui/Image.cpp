#include "platform/ui/Image.h"

#include "platform/engine/math/Mathf.h"

namespace ui {

void Image::SetFillAmount(float value)
{
    m_fillAmount = engine::Mathf::Clamp01(value);
}

} // namespace ui
