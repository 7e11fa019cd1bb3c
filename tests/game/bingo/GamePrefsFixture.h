#pragma once
// The framework's fixture with resource settings, the game's types registered, a scratch preference store and
// a clean event bus. Configuration assets are written as the game ships them: BingoConfig and RewardConfig as
// built-in assets, HintConfig as remote content. Events(name) records the sends of a name from then on.

#include "game/bingo/GamePrefs.h"
#include "game/bingo/RegisterTypes.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/vantel/core/ResourceFixture.h"
#include "vantel/core/events/EventManager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace BingoGame::testing {

class GamePrefsTest : public QX::Vantel::testing::ResourceTest
{
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        RegisterTypes(engine::TypeRegistry::Main());
        QX::Vantel::EventManager::Dispose();
        engine::PlayerPrefs::Open(PrefsFile());
        GamePrefs::isHasHint = false;
        GamePrefs::IsTwoGuideGame = false;
    }

    void TearDown() override
    {
        engine::PlayerPrefs::Close();
        QX::Vantel::EventManager::Dispose();
        ResourceTest::TearDown();
    }

    std::string PrefsFile() const { return (builtIn().parent_path() / "prefs.sqlite").string(); }

    // Commits the frame's changes and opens the store file again, as a new start of the game would.
    void Restart() const
    {
        engine::Loop::Step(0.02);
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(PrefsFile());
    }

    // Errors logged so far that mention both texts.
    std::size_t ErrorsNaming(const std::string& a, const std::string& b) const
    {
        std::size_t count = 0;
        for (const std::string& message : Messages(engine::LogType::Error)) {
            count += message.find(a) != std::string::npos && message.find(b) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // The integer arguments of every send of name (an int event) from now on.
    std::shared_ptr<std::vector<int32_t>> Events(const std::string& name)
    {
        auto seen = std::make_shared<std::vector<int32_t>>();
        QX::Vantel::EventManager::Register<int32_t>(name, [seen](int32_t value) { seen->push_back(value); });
        return seen;
    }
};

} // namespace BingoGame::testing
