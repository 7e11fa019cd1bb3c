#pragma once

#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"

// The reel icons' layout.
class IconData
{
public:
    // The material of the reel icons' strip.
    engine::Ref<engine::Material> Hid;
    float Width = 0.0f;

    static void DescribeFields(engine::RecordBuilder<IconData>& record)
    {
        record.Field("Hid", &IconData::Hid).Field("Width", &IconData::Width);
    }
};
