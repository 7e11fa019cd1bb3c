/*
 * Loads a remote configuration asset whose fields are dictionaries and checks what lookups on them
 * give. The fixture registers PrizeConfig with the main type registry; a test then puts JSON under
 * "Config/PrizeConfig.config" and asks PrizeConfig::Instance() for the object. One test follows
 * good pairs, a repeated key and a pair without a value; the other follows a value of the wrong
 * type and reads the error text by calling the document reader directly.
 */
#include "tests/vantel/core/CoreFixture.h"
#include "platform/content/DataDocument.h"
#include "vantel/core/config/GlobalConfig.h"
#include "vantel/utils/GenericDictionary.h"

#include <string>

namespace QX::Vantel::testing {

// A remote configuration asset holding dictionaries, as the game's configuration assets do.
class PrizeConfig : public Config::GlobalConfig<PrizeConfig>
{
public:
    GenericDictionary<std::string, int32_t> mPrizes;
    GenericDictionary<int32_t, std::string> mNames;
};

namespace {

class GlobalConfigDictionaryTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        engine::TypeRegistry& registry = engine::TypeRegistry::Main();
        // The main registry is shared between tests, so the first SetUp registers the type and
        // later ones find it and skip this.
        if (registry.Find<PrizeConfig>() == nullptr) {
            registry.Type<PrizeConfig>("Tests.PrizeConfig", engine::TypeGroup::Game)
                .Base<engine::Object>()
                .Factory()
                .Field("mPrizes", &PrizeConfig::mPrizes)
                .Field("mNames", &PrizeConfig::mNames);
        }
    }
};

TEST_F(GlobalConfigDictionaryTest, Instance_DictionaryFieldsFromTheAsset_LookupIsLiveAndCollisionsReported)
{
    // Three pairs carry two distinct keys: the list must keep size 3 while Count() gives 2, and
    // the later "line" with 7 must not replace 50.
    PutContent({{"Config/PrizeConfig.config", R"({
        "mPrizes": {"list": [{"Key": "line", "Value": 50}, {"Key": "bingo", "Value": 500},
                             {"Key": "line", "Value": 7}]},
        "mNames": {"list": [{"Key": 1, "Value": "one"}, {"Key": 2}]}})"}});
    PrizeConfig* config = PrizeConfig::Instance();
    ASSERT_NE(config, nullptr);

    const auto& prizes = config->mPrizes;
    ASSERT_EQ(prizes.list.size(), 3u) << "the repeated pair stays in the list";
    EXPECT_EQ(prizes.Count(), 2);
    EXPECT_EQ(prizes["line"], 50) << "the first occurrence wins";
    EXPECT_EQ(prizes["bingo"], 500);
    EXPECT_TRUE(prizes.keyCollision());

    EXPECT_EQ(config->mNames.Count(), 2);
    EXPECT_EQ(config->mNames[2], "") << "a missing member keeps the pair's default";
    EXPECT_FALSE(config->mNames.keyCollision());
}

TEST_F(GlobalConfigDictionaryTest, Instance_PairOfTheWrongShape_GivesNoAsset)
{
    PutContent({{"Config/PrizeConfig.config", R"({"mPrizes": {"list": [{"Key": "line", "Value": "fifty"}]}})"}});
    // One value that is no integer refuses the whole asset, and the caller sees null here, not an
    // exception.
    EXPECT_EQ(PrizeConfig::Instance(), nullptr);
    // Read directly, the failure names the place.
    engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    try {
        // This shape is wrong in another way: the field is a bare array where an object with a
        // "list" member is expected.
        content::DataDocument::Read(R"({"mPrizes": [{"Key": "line", "Value": 1}]})", "Config/PrizeConfig.config",
                                    *registry.Find<PrizeConfig>(), registry);
        ADD_FAILURE() << "no failure";
    } catch (const content::ContentException& e) {
        EXPECT_NE(std::string(e.what()).find("field 'mPrizes': expected an object of the record's members."),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace QX::Vantel::testing
