/*
 * Sends engine messages from Lua snippets to a small tree of script-hosting objects and checks
 * which scripts answer, in what order, and what gets logged. SetUp builds the tree and tags every
 * Mover with its object's name, so a note such as "Middle.Ping:Middle" tells both the script and
 * the object reached. Run passes the target into the snippet as a, and Notes returns the calls
 * noted so far and empties the log. Warnings and Failures cover the redirection's own warning and
 * the errors that were reported.
 */
#include "vantel/hotupdate/MessageRedirections.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/vantel/hotupdate/RedirectionFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace QX::Vantel::ILRSolution::testing {
namespace {

using script::ScriptObject;
using script::ScriptValue;

// Root > Middle > Leaf, and Root > Sleeper (inactive) > Dreamer; each object hosts a Mover tagged after it.
class MessageRedirectionsTest : public RedirectionTest
{
protected:
    void SetUp() override
    {
        RedirectionTest::SetUp();
        root = Make("Root", nullptr);
        middle = Make("Middle", root);
        leaf = Make("Leaf", middle);
        sleeper = Make("Sleeper", root);
        dreamer = Make("Dreamer", sleeper);
        // Sleeper is switched off only after both Movers below it are hosted and woken, so their
        // silence in the tests comes from the inactive parent alone.
        sleeper->SetActive(false);
        // Hosting wakes each script, and Mover's Awake leaves a note. Reading here discards those
        // five notes, so the tests see only their own calls.
        Notes();
    }

    engine::GameObject* Make(const std::string& name, engine::GameObject* parent)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (parent != nullptr) {
            go->transform()->SetParent(parent->transform());
        }
        mover[name] = Host(*go, "QX.Test.Mover", name);
        objects[name] = go;
        return go;
    }

    std::string Warnings()
    {
        std::string all;
        for (const auto& message : Logs(engine::LogType::Warning)) {
            all += message.condition + "\n";
        }
        return all;
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* middle = nullptr;
    engine::GameObject* leaf = nullptr;
    engine::GameObject* sleeper = nullptr;
    engine::GameObject* dreamer = nullptr;
    std::map<std::string, ScriptObject> mover;
    std::map<std::string, engine::GameObject*> objects;
};

TEST_F(MessageRedirectionsTest, Messages_ReachTheScriptsOfActiveObjectsAlongTheirWalk)
{
    struct Case
    {
        const char* what;
        const char* body;
        const char* target;
        const char* notes;
    };
    // The expected notes also fix the order: upwards goes from Leaf to Root, broadcast from Root
    // down to Leaf. Dreamer is active itself but sits under inactive Sleeper, and Ping takes no
    // parameter, so Ping with 1 finds no match.
    const Case cases[] = {
        {"send", "a:SendMessage('Ping')", "Middle", "Middle.Ping:Middle"},
        {"send with a value", "a:SendMessage('Hit', 7)", "Middle", "Middle.Hit:7:Middle"},
        {"upwards", "a:SendMessageUpwards('Ping')", "Leaf", "Leaf.Ping:Leaf Middle.Ping:Middle Root.Ping:Root"},
        {"broadcast skips inactive children", "a:BroadcastMessage('Hit', 'x')", "Root",
         "Root.Hit:x:Root Middle.Hit:x:Middle Leaf.Hit:x:Leaf"},
        {"an inactive target gets nothing", "a:SendMessage('Ping')", "Dreamer", ""},
        {"a method of another parameter count is not called", "a:SendMessage('Ping', 1)", "Middle", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run(c.body, objects.at(c.target));
        EXPECT_EQ(Notes(), c.notes);
    }
}

TEST_F(MessageRedirectionsTest, Message_FromAComponentOrScriptInstance_TargetsItsObject)
{
    // The first call starts from the native adaptor component, the second from the script
    // instance; both resolve to Middle, so the upward walk adds Root but not Leaf.
    Run("a:SendMessage('Ping')", middle->GetComponent<BehaviourAdapter::Adaptor>());
    Run("a:SendMessageUpwards('Ping')", mover["Middle"]);
    EXPECT_EQ(Notes(), "Middle.Ping:Middle Middle.Ping:Middle Root.Ping:Root");
}

TEST_F(MessageRedirectionsTest, Message_WarnsFirstAndTheEngineMayReportNoReceiver)
{
    Run("a:SendMessage('Ping')", leaf);
    EXPECT_EQ(Warnings(),
              std::string(Logger::TAG) +
                  "SendMessage方法被重定向了，会尝试调用热更+本地脚本的'Ping'方法，如果本地没对应，会报错，可忽略\n");
    ASSERT_EQ(Failures().size(), 1u) << "no native receiver is required by default";
    EXPECT_EQ(Failures()[0].condition, "SendMessage Ping has no receiver!");
    EXPECT_EQ(Notes(), "Leaf.Ping:Leaf") << "the report does not undo the script call";

    // The (name, options) form: nil for the value.
    Run("a:BroadcastMessage('Ping', nil, 1)", leaf);
    // The count is still the one failure from the first call: option 1 asks for no receiver, so
    // this broadcast adds none.
    EXPECT_EQ(Failures().size(), 1u);
    EXPECT_NE(Warnings().find("BroadcastMessage方法被重定向了"), std::string::npos);
    EXPECT_EQ(Notes(), "Leaf.Ping:Leaf");
}

TEST_F(MessageRedirectionsTest, FailingOrDestroyingScript_LeavesTheRestOfTheWalk)
{
    ASSERT_TRUE(Load("QX.Test.Breaker", R"(
        local Breaker = Class("QX.Test.Breaker", "engine.MonoBehaviour")
        function Breaker:Ping() engine.Object.DestroyImmediate(self.gameObject) end
        function Breaker:Hit(v) error("broken " .. v) end
    )"));
    // Breaker joins the Mover already on Middle. The Mover answers first, so Middle's note is
    // written before Breaker raises or destroys the object.
    Host(*middle, "QX.Test.Breaker");
    Run("a:BroadcastMessage('Hit', 'y', 1)", root);
    EXPECT_EQ(Notes(), "Root.Hit:y:Root Middle.Hit:y:Middle Leaf.Hit:y:Leaf") << "a failing script is skipped";
    ASSERT_EQ(Failures().size(), 1u);
    EXPECT_NE(Failures()[0].condition.find("broken y"), std::string::npos);

    Run("a:BroadcastMessage('Ping', nil, 1)", root);
    // Breaker's Ping destroys Middle in the middle of the broadcast, and its child Leaf goes with
    // it, so the walk has to cope with a target that vanished after it began.
    EXPECT_EQ(Notes(), "Root.Ping:Root Middle.Ping:Middle") << "the destroyed leaf gets nothing";
}

} // namespace
} // namespace QX::Vantel::ILRSolution::testing
