/*
 * Describes HB_Settings to the type registry: five module settings, their five enable flags, the
 * key and the start-up wait. The strings are the names the fields are bound under, so they are
 * independent of the C++ names: renaming a member needs only its pointer changed here, while
 * changing a string changes the name data must use.
 */
#include "services/HB_Settings.h"

#include "platform/engine/TypeRegistry.h"

namespace Harbinet {

void HB_Settings::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<HB_Settings>("Harbinet.HB_Settings", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("mAdvertisingSettings", &HB_Settings::mAdvertisingSettings)
        .Field("mMiscSettings", &HB_Settings::mMiscSettings)
        .Field("mPBASettings", &HB_Settings::mPBASettings)
        .Field("mEventTrackingSettings", &HB_Settings::mEventTrackingSettings)
        .Field("mLoginSettings", &HB_Settings::mLoginSettings)
        .Field("mIsAdModuleEnable", &HB_Settings::mIsAdModuleEnable)
        .Field("mIsPBAModuleEnable", &HB_Settings::mIsPBAModuleEnable)
        .Field("mIsEventTrackingModuleEnable", &HB_Settings::mIsEventTrackingModuleEnable)
        .Field("mIsLoginModuleEnable", &HB_Settings::mIsLoginModuleEnable)
        .Field("mIsMiscModuleEnable", &HB_Settings::mIsMiscModuleEnable)
        .Field("mEncryptKey", &HB_Settings::mEncryptKey)
        .Field("mStartUpWaitTimeOut", &HB_Settings::mStartUpWaitTimeOut);
}

} // namespace Harbinet
