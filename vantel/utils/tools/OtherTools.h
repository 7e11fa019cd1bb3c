#pragma once
// The game's text checks and masks: e-mail, plain-word and phone-number checks, masking of e-mail
// addresses and phone numbers for display and logs (an address is never logged in the clear), a text XOR
// and AES text encryption.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

class OtherTools
{
public:
    OtherTools() = delete;

    // The 35 phone-number patterns, one per country calling code, in the order CheckPhoneNumber tries them.
    static const std::vector<std::string>& matchs();

    // Whether the text is an e-mail address: letters, digits, "_", ".", "+" or "-" before one "@", then a
    // host of labels separated by dots ending in a label of two or more characters.
    static bool CheckEmail(std::string_view emailAddress);
    // Whether the text is one or more ASCII letters and digits.
    static bool CheckString(std::string_view str);
    // Whether the text matches any of the phone patterns.
    static bool CheckPhoneNumber(std::string_view str);

    // The address with every character of its part before "@" after the first count replaced by "*",
    // then "@" and the part after the first "@" (a further "@" and what follows are dropped); "" for an
    // empty address. Throws base::IndexOutOfRangeException for an address without "@".
    static std::string GetEncryptEmail(std::string_view email, int32_t count);
    // "" for an empty number; a number of six characters or fewer unchanged; otherwise every digit with
    // three digits right before and right after it replaced by "*".
    static std::string GetEncryptPhoneNumber(std::string_view phoneNumber);

    // Each UTF-16 unit of conten exclusive-ored with the key's unit at the same position modulo the key's
    // length; the operation is its own inverse. Throws base::IndexOutOfRangeException for an empty key.
    // A result unit that is a lone surrogate cannot be held in UTF-8 text and reads as U+FFFD: for texts
    // beyond ASCII use the UTF-16 form, which always gives the text back.
    static std::string StrEncryption(std::string_view conten, std::string_view ckey);
    static std::string ReStrEncryption(std::string_view conten, std::string_view ckey);
    static std::u16string StrEncryption(std::u16string_view conten, std::u16string_view ckey);

    // The Base64 ciphertext of Text's UTF-8 bytes (AES-ECB, PKCS#7, the key's UTF-8 bytes), as
    // QX::Vantel::Utils::CryptoUtils::EncryptStr writes it. A key of another length than 16, 24 or 32 bytes
    // throws base::ArgumentException.
    static std::string Encrypt(std::string_view Text, std::string_view sKey);
    // The plain text of such a ciphertext. Throws base::FormatException for text that is not Base64,
    // base::ArgumentException for a bad key length and base::InvalidOperationException for a ciphertext
    // that does not decipher (a wrong key or damaged data).
    static std::string Decrypt(std::string_view Text, std::string_view sKey);
};

} // namespace Tools
