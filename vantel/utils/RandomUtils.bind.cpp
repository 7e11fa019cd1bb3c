#include "vantel/utils/RandomUtils.h"

#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptList.h"
#include "platform/script/ScriptValue.h"

namespace QX::Vantel::Utils {

void RandomUtils::Bind(script::ScriptDomain& domain)
{
    // One script name serves the integer-list and the reference-element forms: a script list holds either.
    using AnyList = script::ScriptList<>;
    domain.Bind<RandomUtils>("QX.Vantel.Utils.RandomUtils")
        .StaticMethod("GetRandom",
                      static_cast<script::ScriptValue (*)(const AnyList&)>(&RandomUtils::GetRandom<AnyList>));
}

} // namespace QX::Vantel::Utils
