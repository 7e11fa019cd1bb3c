/*
 * Checks how JSON files in a scratch Resources folder become Settings objects. The fixture points
 * Resources at that folder, and each test writes files there and loads them by bare name. Failures
 * are judged by an empty reference together with the entries gathered in logs.
 */
#include "platform/content/Resources.h"

#include "ContentFixture.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

class ResourcesTest : public ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        Resources::SetRoot(scratch() / "Resources");
    }
    void PutBuiltIn(const std::string& name, const std::string& json) const
    {
        WriteFile(scratch() / "Resources" / (name + ".json"), json);
    }
};

TEST_F(ResourcesTest, Load_ByBareName_MapsFieldsAndKeepsOneObject)
{
    PutBuiltIn("Settings", R"({"m_TargetFrame": 90, "m_Name": "shipped"})");
    engine::Ref<Settings> settings = Resources::Load<Settings>("Settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->m_TargetFrame, 90);
    EXPECT_EQ(settings->m_Name, "shipped");
    // The JSON leaves m_Mood out, so Calm does not come from the file.
    EXPECT_EQ(settings->m_Mood, Mood::Calm);
    // The object is named after the load name; the m_Name field in the JSON has no say in it.
    EXPECT_EQ(settings->name(), "Settings");
    EXPECT_EQ(Resources::Load<Settings>("Settings").get(), settings.get());

    // Destroyed from outside, it is read again.
    engine::Object::DestroyImmediate(settings.get());
    engine::Ref<Settings> again = Resources::Load<Settings>("Settings");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->m_TargetFrame, 90);
}

TEST_F(ResourcesTest, Load_MissingGivesNothingSilently_BrokenGivesNothingWithAnErrorNamingIt)
{
    EXPECT_FALSE(Resources::Load<Settings>("Absent"));
    EXPECT_TRUE(logs.empty());

    struct Case
    {
        const char* name;
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {"NotJson", "{", "Content 'NotJson' does not parse:"},
        {"Typo", R"({"m_TargetFrme": 1})", "Data asset 'Typo' (Tests.Content.Settings): unknown field 'm_TargetFrme'."},
        {"WithContent", R"({"m_Note": {"$content": "Texts/Hello.txt"}})",
         "field 'm_Note': references to content are not allowed here."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the single error counted below belongs to this load alone.
        logs.clear();
        PutBuiltIn(c.name, c.json);
        EXPECT_FALSE(Resources::Load<Settings>(c.name));
        ASSERT_EQ(CountLogs(engine::LogType::Error), 1u);
        EXPECT_NE(logs.back().message.find(c.expected), std::string::npos) << logs.back().message;
    }

    logs.clear();
    // The path leads back into the root itself, but it is refused for its form. A missing file
    // would log nothing, so the error also shows that this is not treated as a failed lookup.
    EXPECT_FALSE(Resources::Load<Settings>("../Resources/Settings"));
    ASSERT_EQ(CountLogs(engine::LogType::Error), 1u);
    EXPECT_NE(logs.back().message.find("is not a plain relative path"), std::string::npos);
}

} // namespace
} // namespace content::testing
