#pragma once

#include "platform/engine/RecordInfo.h"

// The reel icons' layout.
class IconData
{
public:
    float Width = 0.0f;

    static void DescribeFields(engine::RecordBuilder<IconData>& record) { record.Field("Width", &IconData::Width); }
};
