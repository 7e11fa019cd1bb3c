/*
 * Registers the text asset's type with a factory and its four string fields, each under its
 * member's own name.
 */
#include "game/bingo/DescribeConfig.h"

#include "platform/engine/TypeRegistry.h"

void DescribeConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DescribeConfig>("DescribeConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("Statement", &DescribeConfig::Statement)
        .Field("TermsAndConditions", &DescribeConfig::TermsAndConditions)
        .Field("PrivacyPolicy", &DescribeConfig::PrivacyPolicy)
        .Field("Email", &DescribeConfig::Email);
}
