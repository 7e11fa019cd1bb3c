/*
 * Gives back the stored text when it is empty or not marked as enciphered, and otherwise deciphers
 * it on every call, keeping no plain copy. A caller sees the same empty string for a failure as
 * for an unset key.
 */
#include "services/EncryptKey.h"

#include "platform/engine/Debug.h"
#include "services/HB_Settings.h"
#include "vantel/utils/CryptoUtils.h"

#include <optional>

namespace Harbinet {

std::string EncryptKey::Key() const
{
    if (!mIsEncrypted || mKey.empty()) {
        return mKey;
    }
    const std::optional<std::string> plain =
        QX::Vantel::Utils::CryptoUtils::DecryptStr(mKey, HB_Settings::Instance().EncryptKey());
    if (!plain) {
        engine::Debug::LogError("[Harbinet] An enciphered SDK key could not be deciphered with the services' key");
        return {};
    }
    return *plain;
}

} // namespace Harbinet
