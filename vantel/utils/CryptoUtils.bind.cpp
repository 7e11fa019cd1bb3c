/*
 * Exposes the two text transforms to scripts through one adapter, which receives the transform as
 * a template argument and turns its empty result into nil.
 */
#include "vantel/utils/CryptoUtils.h"

#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"

namespace QX::Vantel::Utils {

namespace {

using Transform = std::optional<std::string> (*)(std::string_view, std::string_view);

template <Transform F> script::ScriptValue TextOrNil(const script::ScriptValue& value, const script::ScriptValue& key)
{
    // The kinds are checked before AsString is called, so a script's number or nil never reaches
    // the transform.
    if (value.kind() != script::ValueKind::String || key.kind() != script::ValueKind::String)
        return {};
    std::optional<std::string> result = F(value.AsString(), key.AsString());
    return result ? script::ScriptValue(std::move(*result)) : script::ScriptValue();
}

} // namespace

void CryptoUtils::Bind(script::ScriptDomain& domain)
{
    domain.Bind<CryptoUtils>("QX.Vantel.Utils.CryptoUtils")
        .StaticMethod("EncryptStr", &TextOrNil<&CryptoUtils::EncryptStr>)
        .StaticMethod("DecryptStr", &TextOrNil<&CryptoUtils::DecryptStr>);
}

} // namespace QX::Vantel::Utils
