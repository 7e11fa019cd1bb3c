/*
 * Loads files of several kinds through ContentSystem and checks the resulting assets, their
 * reference counts and the messages of failed loads. Loads and instances both count on an asset,
 * an asset holds a count on the content it refers to, and reaching zero destroys it and passes the
 * release on. The blocking and the awaited calls share the same loaded assets. The fixture writes
 * its files first, builds the catalog from them, and then deletes one, so that a key can be listed
 * without a file behind it.
 */
#include "platform/content/ContentSystem.h"

#include "ContentFixture.h"
#include "platform/content/LabelRules.h"
#include "platform/content/Prefab.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

using Keys = std::vector<std::string>;

// The prefab refers to the text file, so loading it leaves two assets loaded, and the text stays
// for as long as the prefab does.
constexpr const char* kButton = R"({"format": 1, "kind": "prefab", "root": {
    "name": "Button", "components": [{"type": "Tests.Content.Probe", "fields": {
        "label": "ok", "note": {"$content": "Texts/Hello.txt"}}}]}})";

class ContentSystemTest : public ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        Put("Texts/Hello.txt", "hello");
        Put("Art/Icon.png", Png(4, 2));
        // Two channels at 22050 Hz with 11025 frames give 11025 / 22050 = 0.5 seconds, the length
        // checked after loading.
        Put("Sounds/Click.wav", Wav(2, 22050, 11025));
        // m_Name is left out on purpose, so that a loaded Settings shows its default for that
        // field.
        Put("Config/Settings.config",
            R"({"m_TargetFrame": 30, "m_Mood": "Angry", "m_Note": {"$content": "Texts/Hello.txt"}})");
        Put("Button.prefab", kButton);
        Put("Loop.prefab", R"({"format": 1, "kind": "prefab", "root": {"name": "Loop", "components": [
            {"type": "Tests.Content.Probe", "fields": {"note": {"$content": "Loop.prefab"}}}]}})");
        // This file and the two broken media files below are listed in the catalog like the
        // others; their content is only found wanting when they are loaded.
        Put("Broken.config", R"({"m_TargetFrame": "thirty"})");
        Put("Gone.txt", "soon gone");
        Put("Art/Broken.png", "not an image");
        Put("Sounds/Broken.wav", "RIFF....WAVEjunk");
        Put(LabelRules::kFileName, R"({"Texts/**": ["texts"], "**/Icon.png": ["art"], "*.prefab": ["ui"]})");
        BuildCatalog();
        // This must come after BuildCatalog. Removed earlier, the file would not be listed, and
        // loading it would give the "not in the catalog" error instead of the one about the file.
        std::filesystem::remove(root() / "Gone.txt");
    }
};

TEST_F(ContentSystemTest, Load_EachAssetKind_GivesItsContent)
{
    engine::Ref<TextAsset> text = system->Load<TextAsset>("Texts/Hello.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(text->name(), "Hello");

    engine::Ref<engine::Texture2D> texture = system->Load<engine::Texture2D>("Art/Icon.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    // The last column and row are read, so a wrong row length or a truncated image would show. The
    // tolerance allows for rounding: an 8-bit channel can hold 0.498 or 0.502, but not 0.5.
    EXPECT_NEAR(texture->GetPixel(3, 1).g, 0.5f, 0.01f);

    engine::Ref<engine::AudioClip> sound = system->Load<engine::AudioClip>("Sounds/Click.wav");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels(), 2);
    EXPECT_EQ(sound->frequency(), 22050);
    EXPECT_FLOAT_EQ(sound->length(), 0.5f);

    engine::Ref<Settings> settings = system->Load<Settings>("Config/Settings.config");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->m_TargetFrame, 30);
    EXPECT_EQ(settings->m_Name, "default") << "a field the asset leaves out keeps its default";
    EXPECT_EQ(settings->m_Mood, Mood::Angry);
    EXPECT_EQ(settings->m_Note.get(), text.get()) << "content references share the loaded asset";

    // The same file asked for as another type is another asset.
    engine::Ref<TextAsset> raw = system->Load<TextAsset>("Config/Settings.config");
    // Loaded assets are told apart by key and type together, so the raw text and the parsed
    // Settings are two objects. The casts give both pointers a common type to compare.
    EXPECT_NE(static_cast<engine::Object*>(raw.get()), static_cast<engine::Object*>(settings.get()));
    // Asking for the base type does not make another asset: the file is loaded as its own kind,
    // here the texture that is already there.
    engine::Ref<engine::Object> untyped = system->Load<engine::Object>("Art/Icon.png");
    EXPECT_EQ(untyped.get(), texture.get());
}

