/*
 * Checks on a three-level tree that a layer set at the root reaches the descendants, and that
 * activation is passed on only when it changes something.
 */
#include "vantel/utils/SceneObjectUtils.h"

#include "platform/engine/Transform.h"
#include "tests/platform/engine/EngineFixture.h"

#include <string>
#include <vector>

namespace QX::Vantel::Runtime::Utils {
namespace {

using engine::GameObject;

using SceneObjectUtilsTest = engine::testing::EngineTest;

TEST_F(SceneObjectUtilsTest, LayerOfASubtree_AndActivationOnlyOnChange)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    GameObject* grandchild = GameObject::Create("grandchild");
    grandchild->transform()->SetParent(child->transform());
    SceneObjectUtils::SetLayer(parent, 5);
    for (const GameObject* go : {parent, child, grandchild}) {
        EXPECT_EQ(go->layer(), 5);
    }

    AddRecorder(child, "child");
    // Empties the journal first, so that anything logged while the recorder was added does not
    // count below.
    TakeJournal();
    SceneObjectUtils::SetActiveIfShould(child, true);
    EXPECT_TRUE(TakeJournal().empty());
    // Two calls with false may leave only one OnDisable, as the second finds the object already
    // inactive.
    SceneObjectUtils::SetActiveIfShould(child, false);
    SceneObjectUtils::SetActiveIfShould(child, false);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"child.OnDisable"}));
    EXPECT_FALSE(child->activeSelf());
}

} // namespace
} // namespace QX::Vantel::Runtime::Utils
