#pragma once
// Delay and repeat helpers on the frame loop; every wait resumes in the per-frame update.

#include "platform/base/Delegate.h"
#include "platform/tasks/Task.h"

#include <any>

class TimeTools
{
public:
    TimeTools() = delete;

    // After `time` seconds (unscaled game time when ignoreTimeScale, else scaled) calls complete, if
    // given. Returns at once.
    static void Delay(float time, base::Action<> complete, bool ignoreTimeScale = false);
    // After `time` seconds of scaled game time calls complete(obj), if given. Returns at once.
    static void Delay(float time, base::Action<std::any> complete, std::any obj);
    // Answers true after `time` seconds of scaled game time.
    [[nodiscard]] static tasks::Task<bool> DelayComplete(float time);
    // Calls complete, if given, every `time` seconds of scaled game time until the program ends; it
    // cannot be stopped (a complete that throws ends it, reported as an unobserved failure).
    static void Loop(float time, base::Action<> complete);
};
