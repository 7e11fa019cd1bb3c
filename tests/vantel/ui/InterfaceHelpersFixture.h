#pragma once
// The interface fixture with the presentation framework's types registered, for the framework's own
// scene components, and a pointer that taps and drags through the event system.

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "tests/platform/ui/UiFixture.h"
#include "vantel/ui/RegisterTypes.h"

#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {

using ui::testing::ExpectNear;

class InterfaceTest : public ui::testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        UI::RegisterTypes(engine::TypeRegistry::Main());
    }

    // The names of the objects hit under a screen point, topmost first.
    static std::vector<std::string> HitsAt(engine::Vector2 point)
    {
        ui::PointerEventData data;
        data.position = point;
        std::vector<ui::RaycastResult> hits;
        ui::EventSystem::current()->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (const ui::RaycastResult& hit : hits) {
            names.push_back(hit.gameObject ? hit.gameObject->name() : std::string("?"));
        }
        return names;
    }
};

} // namespace QX::Vantel::UI::testing
