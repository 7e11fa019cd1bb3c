/*
 * Exercises the process-wide table of named values: typed reads, overwriting and copying. The
 * table is static, so the fixture clears it on both sides of each test.
 */
#include "vantel/core/GlobalVariables.h"

#include "platform/base/Exceptions.h"

#include <any>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class GlobalVariablesTest : public ::testing::Test
{
protected:
    void SetUp() override { GlobalVariables::Clear(); }
    void TearDown() override { GlobalVariables::Clear(); }
};

TEST_F(GlobalVariablesTest, Get_GivesTheLatestValueOrNothing_AndRefusesAnotherType)
{
    EXPECT_FALSE(GlobalVariables::Get<int>("score").has_value()) << "no table yet";
    GlobalVariables::Set("score", 1);
    GlobalVariables::Set("score", 2);
    // An entry holding an empty `any` reads as no value, even for a type it never had, whereas
    // reading the stored int as a string throws.
    GlobalVariables::Set("empty", std::any());
    EXPECT_EQ(GlobalVariables::Get<int>("score"), 2);
    EXPECT_FALSE(GlobalVariables::Get<int>("Score").has_value()) << "keys are ordinal";
    EXPECT_FALSE(GlobalVariables::Get<std::string>("empty").has_value());
    EXPECT_THROW(GlobalVariables::Get<std::string>("score"), base::InvalidCastException);
}

TEST_F(GlobalVariablesTest, GetAll_CopiesTheTableInInsertionOrder)
{
    GlobalVariables::Set("b", std::string("first"));
    GlobalVariables::Set("a", 2);
    // Setting "b" again replaces its value but keeps its first place, so the order stays b, a.
    GlobalVariables::Set("b", std::string("again"));
    GlobalVariables::Variables all = GlobalVariables::GetAll();
    std::vector<std::string> keys;
    for (const auto& [key, value] : all) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(std::any_cast<std::string>(all.At("b")), "again");
    // Writes to the returned copy only; the table must not gain "c".
    all["c"] = 3;
    EXPECT_FALSE(GlobalVariables::Get<int>("c").has_value()) << "the copy is not the table";
}

} // namespace
