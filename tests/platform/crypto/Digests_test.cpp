/*
 * Checks SHA-256 and MD5 against known digests, then checks that SHA-256 gives the same text
 * whether the input comes whole, in pieces or from a file.
 */
#include "platform/base/Exceptions.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Sha256.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace crypto {
namespace {

// The span borrows the memory of the text, so the text must outlive it.
std::span<const std::uint8_t> BytesOf(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(DigestsTest, KnownVectors)
{
    EXPECT_EQ(Sha256::Of(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Md5::Of(BytesOf("abc")),
              (std::array<std::uint8_t, Md5::kSize>{0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0, 0xd6, 0x96, 0x3f,
                                                    0x7d, 0x28, 0xe1, 0x7f, 0x72}));
}

TEST(DigestsTest, Sha256_InPiecesAndOfAFile_MatchesTheWhole)
{
    // The two updates use different overloads, text and bytes, and must feed one running state.
    Sha256 pieces;
    pieces.Update("ab");
    pieces.Update(BytesOf("c"));
    const std::string whole = Sha256::Of("abc");
    EXPECT_EQ(pieces.Finish(), whole);
    EXPECT_TRUE(Sha256::IsDigest(whole));
    // Dropping one character leaves 63 of the 64 a digest has; the next check has the full length
    // but upper-case letters.
    EXPECT_FALSE(Sha256::IsDigest(whole.substr(1)));
    EXPECT_FALSE(Sha256::IsDigest("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bingo-digests-test.txt";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is hashed.
    std::ofstream(file, std::ios::binary) << "abc";
    EXPECT_EQ(Sha256::OfFile(file), whole);
    std::filesystem::remove(file);
    EXPECT_THROW(Sha256::OfFile(file), base::IOException);
}

} // namespace
} // namespace crypto
