/*
 * Drives the native recycling list with a data source written in Lua. The script creates a Rows
 * object and hands it to native code through test.Handed, where the cross-binding adaptor makes it
 * an IRecyclableScrollRectDataSource. The test then builds a canvas, view, content and prototype
 * cell, initializes the list with that source and steps the loop. The cells filled are read back
 * from the script object's own string field.
 */
#include "platform/engine/GameObject.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterTypes.h"
#include "tests/platform/script/ScriptFixture.h"
#include "vantel/hotupdate/RegisterCrossBindingAdaptorHelper.h"
#include "vantel/ui/RecyclableScrollRect.h"

#include <gtest/gtest.h>

#include <memory>

namespace QX::Vantel::ILRSolution {
namespace {

using script::ScriptValue;

// SetCell appends the cell's name, its index and a space to filled, so one string records which
// cells were filled, how often and in what order.
constexpr char kRows[] = R"(
    local Rows = Class("QX.Test.Rows", "QX.Vantel.UI.IRecyclableScrollRectDataSource",
                       { fields = { { "filled", "string", default = "" } } })
    function Rows:GetItemCount() return 3 end
    function Rows:SetCell(cell, index) self.filled = self.filled .. cell.name .. "#" .. index .. " " end
)";

// Holds the converted source between the Lua call that delivers it and the native code that uses
// it.
struct Handed
{
    static std::shared_ptr<UI::IRecyclableScrollRectDataSource>& Source()
    {
        static std::shared_ptr<UI::IRecyclableScrollRectDataSource> source;
        return source;
    }
};

class RecyclableScrollRectScriptTest : public script::test::ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        ui::RegisterTypes(engine::TypeRegistry::Main());
        script::BindEngineTypes(*domain);
        // The adaptors must be registered before kRows is loaded, as Rows derives from a native
        // interface.
        RegisterCrossBindingAdaptorHelper::HelperRegister(*domain);
        domain->Bind<Handed>("test.Handed")
            .StaticMethod(
                "Source", +[](std::shared_ptr<UI::IRecyclableScrollRectDataSource> s) { Handed::Source() = s; });
        ASSERT_TRUE(Load("QX.Test.Rows", kRows));
    }
    void TearDown() override
    {
        // The slot is static and outlives the fixture, so it is emptied here, before the base
        // fixture shuts down.
        Handed::Source().reset();
        ScriptTest::TearDown();
    }
};

TEST_F(RecyclableScrollRectScriptTest, AScriptClass_FillsTheCells)
{
    // rows is a Lua global so that the later Eval can read filled from the same object.
    Eval("rows = QX.Test.Rows.new() test.Handed.Source(rows)");
    ASSERT_TRUE(Handed::Source());

    engine::GameObject* canvas = engine::GameObject::Create("canvas");
    ui::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<ui::Canvas>();
    engine::GameObject* view = engine::GameObject::Create("view");
    view->transform()->SetParent(canvas->transform(), false);
    ui::RectTransform::GetOrAdd(*view)->SetSizeDelta({200, 500});
    engine::GameObject* content = engine::GameObject::Create("content");
    content->transform()->SetParent(view->transform(), false);
    ui::RectTransform::GetOrAdd(*content)->SetSizeDelta({200, 500});
    engine::GameObject* prototype = engine::GameObject::Create("prototype");
    prototype->transform()->SetParent(content->transform(), false);
    // Three rows of 40 take 120 of the view's 500, so all the items fit without scrolling.
    ui::RectTransform::GetOrAdd(*prototype)->SetSizeDelta({200, 40});

    auto* list = view->AddComponent<UI::RecyclableScrollRect>();
    // With self-initialization off, the list starts through the explicit Initialize call, once
    // content, prototype and source are in place.
    list->SelfInitialize = false;
    list->SetContent(content->GetComponent<ui::RectTransform>());
    list->PrototypeCell = prototype->GetComponent<ui::RectTransform>();
    list->Initialize(Handed::Source());
    engine::Loop::Step(1.0 / 60.0);
    engine::Loop::Step(1.0 / 60.0);
    ASSERT_EQ(list->recyclingSystem()->CellPool().size(), 3u);
    // Each index appears once and in ascending order; a cell filled twice would lengthen the
    // string.
    EXPECT_EQ(Eval("return rows.filled"), ScriptValue("Cell#0 Cell#1 Cell#2 "));
    engine::Object::DestroyImmediate(canvas);
}

} // namespace
} // namespace QX::Vantel::ILRSolution
