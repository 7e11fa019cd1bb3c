#pragma once

#include "platform/engine/RecordInfo.h"
#include "vantel/ui/Language.h"
#include "vantel/utils/GenericDictionary.h"

#include <string>

namespace QX::Vantel::Localization {

// One word: its text in every language that has it. Stored like its base, {"list": [{"Key", "Value"}...]}.
class Translate : public GenericDictionary<Language, std::string>
{
public:
    static void DescribeFields(engine::RecordBuilder<Translate>& record)
    {
        record.Field("list", &Translate::list).AfterSet(&Translate::OnAfterDeserialize);
    }
};

} // namespace QX::Vantel::Localization
