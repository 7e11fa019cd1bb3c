/*
 * Checks text against regular expressions, masks addresses and phone numbers, and enciphers text
 * by XOR or AES. The expressions are compiled on first use and then shared by later calls; the
 * phone set is built from the public pattern list. Text crosses into UTF-16 where single
 * characters are counted or combined, and into bytes for AES. The two AES methods mirror each
 * other, so a change to the encoding or the Base64 step of one has to be made in the other as
 * well.
 */
#include "vantel/utils/tools/OtherTools.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Regex.h"
#include "platform/base/Text.h"
#include "platform/base/Utf16.h"
#include "platform/crypto/AesEcb.h"
#include "platform/crypto/Base64.h"
#include "vantel/utils/EncodingConverter.h"

#include <optional>

namespace Tools {

namespace {

// The local part also takes "+" (sub-addressing), and the host any number of labels with a last one of
// two or more characters: common addresses such as "ann+bingo@mail.example.co.uk" or "bo@site.info" pass.
constexpr std::string_view kEmailPattern =
    R"(^([a-zA-Z0-9_.+-])+@([a-zA-Z0-9_-])+((\.[a-zA-Z0-9_-]+)*\.[a-zA-Z0-9_-]{2,})$)";

// The function-local static is built on the first call, and the language guarantees that this
// happens once even when threads race to it. The other expression getters work the same way.
const base::Regex& EmailRegex()
{
    static const base::Regex regex(kEmailPattern);
    return regex;
}

const base::Regex& WordRegex()
{
    static const base::Regex regex("^[a-zA-Z0-9]+$");
    return regex;
}

const base::Regex& PhoneMaskRegex()
{
    // The lookarounds test the neighbouring digits without consuming them, so adjacent digits can
    // each match on their own and each becomes one "*". Put as ordinary groups, the outer digits
    // would be replaced too.
    static const base::Regex regex(R"((?<=\d{3})\d(?=\d{3}))");
    return regex;
}

const std::vector<base::Regex>& PhoneRegexes()
{
    // Compiled in the order of matchs(), once for the whole run; a pattern added to that list is
    // picked up here with no further change.
    static const std::vector<base::Regex> regexes = [] {
        std::vector<base::Regex> compiled;
        for (const std::string& pattern : OtherTools::matchs()) {
            compiled.emplace_back(pattern);
        }
        return compiled;
    }();
    return regexes;
}

} // namespace

// Hands out a reference to a static list, so it stays valid after the call and nothing is copied.
// Raw string literals let each backslash reach the regex engine as written.
const std::vector<std::string>& OtherTools::matchs()
{
    static const std::vector<std::string> patterns = {
        R"(^(\+?213|0)(5|6|7)\d{8}$)",                       // Algeria
        R"(^(!?(\+?963)|0)?9\d{8}$)",                        // Syria
        R"(^(!?(\+?966)|0)?5\d{8}$)",                        // Saudi Arabia
        R"(^(\+?1)?[2-9]\d{2}[2-9](?!11)\d{6}$)",            // United States
        R"(^(\+?420)? ?[1-9][0-9]{2} ?[0-9]{3} ?[0-9]{3}$)", // Czech Republic
        R"(^(\+?49[ \.\-])?([\(]{1}[0-9]{1,6}[\)])?([0-9 \.\-\/]{3,20})((x|ext|extension)[ ]?[0-9]{1,4})?$)", // Germany
        R"(^(\+?45)?(\d{8})$)",                                                                               // Denmark
        R"(^(\+?30)?(69\d{8})$)",                                                                             // Greece
        R"(^(\+?61|0)4\d{8}$)",                                                    // Australia
        R"(^(\+?44|0)7\d{9}$)",                                                    // United Kingdom
        R"(^(\+?852\-?)?[569]\d{3}\-?\d{4}$)",                                     // Hong Kong
        R"(^(\+?91|0)?[789]\d{9}$)",                                               // India
        R"(^(\+?64|0)2\d{7,9}$)",                                                  // New Zealand
        R"(^(\+?27|0)\d{9}$)",                                                     // South Africa
        R"(^(\+?26)?09[567]\d{7}$)",                                               // Zambia
        R"(^(\+?34)?(6\d{1}|7[1234])\d{7}$)",                                      // Spain
        R"(^(\+?358|0)\s?(4(0|1|2|4|5)?|50)\s?(\d\s?){4,8}\d$)",                   // Finland
        R"(^(\+?33|0)[67]\d{8}$)",                                                 // France
        R"(^(\+972|0)([23489]|5[0248]|77)[1-9]\d{6})",                             // Israel, without an end anchor
        R"(^(\+?36)(20|30|70)\d{7}$)",                                             // Hungary
        R"(^(\+?39)?\s?3\d{2} ?\d{6,7}$)",                                         // Italy
        R"(^(\+?81|0)\d{1,4}[ \-]?\d{1,4}[ \-]?\d{4}$)",                           // Japan
        R"(^(\+?6?01){1}(([145]{1}(\-|\s)?\d{7,8})|([236789]{1}(\s|\-)?\d{7}))$)", // Malaysia
        R"(^(\+?47)?[49]\d{7}$)",                                                  // Norway
        R"(^(\+?32|0)4?\d{8}$)",                                                   // Belgium
        R"(^(\+?47)?[49]\d{7}$)",                                                  // Norway, a second time
        R"(^(\+?48)? ?[5-8]\d ?\d{3} ?\d{2} ?\d{2}$)",                             // Poland
        R"(^(\+?55|0)\-?[1-9]{2}\-?[2-9]{1}\d{3,4}\-?\d{4}$)",                     // Brazil
        R"(^(\+?351)?9[1236]\d{7}$)",                                              // Portugal
        R"(^(\+?7|8)?9\d{9}$)",                                                    // Russia
        R"(^(\+3816|06)[- \d]{5,9}$)",                                             // Serbia
        R"(^(\+?90|0)?5\d{9}$)",                                                   // Turkey
        R"(^(\+?84|0)?((1(2([0-9])|6([2-9])|88|99))|(9((?!5)[0-9])))([0-9]{7})$)", // Vietnam
        R"(^(\+?0?86\-?)?1[345789]\d{9}$)",                                        // China
        R"(^(\+?886\-?|0)?9\d{8}$)",                                               // Taiwan
    };
    return patterns;
}

bool OtherTools::CheckEmail(std::string_view emailAddress)
{
    return EmailRegex().IsMatch(emailAddress);
}

bool OtherTools::CheckString(std::string_view str)
{
    return WordRegex().IsMatch(str);
}

bool OtherTools::CheckPhoneNumber(std::string_view str)
{
    // Stops at the first pattern that fits. Which one it was is not reported, so the order affects
    // only the time taken, not the answer.
    for (const base::Regex& regex : PhoneRegexes()) {
        if (regex.IsMatch(str)) {
            return true;
        }
    }
    return false;
}

std::string OtherTools::GetEncryptEmail(std::string_view email, int32_t count)
{
    if (email.empty()) {
        return {};
    }
    const std::vector<std::string> parts = base::Text::Split(email, u'@');
    if (parts.size() < 2) {
        // No text of the address goes into the error: it may end up in a log.
        throw base::IndexOutOfRangeException();
    }
    // Masking runs over UTF-16 units rather than UTF-8 bytes, so an accented letter held in one
    // unit gives one "*" and is not cut in half.
    const std::u16string name = base::Text::ToUtf16(parts[0]);
    std::u16string masked;
    masked.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        masked += static_cast<int64_t>(i) < count ? name[i] : u'*';
    }
    return base::Text::ToUtf8(masked) + "@" + parts[1];
}

