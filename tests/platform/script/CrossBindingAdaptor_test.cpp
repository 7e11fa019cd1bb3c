/*
 * Checks that an instance of a Lua class can be passed to native code that expects a C++
 * interface. DataSourceBinding makes a DataSourceAdaptor for the instance, the functions in Lists
 * call it as an IDataSource, and the adaptor runs the instance's Lua GetItemCount. The binding is
 * registered before the Lua class Rows is loaded, as Rows names the interface as its base. The
 * pointer in Lists is static and shared by the tests, so TearDown empties it.
 */
#include "platform/script/CrossBindingAdaptor.h"

#include "platform/script/CrossBindingObject.h"
#include "tests/platform/script/ScriptFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace script::test {
namespace {

// A native interface that script classes may implement.
class IDataSource
{
public:
    virtual ~IDataSource() = default;
    virtual int32_t GetItemCount() = 0;
};

// The adaptor object: native code holds it as an IDataSource, it forwards to the script's method.
class DataSourceAdaptor final : public CrossBindingObject, public IDataSource
{
public:
    explicit DataSourceAdaptor(ScriptObject instance) : CrossBindingObject(std::move(instance)) {}

    int32_t GetItemCount() override
    {
        ScriptDomain* domain = instance().domain();
        if (domain == nullptr) {
            return 0;
        }
        // The method is looked up on the first call and kept. If the class has none, the optional
        // stays empty and the next call looks again.
        if (!m_getItemCount) {
            m_getItemCount = domain->FindMethod(*domain->TypeOf(instance()), "GetItemCount", 0);
        }
        // A missing method and a call that gives no value both end as a count of 0, so the native
        // caller cannot tell them from an empty source.
        std::optional<ScriptValue> count = m_getItemCount ? domain->Invoke(*m_getItemCount, instance()) : std::nullopt;
        return count ? static_cast<int32_t>(count->AsInteger()) : 0;
    }

private:
    std::optional<ScriptMethod> m_getItemCount;
};

// The base type name ties this binding to Lua classes: it must match the second argument of
// Class(...) in the script. made counts the adaptor objects, which lets a test see whether one was
// reused.
class DataSourceBinding final : public CrossBindingAdaptor
{
public:
    const std::string& BaseTypeName() const noexcept override { return m_name; }
    std::shared_ptr<CrossBindingObject> CreateInstance(ScriptDomain&, const ScriptObject& instance) override
    {
        ++made;
        return std::make_shared<DataSourceAdaptor>(instance);
    }
    int made = 0;

private:
    std::string m_name = "test.IDataSource";
};

// The native side that uses data sources.
struct Lists
{
    // Returns a reference to the one static pointer, so callers can assign to it or reset it.
    static std::shared_ptr<IDataSource>& Kept()
    {
        static std::shared_ptr<IDataSource> kept;
        return kept;
    }
    // A null source gives -1, which keeps nil from Lua apart from a source that reports 0 items.
    static int32_t Count(std::shared_ptr<IDataSource> source) { return source ? source->GetItemCount() : -1; }
    static void Keep(std::shared_ptr<IDataSource> source) { Kept() = std::move(source); }
    static std::shared_ptr<IDataSource> Held() { return Kept(); }
};

class CrossBindingAdaptorTest : public ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        binding = std::make_shared<DataSourceBinding>();
        domain->RegisterCrossBindingAdaptor(binding);
        domain->Bind<Lists>("test.Lists")
            .StaticMethod("Count", &Lists::Count)
            .StaticMethod("Keep", &Lists::Keep)
            .StaticMethod("Kept", &Lists::Held);
        ASSERT_TRUE(Load("QX.Test.Rows", R"(
            local Rows = Class("QX.Test.Rows", "test.IDataSource", { fields = { { "rows", "int32", default = 4 } } })
            function Rows:GetItemCount() return self.rows end
            return Rows
        )"));
    }
    void TearDown() override
    {
        // The kept adaptor holds a script instance, so it is let go before the base fixture is
        // torn down.
        Lists::Kept().reset();
        ScriptTest::TearDown();
    }

    std::shared_ptr<DataSourceBinding> binding;
};

TEST_F(CrossBindingAdaptorTest, ScriptInstance_PassesAsTheNativeInterface)
{
    EXPECT_EQ(Eval("return test.Lists.Count(QX.Test.Rows.new())"), ScriptValue(4));
    // The field is changed before the call, so 9 instead of the default 4 shows that the method
    // runs on this very instance.
    EXPECT_EQ(Eval("local rows = QX.Test.Rows.new() rows.rows = 9 return test.Lists.Count(rows)"), ScriptValue(9));
    EXPECT_EQ(Eval("return test.Lists.Count(nil)"), ScriptValue(-1));
    const std::string error = Eval("local ok, e = pcall(test.Lists.Count, {}) return e")->AsString();
    EXPECT_NE(error.find("IDataSource expected, got table"), std::string::npos) << error;
    // A member the class lacks reads as nil, as for any script instance.
    EXPECT_TRUE(Eval("return QX.Test.Rows.new().missing")->IsNil());
}

TEST_F(CrossBindingAdaptorTest, AdaptorObject_IsReusedWhileNativeCodeHoldsIt_AndHandsBackTheInstance)
{
    // The instance is converted twice, for Keep and for Count. Since Lists still holds the first
    // adaptor, the second conversion must find it and made stays 1.
    Eval("rows = QX.Test.Rows.new() test.Lists.Keep(rows) test.Lists.Count(rows)");
    EXPECT_EQ(binding->made, 1) << "the held adaptor object is the instance's counterpart";
    ASSERT_TRUE(Lists::Kept());
    EXPECT_EQ(Lists::Kept()->GetItemCount(), 4);
    // On the way back to Lua the adaptor is replaced by the instance it wraps, not by a new
    // userdata.
    EXPECT_EQ(Eval("return rawequal(test.Lists.Kept(), rows)"), ScriptValue(true));

    // Native code lets go: the instance does not keep the adaptor alive, a new one is made when needed.
    Lists::Kept().reset();
    EXPECT_EQ(Eval("return test.Lists.Count(rows)"), ScriptValue(4));
    // The first adaptor died with the last native pointer, so Count needed a second one. The
    // instance itself lived on and still answers 4.
    EXPECT_EQ(binding->made, 2);
}

} // namespace
} // namespace script::test
