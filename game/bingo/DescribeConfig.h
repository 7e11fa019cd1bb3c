#pragma once

#include "game/bingo/BaseData.h"

#include <string>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

// The game's fixed texts (remote content "DescribeConfig.config").
class DescribeConfig : public BaseData<DescribeConfig>
{
public:
    DescribeConfig() = default;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance and the texts for the game-script layer.
    static void Bind(script::ScriptDomain& domain);

    std::string Statement;
    std::string TermsAndConditions;
    std::string PrivacyPolicy;
    std::string Email;
};