TEST_F(ContentSystemTest, Load_Failures_NameTheKeyAndChangeNothing)
{
    // The load is kept as a function because the asset type is a template argument and differs
    // from case to case. The expected text need only be part of the message, which lets a case
    // stop before a machine-dependent path or a parser's own wording.
    struct Case
    {
        const char* key;
        std::function<void()> load;
        const char* expected;
    };
    ContentSystem& content = *system;
    const Case cases[] = {
        {"Missing.txt", [&] { content.Load<TextAsset>("Missing.txt"); },
         "Content key 'Missing.txt' is not in the catalog."},
        {"../catalog.json", [&] { content.Load<TextAsset>("../catalog.json"); },
         "Content key '../catalog.json' is not a plain relative path."},
        {"/etc/passwd", [&] { content.Load<TextAsset>("/etc/passwd"); },
         "Content key '/etc/passwd' is not a plain relative path."},
        {"Gone.txt", [&] { content.Load<TextAsset>("Gone.txt"); }, "Content 'Gone.txt': the file '"},
        {"Texts/Hello.txt", [&] { content.Load<Prefab>("Texts/Hello.txt"); },
         "Content 'Texts/Hello.txt' is a TextAsset, not a Prefab."},
        {"Broken.config", [&] { content.Load<Settings>("Broken.config"); },
         "Data asset 'Broken.config' (Tests.Content.Settings), field 'm_TargetFrame': expected a whole number."},
        {"Art/Broken.png", [&] { content.Load<engine::Texture2D>("Art/Broken.png"); },
         "Content 'Art/Broken.png' does not parse: it is not a PNG or JPEG image that decodes."},
        {"Sounds/Broken.wav", [&] { content.Load<engine::AudioClip>("Sounds/Broken.wav"); },
         "Content 'Sounds/Broken.wav' does not parse: "},
        {"Loop.prefab", [&] { content.Load<Prefab>("Loop.prefab"); },
         "Content 'Loop.prefab' needs 'Loop.prefab': Content 'Loop.prefab' refers to itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        try {
            c.load();
            // Reached only when the load did not throw. It records a failure without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const ContentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_EQ(e.key(), c.key);
        }
        // A failed load must give back whatever it had loaded on the way, as with Loop.prefab,
        // which fails while loading what it needs. It also means that each case starts from an
        // empty system.
        EXPECT_EQ(content.LoadedAssetCount(), 0u);
    }

    // The awaited form fails the same way.
    tasks::Task<engine::Ref<TextAsset>> task = system->LoadAsync<TextAsset>("Gone.txt");
    Finish(task);
    EXPECT_NE(FailureOf(task).find("Content 'Gone.txt': the file '"), std::string::npos) << FailureOf(task);
    EXPECT_EQ(system->LoadedAssetCount(), 0u);
}

