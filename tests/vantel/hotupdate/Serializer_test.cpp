/*
 * Scripts write and read protobuf messages through classes registered for schema names, and these
 * tests check that path from end to end. Each test starts with emptied static registries, binds
 * them into a fresh script domain, loads the classes, parses the schema and then pairs message
 * names with class names. Serializing starts from a script object and finds its contract, while
 * deserializing starts from a type name and builds the instance through the registered callback.
 * The remaining tests cover absent fields, script errors and refused schemas.
 */
#include "vantel/hotupdate/Serializer.h"

#include "platform/script/BindEngineTypes.h"
#include "tests/platform/script/ScriptFixture.h"
#include "vantel/hotupdate/PType.h"
#include "vantel/hotupdate/ProtoSchema.h"

#include <gtest/gtest.h>
#include <string>

namespace ProtoBuf {
namespace {

using script::ScriptValue;

constexpr char kSchema[] = R"(
    syntax = "proto3";
    package bingo;
    enum Mark { NONE = 0; GOLD = 2; }
    message Cell { int32 number = 1; Mark mark = 2; }
    message Card {
        string owner = 1;
        int64 seed = 2;
        double bet = 3;
        bool daily = 4;
        repeated int32 calls = 5;
        repeated Cell cells = 6;
        Cell bonus = 7;
        bytes blob = 8;
    }
)";

// Script message classes, as the game-script layer writes them: lists made by the constructor.
constexpr char kClasses[] = R"(
    local Cell = Class("QX.Test.Cell", nil, { fields = { { "number", "int32" }, { "mark", "int32" } } })
    local Card = Class("QX.Test.Card", nil, {
        fields = { { "owner", "string" }, { "seed", "int64" }, { "bet", "double" }, { "daily", "bool" } } })
    function Card:ctor() self.calls = {} self.cells = {} end
    local Loose = Class("QX.Test.Loose")
)";

class SerializerTest : public script::test::ScriptTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the Bind calls need its domain. The schema and type
        // registries are static, so they are cleared here and again in TearDown to keep one test's
        // names out of the next.
        ScriptTest::SetUp();
        ProtoSchema::Clear();
        PType::Clear();
        PType::Bind(*domain);
        ProtoSchema::Bind(*domain);
        Serializer::Bind(*domain);
        // The callback captures this fixture, so it must not be called once the test has ended.
        PType::RegisterFunctionCreateInstance(
            [this](const std::string& typeName) { return domain->Instantiate(typeName); });
        ASSERT_TRUE(Load("QX.Test.Classes", kClasses));
        // The schema travels inside a Lua long bracket, which leaves its quotes unescaped but
        // would end early at a "]]" in the text.
        ASSERT_TRUE(
            Eval(std::string("return ProtoBuf.ProtoSchema.Parse('bingo.proto', [[") + kSchema + "]])")->AsBoolean());
        Eval("ProtoBuf.PType.RegisterType('bingo.Card', 'QX.Test.Card')"
             "ProtoBuf.PType.RegisterType('bingo.Cell', 'QX.Test.Cell')");
    }
    void TearDown() override
    {
        PType::Clear();
        ProtoSchema::Clear();
        ScriptTest::TearDown();
    }
};

