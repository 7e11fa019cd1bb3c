/*
 * Checks helpers that destroy engine objects after a delay and reset their placement. The
 * placement tests start from the same child under a transformed parent, which makes world and
 * local results differ. The reset helpers return the object they were given, so calls can be
 * chained.
 */
#include "vantel/utils/ObjectExtensions.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/engine/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// The base fixture supplies Step, which advances engine time by 0.02 s per step, and CountLogs.
class ObjectExtensionsTest : public engine::testing::EngineTest
{
protected:
    // A child placed and turned under a moved, turned and scaled parent.
    static GameObject* PlacedChild()
    {
        // With a parent at the origin, unturned and unscaled, a world reset and a local reset
        // would look the same.
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetPosition(Vector3(5, 0, 0));
        parent->transform()->SetLocalEulerAngles(Vector3(0, 0, 45));
        parent->transform()->SetLocalScale(Vector3(2, 2, 2));
        GameObject* child = GameObject::Create("child");
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->SetLocalPosition(Vector3(1, 2, 3));
        child->transform()->SetLocalEulerAngles(Vector3(10, 20, 30));
        child->transform()->SetLocalScale(Vector3(3, 3, 3));
        return child;
    }
};

TEST_F(ObjectExtensionsTest, Destroy_AfterTheDelay_WhileTheObjectLives)
{
    engine::Ref<GameObject> effect = GameObject::Create("effect");
    ObjectExtensions::Destroy(effect.As<engine::Object>(), 2.0f);
    Step(95); // 1.9 s
    // The reference turns false once the engine has destroyed its object, so it shows the moment
    // of destruction.
    EXPECT_TRUE(effect);
    // Ten more steps bring the total to 2.1 s, past the 2 s delay.
    Step(10);
    EXPECT_FALSE(effect);

    // Gone before its delay ran out, or gone already: nothing more happens.
    engine::Ref<GameObject> early = GameObject::Create("early");
    ObjectExtensions::Destroy(early.As<engine::Object>(), 1.0f);
    engine::Object::DestroyImmediate(early.get());
    EXPECT_NO_THROW(ObjectExtensions::Destroy(early.As<engine::Object>(), 0.0f));
    EXPECT_NO_THROW(ObjectExtensions::Destroy(nullptr));
    // 1.2 s pass, so the 1 s request made for the destroyed object comes due and must end without
    // an error log.
    Step(60);
    EXPECT_EQ(CountLogs(engine::LogType::Error), 0u);
}

TEST_F(ObjectExtensionsTest, Identities_ResetTheWorldOrLocalPlacement)
{
    GameObject* child = PlacedChild();
    EXPECT_EQ(ObjectExtensions::Identity(child), child);
    // This is the world position, so the child's local position has to offset the parent's.
    EXPECT_EQ(child->transform()->position(), Vector3::zero());
    EXPECT_EQ(child->transform()->rotation(), Quaternion::identity());
    // Only the local scale becomes one; the parent's factor of 2 still applies.
    EXPECT_EQ(child->transform()->localScale(), Vector3::one());

    GameObject* other = PlacedChild();
    EXPECT_EQ(ObjectExtensions::LocalIdentity(other), other);
    EXPECT_EQ(other->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(other->transform()->localRotation(), Quaternion::identity());
    // A zero local position puts the child on its parent, which shows that the world placement was
    // not reset.
    EXPECT_EQ(other->transform()->position(), Vector3(5, 0, 0));
}

TEST_F(ObjectExtensionsTest, RectIdentity_ResetsInterfaceObjects_AndLeavesOthers)
{
    GameObject* plain = PlacedChild();
    const Vector3 before = plain->transform()->position();
    EXPECT_EQ(ObjectExtensions::RectIdentity(plain), plain);
    EXPECT_EQ(plain->transform()->position(), before);

    GameObject* view = PlacedChild();
    // The RectTransform is what makes this an interface object; the plain child above has none and
    // stays put.
    ui::RectTransform* rect = ui::RectTransform::GetOrAdd(*view);
    rect->SetAnchoredPosition3D(Vector3(7, 8, 9));
    EXPECT_EQ(ObjectExtensions::RectIdentity(view), view);
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3::zero());
    // The rotation compared is the world one, so the parent's 45 degree turn has to be cancelled
    // too.
    EXPECT_EQ(rect->rotation(), Quaternion::identity());
    EXPECT_EQ(rect->localScale(), Vector3::one());
}

} // namespace
