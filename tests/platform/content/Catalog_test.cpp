/*
 * Builds content catalogs from folders of small files, or parses them from handwritten JSON, and
 * checks what comes out; label patterns are tested on their own at the end. A CatalogBuilder
 * collects roots, Build turns their files into entries, and Save and Load carry the result through
 * catalog.json, so the first test checks what was read back. Refused input is mostly checked
 * through ThrownBy, which gives an empty string when nothing is thrown, so a missing failure also
 * fails the search for the expected words.
 */
#include "platform/content/Catalog.h"

#include "ContentFixture.h"
#include "platform/content/LabelRules.h"
#include "platform/crypto/Sha256.h"

#include <gtest/gtest.h>

namespace content::testing {
namespace {

using Labels = std::vector<std::string>;

class CatalogTest : public ContentTest
{
};

// The expected key list covers order and omissions at once: keys come out sorted across both
// roots, and the dot file, the dot folder and the labels file are not entries.
TEST_F(CatalogTest, Build_TwoRootsAndLabelsFile_RecordsEveryFileWithTypeLabelsSizeAndDigest)
{
    Put("Config/BingoConfig.config", "hello");
    Put("AlertDialog.prefab", "{}");
    Put("Art/Icon.png", Png(2, 3));
    Put(".hidden/secret.txt", "x");
    Put(".gitkeep", "");
    // Labels follow the order of the rules and are listed once: Config/BingoConfig.config matches
    // the first and the last rule, which gives config, preload, and the second preload is dropped.
    Put(LabelRules::kFileName, R"({"Config/**": ["config", "preload"], "*.prefab": ["ui"], "**": ["preload"]})");
    const std::filesystem::path generated = scratch() / "generated";
    WriteFile(generated / "HotUpdateProject.bytes", "image");

    CatalogBuilder builder;
    builder.AddRoot("HotUpdateResources", root());
    builder.AddRoot("generated", generated);
    const std::filesystem::path out = scratch() / "app" / "content";
    // Build gets the folder the catalog will be saved in, because root paths are written relative
    // to it; saving elsewhere would make them point to the wrong place.
    builder.Build(out).Save(out / "catalog.json");
    const Catalog catalog = Catalog::Load(out / "catalog.json");

    std::vector<std::string> keys;
    for (const CatalogEntry& entry : catalog.entries()) {
        keys.push_back(entry.key);
    }
    EXPECT_EQ(keys,
              (Labels{"AlertDialog.prefab", "Art/Icon.png", "Config/BingoConfig.config", "HotUpdateProject.bytes"}));

    const CatalogEntry* config = catalog.Find("Config/BingoConfig.config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->type, "TextAsset");
    EXPECT_EQ(config->labels, (Labels{"config", "preload"}));
    EXPECT_EQ(config->size, 5);
    EXPECT_EQ(config->sha256, "2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824");
    EXPECT_EQ(catalog.Find("AlertDialog.prefab")->type, "Prefab");
    EXPECT_EQ(catalog.Find("AlertDialog.prefab")->labels, (Labels{"ui", "preload"}));
    EXPECT_EQ(catalog.Find("Art/Icon.png")->type, "Texture2D");
    EXPECT_EQ(catalog.Find("HotUpdateProject.bytes")->root, "generated");
    // The ** rule would match this key, but a labels file applies to its own root alone.
    EXPECT_TRUE(catalog.Find("HotUpdateProject.bytes")->labels.empty());

    // Roots are written relative to the catalog's folder and found again from it.
    EXPECT_FALSE(std::filesystem::path(catalog.FindRoot("generated")->path).is_absolute());
    EXPECT_EQ(ReadFile(catalog.LocalFile(*catalog.Find("HotUpdateProject.bytes"))), "image");
}

TEST_F(CatalogTest, Build_SameKeyInTwoRoots_FailsNamingTheKeyAndBothRoots)
{
    Put("Same.txt", "a");
    WriteFile(scratch() / "other" / "Same.txt", "b");
    CatalogBuilder builder;
    builder.AddRoot("first", root());
    builder.AddRoot("second", scratch() / "other");
    // The clash has to surface in Build: AddRoot runs outside ThrownBy, so a throw there would
    // fail the test.
    const std::string message = ThrownBy([&] { builder.Build(); });
    EXPECT_NE(message.find("'Same.txt'"), std::string::npos) << message;
    EXPECT_NE(message.find("'first'"), std::string::npos) << message;
    EXPECT_NE(message.find("'second'"), std::string::npos) << message;
}

TEST_F(CatalogTest, Parse_EntriesFromOutside_RefuseEverythingThatCouldLeaveTheirFolder)
{
    // A well-formed digest of 64 hex digits, so that in the path cases nothing but the path can be
    // refused.
    const std::string digest(64, 'a');
    const auto catalogWith = [&](const std::string& entry) {
        return R"({"format":1,"roots":[{"name":"r","path":"."}],"entries":[)" + entry + "]}";
    };
    // The text in more is pasted in after the digest's closing quote, so it has to begin with a
    // comma, as in the unknown root case.
    const auto entry = [&](const std::string& key, const std::string& file, const std::string& more = "") {
        return R"({"key":")" + key + R"(","type":"TextAsset","file":")" + file + R"(","size":1,"sha256":")" + digest +
               "\"" + more + "}";
    };
    struct Case
    {
        const char* name;
        std::string json;
        const char* expected;
    };
    // Cases with another digest or size spell out the entry, since the helper fixes both. In the
    // backslash case, four backslashes in the source are two in the JSON and one in the parsed
    // path. The path x/../../a.txt starts inside the folder but climbs out: x/.. cancels, and the
    // next .. leaves it.
    const Case cases[] = {
        {"parent in key", catalogWith(entry("../secret.txt", "a.txt")), "entry '../secret.txt': the key"},
        {"absolute key", catalogWith(entry("/etc/passwd", "a.txt")), "entry '/etc/passwd': the key"},
        {"parent in file", catalogWith(entry("a.txt", "x/../../a.txt")), "the file 'x/../../a.txt'"},
        {"absolute file", catalogWith(entry("a.txt", "/tmp/a.txt")), "the file '/tmp/a.txt'"},
        {"backslash", catalogWith(entry("a.txt", "..\\\\a.txt")), "is not a plain relative path"},
        {"drive", catalogWith(entry("C:a.txt", "a.txt")), "entry 'C:a.txt': the key"},
        {"empty name", catalogWith(entry("a//b.txt", "a.txt")), "entry 'a//b.txt': the key"},
        {"dot name", catalogWith(entry("./a.txt", "a.txt")), "entry './a.txt': the key"},
        {"unknown root", catalogWith(entry("a.txt", "a.txt", R"(,"root":"elsewhere")")), "the root 'elsewhere'"},
        {"repeated key", catalogWith(entry("a.txt", "a.txt") + "," + entry("a.txt", "b.txt")), "listed twice"},
        {"bad digest", catalogWith(R"({"key":"a.txt","type":"TextAsset","file":"a.txt","size":1,"sha256":"../x"})"),
         "is not a SHA-256"},
        {"negative size",
         catalogWith(R"({"key":"a.txt","type":"TextAsset","file":"a.txt","size":-1,"sha256":")" + digest + "\"}"),
         "the size is negative"},
        {"not json", "{", "does not parse"},
        {"wrong format", R"({"format":7,"entries":[]})", "'format' must be 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string message = ThrownBy([&] { Catalog::Parse(c.json, "remote.json"); });
        EXPECT_NE(message.find("Catalog 'remote.json'"), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

TEST_F(CatalogTest, Identity_DependsOnEntriesNotOnRootsOrAddresses)
{
    Put("a.txt", "a");
    CatalogBuilder builder;
    builder.AddRoot("content", root());
    Catalog first = builder.Build();
    builder.SetRemote("http://127.0.0.1:1/catalog.json", "http://127.0.0.1:1/files");
    // This build differs in its addresses and in the folder that root paths are relative to, while
    // the entries stay the same.
    Catalog second = builder.Build(scratch());
    EXPECT_EQ(first.Identity(), second.Identity());

    // Key, type and size stay equal here, so the digest alone has to change the identity.
    Put("a.txt", "b");
    EXPECT_NE(builder.Build().Identity(), first.Identity());
}

TEST(LabelRulesTest, Matches_StarsStayInsideNamesDoubleStarsCrossThem)
{
    struct Case
    {
        const char* pattern;
        const char* key;
        bool matches;
    };
    const Case cases[] = {
        {"*.prefab", "Dialog.prefab", true},
        {"*.prefab", "UI/Dialog.prefab", false},
        {"**/*.prefab", "UI/Dialog.prefab", true},
        {"**/*.prefab", "Dialog.prefab", true},
        {"**/*.prefab", "a/b/c/Dialog.prefab", true},
        {"Config/**", "Config/BingoConfig.config", true},
        {"Config/**", "Config/Deep/A.config", true},
        {"Config/**", "Configs/A.config", false},
        {"Art/?.png", "Art/a.png", true},
        {"Art/?.png", "Art/ab.png", false},
        {"Art/*", "Art/a/b.png", false},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbY", false},
        {"exact.txt", "exact.txt", true},
        {"exact.txt", "exact.txt2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.key);
        EXPECT_EQ(LabelRules::Matches(c.pattern, c.key), c.matches);
    }
}

TEST(LabelRulesTest, Parse_NotAnObjectOfLabelArrays_FailsNamingTheFile)
{
    // In turn: no object at the top, a label outside an array, a label that is not a string, an
    // empty label, and broken JSON.
    for (const char* text : {"[]", R"({"a": "label"})", R"({"a": [1]})", R"({"a": [""]})", "{"}) {
        SCOPED_TRACE(text);
        try {
            LabelRules::Parse(text, "content-labels.json");
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "no failure";
        } catch (const ContentException& e) {
            EXPECT_NE(std::string(e.what()).find("Labels file 'content-labels.json'"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace content::testing
