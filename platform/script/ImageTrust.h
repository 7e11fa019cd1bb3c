#pragma once

#include "platform/script/ImagePublicKey.h"

#include <optional>
#include <string>

namespace script {

// What a script image must satisfy before any of it is read: deciphered with cipherKey when one is given
// (the UTF-8 key text of the encryption settings), then signed by the holder of publicKey.
struct ImageTrust
{
    ImagePublicKey publicKey;
    std::optional<std::string> cipherKey;
};

} // namespace script
