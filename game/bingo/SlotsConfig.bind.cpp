/*
 * Exposes the shared SlotsConfig instance and part of its settings to scripts. Effect,
 * selfSetTweenLine, _SuspendData, _TimeMoveSpeed, _IconData and the four audio entries are
 * registered as fields in SlotsConfig.cpp but get no script property here.
 */
#include "game/bingo/SlotsConfig.h"

#include "platform/script/ScriptDomain.h"

void SlotsConfig::Bind(script::ScriptDomain& domain)
{
    // Instance is inherited from BaseData, hence the qualified pointer, while SetIns is the
    // class's own static method.
    domain.Bind<SlotsConfig>()
        .StaticProperty("Instance", &BaseData<SlotsConfig>::Instance)
        .StaticMethod("SetIns", &SlotsConfig::SetIns)
        .Property("DelayTime", &SlotsConfig::DelayTime)
        .Property("DelayTimeAnim", &SlotsConfig::DelayTimeAnim)
        .Property("DelayTimeEffect1", &SlotsConfig::DelayTimeEffect1)
        .Property("_ContinueTimeM2", &SlotsConfig::_ContinueTimeM2)
        .Property("StopTime", &SlotsConfig::StopTime)
        .Property("DtTarget", &SlotsConfig::DtTarget)
        .Property("Target", &SlotsConfig::Target)
        .Property("AddTarget", &SlotsConfig::AddTarget)
        .Property("scrollSpeed", &SlotsConfig::scrollSpeed)
        .Property("SpeedTime", &SlotsConfig::SpeedTime)
        .Property("MaxPowers", &SlotsConfig::MaxPowers)
        .Property("MaxPowersIndexRange", &SlotsConfig::MaxPowersIndexRange)
        .Property("Powers", &SlotsConfig::Powers)
        .Property("PowerTex", &SlotsConfig::PowerTex);
}
