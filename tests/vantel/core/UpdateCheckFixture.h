#pragma once
// The resource fixture for the content-update checks: the question to the player is answered through
// `answer` and written to `questions`, the check's events go to `log`, and `server` is the remote end.

#include "platform/content/Resources.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/vantel/core/ResourceFixture.h"
#include "vantel/core/config/ResourceConfig.h"
#include "vantel/core/resources/UpdatePrompt.h"
#include "vantel/core/resources/UpdateStatus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace QX::Vantel::testing {

class UpdateCheckTest : public ResourceTest
{
protected:
    void SetUp() override
    {
        ResourceTest::SetUp();
        UpdatePrompt::Set([this](std::string message, std::string title, std::string confirm, std::string cancel) {
            questions.push_back(message + "|" + title + "|" + confirm + "|" + cancel);
            return answer.GetTask();
        });
    }
    void TearDown() override
    {
        UpdatePrompt::Set({});
        server.Stop();
        ResourceTest::TearDown();
    }

    // Built-in resource settings that switch the check on.
    void EnableCheck() const
    {
        content::Resources::UnloadAll();
        PutBuiltIn("ResourceConfig", R"({"m_DisableHotUpdate": false})");
        ASSERT_FALSE(Config::ResourceConfig::Instance()->DisableHotUpdate());
    }

    void NoteStatus(UpdateStatus status) { log.push_back("status " + std::to_string(static_cast<int>(status))); }

    std::vector<std::string> log;
    std::vector<std::string> questions;
    tasks::TaskCompletionSource<int32_t> answer;
    support::LocalHttpServer server;
};

} // namespace QX::Vantel::testing
