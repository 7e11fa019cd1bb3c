/*
 * Scripts can only register pairings; the hooks and lookups stay native.
 */
#include "vantel/hotupdate/PType.h"

#include "platform/script/ScriptDomain.h"

namespace ProtoBuf {

void PType::Bind(script::ScriptDomain& domain)
{
    domain.Bind<PType>("ProtoBuf.PType").StaticMethod("RegisterType", &PType::RegisterType);
}

} // namespace ProtoBuf
