/*
 * Checks camera framing, the copying of camera settings and screenshots. Framing is driven by the
 * diagonal of a box, given directly or gathered from a scene object's renderers, and the expected
 * distances follow from half that diagonal and the vertical field of view. The copy test fills a
 * donor with settings and reads them back from a receiver. The screenshot test renders into a
 * small texture, samples a pixel inside and one outside the viewport, and then looks at the state
 * left on the camera and the render targets.
 */
#include "vantel/utils/CameraUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Texture2D.h"
#include "tests/platform/graphics/RenderTest.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Bounds;
using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::RenderTexture;
using engine::Texture2D;
using engine::Vector3;
using QX::Vantel::Utils::CameraUtils;

class CameraUtilsTest : public engine::testing::RenderTest
{
protected:
    static Camera* MakeCamera(const char* name = "camera") { return GameObject::Create(name)->AddComponent<Camera>(); }
};

TEST_F(CameraUtilsTest, Framing_BoxOfDiagonalFive_FillsTheVerticalView)
{
    Camera* camera = MakeCamera();
    camera->SetFieldOfView(60);
    // The size (3, 4, 0) has the diagonal 5, which keeps the arithmetic below round.
    const Bounds box({1, 2, 3}, {3, 4, 0});
    // (5 + 5 * 0.2) * 0.5 / tan(30 degrees); the direction does not change the distance.
    const float expected = 3.0f / std::tan(30.0f * engine::Mathf::Deg2Rad);
    EXPECT_NEAR(CameraUtils::GetDistanceOfCameraFromObject(camera, box, {0, 0, 1}, 0.2f), expected, 1e-4f);
    EXPECT_NEAR(CameraUtils::GetDistanceOfCameraFromObject(camera, box, {7, -1, 0}, 0.2f), expected, 1e-4f);

    // The direction has length 2, yet the camera ends exactly the framing distance from the
    // centre, so the direction is normalised. It points from the camera to the object: with a
    // distance of about 5.196 the camera stands at z = 3 - 5.196, looking along +z.
    const Vector3 position = CameraUtils::GetCameraPositionFromObject(camera, box, {0, 0, 2}, 0.2f);
    EXPECT_NEAR(position.x, 1, 1e-5f);
    EXPECT_NEAR(position.y, 2, 1e-5f);
    EXPECT_NEAR(position.z, 3 - expected, 1e-4f);

    // The orthographic size is half the view height: (5 + 5 * 0.2) / 2 = 3. Without the last
    // argument no margin is added, which leaves 5 / 2 = 2.5.
    EXPECT_FLOAT_EQ(CameraUtils::GetOrthographicSizeForObject(box, 0.2f), 3.0f);
    EXPECT_FLOAT_EQ(CameraUtils::GetOrthographicSizeForObject(box), 2.5f);
    EXPECT_THROW(CameraUtils::GetDistanceOfCameraFromObject(nullptr, box, {0, 0, 1}, 0), base::ArgumentNullException);
}

TEST_F(CameraUtilsTest, Framing_SceneObject_UsesTheBoxOfItsActiveRenderers)
{
    engine::Mesh* mesh = Own(engine::Mesh::Create());
    // The mesh box has centre (1.5, 2, 0) and diagonal 5. The object stays at its default place,
    // so the world box has the same numbers.
    const Vector3 corners[] = {{0, 0, 0}, {3, 4, 0}};
    mesh->SetVertices(corners);
    mesh->RecalculateBounds();
    GameObject* go = GameObject::Create("model");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>();

    Camera* camera = MakeCamera();
    // Half of 90 degrees has a tangent of 1, so the distance is simply half the diagonal, 2.5.
    camera->SetFieldOfView(90);
    EXPECT_NEAR(CameraUtils::GetDistanceOfCameraFromObject(camera, go, {0, 0, 1}, 0), 2.5f, 1e-5f);
    // The camera backs off from the centre of the box, not from the object's own origin, which is
    // why x is 1.5.
    const Vector3 position = CameraUtils::GetCameraPositionFromObject(camera, go, {0, 0, 1}, 0);
    EXPECT_NEAR(position.x, 1.5f, 1e-5f);
    EXPECT_NEAR(position.z, -2.5f, 1e-5f);
    // The margin is a fraction of the diagonal: 1.0 doubles 5 to 10, and half of that is 5.
    EXPECT_FLOAT_EQ(CameraUtils::GetOrthographicSizeForObject(go, 1.0f), 5.0f);
}

