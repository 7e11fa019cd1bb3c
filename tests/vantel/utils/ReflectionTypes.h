/*
 * Supplies small types together with the one function that enters them into the type registry and
 * adds titles, categories and properties for some of them. Inheritance is stated twice, in the C++
 * declaration and in the registration, and the two have to agree. Some traits, such as being
 * abstract or having a hidden constructor, may exist in the registration alone. Tests call the
 * function from their setup before they look up or create anything; the first call does the work
 * and later ones return early.
 */
#pragma once
// A small family of types registered once in the engine's registry and described for reflection, shared
// by the reflection tests (the reflection helpers read the one main registry, as the engine does).
//
//   IDebugPage (interface)          <- DebugPage, Widget + IDebugPage = WidgetPage (framework group)
//   PageBase (abstract)             <- FirstPage, SecondPage ("Zeta" title)
//   IBrokenPage (interface)         <- OkPage, HiddenPage (non-public constructor)
//   IAbstractPage (interface)       <- AbstractPage (abstract) <- ConcretePage
//   INamed <- INamedDetailed (interfaces) <- Widget + INamedDetailed = NamedWidget
//   Box`1 (generic definition)      <- BoxOfPage <- DerivedFromBox
//   IHandler`1 (generic definition) <- IPageHandler (interface) <- PageHandler
//   OtherDebugPage, named QX.Other.DebugPage (framework group): a second short name "DebugPage"
//   SoundSettings, TitledSettings ("Audio" title, "Sound" category) <- DerivedSettings, EmptyTitled ("")
//   IToolPage (interface)           <- ToolPage <- PlainToolPage (registered, not described)
// Widget is registered without being described, too.

#include "platform/engine/TypeRegistry.h"
#include "vantel/utils/CategoryAttribute.h"
#include "vantel/utils/TitleAttribute.h"
#include "vantel/utils/TypeDetails.h"

#include <string>