TEST_F(ContentSystemTest, Release_CountsEveryLoad_DestroysAtZeroWithWhatItRefersTo)
{
    engine::Ref<Prefab> first = system->Load<Prefab>("Button.prefab");
    engine::Ref<Prefab> second = system->Load<Prefab>("Button.prefab");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(system->ReferenceCount(first.get()), 2);
    engine::Ref<TextAsset> note = system->Load<TextAsset>("Texts/Hello.txt");
    // The prefab was loaded twice but holds its text once, so the count is 1 + 1 and not 2 + 1.
    EXPECT_EQ(system->ReferenceCount(note.get()), 2) << "one for the prefab, one for this load";
    EXPECT_EQ(system->LoadedAssetCount(), 2u);

    EXPECT_TRUE(system->Release(first.get()));
    // The prefab's count went from 2 to 1, so the asset is still alive. A Ref does not keep its
    // asset alive: after the next release it tests false although the variable still exists.
    EXPECT_TRUE(first);
    EXPECT_TRUE(system->Release(first.get()));
    EXPECT_FALSE(first) << "the last release destroys the asset";
    // Destroying the prefab gave up its hold on the text, taking it from 2 to 1. The test's own
    // load keeps it alive until the release below.
    EXPECT_EQ(system->ReferenceCount(note.get()), 1);
    EXPECT_FALSE(system->Release(first.get()));

    EXPECT_TRUE(system->Release(note.get()));
    EXPECT_FALSE(note);
    EXPECT_EQ(system->LoadedAssetCount(), 0u);
}

TEST_F(ContentSystemTest, Instantiate_CountsCopiesUntilReleasedOrDestroyed)
{
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* first = system->Instantiate("Button.prefab", holder->transform());
    engine::GameObject* second = system->Instantiate("Button.prefab");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->transform()->parent(), holder->transform());
    EXPECT_EQ(first->name(), "Button");
    auto* probe = first->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(probe->note);
    EXPECT_EQ(probe->note->text(), "hello");
    EXPECT_EQ(system->InstanceCount("Button.prefab"), 2);
    engine::Ref<Prefab> prefab = system->Load<Prefab>("Button.prefab");
    // Two copies and this load make 3. The release right after takes the load away again, so that
    // from there on only the copies hold the prefab.
    EXPECT_EQ(system->ReferenceCount(prefab.get()), 3);
    system->Release(prefab.get());

    // Taken before the release, so that the end of the object can be observed later without
    // touching the raw pointer.
    engine::Ref<engine::GameObject> released(first);
    EXPECT_TRUE(system->ReleaseInstance(first));
    // The object still exists at this point, since destruction waits for the end of the frame, yet
    // it has already stopped being counted as an instance.
    EXPECT_FALSE(system->ReleaseInstance(first)) << "released once only";
    EXPECT_FALSE(system->ReleaseInstance(holder)) << "not an instance";
    EXPECT_EQ(system->InstanceCount("Button.prefab"), 1);
    Step();
    EXPECT_FALSE(released) << "released copies are destroyed at the end of the frame";

    // A copy destroyed by other means stops counting too, and with it the prefab goes.
    engine::Object::Destroy(second);
    // Destroy also takes effect with the frame, so the counts are read only after a step. The last
    // copy takes the prefab's count from 1 to 0, and the text goes with the prefab.
    Step();
    EXPECT_EQ(system->InstanceCount("Button.prefab"), 0);
    EXPECT_FALSE(prefab);
    EXPECT_EQ(system->LoadedAssetCount(), 0u);
}