TEST_F(CameraUtilsTest, CopyCoreCameraValues_PhysicalDonor_ReceiverMatchesEverySetting)
{
    Camera* donor = MakeCamera("donor");
    donor->SetClearFlags(engine::CameraClearFlags::SolidColor);
    donor->SetBackgroundColor({0.1f, 0.2f, 0.3f, 1});
    donor->SetCullingMask(0x5);
    donor->SetOrthographic(true);
    donor->SetOrthographicSize(7);
    donor->SetFieldOfView(40);
    // In physical mode the focal length and the sensor size determine the field of view, so these
    // settings are linked and the order in which they are copied matters.
    donor->SetUsePhysicalProperties(true);
    donor->SetFocalLength(35);
    donor->SetSensorSize({30, 20});
    donor->SetLensShift({0.1f, -0.1f});
    donor->SetGateFit(engine::CameraGateFitMode::Fill);
    donor->SetNearClipPlane(0.5f);
    donor->SetFarClipPlane(90);
    donor->SetRect({0.25f, 0, 0.5f, 1});
    donor->SetDepth(3);
    donor->SetRenderingPath(engine::RenderingPath::Forward);
    donor->SetUseOcclusionCulling(false);
    donor->SetAllowHDR(false);
    donor->SetAllowMSAA(false);
    donor->SetAllowDynamicResolution(true);
    donor->SetTargetDisplay(2);

    Camera* receiver = MakeCamera("receiver");
    CameraUtils::CopyCoreCameraValues(donor, receiver);
    EXPECT_EQ(receiver->clearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(receiver->backgroundColor(), donor->backgroundColor());
    EXPECT_EQ(receiver->cullingMask(), 0x5);
    EXPECT_TRUE(receiver->orthographic());
    EXPECT_FLOAT_EQ(receiver->orthographicSize(), 7);
    EXPECT_TRUE(receiver->usePhysicalProperties());
    // The focal length is copied after the field of view, so the donor's lens survives.
    EXPECT_FLOAT_EQ(receiver->focalLength(), 35);
    // This is compared with the donor's current value and not with 40, because the lens settings
    // made after SetFieldOfView can change it.
    EXPECT_FLOAT_EQ(receiver->fieldOfView(), donor->fieldOfView());
    EXPECT_EQ(receiver->sensorSize(), donor->sensorSize());
    EXPECT_EQ(receiver->lensShift(), donor->lensShift());
    EXPECT_EQ(receiver->gateFit(), engine::CameraGateFitMode::Fill);
    EXPECT_FLOAT_EQ(receiver->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(receiver->farClipPlane(), 90);
    EXPECT_EQ(receiver->rect(), donor->rect());
    EXPECT_FLOAT_EQ(receiver->depth(), 3);
    EXPECT_EQ(receiver->renderingPath(), engine::RenderingPath::Forward);
    EXPECT_FALSE(receiver->useOcclusionCulling());
    EXPECT_FALSE(receiver->allowHDR());
    EXPECT_FALSE(receiver->allowMSAA());
    EXPECT_TRUE(receiver->allowDynamicResolution());
    EXPECT_EQ(receiver->targetDisplay(), 2);
}

TEST_F(CameraUtilsTest, GetScreenshot_HalfViewport_DrawsOverWhiteAndRestoresTheCamera)
{
    Camera* camera = MakeCamera();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({1, 0, 0, 1});
    // The viewport is the left half, so in a shot 8 pixels wide the camera draws columns 0 to 3.
    // The pixels sampled below, at x = 1 and x = 6, lie well to either side of the edge.
    camera->SetRect({0, 0, 0.5f, 1});
    // A fixed aspect is set so that its reset can be seen after the shot.
    camera->SetAspect(3);
    RenderTexture* previous = Own(RenderTexture::Create(2, 2));
    // Another target is active before the call, so the null found afterwards shows that the call
    // changes the active target and does not put this one back.
    RenderTexture::SetActive(previous);
    // The count is taken before the shot. One more entry afterwards means that the temporary
    // target went back to the pool and was not left in use.
    const std::size_t pooled = RenderTexture::PooledTemporaryCount();

    // The caller receives a new texture and has to dispose of it; here it is handed to the fixture
    // through Own.
    Texture2D* shot = Own(CameraUtils::GetScreenshot(camera, 8, 4));
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 8);
    EXPECT_EQ(shot->height(), 4);
    EXPECT_EQ(shot->format(), engine::TextureFormat::ARGB32);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the name open.
    EXPECT_EQ(shot->name().rfind("[CameraUtils] - GetScreenshot : ", 0), 0u) << shot->name();
    // The camera covers the left half; the right half keeps the white of the clear.
    EXPECT_EQ(shot->GetPixel(1, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(shot->GetPixel(6, 2), Color(1, 1, 1, 1));

    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_NE(camera->aspect(), 3.0f) << "the aspect is automatic again";
    // The read-back target was the temporary, which is released.
    EXPECT_EQ(RenderTexture::active(), nullptr);
    EXPECT_EQ(RenderTexture::PooledTemporaryCount(), pooled + 1);
    // A null camera is rejected with an exception and does not give a null texture.
    EXPECT_THROW(CameraUtils::GetScreenshot(nullptr, 8, 4), base::ArgumentNullException);
}

} // namespace
