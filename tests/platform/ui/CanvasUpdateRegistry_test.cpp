/*
 * Queues components for layout and graphic rebuilds and checks which stages run, in what order and
 * how often. Each StageRecorder writes its calls into one journal owned by the fixture, so the
 * order across several elements can be compared as a single list. An update is set off either by
 * stepping a frame or by Canvas::ForceUpdateCanvases.
 */
#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/ui/ICanvasElement.h"
#include "tests/platform/ui/UiFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui::testing {

namespace {

// A component that records the stages it is rebuilt in.
class StageRecorder : public UIBehaviour, public ICanvasElement
{
public:
    // Set by MakeRecorder right after the component is added. The callbacks use it unchecked, so a
    // recorder must not be queued before that.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    // Optional; it runs after the stage has been written to the journal, and lets a test act in
    // the middle of an update.
    std::function<void(CanvasUpdate)> onRebuild;

    void Rebuild(CanvasUpdate executing) override
    {
        journal->push_back(label + ":" + std::to_string(static_cast<int>(executing)));
        if (onRebuild) {
            onRebuild(executing);
        }
    }
    // Satisfies the interface with the component's own transform. The qualified name is needed, as
    // a plain call would call this method again.
    engine::Transform* transform() const override { return UIBehaviour::transform(); }
    void LayoutComplete() override { journal->push_back(label + ":layout done"); }
    void GraphicUpdateComplete() override { journal->push_back(label + ":graphics done"); }
    bool IsDestroyed() const override { return !IsAlive(); }
};

} // namespace

class CanvasUpdates : public UiTest
{
protected:
    StageRecorder* MakeRecorder(const std::string& label, engine::Component* parent)
    {
        auto* recorder = MakeRectFor(label, parent)->gameObject()->AddComponent<StageRecorder>();
        recorder->journal = &journal;
        recorder->label = label;
        return recorder;
    }

    std::vector<std::string> journal;
};

TEST_F(CanvasUpdates, LayoutStagesRunParentsFirst_ThenGraphics_OncePerUpdate)
{
    Canvas* canvas = MakeCanvas("canvas");
    StageRecorder* parent = MakeRecorder("parent", canvas);
    StageRecorder* child = MakeRecorder("child", parent);
    // The child is queued before its parent on purpose: the expected order has to come from the
    // hierarchy and not from the order of registration.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*child, *child);
    EXPECT_TRUE(CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*parent, *parent));
    // The element is already waiting in the queue, so the second registration is refused and it is
    // not rebuilt twice.
    EXPECT_FALSE(CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*parent, *parent));
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*child, *child);
    Step();
    // Each layout stage, 0 to 2, passes over both elements before the next begins. Stages 3 and 4
    // are the graphic ones and reach only the child, as the parent was not queued for them.
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:0", "child:0", "parent:1", "child:1", "parent:2", "child:2",
                                                 "parent:layout done", "child:layout done", "child:3", "child:4",
                                                 "child:graphics done"}));
    journal.clear();
    // An update empties the queues, so a frame without new registrations rebuilds nothing.
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(CanvasUpdates, RegisteringDuringLayout_WaitsForTheNextUpdate)
{
    Canvas* canvas = MakeCanvas("canvas");
    StageRecorder* element = MakeRecorder("a", canvas);
    int rebuilds = 0;
    element->onRebuild = [&](CanvasUpdate stage) {
        // The counter goes up only in the Layout stage, so it counts updates and not stages.
        // Registering on the first count alone keeps the element from queuing itself again in
        // every update.
        if (stage == CanvasUpdate::Layout && ++rebuilds == 1) {
            EXPECT_TRUE(CanvasUpdateRegistry::IsRebuildingLayout());
            CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*element, *element);
        }
    };
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*element, *element);
    Canvas::ForceUpdateCanvases();
    // Still 1: the request made during the pass did not join it, but was kept for the second
    // update.
    EXPECT_EQ(rebuilds, 1);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(CanvasUpdates, DestroyedOrUnregisteredElements_AreSkipped)
{
    Canvas* canvas = MakeCanvas("canvas");
    StageRecorder* gone = MakeRecorder("gone", canvas);
    StageRecorder* withdrawn = MakeRecorder("withdrawn", canvas);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*gone, *gone);
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*withdrawn, *withdrawn);
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*withdrawn);
    // Destroyed while still queued, so the registry itself has to pass over the entry.
    engine::Object::DestroyImmediate(gone->gameObject());
    Step();
    // Empty also means that neither element was told of a completed layout or graphic update.
    EXPECT_TRUE(journal.empty());
}

} // namespace ui::testing
