/*
 * Scripts can add schemas and list field names; clearing and descriptor access stay native.
 */
#include "vantel/hotupdate/ProtoSchema.h"

#include "platform/script/ScriptDomain.h"

namespace ProtoBuf {

void ProtoSchema::Bind(script::ScriptDomain& domain)
{
    domain.Bind<ProtoSchema>("ProtoBuf.ProtoSchema")
        .StaticMethod("Parse", &ProtoSchema::Parse)
        .StaticMethod("FieldNames", &ProtoSchema::FieldNames);
}

} // namespace ProtoBuf
