/*
 * Checks how a camera turns world points into screen and viewport points and back, and how it
 * picks its pixels, its place in the camera list and its lens values. The fixture fixes the screen
 * size before each test, because the expected pixel numbers follow from it. Tests build cameras
 * through one helper and then change single settings. Cameras register in a list shared by the
 * whole process, so tests that count them depend on none being left over.
 */
#include "platform/graphics/Camera.h"

#include "RenderTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace engine::testing {
namespace {

class CameraTest : public RenderTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so the screen is changed only
        // while the base set-up is in force.
        RenderTest::SetUp();
        Screen::SetResolution(1080, 1920);
    }
    void TearDown() override
    {
        Screen::Reset();
        RenderTest::TearDown();
    }

    // A camera at (0, 0, -10) looking along +z.
    static Camera* Make(bool orthographic, std::string tag = "Untagged")
    {
        // Both the orthographic size and the field of view are set, so either projection is ready
        // whichever one the flag selects. The camera belongs to its GameObject, and destroying
        // that object removes it.
        GameObject* go = GameObject::Create("camera");
        go->SetTag(std::move(tag));
        go->transform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(5.0f);
        camera->SetFieldOfView(90.0f);
        return camera;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, WorldToScreen_AndBack)
{
    // Screen z is the distance in front of the camera, so world z 0 seen from -10 gives 10. In the
    // quarter case y is -5 where the view reaches from -10 to 10, which is a quarter of the way
    // up: 480 of 1920. At distance 20 the half width is 20 * 0.5625 = 11.25, the right edge.
    struct Case
    {
        const char* name;
        bool orthographic;
        Vector3 world;
        Vector3 screen;
    };
    // Screen 1080 x 1920: aspect 0.5625. Orthographic size 5: the screen spans y -5 to 5 and x -2.8125 to
    // 2.8125. A 90 degree field of view spans y -d to d at distance d.
    const Case cases[] = {
        {"ortho centre", true, {0, 0, 0}, {540, 960, 10}},
        {"ortho top edge", true, {0, 5, 0}, {540, 1920, 10}},
        {"ortho corner, farther", true, {-2.8125f, -5, 20}, {0, 0, 30}},
        {"perspective centre", false, {0, 0, 0}, {540, 960, 10}},
        {"perspective top edge", false, {0, 10, 0}, {540, 1920, 10}},
        {"perspective right edge, farther", false, {11.25f, 0, 10}, {1080, 960, 20}},
        {"perspective quarter", false, {0, -5, 0}, {540, 480, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = Make(c.orthographic);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        const Vector3 viewport = camera->WorldToViewportPoint(c.world);
        ExpectNear(viewport, {c.screen.x / 1080.0f, c.screen.y / 1920.0f, c.screen.z});
        // The viewport point keeps the distance in z; without it the way back to a world point
        // would be ambiguous.
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world);
        // Removing the object at once keeps the cameras of earlier cases from piling up.
        Object::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, TurnedAndScaledCamera_LooksAlongItsForward_ScaleIgnored)
{
    Camera* camera = Make(true);
    camera->transform()->SetPosition({0, 0, 0});
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0)); // looks along +x
    camera->transform()->SetLocalScale({3, 3, 3});
    // If the scale of 3 counted, the depth would come out as 3.33 instead of 10.
    ExpectNear(camera->WorldToScreenPoint({10, 0, 0}), {540, 960, 10});
    // Its right is world -z.
    ExpectNear(camera->WorldToScreenPoint({10, 0, -2.8125f}), {1080, 960, 10});
}

TEST_F(CameraTest, ScreenPointToRay_FromTheNearPlane)
{
    Camera* perspective = Make(false);
    const Ray centre = perspective->ScreenPointToRay({540, 960, 0});
    // The z of the screen point is 0, yet the ray starts on the near plane: -10 + 0.3 = -9.7.
    ExpectNear(centre.origin(), {0, 0, -9.7f});
    ExpectNear(centre.direction(), {0, 0, 1});
    const Ray top = perspective->ScreenPointToRay({540, 1920, 0});
    ExpectNear(top.direction(), Vector3(0, 1, 1).normalized());
    // At 90 degrees the view's half height equals the distance, so at 0.3 in front of the camera
    // the top edge is at y 0.3.
    ExpectNear(top.origin(), {0, 0.3f, -9.7f});
    // The direction has unit length, so travelling sqrt(2) * 9.7 adds 9.7 to both y and z: 0.3
    // becomes 10 and -9.7 becomes 0.
    ExpectNear(top.GetPoint(std::sqrt(2.0f) * 9.7f), {0, 10, 0});

    Camera* ortho = Make(true);
    const Ray corner = ortho->ScreenPointToRay({0, 1920, 0});
    // Orthographic rays run parallel, so the offset from the centre sits in the origin and not in
    // the direction.
    ExpectNear(corner.origin(), {-2.8125f, 5, -9.7f});
    ExpectNear(corner.direction(), {0, 0, 1});
}

