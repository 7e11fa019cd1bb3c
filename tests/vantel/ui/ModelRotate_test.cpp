#include "vantel/ui/ModelRotate.h"

#include "InterfaceHelpersFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScriptedInput.h"

#include <vector>

namespace QX::Vantel::UI::testing {
namespace {

using engine::Vector2;

// A model shown by an image at the screen's centre, turned by drags across it.
class ModelRotateTest : public InterfaceTest
{
protected:
    void SetUp() override
    {
        InterfaceTest::SetUp();
        MakeEventSystem();
        ui::Canvas* canvas = MakeCanvas("canvas");
        model = MakeImageAt("model", canvas, 400, 300, 600, 400)->gameObject()->AddComponent<ModelRotate>();
        model->rotateSpeed = 2;
    }

    // Presses at `from`, moves through each point (a frame each) and releases.
    static void Drag(Vector2 from, const std::vector<Vector2>& path)
    {
        ui::ScriptedInput mouse;
        mouse.Press(from);
        Step();
        for (Vector2 at : path) {
            mouse.Move(at);
            Step();
        }
        mouse.Release();
        Step();
    }

    float YAngle() const { return model->transform()->localEulerAngles().y; }

    ModelRotate* model = nullptr;
};

TEST_F(ModelRotateTest, HorizontalDrags_TurnAboutTheLocalYAxis_VerticalOnesDoNothing)
{
    // The step that starts the drag only records the pointer; the next 30 pixels to the right turn it.
    Drag({300, 300}, {{320, 300}, {350, 300}});
    EXPECT_NEAR(YAngle(), 300.0f, 1e-3f);
    EXPECT_EQ(model->mousePos, Vector2::zero());

    Drag({300, 300}, {{300, 320}, {300, 380}});
    EXPECT_NEAR(YAngle(), 300.0f, 1e-3f);
}

TEST_F(ModelRotateTest, ANewDrag_StartsFromItsOwnFirstStep)
{
    Drag({300, 300}, {{320, 300}, {350, 300}});
    // Far from where the last drag ended: a drag that still measured from there would turn by 400 pixels.
    Drag({500, 300}, {{520, 300}, {510, 300}});
    EXPECT_NEAR(YAngle(), 320.0f, 1e-3f);
}

} // namespace
} // namespace QX::Vantel::UI::testing