std::string OtherTools::GetEncryptPhoneNumber(std::string_view phoneNumber)
{
    if (phoneNumber.empty()) {
        return {};
    }
    // A match needs at least seven digits in a row, three on each side of the masked one, so text
    // this short has nothing to mask.
    if (base::Text::Utf16Length(phoneNumber) <= 6) {
        return std::string(phoneNumber);
    }
    // "13812345678" becomes "138*****678": the first and last three digits stay and the length is
    // kept.
    return PhoneMaskRegex().Replace(phoneNumber, "*");
}

std::string OtherTools::StrEncryption(std::string_view conten, std::string_view ckey)
{
    // The work is done by the UTF-16 overload, chosen by the argument types; this form only
    // converts on the way in and out.
    return base::Text::ToUtf8(StrEncryption(base::Text::ToUtf16(conten), base::Text::ToUtf16(ckey)));
}

std::string OtherTools::ReStrEncryption(std::string_view conten, std::string_view ckey)
{
    // Applying the same key twice cancels out, so deciphering is the same call.
    return StrEncryption(conten, ckey);
}

std::u16string OtherTools::StrEncryption(std::u16string_view conten, std::u16string_view ckey)
{
    // An empty key would make the modulo below divide by zero. The check comes before the loop, so
    // it throws even when conten is empty.
    if (ckey.empty()) {
        throw base::IndexOutOfRangeException();
    }
    std::u16string result(conten);
    for (std::size_t i = 0; i < result.size(); ++i) {
        // The key repeats along the text: with a two-unit key, positions 0, 2 and 4 use its first
        // unit. 'A' (0x41) with 'k' (0x6B) gives '*' (0x2A), and '*' with 'k' gives 'A' again. The
        // operands are promoted to int, hence the cast back.
        result[i] = static_cast<char16_t>(result[i] ^ ckey[i % ckey.size()]);
    }
    return result;
}

