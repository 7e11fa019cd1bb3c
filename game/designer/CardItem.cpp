/*
 * Draws one card cell and reports what is typed into it. Show writes the tool's data into the
 * parts; OnEndEdit takes the text the other way, to the tool's EnterCell with the cell's card and
 * item ids.
 */
#include "game/designer/CardItem.h"

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using BingoGame::MarkType;

void CardItem::Awake()
{
    if (ui::InputField* field = input.get()) {
        // The listener reads owner only when an edit ends, so CardGroup may set it after the clone
        // is activated.
        field->onEndEdit().AddListener([this](std::string text) { OnEndEdit(text); });
    }
}

void CardItem::Show(const CallAndCardDataDemo::CellView& cell, bool markEditing)
{
    if (ui::Image* image = background.get()) {
        // An entry of -1 means the cell is not called.
        image->SetEnabled(cell.entry != -1);
        engine::Color color = defaultColor;
        // The cell hit last is drawn at half opacity.
        color.a = cell.lastHit ? 0.5f : 1.0f;
        image->SetColor(color);
    }
    if (ui::InputField* field = input.get()) {
        field->SetInteractable(!cell.numberShown);
        if (markEditing) {
            // Set without notifying, so that drawing a cell is not taken for the user's edit.
            field->SetTextWithoutNotify(cell.rank == 0 ? std::string() : std::to_string(cell.rank));
        } else {
            // An uncalled cell gives -1 + 1 = 0, and the first call position reads 1.
            field->SetTextWithoutNotify(std::to_string(cell.entry + 1));
        }
    }
    if (ui::Text* text = numberText.get()) {
        text->SetText(cell.numberShown ? std::to_string(cell.number) : std::string());
        text->SetColor(markEditing && cell.rank != 0 ? cell.rankColor : engine::Color{1, 1, 1, 1});
    }
    if (ui::Image* coin = coinImage.get()) {
        coin->SetEnabled(cell.coin != MarkType::Null);
        // Kinds other than Gold get the green sprite; for Null the image is disabled above.
        coin->SetSprite(cell.coin == MarkType::Gold ? goldSprite.get() : greenSprite.get());
    }
    if (ui::Image* mark = markImage.get()) {
        mark->SetEnabled(cell.mark != MarkType::Null);
        mark->SetSprite(cell.mark == MarkType::Box        ? boxSprite.get()
                        : cell.mark == MarkType::GoldCard ? goldCardSprite.get()
                                                          : markSprite.get());
    }
}

void CardItem::OnEndEdit(const std::string& text)
{
    // Clearing the field thus sends "0" to the tool, the same text an uncalled cell shows.
    const std::string typed = text.empty() ? std::string("0") : text;
    if (ui::InputField* field = input.get()) {
        field->SetTextWithoutNotify(typed);
    }
    if (ui::Image* image = background.get()) {
        image->SetEnabled(typed != "0");
    }
    if (CallAndCardDataDemo* tool = owner.get()) {
        tool->EnterCell(cardId, itemId, typed);
    }
}
