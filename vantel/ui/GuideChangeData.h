#pragma once

#include "platform/engine/RecordInfo.h"

#include <cstdint>
#include <string>

// What a GuideHeightLightComponent changed on its object, so that it can put it back: whether it added the
// canvas and the graphic raycaster, and the canvas's sorting before the highlight.
struct GuideChangeData
{
    bool isCreateCanvas = false;
    bool isCreateGraphic = false;
    std::string oldSortingLayerName;
    int32_t OldSortingOrder = 0;
    bool OldOverrideSorting = false;

    static void DescribeFields(engine::RecordBuilder<GuideChangeData>& record)
    {
        record.Field("isCreateCanvas", &GuideChangeData::isCreateCanvas)
            .Field("isCreateGraphic", &GuideChangeData::isCreateGraphic)
            .Field("oldSortingLayerName", &GuideChangeData::oldSortingLayerName)
            .Field("OldSortingOrder", &GuideChangeData::OldSortingOrder)
            .Field("OldOverrideSorting", &GuideChangeData::OldOverrideSorting);
    }
};