std::string OtherTools::Encrypt(std::string_view Text, std::string_view sKey)
{
    // Tested before enciphering so that a bad key length is reported as an argument error, apart
    // from the general failure below.
    if (!crypto::AesEcb::IsValidKey(sKey)) {
        throw base::ArgumentException("Specified key is not a valid size for this algorithm.", "sKey");
    }
    const std::vector<std::uint8_t> plain =
        QX::Vantel::Utils::EncodingConverter::Encode(Text, QX::Vantel::Utils::TextEncoding::Utf8);
    const std::optional<std::vector<std::uint8_t>> cipher = crypto::AesEcb::Encrypt(plain, sKey);
    if (!cipher) {
        throw base::InvalidOperationException("The text could not be enciphered.");
    }
    // Cipher bytes are not valid text in general, so they leave as Base64. PKCS#7 always adds
    // padding: a 5-byte text fills one 16-byte block and gives 24 characters, while a 16-byte text
    // takes two blocks and gives 44.
    return crypto::Base64::Encode(*cipher);
}

std::string OtherTools::Decrypt(std::string_view Text, std::string_view sKey)
{
    // Undoes the steps of Encrypt in reverse. Base64 is checked before the key, so when both are
    // bad the caller gets the FormatException.
    const std::optional<std::vector<std::uint8_t>> cipher = crypto::Base64::Decode(Text);
    if (!cipher) {
        throw base::FormatException("The input is not a valid Base-64 string.");
    }
    if (!crypto::AesEcb::IsValidKey(sKey)) {
        throw base::ArgumentException("Specified key is not a valid size for this algorithm.", "sKey");
    }
    // ECB uses no initialisation vector, so the ciphertext and the same key are all that is needed
    // here.
    const std::optional<std::vector<std::uint8_t>> plain = crypto::AesEcb::Decrypt(*cipher, sKey);
    if (!plain) {
        throw base::InvalidOperationException("Padding is invalid and cannot be removed.");
    }
    return QX::Vantel::Utils::EncodingConverter::Decode(*plain, QX::Vantel::Utils::TextEncoding::Utf8);
}

} // namespace Tools
