/*
 * The cases run TypeUtils over a fixed family of registered test types and compare results by
 * short name. They cover display names and titles, listing and sorting of derived types, lookup by
 * name, generic types, and searches that climb from a type to its bases for a member or a matching
 * type. The searches come in two styles, which the cases keep apart: the Try form returns false
 * and clears its result, and the Get form throws an ArgumentException.
 */
#include "vantel/utils/TypeUtils.h"

#include "ReflectionTypes.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"

#include <gtest/gtest.h>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace reflection_test;
using engine::TypeInfo;
using QX::Vantel::TypeUtils;

// Gives a pointer, as the helpers under test take their types that way and treat null as a case of
// its own.
const TypeInfo* T(const char* shortName)
{
    return engine::TypeRegistry::Main().Find(std::string("QX.Tests.") + shortName);
}

// Keeps the order of the list, so comparing the names checks the sorting as well as the
// membership.
std::vector<std::string> Names(const std::vector<const TypeInfo*>& types)
{
    std::vector<std::string> names;
    for (const TypeInfo* type : types) {
        names.push_back(type->shortName());
    }
    return names;
}

class TypeUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterReflectionTestTypes(); }
};

TEST_F(TypeUtilsTest, GetNiceName_TextAndType_LastPartHumanized)
{
    // The text after the last dot is used, and underscores and hyphens split it into words:
    // "a.b.my_type" becomes "My Type". Capitals inside a word do not split it, so SoundSettings
    // turns into "Soundsettings".
    EXPECT_EQ(TypeUtils::GetNiceName("a.b.my_type"), "My Type");
    EXPECT_EQ(TypeUtils::GetNiceName("plain-name"), "Plain Name");
    EXPECT_EQ(TypeUtils::GetNiceName(T("SoundSettings")), "Soundsettings");
    EXPECT_THROW(TypeUtils::GetNiceName(static_cast<const TypeInfo*>(nullptr)), base::ArgumentNullException);
}

