/*
 * Draws one call position into whichever of its parts are set.
 */
#include "game/designer/CallItem.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

void CallItem::Show(int32_t position, const CallAndCardDataDemo::CallView& call)
{
    if (ui::Image* image = background.get()) {
        image->SetEnabled(call.called);
    }
    if (ui::Text* text = indexText.get()) {
        // Positions count from 0 but read from 1, so position 0 shows "1".
        text->SetText(std::to_string(position + 1));
    }
    if (ui::Text* text = numberText.get()) {
        text->SetText(call.numberShown ? std::to_string(call.number) : std::string());
    }
}
