/*
 * Makes the serializer's two static functions callable from scripts under one bound class name.
 */
#include "vantel/hotupdate/Serializer.h"

#include "platform/script/ScriptDomain.h"

namespace ProtoBuf {

void Serializer::Bind(script::ScriptDomain& domain)
{
    domain.Bind<Serializer>("ProtoBuf.Serializer")
        .StaticMethod("Serialize", &Serializer::Serialize)
        .StaticMethod("Deserialize", &Serializer::Deserialize);
}

} // namespace ProtoBuf
