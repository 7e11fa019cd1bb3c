/*
 * Checks that a sort component passes its order to the canvas on its own object, or, where there
 * is no canvas, to the mesh renderers on its object and on active children, once a frame step has
 * run.
 */
#include "vantel/ui/LayerSort.h"

#include "InterfaceHelpersFixture.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace QX::Vantel::UI::testing {
namespace {

using LayerSortTest = InterfaceTest;

TEST_F(LayerSortTest, SortsTheCanvas_OrElseTheRenderersBelow)
{
    ui::Canvas* canvas = MakeCanvas("nested");
    auto* onCanvas = canvas->gameObject()->AddComponent<LayerSort>();
    onCanvas->order = 12;

    engine::GameObject* model = engine::GameObject::Create("model");
    auto* own = model->AddComponent<engine::MeshRenderer>();
    engine::GameObject* part = engine::GameObject::Create("part");
    part->transform()->SetParent(model->transform(), false);
    auto* child = part->AddComponent<engine::MeshRenderer>();
    engine::GameObject* hidden = engine::GameObject::Create("hidden");
    hidden->transform()->SetParent(model->transform(), false);
    auto* inactive = hidden->AddComponent<engine::MeshRenderer>();
    // Switched off before the step, so the search for renderers passes this child by and its order
    // stays at 0 while its sibling gets 4.
    hidden->SetActive(false);
    model->AddComponent<LayerSort>()->order = 4;
    Step();

    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 12);
    EXPECT_EQ(own->sortingOrder(), 4);
    EXPECT_EQ(child->sortingOrder(), 4);
    EXPECT_EQ(inactive->sortingOrder(), 0);
}

} // namespace
} // namespace QX::Vantel::UI::testing
