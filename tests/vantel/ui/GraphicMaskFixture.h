#pragma once
// An 800 x 600 overlay canvas with the framework's types registered, for the graphic masks: a mask made
// here covers the whole canvas (its local space is the canvas's: x -400 to 400, y -300 to 300), and
// targets are images placed by their centre in screen pixels. The canvas, and the textures and sprites
// made here, are destroyed after the test; raycasts report the names of what they hit, front first.

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/math/Rect.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/UIVertex.h"
#include "tests/platform/ui/UiFixture.h"
#include "vantel/ui/RegisterTypes.h"

#include <cmath>
#include <string>
#include <vector>

namespace QX::Vantel::UI::testing {

using ui::testing::Placement;

class GraphicMaskTest : public ui::testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        QX::Vantel::UI::RegisterTypes(engine::TypeRegistry::Main());
        canvas = MakeCanvas("canvas");
    }

    void TearDown() override
    {
        // The canvas goes first, so that its components give back what they made.
        engine::Object::DestroyImmediate(canvas->gameObject());
        for (engine::Object* made : m_assets) {
            engine::Object::DestroyImmediate(made);
        }
        UiTest::TearDown();
    }

    template <class M> M* MakeMask(const std::string& name = "mask")
    {
        Placement whole;
        whole.anchorMin = {0.0f, 0.0f};
        whole.anchorMax = {1.0f, 1.0f};
        whole.sizeDelta = {0.0f, 0.0f};
        return MakeRect(name, canvas, whole)->gameObject()->template AddComponent<M>();
    }

    // An image centred at (x, y) of the screen.
    ui::Image* Target(const std::string& name, float x, float y, float width, float height)
    {
        return MakeImageAt(name, canvas, x, y, width, height);
    }

    // A sprite over the pixels (x, y, w, h) of a 64 x 32 texture, with borders (left, bottom, right, top).
    engine::Sprite* MakeSprite(engine::Rect pixels, engine::Vector4 border = engine::Vector4::zero())
    {
        engine::Texture2D* texture = engine::Texture2D::Create(64, 32);
        engine::Sprite* sprite =
            engine::Sprite::Create(texture, pixels, {0.5f, 0.5f}, 100.0f, 0, engine::SpriteMeshType::FullRect, border);
        m_assets.push_back(sprite);
        m_assets.push_back(texture);
        return sprite;
    }

    engine::Material* MakeMaterial()
    {
        engine::Material* material = engine::Material::Create("UI/GraphicMask");
        m_assets.push_back(material);
        return material;
    }

    std::vector<std::string> HitsAt(engine::Vector2 point)
    {
        if (m_system == nullptr) {
            m_system = MakeEventSystem();
        }
        ui::PointerEventData data;
        data.position = point;
        std::vector<ui::RaycastResult> hits;
        m_system->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (const ui::RaycastResult& hit : hits) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }

    std::size_t CountMessages(const std::string& message) const
    {
        std::size_t n = 0;
        for (const auto& entry : logs) {
            n += entry.message == message ? 1 : 0;
        }
        return n;
    }

    // The area the drawn triangles cover.
    static float MeshArea(const ui::CanvasRenderer& renderer)
    {
        const std::vector<ui::UIVertex>& v = renderer.vertices();
        const std::vector<int32_t>& i = renderer.indices();
        float area = 0.0f;
        for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
            const engine::Vector3 a = v[i[t]].position;
            const engine::Vector3 b = v[i[t + 1]].position;
            const engine::Vector3 c = v[i[t + 2]].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        return area;
    }

    ui::Canvas* canvas = nullptr;

private:
    std::vector<engine::Object*> m_assets;
    ui::EventSystem* m_system = nullptr;
};

} // namespace QX::Vantel::UI::testing