TEST_F(ContentSystemTest, LoadAsync_ReadsOffTheFrameAndSharesOneAssetBetweenConcurrentLoads)
{
    tasks::Task<engine::Ref<Prefab>> first = system->LoadAsync<Prefab>("Button.prefab");
    tasks::Task<engine::Ref<Prefab>> second = system->LoadAsync<Prefab>("Button.prefab");
    EXPECT_FALSE(first.IsCompleted()) << "the file is read on a worker, not inside the call";
    Finish(first);
    Finish(second);
    ASSERT_TRUE(first.IsSucceeded()) << FailureOf(first);
    ASSERT_TRUE(second.IsSucceeded()) << FailureOf(second);
    engine::Ref<Prefab> prefab = first.Result();
    EXPECT_EQ(prefab.get(), second.Result().get());
    // Both loads started before the asset existed, yet they end with one object and a count of 2,
    // so each needs a release of its own.
    EXPECT_EQ(system->ReferenceCount(prefab.get()), 2);

    tasks::Task<engine::Ref<engine::GameObject>> instance = system->InstantiateAsync("Button.prefab");
    Finish(instance);
    ASSERT_TRUE(instance.IsSucceeded()) << FailureOf(instance);
    EXPECT_EQ(instance.Result()->GetComponent<Probe>()->label, "ok");
    EXPECT_EQ(system->ReferenceCount(prefab.get()), 3);
}

TEST_F(ContentSystemTest, Faults_DelayAndFailAwaitedLoadsOfTheirKeyOnly)
{
    // This fault only delays: after four of its five frames the load is pending, and then it
    // succeeds.
    system->SetFault("Texts/Hello.txt", {"", 5});
    tasks::Task<engine::Ref<TextAsset>> slow = system->LoadAsync<TextAsset>("Texts/Hello.txt");
    Step(4);
    EXPECT_FALSE(slow.IsCompleted());
    Finish(slow);
    EXPECT_TRUE(slow.IsSucceeded()) << FailureOf(slow);

    system->SetFault("Button.prefab", {"injected: disk on fire", 2});
    tasks::Task<engine::Ref<engine::GameObject>> failing = system->InstantiateAsync("Button.prefab");
    Finish(failing);
    EXPECT_EQ(FailureOf(failing), "injected: disk on fire");
    // The blocking call fails with the injected message as well. Neither failure may leave an
    // instance counted.
    EXPECT_EQ(ThrownBy([&] { system->Instantiate("Button.prefab"); }), "injected: disk on fire");
    EXPECT_EQ(system->InstanceCount("Button.prefab"), 0);

    system->ClearFaults();
    EXPECT_NE(system->Instantiate("Button.prefab"), nullptr);
}

TEST_F(ContentSystemTest, FindLocations_ByKeyOrLabelAndType_InCatalogOrder)
{
    // Reduces locations to their keys, keeping the order, so that a comparison checks order as
    // well as content.
    const auto keysOf = [](const std::vector<ContentLocation>& locations) {
        Keys keys;
        for (const ContentLocation& location : locations) {
            keys.push_back(location.primaryKey);
        }
        return keys;
    };
    EXPECT_EQ(keysOf(system->FindLocations("ui")), (Keys{"Button.prefab", "Loop.prefab"}));
    EXPECT_EQ(keysOf(system->FindLocations<Prefab>("ui")), (Keys{"Button.prefab", "Loop.prefab"}));
    // The type narrows the result: both entries labelled "ui" are prefabs, so nothing is left for
    // TextAsset.
    EXPECT_EQ(keysOf(system->FindLocations<TextAsset>("ui")), Keys{});
    EXPECT_EQ(keysOf(system->FindLocations("Art/Icon.png")), Keys{"Art/Icon.png"});
    EXPECT_TRUE(system->FindLocations("nothing").empty());

    const std::vector<ContentLocation> art = system->FindLocations("art", "Texture2D");
    ASSERT_EQ(art.size(), 1u);
    EXPECT_TRUE(art[0].local);
    EXPECT_EQ(art[0].internalId, (root() / "Art/Icon.png").string());

    const Keys locator = system->LocatorKeys();
    // The labels stand at the end of the locator's keys. They come as art, ui, texts and not in
    // the rule file's order of texts, art, ui; that matches the order of the paths Art/Icon.png,
    // Button.prefab and Texts/Hello.txt.
    EXPECT_EQ(Keys(locator.end() - 3, locator.end()), (Keys{"art", "ui", "texts"}));
}

} // namespace
} // namespace content::testing
