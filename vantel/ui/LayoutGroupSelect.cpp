/*
 * Turns a button press into a one-item step of a snapping list. Start hooks OnClick to the button,
 * and OnClick takes the list's current index, works out its neighbour and hands that to SetIndex.
 */
#include "vantel/ui/LayoutGroupSelect.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>

void LayoutGroupSelect::Start()
{
    if (ui::Button* button = m_button.get()) {
        button->onClick().AddListener(base::Action<>(this, &LayoutGroupSelect::OnClick));
    }
}

void LayoutGroupSelect::OnClick()
{
    ScrollRect_Extensions* list = m_scrollRect.get();
    if (list == nullptr) {
        return;
    }
    const int32_t i = list->Index();
    const int32_t n = list->content() != nullptr ? list->content()->childCount() : 0;
    int32_t result = 0;
    if (m_selectType == LayoutGroupSelectType::Next) {
        // With n = 3 and i = 2, looping gives 0 and not looping gives min(3, 2) = 2.
        result = m_loopSelect ? (i + 1 >= n ? 0 : i + 1) : std::min(i + 1, n - 1);
    } else {
        result = m_loopSelect ? (i <= 0 ? n - 1 : i - 1) : i - 1;
    }
    // A step back from item 0 without looping, or n - 1 on an empty list, gives -1; both become 0
    // here.
    m_selected = std::max(result, 0);
    list->SetIndex(m_selected);
}
