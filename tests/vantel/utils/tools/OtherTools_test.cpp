/*
 * Checks the string helpers of OtherTools: validation of addresses and phone numbers, masking for
 * display, the XOR cipher and the keyed encryption. Valid and refused inputs sit side by side in
 * tables, and failures are told apart by exception type. The encryption is also compared with
 * CryptoUtils, so the two entry points have to keep giving the same text for the same key.
 */
#include "vantel/utils/tools/OtherTools.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Regex.h"
#include "vantel/utils/CryptoUtils.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Tools::OtherTools;

TEST(OtherToolsTest, CheckEmail_AcceptsCommonAddressesAndRejectsMalformedOnes)
{
    struct Case
    {
        const char* address;
        bool valid;
    };
    // The refused rows each break one rule: no dot in the domain, a one-letter last label, a
    // doubled @, a space, an empty local part, a domain that starts with a dot, and empty input.
    const Case cases[] = {
        {"anna-lee.smith@example.co.uk", true},
        {"bob_1@mail.com", true},
        // Refused by the narrow original check, but addresses players have.
        {"ann+bingo@gmail.com", true},
        {"bo@site.info", true},
        {"cy@mail.example.co.uk", true},
        {"dan@localhost", false},
        {"dan@example.c", false},
        {"ann@@example.com", false},
        {"ann smith@example.com", false},
        {"@example.com", false},
        {"ann@.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(OtherTools::CheckEmail(c.address), c.valid);
    }
    EXPECT_TRUE(OtherTools::CheckString("Abc123"));
    EXPECT_FALSE(OtherTools::CheckString("abc-123"));
    EXPECT_FALSE(OtherTools::CheckString(""));
}

TEST(OtherToolsTest, CheckPhoneNumber_TriesEveryCountrysPattern)
{
    // An ASSERT, since the lines below index into the list and must not run when it is shorter
    // than expected.
    ASSERT_EQ(OtherTools::matchs().size(), 35u);
    EXPECT_EQ(OtherTools::matchs()[25], OtherTools::matchs()[23]) << "Norway's pattern is listed twice";
    // The number splits into 202 511 0143, and the exchange 511 is what gets it refused; the next
    // check differs only in having 555 there.
    EXPECT_FALSE(base::Regex(OtherTools::matchs()[3]).IsMatch("2025110143"))
        << "no 11 after the exchange's first digit";
    EXPECT_TRUE(base::Regex(OtherTools::matchs()[3]).IsMatch("2025550143"));
    struct Case
    {
        const char* number;
        bool valid;
    };
    // A number is valid as soon as one country's pattern matches, so a row proves acceptance but
    // not which pattern accepted it.
    const Case cases[] = {
        {"+12025550143", true},        // United States
        {"07911123456", true},         // United Kingdom
        {"+8613812345678", true},      // China
        {"0501234567 and more", true}, // Israel: no end anchor
        {"+33612345678", true},        // France
        {"12ab", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(OtherTools::CheckPhoneNumber(c.number), c.valid);
    }
}

TEST(OtherToolsTest, Masks_HideTheMiddleOfAddressesAndNumbers)
{
    struct EmailCase
    {
        const char* email;
        int32_t count;
        const char* masked;
    };
    // The count is in characters, not UTF-8 bytes: two of é日本語 stay and two stars follow. Each
    // hidden character becomes one star, and a count beyond the local part hides nothing. With a
    // second @, what follows it is dropped, so ab@c@d ends in @c.
    const EmailCase emails[] = {
        {"abcdef@example.com", 3, "abc***@example.com"},
        {"abcdef@example.com", 10, "abcdef@example.com"},
        {"abcdef@example.com", 0, "******@example.com"},
        {"ab@c@d", 1, "a*@c"},
        {"é日本語@x.jp", 2, "é日**@x.jp"},
        {"", 3, ""},
    };
    for (const EmailCase& c : emails) {
        SCOPED_TRACE(c.email);
        EXPECT_EQ(OtherTools::GetEncryptEmail(c.email, c.count), c.masked);
    }
    // Caught by hand instead of with EXPECT_THROW because the message has to be looked at too;
    // reaching the line after the call means nothing was thrown.
    try {
        OtherTools::GetEncryptEmail("secret.address", 3);
        ADD_FAILURE() << "an address without @ is refused";
    } catch (const base::IndexOutOfRangeException& error) {
        EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos) << "the address stays out of errors";
    }

    // The first and last three digits of a run stay, so 2025550143 hides 5550. Six digits leave
    // nothing to hide. In the third number the runs 1 and 202 are untouched, and 5550143 loses
    // only its 0.
    EXPECT_EQ(OtherTools::GetEncryptPhoneNumber("2025550143"), "202****143");
    EXPECT_EQ(OtherTools::GetEncryptPhoneNumber("123456"), "123456");
    EXPECT_EQ(OtherTools::GetEncryptPhoneNumber("+1 202-5550143"), "+1 202-555*143");
    EXPECT_EQ(OtherTools::GetEncryptPhoneNumber(""), "");
}

TEST(OtherToolsTest, StrEncryption_IsItsOwnInverse)
{
    const std::string plain = "Bingo 75!";
    const std::string cipher = OtherTools::StrEncryption(plain, "key");
    EXPECT_NE(cipher, plain);
    // Each character is XORed with the key character at its index modulo the key length, so index
    // 3 meets 'k' again under a key of three.
    EXPECT_EQ(cipher[0], static_cast<char>('B' ^ 'k'));
    EXPECT_EQ(cipher[3], static_cast<char>('g' ^ 'k')) << "the key repeats";
    EXPECT_EQ(OtherTools::ReStrEncryption(cipher, "key"), plain);

    // 0x6000 ^ 0xb800 is 0xd800 and 0x6587 ^ 0xb800 is 0xdd87, both surrogate units that form no
    // valid pair here. The round trip holds only if the units are kept as they are, with no
    // conversion between the two calls.
    const std::u16string wide = u"\u6000\u4e2d\u6587";
    const std::u16string key = u"\ub800";
    EXPECT_EQ(OtherTools::StrEncryption(OtherTools::StrEncryption(wide, key), key), wide)
        << "the UTF-16 form gives back even units that pass through surrogates";
    EXPECT_THROW(OtherTools::StrEncryption(plain, ""), base::IndexOutOfRangeException);
}

TEST(OtherToolsTest, Encrypt_MatchesCryptoUtilsAndPassesFailuresOn)
{
    const std::string key = "0123456789abcdef";
    const std::string cipher = OtherTools::Encrypt("gift card 42", key);
    // Equal output from two separate calls also shows that nothing random goes into the cipher
    // text.
    EXPECT_EQ(QX::Vantel::Utils::CryptoUtils::EncryptStr("gift card 42", key), cipher);
    EXPECT_EQ(OtherTools::Decrypt(cipher, key), "gift card 42");

    // Each failure keeps its own type: a key of the wrong length, text that is not Base64, and a
    // key of valid length that is not the one used for encrypting.
    EXPECT_THROW(OtherTools::Encrypt("x", "short"), base::ArgumentException);
    EXPECT_THROW(OtherTools::Decrypt(cipher, "short"), base::ArgumentException);
    EXPECT_THROW(OtherTools::Decrypt("not base64!", key), base::FormatException);
    EXPECT_THROW(OtherTools::Decrypt(cipher, "fedcba9876543210"), base::InvalidOperationException);
}

} // namespace