TEST_F(CameraTest, Viewport_MapsScreenPointsIntoItsRect)
{
    Camera* camera = Make(true);
    // 0.5 + 0.75 reaches 1.25; cut at 1 it leaves a width of 0.5, or 540 pixels.
    camera->SetRect(Rect(0.5f, 0.0f, 0.75f, 1.0f)); // reaches past the right edge: clamped
    EXPECT_EQ(camera->pixelRect(), Rect(540, 0, 540, 1920));
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 1920.0f);
    // The centre of the view lies in the middle of the rect: 540 + 540 / 2 = 810.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {810, 960, 10});
    ExpectNear(camera->ScreenToViewportPoint({540, 1920, 3}), {0, 1, 3});
    // An aspect set by hand replaces the one derived from the rect until ResetAspect. With size 5
    // the half width is now 10, so x 10 falls on the right edge.
    camera->SetAspect(2.0f);
    ExpectNear(camera->WorldToScreenPoint({10, 0, 0}), {1080, 960, 10});
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 1920.0f);

    RenderTexture* target = Own(RenderTexture::Create(200, 100));
    camera->SetTargetTexture(target);
    EXPECT_EQ(camera->pixelRect(), Rect(100, 0, 100, 100)) << "the target texture's pixels, not the screen's";
}

// Order is by time of enabling, not of creation. Disabling a camera or deactivating its object
// takes it out of the list, and enabling puts it at the end. The count includes cameras without
// the tag.
TEST_F(CameraTest, Main_IsTheFirstEnabledCameraTaggedMainCamera)
{
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = Make(true);
    Camera* first = Make(true, "MainCamera");
    Camera* second = Make(true, "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCamerasCount(), 3);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second) << "re-enabled cameras go to the back";
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    Object::DestroyImmediate(first->gameObject());
    // The second camera is still inactive, so with the first destroyed only the untagged one
    // remains and none qualifies.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

// The rect covers columns 0 and 1 of the four, so column 2 must keep the red fill.
TEST_F(CameraTest, Render_ClearsItsViewportOfTheTargetToTheBackground)
{
    Camera* camera = Make(true);
    RenderTexture* target = Own(RenderTexture::Create(4, 2));
    target->Fill(Color::red());
    camera->SetTargetTexture(target);
    camera->SetRect(Rect(0.0f, 0.0f, 0.5f, 1.0f));
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::white());
    camera->Render();
    EXPECT_EQ(target->GetDevicePixel(1, 1), Color::white());
    EXPECT_EQ(target->GetDevicePixel(2, 1), Color::red());

    camera->SetClearFlags(CameraClearFlags::Depth);
    // Black differs from the colour already there, so an unwanted colour clear would show.
    camera->SetBackgroundColor(Color::black());
    camera->Render();
    EXPECT_EQ(target->GetDevicePixel(0, 0), Color::white()) << "a depth-only clear leaves colour";
}

TEST_F(CameraTest, PhysicalProperties_FieldOfViewFollowsFocalLength)
{
    Camera* camera = Make(false);
    camera->SetUsePhysicalProperties(true);
    camera->SetSensorSize({36.0f, 24.0f});
    camera->SetFocalLength(12.0f);
    // The angle comes from the sensor's height: 2 * atan(24 / (2 * 12)) is 90 degrees.
    EXPECT_NEAR(camera->fieldOfView(), 90.0f, 1e-3f);
    camera->SetFieldOfView(60.0f);
    // The link works both ways: 12 / tan(30 degrees) is 12 * sqrt(3), about 20.78.
    EXPECT_NEAR(camera->focalLength(), 12.0f * std::sqrt(3.0f), 1e-3f);
}

TEST_F(CameraTest, Instantiate_CopiesTheSettings)
{
    Camera* camera = Make(true);
    RenderTexture* target = Own(RenderTexture::Create(8, 8));
    camera->SetOrthographicSize(3.0f);
    camera->SetCullingMask(0x5);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::green());
    camera->SetTargetTexture(target);
    camera->SetSensorSize({10.0f, 20.0f});
    auto* copy = Object::Instantiate(camera);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->orthographic());
    EXPECT_FLOAT_EQ(copy->orthographicSize(), 3.0f);
    EXPECT_EQ(copy->cullingMask(), 0x5);
    EXPECT_EQ(copy->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(copy->backgroundColor(), Color::green());
    // The copy refers to the same texture object; no second texture is made.
    EXPECT_EQ(copy->targetTexture(), target);
    EXPECT_EQ(copy->sensorSize(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

} // namespace
} // namespace engine::testing
