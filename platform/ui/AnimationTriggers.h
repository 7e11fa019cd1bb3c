/*
 * Holds five trigger names as a plain value that compares member by member and describes its own
 * fields to a record builder, each under the name of its member.
 */
#pragma once

#include "platform/engine/RecordInfo.h"

#include <string>

namespace ui {

// The animator triggers of a selectable's animation transition, one per state.
struct AnimationTriggers
{
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";

    bool operator==(const AnimationTriggers&) const = default;

    // The fields are listed by hand, so a new trigger has to be added here as well as above.
    static void DescribeFields(engine::RecordBuilder<AnimationTriggers>& record)
    {
        record.Field("normalTrigger", &AnimationTriggers::normalTrigger)
            .Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
            .Field("pressedTrigger", &AnimationTriggers::pressedTrigger)
            .Field("selectedTrigger", &AnimationTriggers::selectedTrigger)
            .Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
    }
};

} // namespace ui
