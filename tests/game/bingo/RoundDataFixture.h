#pragma once
// The game's fixture with the shipped board and reward settings as built-in assets, and helpers that put the
// shipped round data (CardAndCallConfig and its day files) as remote content, with changes where a test needs
// them. The tutorial session is over unless a test starts it again.

#include "game/bingo/CardAndCallTools.h"
#include "platform/engine/math/Random.h"
#include "tests/game/bingo/GamePrefsFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace BingoGame::testing {

class RoundDataTest : public GamePrefsTest
{
protected:
    using Json = nlohmann::json;

    void SetUp() override
    {
        GamePrefsTest::SetUp();
        PutBuiltIn("BingoConfig", Read("Resources/BingoConfig.json"));
        PutRewards(Json::parse(Read("Resources/RewardConfig.json")));
        GamePrefs::OnGuidesession();
        engine::Random::InitState(23);
    }

    // A file of the source tree, by its path from the root.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(Root() / path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::filesystem::path Root() { return std::filesystem::path(__FILE__).parent_path() / "../../.."; }

    void PutRewards(const Json& rewards) const { PutBuiltIn("RewardConfig", rewards.dump()); }

    // The shipped asset merged with changes, and day files: the shipped ones unless days are given (as texts).
    void PutRoundData(const Json& changes = Json::object(), const std::vector<std::string>* days = nullptr) const
    {
        Json config = Json::parse(Read("HotUpdateResources/Config/CardAndCallConfig.config"));
        config.merge_patch(changes);
        std::vector<std::pair<std::string, std::string>> files;
        if (days != nullptr) {
            Json refs = Json::array();
            for (std::size_t d = 0; d < days->size(); ++d) {
                const std::string key = "Config/RoundData/FullFixedData_Day" + std::to_string(d) + ".json";
                files.emplace_back(key, (*days)[d]);
                refs.push_back({{"$content", key}});
            }
            config["FullFixedDataFiles"] = refs;
        } else {
            for (const Json& ref : config.at("FullFixedDataFiles")) {
                const std::string key = ref.at("$content").get<std::string>();
                files.emplace_back(key, Read("HotUpdateResources/" + key));
            }
        }
        files.emplace_back("Config/CardAndCallConfig.config", config.dump());
        PutContent(files);
    }
};

} // namespace BingoGame::testing