TEST_F(SerializerTest, ScriptMessage_RoundTripsThroughTheWireForm)
{
    // The seed is 2^53 + 1, which a double can't hold, so it survives only if int64 stays an
    // integer all the way. The names bytes and copy are globals on purpose, as the checks below
    // run in separate chunks.
    Eval(R"(
        local card = QX.Test.Card.new()
        card.owner = "Ann" card.seed = 9007199254740993 card.bet = 2.5 card.daily = true card.blob = "\0\1\255"
        card.calls = { 7, 12, 75 }
        local a = QX.Test.Cell.new() a.number = 12 a.mark = 2
        local b = QX.Test.Cell.new() b.number = 33
        card.cells = { a, b }
        card.bonus = b
        bytes = ProtoBuf.Serializer.Serialize(card)
        copy = ProtoBuf.Serializer.Deserialize("bingo.Card", bytes)
    )");
    // The second cell never sets mark, and it reads back as 0 rather than nil, hence "2:12:2:0".
    // The last row passes the script class name instead of the message name and reaches the same
    // contract.
    const struct
    {
        const char* expression;
        ScriptValue expected;
    } cases[] = {
        {"copy.owner", "Ann"},
        {"copy.seed", ScriptValue(int64_t{9007199254740993})},
        {"copy.bet", 2.5},
        {"copy.daily", true},
        {"copy.blob == '\\0\\1\\255'", true},
        {"table.concat(copy.calls, ',')", "7,12,75"},
        {"#copy.cells .. ':' .. copy.cells[1].number .. ':' .. copy.cells[1].mark .. ':' .. copy.cells[2].mark",
         "2:12:2:0"},
        {"copy.bonus.number", 33},
        {"getmetatable(copy) == getmetatable(QX.Test.Card.new())", true},
        {"ProtoBuf.Serializer.Deserialize('QX.Test.Card', bytes).owner", "Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(Eval(std::string("return ") + c.expression), c.expected);
    }
    EXPECT_TRUE(Failures().empty());
}

TEST_F(SerializerTest, AbsentFields_KeepTheConstructorsValues)
{
    // The calls list has length 0 instead of being nil, which shows that the constructor ran.
    EXPECT_EQ(Eval("local c = ProtoBuf.Serializer.Deserialize('bingo.Card', '') "
                   "return tostring(c.owner) .. #c.calls .. tostring(c.bonus)"),
              ScriptValue("nil0nil"))
        << "an empty text is an empty message";
}

TEST_F(SerializerTest, Failures_RaiseClearScriptErrors)
{
    // In the third row each 255 byte has its continuation bit set, so the first field tag never
    // ends.
    const struct
    {
        const char* code;
        const char* message;
    } cases[] = {
        {"ProtoBuf.Serializer.Serialize(QX.Test.Loose.new())", "no contract can be inferred: QX.Test.Loose"},
        {"ProtoBuf.Serializer.Deserialize('bingo.Nothing', '')", "no contract can be inferred: bingo.Nothing"},
        {"ProtoBuf.Serializer.Deserialize('bingo.Card', '\\255\\255\\255')", "no valid bingo.Card message"},
        {"local c = QX.Test.Card.new() c.owner = 5 ProtoBuf.Serializer.Serialize(c)",
         "'bingo.Card.owner' holds a value of another kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // If the code raises nothing, e is nil and the text "nil" fails the search below.
        const std::optional<ScriptValue> error =
            Eval(std::string("local ok, e = pcall(function() ") + c.code + " end) return tostring(e)");
        ASSERT_TRUE(error);
        EXPECT_NE(error->AsString().find(c.message), std::string::npos) << error->AsString();
    }
}

TEST_F(SerializerTest, BadSchema_IsRefusedAndLogged)
{
    // The last text is valid by itself, but SetUp has already parsed a file named bingo.proto.
    const struct
    {
        const char* file;
        const char* text;
    } cases[] = {
        {"broken.proto", "message { int32 x = 1; }"},
        {"unknown.proto", "syntax = \"proto3\"; message A { Missing m = 1; }"},
        {"bingo.proto", "syntax = \"proto3\"; message Other { }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const size_t before = Failures().size();
        EXPECT_FALSE(ProtoSchema::Parse(c.file, c.text));
        EXPECT_EQ(Failures().size(), before + 1);
    }
    // The refused second bingo.proto leaves the first one's messages in place.
    EXPECT_EQ(ProtoSchema::FieldNames("bingo.Cell"), (std::vector<std::string>{"number", "mark"}));
}

} // namespace
} // namespace ProtoBuf