namespace reflection_test {

// Tests own the created pages as unique_ptr<IDebugPage>, so the destructor must be virtual for the
// derived object to be destroyed properly.
struct IDebugPage
{
    virtual ~IDebugPage() = default;
    virtual std::string Title() const = 0;
};

struct DebugPage : IDebugPage
{
    std::string Title() const override { return "debug"; }
};

// Title is pure virtual, so this type cannot be created and is registered as abstract. The member
// count is public because the registration takes its address as a field; Count and SetCount expose
// the same number as a property.
struct PageBase
{
    virtual ~PageBase() = default;
    virtual std::string Title() const = 0;
    int Count() const { return count; }
    void SetCount(int value) { count = value; }
    int count = 0;
};

struct FirstPage : PageBase
{
    std::string Title() const override { return "first"; }
};

struct SecondPage : PageBase
{
    std::string Title() const override { return "second"; }
};

// Carries a virtual destructor and data of its own, so in a type that lists it first, the
// interface that follows does not start at the object's address.
struct Widget
{
    virtual ~Widget() = default;
    double size = 2.5;
};

// The interface is not the first base, so using it needs a pointer adjustment.
struct WidgetPage : Widget, IDebugPage
{
    std::string Title() const override { return "widget"; }
};

struct IBrokenPage
{
    virtual ~IBrokenPage() = default;
};

struct OkPage : IBrokenPage
{
};

// In C++ this can be constructed by anyone; the registration alone declares its constructor
// non-public.
struct HiddenPage : IBrokenPage
{
};

struct IAbstractPage
{
    virtual ~IAbstractPage() = default;
};

// Nothing here is pure virtual, so C++ would allow an instance; it counts as abstract because it
// is registered that way.
struct AbstractPage : IAbstractPage
{
};

struct ConcretePage : AbstractPage
{
};

struct INamed
{
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

// Adds no members. A search for implementers of INamed meets this type too, and as an interface it
// cannot be created, which makes such a call fail.
struct INamedDetailed : INamed
{
};

struct NamedWidget : Widget, INamedDetailed
{
    std::string Name() const override { return "named"; }
};

// A plain struct plays the part of the open generic type, as a C++ template has no run-time
// identity to register. BoxOfPage is tied to it through GenericOf, not through inheritance.
struct BoxDefinition
{
};

struct BoxOfPage
{
};

struct DerivedFromBox : BoxOfPage
{
};

struct HandlerDefinition
{
};

struct IPageHandler
{
    virtual ~IPageHandler() = default;
};

struct PageHandler : IPageHandler
{
};

struct OtherDebugPage
{
};

struct SoundSettings
{
};

struct TitledSettings
{
};

struct DerivedSettings : TitledSettings
{
};

struct EmptyTitled
{
};

struct IToolPage
{
    virtual ~IToolPage() = default;
    virtual std::string Tool() const = 0;
};

struct ToolPage : IToolPage
{
    std::string Tool() const override { return "tool"; }
};

// Overrides Tool again so that a test can tell its instance from that of ToolPage.
struct PlainToolPage : ToolPage
{
    std::string Tool() const override { return "plain tool"; }
};

// Fills the main registry and the main details, both shared by the whole process. Order matters in
// places: a type looked up with Find further down must already have been registered above.
inline void RegisterReflectionTestTypes()
{
    using engine::TypeGroup;
    engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    // IDebugPage is the first type registered below, so finding it stands for the whole set being
    // present. This lets every test's setup call the function without registering a type twice.
    if (registry.Find<IDebugPage>() != nullptr) {
        return;
    }
    QX::Vantel::Utils::TypeDetails& details = QX::Vantel::Utils::TypeDetails::Main();

    registry.Type<IDebugPage>("QX.Tests.IDebugPage", TypeGroup::Game).AsInterface();
    registry.Type<DebugPage>("QX.Tests.DebugPage", TypeGroup::Game).Base<IDebugPage>().Factory();
    registry.Type<PageBase>("QX.Tests.PageBase", TypeGroup::Game).Field("count", &PageBase::count).Abstract();
    // Title is given a getter alone and is read-only; Count has a getter and a setter.
    details.Describe<PageBase>()
        .Property("Title", &PageBase::Title)
        .Property("Count", &PageBase::Count, &PageBase::SetCount);
    registry.Type<FirstPage>("QX.Tests.FirstPage", TypeGroup::Game).Base<PageBase>().Factory();
    registry.Type<SecondPage>("QX.Tests.SecondPage", TypeGroup::Game).Base<PageBase>().Factory();
    details.Describe<SecondPage>().WithAttribute(QX::Vantel::Utils::TitleAttribute("Zeta"));
    registry.Type<Widget>("QX.Tests.Widget", TypeGroup::Framework).Factory();
    // Registered after DebugPage but in the framework group, which is searched before the game's,
    // so its instance comes first when both are created.
    registry.Type<WidgetPage>("QX.Tests.WidgetPage", TypeGroup::Framework)
        .Base<Widget>()
        .Interface<IDebugPage>()
        .Factory();

    registry.Type<IBrokenPage>("QX.Tests.IBrokenPage", TypeGroup::Game).AsInterface();
    registry.Type<OkPage>("QX.Tests.OkPage", TypeGroup::Game).Base<IBrokenPage>().Factory();
    // The factory itself would work and returns a raw pointer for the caller to own; the NonPublic
    // mark is what makes creation by reflection throw.
    registry.Type<HiddenPage>("QX.Tests.HiddenPage", TypeGroup::Game)
        .Base<IBrokenPage>()
        .Factory([] { return new HiddenPage(); }, engine::ConstructorAccess::NonPublic);
    registry.Type<IAbstractPage>("QX.Tests.IAbstractPage", TypeGroup::Game).AsInterface();
    registry.Type<AbstractPage>("QX.Tests.AbstractPage", TypeGroup::Game).Base<IAbstractPage>().Abstract();
    registry.Type<ConcretePage>("QX.Tests.ConcretePage", TypeGroup::Game).Base<AbstractPage>().Factory();
    registry.Type<INamed>("QX.Tests.INamed", TypeGroup::Game).AsInterface();
    registry.Type<INamedDetailed>("QX.Tests.INamedDetailed", TypeGroup::Game).Base<INamed>().AsInterface();
    registry.Type<NamedWidget>("QX.Tests.NamedWidget", TypeGroup::Game)
        .Base<Widget>()
        .Interface<INamedDetailed>()
        .Factory();

    registry.Type<BoxDefinition>("QX.Tests.Box`1", TypeGroup::Game).GenericDefinition();
    // The result of Find is dereferenced at once, so the definition of Box`1 must be registered by
    // now, and FirstPage too, or its argument would be null.
    registry.Type<BoxOfPage>("QX.Tests.BoxOfPage", TypeGroup::Game)
        .GenericOf(*registry.Find<BoxDefinition>(), {registry.Find<FirstPage>()})
        .Factory();
    registry.Type<DerivedFromBox>("QX.Tests.DerivedFromBox", TypeGroup::Game).Base<BoxOfPage>().Factory();
    registry.Type<HandlerDefinition>("QX.Tests.IHandler`1", TypeGroup::Game).AsInterface().GenericDefinition();
    // Unlike BoxOfPage, this names the generic definition without giving a type argument.
    registry.Type<IPageHandler>("QX.Tests.IPageHandler", TypeGroup::Game)
        .AsInterface()
        .GenericOf(*registry.Find<HandlerDefinition>());
    registry.Type<PageHandler>("QX.Tests.PageHandler", TypeGroup::Game).Interface<IPageHandler>().Factory();

    registry.Type<OtherDebugPage>("QX.Other.DebugPage", TypeGroup::Framework).Factory();
    registry.Type<SoundSettings>("QX.Tests.SoundSettings", TypeGroup::Game).Factory();
    registry.Type<TitledSettings>("QX.Tests.TitledSettings", TypeGroup::Game).Factory();
    // Title and category are given to the base alone; DerivedSettings is registered below with no
    // attributes of its own.
    details.Describe<TitledSettings>()
        .WithAttribute(QX::Vantel::Utils::TitleAttribute("Audio"))
        .WithAttribute(QX::Vantel::Utils::CategoryAttribute("Sound"));
    registry.Type<DerivedSettings>("QX.Tests.DerivedSettings", TypeGroup::Game).Base<TitledSettings>().Factory();
    registry.Type<EmptyTitled>("QX.Tests.EmptyTitled", TypeGroup::Game).Factory();
    details.Describe<EmptyTitled>().WithAttribute(QX::Vantel::Utils::TitleAttribute(""));

    registry.Type<IToolPage>("QX.Tests.IToolPage", TypeGroup::Game).AsInterface();
    // ToolPage goes in before PlainToolPage, and the instance test expects the two in this order.
    registry.Type<ToolPage>("QX.Tests.ToolPage", TypeGroup::Game).Base<IToolPage>().Factory();
    registry.Type<PlainToolPage>("QX.Tests.PlainToolPage", TypeGroup::Game).Base<ToolPage>().Factory();
}

} // namespace reflection_test
