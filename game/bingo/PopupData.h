/*
 * Adds an icon and buttons to the shared popup texts and describes everything as one flat record.
 * PopupTools finds an entry by its popupType and returns a copy.
 */
#pragma once

#include "game/bingo/PopupDataBase.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Sprite.h"

#include <string>

// One message popup: its texts, icon and buttons.
class PopupData : public PopupDataBase
{
public:
    engine::Ref<engine::Sprite> contentIcon;
    // One button instead of two.
    bool isOnceBtn = false;
    // The left and right labels belong to the two-button form, onceLabel to the single button
    // chosen by isOnceBtn.
    std::string leftLabel;
    std::string rightLabel;
    std::string onceLabel;

    static void DescribeFields(engine::RecordBuilder<PopupData>& record)
    {
        // PopupDataBase has no DescribeFields of its own, so the inherited members are listed
        // here, and a field added there needs a line here.
        record.Field("popupDataType", &PopupData::popupDataType)
            .Field("popupType", &PopupData::popupType)
            .Field("headLabel", &PopupData::headLabel)
            .Field("content", &PopupData::content)
            .Field("content2", &PopupData::content2)
            .Field("contentIcon", &PopupData::contentIcon)
            .Field("isOnceBtn", &PopupData::isOnceBtn)
            .Field("leftLabel", &PopupData::leftLabel)
            .Field("rightLabel", &PopupData::rightLabel)
            .Field("onceLabel", &PopupData::onceLabel);
    }
};
