#pragma once
// The core's fixture with a local HTTP server standing in for the world-time and country services: the
// built-in web-service settings point both addresses at it. Waiting for the server is a bounded loop of
// zero-length frames (virtual time does not move) with a short real pause between them; moving virtual
// time is a separate, explicit step.

#include "CoreFixture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/web/TransferPump.h"
#include "tests/support/LocalHttpServer.h"
#include "vantel/core/apiservice/APIServiceManager.h"
#include "vantel/core/tools/DateTools.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace QX::Vantel::testing {

class WebServiceTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        APIService::APIServiceManager::Reset();
        Tools::DateTools::Reset();
        engine::PlayerPrefs::Open((builtIn().parent_path() / "prefs.sqlite").string());
        PutServiceConfig({});
    }

    void TearDown() override
    {
        server.Stop();
        CoreTest::TearDown();
        APIService::APIServiceManager::Reset();
        Tools::DateTools::Reset();
        engine::PlayerPrefs::Close();
    }

    // The web-service settings starting these services, with both addresses on the local server.
    void PutServiceConfig(const std::vector<std::string>& services) const
    {
        std::string list;
        for (const std::string& name : services) {
            list += (list.empty() ? "\"" : ", \"") + name + "\"";
        }
        const std::string address = server.Url("");
        PutBuiltIn("APIServiceConfig", R"({"m_AutoStartServices": [)" + list + R"(], "m_WorldTimeServiceAddress": ")" +
                                           address + R"(", "m_ISOCodeServiceAddress": ")" + address + "\"}");
    }

    // Runs zero-length frames until done() holds, for at most about 5 s of real time.
    static bool PumpUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 5000; ++i) {
            if (done()) {
                return true;
            }
            engine::Loop::Step(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // Lets every request under way end and the code waiting for it resume, without moving virtual time.
    static bool SettleRequests()
    {
        const bool settled = PumpUntil([] { return web::TransferPump::Instance().ActiveCount() == 0; });
        engine::Loop::Step(0.0);
        engine::Loop::Step(0.0);
        return settled;
    }

    // Moves virtual time by `seconds` in frames of `frame` seconds.
    static void Advance(double seconds, double frame = 0.1)
    {
        for (double done = 0.0; done < seconds - 1e-9; done += frame) {
            engine::Loop::Step(frame);
        }
    }

    support::LocalHttpServer server;
};

} // namespace QX::Vantel::testing
