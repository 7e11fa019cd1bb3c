#pragma once
// The core fixture with resource settings in place, a clean resource cache and provider, and helpers that
// drive the frame loop until a task ends and write content whose catalog names a remote end.

#include "CoreFixture.h"
#include "platform/content/CatalogBuilder.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/graphics/Texture2D.h"
#include "platform/tasks/Task.h"
#include "tests/support/LocalHttpServer.h"
#include "vantel/core/resources/AddressablesResourceProvider.h"
#include "vantel/core/resources/ResourceManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace QX::Vantel::testing {

class ResourceTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        PutBuiltIn("ResourceConfig", "{}");
        ResourceManager::Reset();
        AddressablesResourceProvider::ResetServerUrl();
    }

    void TearDown() override
    {
        ResourceManager::Reset();
        AddressablesResourceProvider::ResetServerUrl();
        CoreTest::TearDown();
    }

    // Steps frames of dt seconds until the task ends, at most maxFrames of them. Each frame also lets a
    // millisecond of wall-clock time pass, for replies of the local server to arrive.
    template <class T> static void Drive(const tasks::Task<T>& task, double dt = 0.01, int maxFrames = 1000)
    {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
            engine::Loop::Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted()) << "the task did not end";
    }

    // The bytes of a 2 x 2 PNG image.
    static std::string PngBytes()
    {
        engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
        const std::vector<uint8_t> png = texture->EncodeToPNG();
        engine::Object::DestroyImmediate(texture);
        return std::string(png.begin(), png.end());
    }

    // Like PutContent, with a catalog that names remoteCatalog and remoteBase.
    void PutRemoteContent(const std::vector<std::pair<std::string, std::string>>& files, std::string remoteCatalog,
                          std::string remoteBase) const
    {
        for (const auto& [key, text] : files) {
            WriteFile(contentRoot() / key, text);
        }
        const std::filesystem::path scratch = contentRoot().parent_path();
        content::CatalogBuilder builder;
        builder.AddRoot("content", contentRoot());
        builder.SetRemote(std::move(remoteCatalog), std::move(remoteBase));
        builder.Build(scratch).Save(scratch / "catalog.json");
        content::ContentSettings settings;
        settings.catalog = scratch / "catalog.json";
        settings.cacheFolder = scratch / "cache";
        content::ContentSystem::Main().Initialize(settings);
    }

    // Local content "a.txt" and a catalog entry "b.txt" (bytes long) that only server has, under /files when
    // served is set; server's catalog is at /catalog.json. With inLocalCatalog false the program's catalog
    // lacks "b.txt", so that server's catalog is an update. Starts the main content system over it.
    void PutUpdatableContent(support::LocalHttpServer& server, const std::string& bytes, bool served,
                             bool inLocalCatalog = true) const
    {
        const std::filesystem::path scratch = contentRoot().parent_path();
        std::filesystem::remove_all(scratch / "cache"); // a download of an earlier case
        WriteFile(contentRoot() / "a.txt", "A");
        WriteFile(contentRoot() / "b.txt", bytes);
        content::CatalogBuilder builder;
        builder.AddRoot("content", contentRoot());
        builder.SetRemote(server.Url("/catalog.json"), server.Url("/files"));
        builder.Build(scratch).Save(scratch / "catalog.json");
        std::filesystem::remove(contentRoot() / "b.txt");
        nlohmann::json remote = nlohmann::json::parse(std::ifstream(scratch / "catalog.json"));
        for (nlohmann::json& entry : remote["entries"]) {
            if (entry["key"] == "b.txt") {
                entry.erase("root");
            }
        }
        nlohmann::json local = remote;
        if (!inLocalCatalog) {
            nlohmann::json& entries = local["entries"];
            for (auto entry = entries.begin(); entry != entries.end();) {
                entry = (*entry)["key"] == "b.txt" ? entries.erase(entry) : entry + 1;
            }
        }
        std::ofstream(scratch / "catalog.json", std::ios::trunc) << local.dump();
        using Reply = support::LocalHttpServer::Reply;
        server.Route("GET", "/catalog.json", Reply{200, remote.dump(), "application/json"});
        server.Route("GET", "/files/b.txt",
                     served ? Reply{200, bytes, "application/octet-stream"} : Reply{404, "", "text/plain"});
        content::ContentSettings settings;
        settings.catalog = scratch / "catalog.json";
        settings.cacheFolder = scratch / "cache";
        content::ContentSystem::Main().Initialize(settings);
    }

    static content::ContentSystem& Content() { return content::ContentSystem::Main(); }
};

} // namespace QX::Vantel::testing
