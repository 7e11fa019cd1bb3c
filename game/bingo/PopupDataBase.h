/*
 * Keeps a popup's lookup key, category and texts; PopupData derives from it and describes these
 * fields.
 */
#pragma once

#include "game/bingo/PopupDataType.h"
#include "game/bingo/PopupType.h"

#include <string>

// The texts of one message popup.
class PopupDataBase
{
public:
    PopupDataType popupDataType = PopupDataType::Tool;
    PopupType popupType = PopupType::Null;
    std::string headLabel;
    std::string content;
    std::string content2;
};
