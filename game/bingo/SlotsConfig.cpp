/*
 * Swaps the shared slot settings, checks a settings asset and names its fields for the type
 * registry. CheckAsset reports a problem as text and an empty string means that none was found, so
 * callers must test the text and not expect an exception.
 */
#include "game/bingo/SlotsConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace {

// The length must match exactly. Two values in StopTime give "field 'StopTime': the list must hold
// 3 values, not 2."; a match gives an empty string.
template <class V> std::string CheckLength(const std::vector<V>& list, std::size_t length, const char* field)
{
    if (list.size() != length) {
        return std::string("field '") + field + "': the list must hold " + std::to_string(length) + " values, not " +
               std::to_string(list.size()) + ".";
    }
    return {};
}

} // namespace

void SlotsConfig::SetIns(SlotsConfig* asset)
{
    Replace(asset);
}

std::string SlotsConfig::CheckAsset() const
{
    // The list is built before the loop starts, so the six checks run together and their order
    // here decides which fault is reported when several lists are wrong.
    for (std::string fault :
         {CheckLength(_ContinueTimeM2, 3, "_ContinueTimeM2"), CheckLength(StopTime, 3, "StopTime"),
          CheckLength(DtTarget, 2, "DtTarget"), CheckLength(Target, 3, "Target"),
          CheckLength(AddTarget, 3, "AddTarget"), Effect.empty() ? std::string() : CheckLength(Effect, 3, "Effect")}) {
        if (!fault.empty()) {
            return fault;
        }
    }
    if (_SuspendData.empty()) {
        return "field '_SuspendData': the list is empty.";
    }
    // An empty list passes, and the position in the message counts from 0.
    for (std::size_t i = 0; i < MaxPowersIndexRange.size(); ++i) {
        if (MaxPowersIndexRange[i] < 0) {
            return "field 'MaxPowersIndexRange', item " + std::to_string(i) + ": a position cannot be negative.";
        }
    }
    return {};
}

// The strings are the names the registry knows the fields by and are separate from the C++ member
// names, so a member can be renamed while its string stays.
void SlotsConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<SlotsConfig>("SlotsConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("DelayTime", &SlotsConfig::DelayTime)
        .Field("DelayTimeAnim", &SlotsConfig::DelayTimeAnim)
        .Field("DelayTimeEffect1", &SlotsConfig::DelayTimeEffect1)
        .Field("_ContinueTimeM2", &SlotsConfig::_ContinueTimeM2)
        .Field("StopTime", &SlotsConfig::StopTime)
        .Field("DtTarget", &SlotsConfig::DtTarget)
        .Field("Target", &SlotsConfig::Target)
        .Field("Effect", &SlotsConfig::Effect)
        .Field("AddTarget", &SlotsConfig::AddTarget)
        .Field("_TimeMoveSpeed", &SlotsConfig::_TimeMoveSpeed)
        .Field("_IconData", &SlotsConfig::_IconData)
        .Field("scrollSpeed", &SlotsConfig::scrollSpeed)
        .Field("selfSetTweenLine", &SlotsConfig::selfSetTweenLine)
        .Field("SpeedTime", &SlotsConfig::SpeedTime)
        .Field("_SuspendData", &SlotsConfig::_SuspendData)
        .Field("MaxPowers", &SlotsConfig::MaxPowers)
        .Field("MaxPowersIndexRange", &SlotsConfig::MaxPowersIndexRange)
        .Field("Powers", &SlotsConfig::Powers)
        .Field("PowerTex", &SlotsConfig::PowerTex)
        .Field("powerShowAudio", &SlotsConfig::powerShowAudio)
        .Field("powerAddAudio", &SlotsConfig::powerAddAudio)
        .Field("rewardShowAudio", &SlotsConfig::rewardShowAudio)
        .Field("rewardAddAudio", &SlotsConfig::rewardAddAudio);
}
