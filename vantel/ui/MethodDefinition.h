#pragma once

#include "platform/content/Prefab.h"
#include "platform/engine/RecordInfo.h"
#include "platform/engine/Ref.h"
#include "vantel/ui/Method.h"

#include <string>
#include <vector>

namespace QX::Vantel::GuideSystem {

// One thing a guide step does: lift the elements at `paths` (Highlight) or spawn `templates` onto the
// mask (Spawn). Paths are object names separated by "/", from a root of a loaded scene.
struct MethodDefinition
{
    Method method = Method::Highlight;
    std::vector<std::string> paths;
    std::vector<engine::Ref<content::Prefab>> templates;

    static void DescribeFields(engine::RecordBuilder<MethodDefinition>& record)
    {
        record.Field("method", &MethodDefinition::method)
            .Field("paths", &MethodDefinition::paths)
            .Field("templates", &MethodDefinition::templates);
    }
};

} // namespace QX::Vantel::GuideSystem
