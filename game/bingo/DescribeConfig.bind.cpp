/*
 * Lets scripts reach the game's texts: Instance is a static property, and the four texts are
 * properties of the object it gives.
 */
#include "game/bingo/DescribeConfig.h"

#include "platform/script/ScriptDomain.h"

void DescribeConfig::Bind(script::ScriptDomain& domain)
{
    domain.Bind<DescribeConfig>()
        .StaticProperty("Instance", &BaseData<DescribeConfig>::Instance)
        .Property("Statement", &DescribeConfig::Statement)
        .Property("TermsAndConditions", &DescribeConfig::TermsAndConditions)
        .Property("PrivacyPolicy", &DescribeConfig::PrivacyPolicy)
        .Property("Email", &DescribeConfig::Email);
}
