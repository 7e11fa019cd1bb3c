#include "vantel/utils/ReflectionUtils.h"

#include "ReflectionTypes.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace reflection_test;
using QX::Vantel::Utils::ReflectionUtils;

class ReflectionUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterReflectionTestTypes(); }
};

TEST_F(ReflectionUtilsTest, GetTypeByFullName_Table_FindsOnlyFullNames)
{
    struct Case
    {
        const char* name;
        bool found;
    } cases[] = {
        {"QX.Tests.DebugPage", true},
        {"QX.Tests.WidgetPage", true},
        {"DebugPage", false},
        {"QX.Tests.Missing", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::TypeInfo* type = ReflectionUtils::GetTypeByFullName(c.name, true);
        EXPECT_EQ(type != nullptr, c.found);
        if (type != nullptr) {
            EXPECT_EQ(type->fullName(), c.name);
        }
    }
}

TEST_F(ReflectionUtilsTest, CreateInstancesFromAllAssemblys_Implementers_OneEachInAssemblyOrder)
{
    // The framework's assembly loads before the game's, so its implementer comes first.
    const std::vector<std::unique_ptr<IDebugPage>> pages =
        ReflectionUtils::CreateInstancesFromAllAssemblys<IDebugPage>();
    std::vector<std::string> titles;
    for (const auto& page : pages) {
        titles.push_back(page->Title());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"widget", "debug"}));

    // Through an interface that extends another, with the interface not the first base.
    const auto named = ReflectionUtils::CreateInstancesFromAllAssemblys<INamedDetailed>();
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0]->Name(), "named");
}

TEST_F(ReflectionUtilsTest, CreateInstancesFromAllAssemblys_RegisteredButUndescribedImplementer_IsMadeToo)
{
    // PlainToolPage has no details; it implements the interface through its registered base.
    const auto tools = ReflectionUtils::CreateInstancesFromAllAssemblys<IToolPage>();
    std::vector<std::string> names;
    for (const auto& tool : tools) {
        names.push_back(tool->Tool());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"tool", "plain tool"}));
}

TEST_F(ReflectionUtilsTest, CreateInstancesFromAllAssemblys_NotAnInterface_GivesNothing)
{
    EXPECT_TRUE(ReflectionUtils::CreateInstancesFromAllAssemblys<PageBase>().empty());
    EXPECT_TRUE(ReflectionUtils::CreateInstancesFromAllAssemblys<Widget>().empty());
}

TEST_F(ReflectionUtilsTest, CreateInstancesFromAllAssemblys_UncreatableImplementer_FailsTheWholeCall)
{
    // HiddenPage has no public parameterless constructor; OkPage, made before it, is not leaked.
    EXPECT_THROW(ReflectionUtils::CreateInstancesFromAllAssemblys<IBrokenPage>(), base::InvalidOperationException);
    // An abstract implementer fails the call as well.
    EXPECT_THROW(ReflectionUtils::CreateInstancesFromAllAssemblys<IAbstractPage>(), base::InvalidOperationException);
    // So does an interface that extends the one asked for.
    EXPECT_THROW(ReflectionUtils::CreateInstancesFromAllAssemblys<INamed>(), base::InvalidOperationException);
}

} // namespace
