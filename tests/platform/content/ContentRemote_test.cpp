/*
 * Runs a ContentSystem against a local HTTP server that offers a different catalog from the one
 * the program ships. The usual path is Publish, then BuildLocal, then ApplyUpdate; after that the
 * applied catalog decides which bytes a key stands for, and they come from the content root or,
 * once downloaded, from the cache. Some tests replace a route after Publish to make the server
 * misbehave, and judge the outcome by failure messages, requests received and files left in the
 * cache.
 */
#include "ContentFixture.h"
#include "platform/content/ContentCache.h"
#include "platform/content/LabelRules.h"
#include "platform/crypto/Sha256.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

using Reply = support::LocalHttpServer::Reply;
using Keys = std::vector<std::string>;

// The program ships "hello v1" and an icon; the remote end has "hello v2", the same icon and a new text.
class ContentRemoteTest : public ContentTest
{
protected:
    void SetUp() override
    {
        // Comes first because it creates the scratch folder that the files below are written to.
        ContentTest::SetUp();
        Put("Texts/Hello.txt", "hello v1");
        Put("Art/Icon.png", Png(1, 1));
        Put(LabelRules::kFileName, R"({"Texts/**": ["texts"]})");
        PutRemote("Texts/Hello.txt", "hello v2");
        PutRemote("Texts/New.txt", "brand new");
        // The same pixels as the shipped icon give the same bytes, which is why an update has
        // nothing to download for it.
        PutRemote("Art/Icon.png", Png(1, 1));
        PutRemote(LabelRules::kFileName, R"({"Texts/**": ["texts"]})");
    }

    std::filesystem::path remoteRoot() const { return scratch() / "remote"; }
    void PutRemote(const std::string& key, const std::string& bytes) const { WriteFile(remoteRoot() / key, bytes); }

    // Serves the remote folder's catalog at /catalog.json and each of its files under /files/.
    void Publish(const std::string& remoteCatalog = {}, const std::string& remoteBase = {})
    {
        CatalogBuilder builder;
        builder.AddRoot("remote", remoteRoot());
        builder.SetRemote(remoteCatalog.empty() ? server.Url("/catalog.json") : remoteCatalog,
                          remoteBase.empty() ? server.Url("/files") : remoteBase);
        const Catalog catalog = builder.Build();
        server.Route("GET", "/catalog.json", Reply{200, catalog.ToJson(), "application/json"});
        for (const CatalogEntry& entry : catalog.entries()) {
            // The bytes are read now, so a later PutRemote reaches the server only through another
            // Publish, which also sets these routes anew.
            server.Route("GET", "/files/" + entry.key, Reply{200, ReadFile(remoteRoot() / entry.key)});
        }
    }
    void BuildLocal() { BuildCatalog(server.Url("/catalog.json"), server.Url("/files")); }

    template <class T> T Await(tasks::Task<T> task)
    {
        Finish(task);
        // The ASSERT in Finish returns from Finish alone, so a task that ran out of frames also
        // ends up here, with nothing after the colon.
        if (!task.IsSucceeded()) {
            throw std::runtime_error("the task failed: " + FailureOf(task));
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(task.Result());
        }
    }
    void ApplyUpdate()
    {
        // The check fetches the remote catalog and the update applies it without another request,
        // so the check has to run first.
        EXPECT_EQ(Await(system->CheckForCatalogUpdatesAsync()), Keys{server.Url("/catalog.json")});
        Await(system->UpdateCatalogsAsync());
    }
    std::vector<std::string> RequestedPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) {
            paths.push_back(request.path);
        }
        return paths;
    }
    // Every file in the cache's file folder, temporary ones included.
    std::vector<std::string> CachedFiles() const
    {
        std::vector<std::string> names;
        std::error_code ignored;
        // The error code keeps a missing folder from throwing; the loop then has nothing to visit
        // and the list is empty.
        for (const auto& item : std::filesystem::directory_iterator(cache() / "files", ignored)) {
            names.push_back(item.path().filename().string());
        }
        // Directory order is unspecified, so the names are sorted to compare them with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    support::LocalHttpServer server;
};

TEST_F(ContentRemoteTest, Update_ThenDownloadWithProgress_NewContentLoadsAndTheNextStartKeepsIt)
{
    Publish();
    BuildLocal();
    ApplyUpdate();

    // "hello v2" is 8 bytes and "brand new" is 9; both carry the texts label.
    EXPECT_EQ(Await(system->GetDownloadSizeAsync({"texts"})), 8 + 9);
    EXPECT_EQ(Await(system->GetDownloadSizeAsync({"Art/Icon.png"})), 0) << "unchanged content stays local";

    std::vector<float> reports;
    // Texts/Hello.txt is asked for twice, by label and by key; the request list below shows that
    // it is fetched once.
    Await(system->DownloadDependenciesAsync({"texts", "Texts/Hello.txt"},
                                            [&reports](float value) { reports.push_back(value); }));
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    Keys paths = RequestedPaths();
    // The catalog stays in front, since the check requested it before either download began.
    std::sort(paths.begin() + 1, paths.end()); // the two downloads run at the same time
    EXPECT_EQ(paths, (Keys{"/catalog.json", "/files/Texts/Hello.txt", "/files/Texts/New.txt"}));
    EXPECT_EQ(Await(system->GetDownloadSizeAsync({"texts"})), 0);

    EXPECT_EQ(system->Load<TextAsset>("Texts/Hello.txt")->text(), "hello v2");
    EXPECT_EQ(system->Load<TextAsset>("Texts/New.txt")->text(), "brand new");
    EXPECT_TRUE(system->Load<engine::Texture2D>("Art/Icon.png"));
    EXPECT_EQ(server.RequestCount(), 3u) << "loads of downloaded and local content fetch nothing";

    // The next start, without the server, uses the applied catalog and the downloads.
    server.Stop();
    system = std::make_unique<ContentSystem>();
    // The program catalog and the cache folder are the same as before, so the update applied
    // earlier is still valid.
    system->Initialize(Options());
    EXPECT_EQ(system->Load<TextAsset>("Texts/Hello.txt")->text(), "hello v2");

    // A new program catalog makes the applied one stale: it is ignored.
    Put("Texts/Hello.txt", "hello v1.1");
    system = std::make_unique<ContentSystem>();
    // Writes a program catalog with a new digest for Texts/Hello.txt. The server is stopped, so
    // its address is recorded but not contacted.
    BuildLocal();
    EXPECT_EQ(system->Load<TextAsset>("Texts/Hello.txt")->text(), "hello v1.1");
}

TEST_F(ContentRemoteTest, Download_InterruptedHalfway_LeavesNothingBehind_ARetryCompletes)
{
    Publish();
    BuildLocal();
    ApplyUpdate();
    // Replaces the route set by Publish. The 4 is half of the 8 bytes in "hello v2", and such a
    // download has to fail instead of passing as a short file.
    server.Route("GET", "/files/Texts/Hello.txt", Reply{200, "hello v2", "text/plain", {}, {}, std::size_t{4}});

    tasks::Task<void> broken = system->DownloadDependenciesAsync({"Texts/Hello.txt"});
    // Finish is used here because Await would throw on the failure that this test inspects.
    Finish(broken);
    const std::string message = FailureOf(broken);
    EXPECT_NE(message.find("Content 'Texts/Hello.txt': the download from '" + server.Url("/files/Texts/Hello.txt") +
                           "' failed: "),
              std::string::npos)
        << message;
    // CachedFiles lists temporary files too, so an empty list means that no partial download
    // remains.
    EXPECT_EQ(CachedFiles(), Keys{});
    // The shipped v1 is still in the content root, but the applied catalog asks for v2, so Load
    // fails instead of handing out the old text.
    EXPECT_NE(ThrownBy([&] { system->Load<TextAsset>("Texts/Hello.txt"); }).find("is not downloaded yet"),
              std::string::npos);

    server.Route("GET", "/files/Texts/Hello.txt", Reply{200, "hello v2"});
    Await(system->DownloadDependenciesAsync({"Texts/Hello.txt"}));
    // A cached file is named by the SHA-256 of its bytes, not by its key, so two versions of one
    // key can lie side by side.
    EXPECT_EQ(CachedFiles(), Keys{crypto::Sha256::Of("hello v2")});
    EXPECT_EQ(system->Load<TextAsset>("Texts/Hello.txt")->text(), "hello v2");
}

TEST_F(ContentRemoteTest, Download_WrongDigest_IsRefused_OldContentStays)
{
    Publish();
    BuildLocal();
    ApplyUpdate();
    // Puts a good v2 into the cache first, so there is older content that the failed download
    // could damage.
    Await(system->DownloadDependenciesAsync({"Texts/Hello.txt"}));
    engine::Ref<TextAsset> loaded = system->Load<TextAsset>("Texts/Hello.txt");
    const std::filesystem::path v2 = cache() / "files" / crypto::Sha256::Of("hello v2");
    ASSERT_EQ(ReadFile(v2), "hello v2");

    // Version 3 is announced, but what arrives has the right size and the wrong bytes.
    PutRemote("Texts/Hello.txt", "hello v3");
    Publish();
    // Has to follow Publish, which would set the route back to v3. Both texts are 8 bytes long, so
    // a size check passes and the digest alone reveals the difference.
    server.Route("GET", "/files/Texts/Hello.txt", Reply{200, "hello vX"});
    ApplyUpdate();
    tasks::Task<void> tampered = system->DownloadDependenciesAsync({"texts"});
    Finish(tampered);
    const std::string message = FailureOf(tampered);
    EXPECT_NE(message.find("Content 'Texts/Hello.txt': the download does not match its SHA-256 (expected " +
                           crypto::Sha256::Of("hello v3") + ", got " + crypto::Sha256::Of("hello vX") + ")"),
              std::string::npos)
        << message;

    EXPECT_EQ(ReadFile(v2), "hello v2");
    EXPECT_EQ(ReadFile(root() / "Texts/Hello.txt"), "hello v1");
    for (const std::string& name : CachedFiles()) {
        // The label also covers Texts/New.txt, whose download may or may not have finished, so its
        // file is allowed but not required.
        EXPECT_TRUE(name == crypto::Sha256::Of("hello v2") || name == crypto::Sha256::Of("brand new")) << name;
    }
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->text(), "hello v2") << "what is loaded is not touched";
}

TEST_F(ContentRemoteTest, AddressHook_RewritesEveryFetchAddress)
{
    // Both catalogs name the server by a placeholder that only the hook resolves.
    Publish("ServerUrl/catalog.json", "ServerUrl/files");
    BuildCatalog("ServerUrl/catalog.json", "ServerUrl/files");
    std::vector<std::string> seen;
    const std::string serverUrl = server.Url("");
    // The hook holds a reference to the local list seen, while the system lives until TearDown, so
    // no fetch may still be running when the test body ends.
    system->SetAddressTransform([&seen, serverUrl](const ContentLocation& location) {
        seen.push_back(location.primaryKey + " @ " + location.internalId);
        std::string address = location.internalId;
        if (address.rfind("ServerUrl", 0) == 0) {
            // The 9 is the length of "ServerUrl": ServerUrl/files/Texts/New.txt keeps
            // /files/Texts/New.txt behind the real server address.
            address.replace(0, 9, serverUrl);
        }
        return address;
    });

    EXPECT_EQ(Await(system->CheckForCatalogUpdatesAsync()), Keys{"ServerUrl/catalog.json"});
    Await(system->UpdateCatalogsAsync());
    EXPECT_EQ(system->FindLocations("Texts/New.txt").front().internalId, "ServerUrl/files/Texts/New.txt")
        << "locations keep the catalog's address; only the fetch is rewritten";
    tasks::Task<engine::Ref<TextAsset>> loading = system->LoadAsync<TextAsset>("Texts/New.txt");
    Finish(loading);
    ASSERT_TRUE(loading.IsSucceeded()) << FailureOf(loading);
    EXPECT_EQ(loading.Result()->text(), "brand new");

    // The hook runs once for each fetch and sees the address as the catalog has it; for the
    // catalog itself the key is that address.
    EXPECT_EQ(seen, (Keys{"ServerUrl/catalog.json @ ServerUrl/catalog.json",
                          "Texts/New.txt @ ServerUrl/files/Texts/New.txt"}));
    EXPECT_EQ(RequestedPaths(), (Keys{"/catalog.json", "/files/Texts/New.txt"}));
}

TEST_F(ContentRemoteTest, LoadAsync_OfContentOnlyRemote_DownloadsItFirst)
{
    Publish();
    BuildLocal();
    ApplyUpdate();
    // Load returns its asset directly and does not start a download, so it refuses; LoadAsync
    // below can fetch the file first.
    EXPECT_EQ(ThrownBy([&] { system->Load<TextAsset>("Texts/New.txt"); }),
              "Content 'Texts/New.txt' is not downloaded yet; download it first or load it awaited.");
    tasks::Task<engine::Ref<TextAsset>> loading = system->LoadAsync<TextAsset>("Texts/New.txt");
    Finish(loading);
    ASSERT_TRUE(loading.IsSucceeded()) << FailureOf(loading);
    EXPECT_EQ(loading.Result()->text(), "brand new");
    // A download started by a load lands in the same cache as one asked for explicitly.
    EXPECT_EQ(CachedFiles(), Keys{crypto::Sha256::Of("brand new")});
}

TEST_F(ContentRemoteTest, CheckForUpdates_NothingNewBrokenOrHostile_GivesNothingOrFailsClearly)
{
    // The remote end lists exactly what the program has: no update.
    std::filesystem::remove_all(remoteRoot());
    // The copy includes the labels file, so labels match as well as bytes. The root is named
    // differently on each side, but the identity leaves roots out.
    std::filesystem::copy(root(), remoteRoot(), std::filesystem::copy_options::recursive);
    Publish();
    BuildLocal();
    EXPECT_EQ(Await(system->CheckForCatalogUpdatesAsync()), Keys{});
    EXPECT_NE(ThrownBy([&] {
                  // Without an update found by a check there is nothing to apply, and naming the
                  // address does not force one.
                  Await(system->UpdateCatalogsAsync({server.Url("/catalog.json")}));
              }).find("No catalog update from"),
              std::string::npos);

    server.Route("GET", "/catalog.json", Reply{500, "oops"});
    tasks::Task<std::vector<std::string>> failing = system->CheckForCatalogUpdatesAsync();
    Finish(failing);
    EXPECT_EQ(FailureOf(failing), "The content catalog check at '" + server.Url("/catalog.json") +
                                      "' failed: HTTP/1.1 500 Internal Server Error.");

    // Digest and size are valid for "x", which leaves the paths as the reason for the refusal.
    const std::string digest = crypto::Sha256::Of("x");
    server.Route("GET", "/catalog.json",
                 Reply{200, R"({"format":1,"entries":[{"key":"../../outside.txt","type":"TextAsset",)"
                            R"("file":"../../outside.txt","size":1,"sha256":")" +
                                digest + "\"}]}"});
    tasks::Task<std::vector<std::string>> hostile = system->CheckForCatalogUpdatesAsync();
    Finish(hostile);
    EXPECT_NE(FailureOf(hostile).find("entry '../../outside.txt': the key is not a plain relative path."),
              std::string::npos)
        << FailureOf(hostile);
    // The refused catalog must not leave its entry in the one in use.
    EXPECT_EQ(system->catalog().Find("../../outside.txt"), nullptr);

    // A program catalog without a remote catalog has nothing to check.
    system = std::make_unique<ContentSystem>();
    BuildCatalog();
    // The server still answers with the refused catalog, so a check that contacted it would fail
    // here instead of giving an empty list.
    EXPECT_EQ(Await(system->CheckForCatalogUpdatesAsync()), Keys{});
}

} // namespace
} // namespace content::testing
