/*
 * Pins MD5 digests as text and as integers for byte vectors, strings, files and serialized
 * objects. The expected text is the unpadded form, so these digests can be shorter than the usual
 * 32 characters. The object tests go through serialization first, so equal content must give equal
 * digests.
 */
#include "vantel/utils/MD5Utils.h"

#include "tests/vantel/utils/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace QX::Vantel::Utils {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

TEST(MD5UtilsTest, GetMD5_WritesEachByteWithoutALeadingZero)
{
    // Bytes 90, 01, 50 are written as "90", "1", "50", so the text for "abc" starts with "90150".
    // A digest with no byte below 10 hex, as for "hello", keeps all 32 characters.
    struct Case
    {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"abc", "90150983cd24fb0d6963f7d28e17f72"}, // byte 01 as "1": 31 characters
        {"", "d41d8cd98f0b24e980998ecf8427e"},      // 00, 04 and 09 among its bytes
        {"hello", "5d41402abc4b2a76b9719d911017c592"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MD5Utils::GetMD5(Bytes(c.text)), c.digest);
    }
}

TEST(MD5UtilsTest, GetStringToHash_FoldsTheFirstDigestBytes)
{
    // The string and byte forms must agree: "abc" gives the same integer through both.
    EXPECT_EQ(MD5Utils::GetStringToHash("abc"), 1064627057);
    EXPECT_EQ(MD5Utils::GetStringToHash(""), 1132568913);
    EXPECT_EQ(MD5Utils::GetHashMD5(Bytes("abc")), 1064627057);
}

TEST(MD5UtilsTest, GetFileMD5_MissingGivesEmpty)
{
    const test::ScratchFolder scratch;
    EXPECT_EQ(MD5Utils::GetFileMD5(scratch.Write("abc", "abc")), "90150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Utils::GetFileMD5(scratch.At("missing")), "");
    EXPECT_EQ(MD5Utils::GetFileMD5(scratch.Path()), ""); // a folder is no file
}

struct Score
{
    std::string player;
    std::vector<int> marks;
    // Both fields go to the archive in this order. Below, other differs from a only in the order
    // of its marks.
    template <class A> void Serialize(A& archive) { archive(player, marks); }
};

TEST(MD5UtilsTest, ObjectDigests_FollowTheObjectsContent)
{
    const Score a{"ann", {1, 2}};
    const Score same{"ann", {1, 2}};
    const Score other{"ann", {2, 1}};
    EXPECT_EQ(MD5Utils::GetObjectMD5(a), MD5Utils::GetObjectMD5(same));
    EXPECT_NE(MD5Utils::GetObjectMD5(a), MD5Utils::GetObjectMD5(other));
    // The integer form has to equal hashing the serialized bytes by hand.
    EXPECT_EQ(MD5Utils::GetObjectMD5Hash(a), MD5Utils::GetHashMD5(MD5Utils::Object2Bytes(a)));
}

} // namespace
} // namespace QX::Vantel::Utils