TEST_F(TypeUtilsTest, GetTitleFromType_Table_TitleMadeUniqueAgainstTheSet)
{
    // The plain name and its first numbered form are both taken, so the next free title for
    // SoundSettings is "Soundsettings (2)". "Audio" is taken without a number, so there "(1)" is
    // still free.
    const std::unordered_set<std::string> taken{"Soundsettings", "Soundsettings (1)", "Audio"};
    const std::unordered_set<std::string> none;
    // A null set and an empty set both mean that no title is forbidden. A null type gives "(none)"
    // without a number.
    struct Case
    {
        const TypeInfo* type;
        const std::unordered_set<std::string>* forbidden;
        std::string expected;
    } cases[] = {
        {T("SoundSettings"), &taken, "Soundsettings (2)"},
        {T("SoundSettings"), nullptr, "Soundsettings"},
        {T("SoundSettings"), &none, "Soundsettings"},
        {T("TitledSettings"), nullptr, "Audio"},
        {T("TitledSettings"), &taken, "Audio (1)"},
        // The title is inherited from the base; an empty title falls back to the nice name.
        {T("DerivedSettings"), nullptr, "Audio"},
        {T("EmptyTitled"), nullptr, "Emptytitled"},
        {nullptr, &taken, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(TypeUtils::GetTitleFromType(c.type, c.forbidden), c.expected);
    }
    EXPECT_EQ(taken.size(), 3u) << "the set is not changed";
}

TEST_F(TypeUtilsTest, GetDerivedTypes_Base_ConcreteAssignableTypesOnly)
{
    // The base is missing from its own list here, while FirstPage, being concrete, is listed under
    // itself.
    EXPECT_EQ(Names(TypeUtils::GetDerivedTypes(T("PageBase"))), (std::vector<std::string>{"FirstPage", "SecondPage"}));
    EXPECT_EQ(Names(TypeUtils::GetDerivedTypes(T("FirstPage"))), (std::vector<std::string>{"FirstPage"}));
    // Implementers of an interface count, by assembly order.
    EXPECT_EQ(Names(TypeUtils::GetDerivedTypes(T("IDebugPage"))),
              (std::vector<std::string>{"WidgetPage", "DebugPage"}));
    // A null base gives an empty list and does not throw.
    EXPECT_TRUE(TypeUtils::GetDerivedTypes(nullptr).empty());

    // The assembly form keeps interfaces and abstract types, in the given assembly order.
    const engine::TypeGroup gameOnly[] = {engine::TypeGroup::Game};
    EXPECT_EQ(Names(TypeUtils::GetDerivedTypes(T("INamed"), gameOnly)),
              (std::vector<std::string>{"INamed", "INamedDetailed", "NamedWidget"}));
    EXPECT_EQ(Names(TypeUtils::GetDerivedTypes(T("IDebugPage"), gameOnly)),
              (std::vector<std::string>{"IDebugPage", "DebugPage"}));
    // Adding the second group appends WidgetPage after the game's types, although the form without
    // groups lists it first: the order of the groups given decides.
    const engine::TypeGroup gameThenFramework[] = {engine::TypeGroup::Game, engine::TypeGroup::Framework};
    EXPECT_EQ(Names(TypeUtils::GetDerivedTypes(T("IDebugPage"), gameThenFramework)),
              (std::vector<std::string>{"IDebugPage", "DebugPage", "WidgetPage"}));
}

TEST_F(TypeUtilsTest, Listing_RegisteredButUndescribedTypes_AreListed)
{
    // Widget is registered and never described: it is a concrete type of its own listing, and found by
    // its short name.
    EXPECT_EQ(Names(TypeUtils::GetDerivedTypes(T("Widget"))),
              (std::vector<std::string>{"Widget", "WidgetPage", "NamedWidget"}));
    // The same holds for an interface: both of its concrete implementers are listed, but not the
    // interface.
    EXPECT_EQ(Names(TypeUtils::GetDerivedTypes(T("IToolPage"))),
              (std::vector<std::string>{"ToolPage", "PlainToolPage"}));
    // The lookup must return the registered object itself, so pointers are compared and not names.
    EXPECT_EQ(TypeUtils::GetTypeFromName("Widget"), T("Widget"));
    EXPECT_EQ(TypeUtils::GetTypeFromName("PlainToolPage"), T("PlainToolPage"));
}

TEST_F(TypeUtilsTest, GetTypesDerivedFrom_Sorts_ByNameTitleAndCategory)
{
    // SecondPage's title "Zeta" sorts after FirstPage's missing one.
    EXPECT_EQ(Names(TypeUtils::GetTypesDerivedFrom(T("PageBase"), TypeUtils::Sort::ByTitle)),
              (std::vector<std::string>{"FirstPage", "SecondPage"}));
    // Sorting by type reverses the unsorted listing of these two, which puts WidgetPage first.
    EXPECT_EQ(Names(TypeUtils::GetTypesDerivedFrom(T("IDebugPage"), TypeUtils::Sort::ByType)),
              (std::vector<std::string>{"DebugPage", "WidgetPage"}));

    // The expected value is a sign. Two types without a title compare as equal, as FirstPage and
    // SoundSettings do, and an inherited title counts: DerivedSettings sorts as "Audio", before
    // "Zeta".
    struct Case
    {
        TypeUtils::Sort sort;
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {TypeUtils::Sort::ByType, "DebugPage", "WidgetPage", -1},
        {TypeUtils::Sort::ByTitle, "SecondPage", "FirstPage", 1},
        {TypeUtils::Sort::ByTitle, "FirstPage", "SoundSettings", 0},
        {TypeUtils::Sort::ByTitle, "DerivedSettings", "SecondPage", -1},
        {TypeUtils::Sort::ByCategory, "DerivedSettings", "TitledSettings", 0},
        {TypeUtils::Sort::ByCategory, "FirstPage", "TitledSettings", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        // The comparison functions are picked by the number of the Sort value, so the array must
        // keep the order of the enumeration.
        const TypeUtils::Comparison compare = TypeUtils::Comparisons[static_cast<std::size_t>(c.sort)];
        const int order = compare(T(c.a), T(c.b));
        // Reduces the result to -1, 0 or 1, because a comparison may return a number of any size:
        // for 5 this gives 1 - 0 = 1.
        EXPECT_EQ((order > 0) - (order < 0), c.expected);
    }
}

TEST_F(TypeUtilsTest, GetTypeFromName_ShortNames_FoundThroughTheCache)
{
    EXPECT_EQ(TypeUtils::GetTypeFromName("FirstPage"), T("FirstPage"));
    EXPECT_EQ(TypeUtils::GetTypeFromName("WidgetPage"), T("WidgetPage"));
    // Two types share the short name: the one listed later (the game's assembly loads after the
    // framework's) replaces the other, although it was described first.
    EXPECT_EQ(TypeUtils::GetTypeFromName("DebugPage"), T("DebugPage"));
    EXPECT_EQ(TypeUtils::GetTypeFromName("QX.Tests.FirstPage"), nullptr) << "the cache is keyed by short names";
    EXPECT_EQ(TypeUtils::GetTypeFromName("NoSuchType"), nullptr);
    // The lookups above go through this cache, so it must hold entries by now.
    EXPECT_FALSE(TypeUtils::CACHE_ASSEMBLIES_TYPES().empty());
}

TEST_F(TypeUtilsTest, IsAssignableToGenericType_Table_ThroughBasesAndInterfaces)
{
    // A type fits a generic one if it is built from it, derives from such a type, or implements a
    // generic interface, as PageHandler does. The generic definition also fits itself.
    struct Case
    {
        const char* given;
        const char* generic;
        bool expected;
    } cases[] = {
        {"BoxOfPage", "Box`1", true},        {"DerivedFromBox", "Box`1", true}, {"Box`1", "Box`1", true},
        {"PageHandler", "IHandler`1", true}, {"FirstPage", "Box`1", false},     {"DerivedFromBox", "IHandler`1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given << " " << c.generic);
        EXPECT_EQ(TypeUtils::IsAssignableToGenericType(T(c.given), T(c.generic)), c.expected);
    }
    // A null type fits nothing and does not throw.
    EXPECT_FALSE(TypeUtils::IsAssignableToGenericType(nullptr, T("Box`1")));
}

TEST_F(TypeUtilsTest, MembersRecursive_FieldAndProperty_FoundOnBasesOrFailWithText)
{
    // The search starts at SecondPage and finds the field on a base.
    const engine::FieldInfo& field = TypeUtils::GetFieldRecursive(T("SecondPage"), "count");
    EXPECT_EQ(field.name, "count");
    SecondPage page;
    page.count = 7;
    // The getter receives the object as a PageBase pointer, to match the class where the field was
    // found. Integers come out of the value as int64_t.
    EXPECT_EQ(std::get<int64_t>(field.get(static_cast<const PageBase*>(&page)).value), 7);

    const QX::Vantel::Utils::PropertyInfo& title = TypeUtils::GetPropertyRecursive(T("SecondPage"), "Title");
    // The object is a SecondPage, and its own title is returned even though the pointer passed is
    // to the base.
    EXPECT_EQ(std::get<std::string>(title.get(static_cast<const PageBase*>(&page)).value), "second");
    // A property without a setter leaves this function empty, so callers have to test it before
    // they write.
    EXPECT_FALSE(title.set) << "read-only";
    // The property was looked up through FirstPage and is applied to a SecondPage; this works
    // because both share the PageBase part that is passed in.
    const QX::Vantel::Utils::PropertyInfo& count = TypeUtils::GetPropertyRecursive(T("FirstPage"), "Count");
    count.set(static_cast<PageBase*>(&page), engine::FieldValue{int64_t{11}});
    EXPECT_EQ(page.count, 11);

    // Written as try and catch because the message is checked too. ADD_FAILURE reports the case in
    // which nothing is thrown.
    try {
        TypeUtils::GetFieldRecursive(T("FirstPage"), "missing");
        ADD_FAILURE() << "no error";
    } catch (const base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Field 'missing' not found in type hierarchy.");
    }
    try {
        // "count" is a field and "Count" a property. The property search neither ignores case nor
        // falls back to fields.
        TypeUtils::GetPropertyRecursive(T("FirstPage"), "count");
        ADD_FAILURE() << "no error";
    } catch (const base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Property 'count' not found in type hierarchy.");
    }
}

TEST_F(TypeUtilsTest, TypeRecursive_Chain_NearestMatchOrFailure)
{
    const TypeInfo* found = nullptr;
    EXPECT_TRUE(TypeUtils::TryGetTypeRecursive(T("FirstPage"), found));
    EXPECT_EQ(found, T("FirstPage")) << "no definition: the type itself";
    // With a definition given, the search climbs until it meets that type and returns it, not the
    // starting type.
    EXPECT_TRUE(TypeUtils::TryGetTypeRecursive(T("FirstPage"), found, T("PageBase")));
    EXPECT_EQ(found, T("PageBase"));
    // The variable still holds PageBase from the call before, so the null check proves that a
    // failed search clears it.
    EXPECT_FALSE(TypeUtils::TryGetTypeRecursive(T("FirstPage"), found, T("Widget")));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(TypeUtils::TryGetTypeRecursive(
        T("WidgetPage"), [](const TypeInfo& t) { return t.shortName() == "Widget"; }, found));
    EXPECT_EQ(found, T("Widget"));
    EXPECT_FALSE(TypeUtils::TryGetTypeRecursive(nullptr, found));

    // Interfaces are part of the search, not just base classes.
    EXPECT_EQ(TypeUtils::GetTypeRecursive(T("ConcretePage"), T("IAbstractPage")), T("IAbstractPage"));
    try {
        // A predicate that refuses each type makes the search run to its end, where this form
        // throws.
        TypeUtils::GetTypeRecursive(T("FirstPage"), [](const TypeInfo&) { return false; });
        ADD_FAILURE() << "no error";
    } catch (const base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Given type do not have a base type with given predicate");
    }
}

TEST_F(TypeUtilsTest, GenericTypeRecursive_Chain_CountsOnlyGenericTypes)
{
    const TypeInfo* found = nullptr;
    // DerivedFromBox is not generic itself, so the first generic type on the way up is its base
    // BoxOfPage.
    EXPECT_TRUE(TypeUtils::TryGetGenericTypeRecursive(T("DerivedFromBox"), found));
    EXPECT_EQ(found, T("BoxOfPage"));
    // The definition acts as a filter. What comes back is the type built from it, not the
    // definition.
    EXPECT_TRUE(TypeUtils::TryGetGenericTypeRecursive(T("DerivedFromBox"), found, T("Box`1")));
    EXPECT_EQ(found, T("BoxOfPage"));
    EXPECT_FALSE(TypeUtils::TryGetGenericTypeRecursive(T("DerivedFromBox"), found, T("IHandler`1")));
    // The predicate is asked about generic types only.
    EXPECT_FALSE(TypeUtils::TryGetGenericTypeRecursive(
        T("DerivedFromBox"), [](const TypeInfo& t) { return t.shortName() == "DerivedFromBox"; }, found));

    EXPECT_EQ(TypeUtils::GetGenericTypeRecursive(T("DerivedFromBox"), [](const TypeInfo&) { return true; }),
              T("BoxOfPage"));
    // The cast chooses the overload that takes a definition. A null one accepts any generic type,
    // but the chain of FirstPage has none, so the call throws.
    EXPECT_THROW(TypeUtils::GetGenericTypeRecursive(T("FirstPage"), static_cast<const TypeInfo*>(nullptr)),
                 base::ArgumentException);
}

} // namespace
