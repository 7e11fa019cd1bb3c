#pragma once

#include "platform/script/ScriptValue.h"

namespace ProtoBuf {

// A message that keeps the fields it does not know (its extension object) for a later write.
class IExtensible
{
public:
    virtual ~IExtensible() = default;

    // The extension object; with createIfMissing one is made when there is none.
    virtual script::ScriptValue GetExtensionObject(bool createIfMissing) = 0;
};

} // namespace ProtoBuf
