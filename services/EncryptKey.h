#pragma once
// An SDK key of the services settings, kept as typed or enciphered (Base64 of AES-ECB with PKCS#7 padding
// under the UTF-8 bytes of the settings' mEncryptKey). The deciphered key is handed to its SDK only: it is
// never logged, and a key that cannot be deciphered is reported without any of its material.

#include "platform/engine/RecordInfo.h"

#include <string>

namespace Harbinet {

class EncryptKey
{
public:
    // mKey itself, or deciphered when mIsEncrypted is set ("" when it cannot be, with an error logged); an
    // empty mKey stays empty.
    std::string Key() const;

    static void DescribeFields(engine::RecordBuilder<EncryptKey>& record)
    {
        record.Field("mKey", &EncryptKey::mKey).Field("mIsEncrypted", &EncryptKey::mIsEncrypted);
    }

    std::string mKey;
    bool mIsEncrypted = false;
};

} // namespace Harbinet
