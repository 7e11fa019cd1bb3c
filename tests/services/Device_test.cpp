/*
 * Checks how Device derives its identifier from the Android id and how long it keeps the result. A
 * computed value outlives a change of Android id, while a failed read yields an empty string and
 * leaves the next call free to try again.
 */
#include "services/Device.h"

#include "ServicesFixture.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaVm.h"

namespace Harbinet::testing {
namespace {

class DeviceTest : public ServicesTest
{
};

TEST_F(DeviceTest, UUIDInKeychain_IsTheLowerCaseMd5OfTheAndroidId_KeptForTheProcess)
{
    sdk::SdkOptions configured = options;
    configured.mAndroidId = "9774d56d682e549c";
    Configure(configured);
    EXPECT_EQ(Device::UUIDInKeychain(), "cf95dc53f383f9a836fd749f3ef439cd");
    // Counted after the first read, so an equal count later proves the second call made no Java
    // call.
    const std::size_t reads = sdk::JavaVm::Instance().Calls().size();

    configured.mAndroidId = "another";
    Configure(configured);
    EXPECT_EQ(Device::UUIDInKeychain(), "cf95dc53f383f9a836fd749f3ef439cd") << "kept";
    EXPECT_EQ(sdk::JavaVm::Instance().Calls().size(), reads) << "the bridge is read once";
    EXPECT_FALSE(Device::IsNotchScreen());
}

TEST_F(DeviceTest, UUIDInKeychain_OfAMadeAndroidId_Is32HexDigits_AndABridgeFailureIsNotKept)
{
    // The exception hits one read: the first call fails, the second succeeds.
    sdk::JavaVm::Instance().ScriptException(sdk::AndroidClasses::kSecureSettingsClass, "getString",
                                            "java.lang.SecurityException", "denied");
    EXPECT_EQ(Device::UUIDInKeychain(), "");
    EXPECT_EQ(Logged(engine::LogType::Error).size(), 1u);
    const std::string id = Device::UUIDInKeychain();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
}

} // namespace
} // namespace Harbinet::testing
