/*
 * Makes the guide functions and events callable from the script domain. Events have no direct
 * binding here: each is exposed as an add_ and remove_ pair whose handler is passed on to the
 * event that the GuideSystem accessor returns.
 */
#include "vantel/ui/GuideSystem.h"

#include "platform/base/Delegate.h"
#include "platform/script/ScriptDomain.h"

#include <string>
#include <utility>

namespace QX::Vantel::GuideSystem {

namespace {

using GuideHandler = base::Action<std::string>;
using StepHandler = base::Action<std::string, int32_t>;

// The accessor is a template argument, so every instantiation is a plain function that takes
// nothing but the handler, a form StaticMethod can register like the others.
template <auto kEvent, class H> void Subscribe(H handler)
{
    kEvent().Subscribe(std::move(handler));
}

template <auto kEvent, class H> void Unsubscribe(H handler)
{
    kEvent().Unsubscribe(handler);
}

} // namespace

void GuideSystem::Bind(script::ScriptDomain& domain)
{
    // These two signatures match GuideHandler and StepHandler, the delegate types that scripts
    // pass to the add_ and remove_ methods below.
    domain.RegisterMethodDelegate<std::string>();
    domain.RegisterMethodDelegate<std::string, int32_t>();
    using G = GuideSystem;
    domain.Bind<GuideSystem>("QX.Vantel.GuideSystem.GuideSystem")
        .StaticMethod("TryProcessGuide", &G::TryProcessGuide)
        .StaticProperty("IsProcessing", &G::IsProcessing)
        .StaticMethod("GetGuideStep", &G::GetGuideStep)
        .StaticMethod("SetGuideStep", &G::SetGuideStep)
        .StaticMethod("IsGuideCompleted", &G::IsGuideCompleted)
        .StaticMethod("Complete", &G::Complete)
        .StaticMethod("ForceQuit", &G::ForceQuit)
        .StaticMethod("ForceComplete", &G::ForceComplete)
        .StaticMethod("ClearMaskAndTips", &G::ClearMaskAndTips)
        .StaticMethod("add_OnCompleteGuide", &Subscribe<&G::OnCompleteGuide, GuideHandler>)
        .StaticMethod("remove_OnCompleteGuide", &Unsubscribe<&G::OnCompleteGuide, GuideHandler>)
        .StaticMethod("add_OnStartGuideStep", &Subscribe<&G::OnStartGuideStep, StepHandler>)
        .StaticMethod("remove_OnStartGuideStep", &Unsubscribe<&G::OnStartGuideStep, StepHandler>)
        .StaticMethod("add_OnCompleteGuideStep", &Subscribe<&G::OnCompleteGuideStep, StepHandler>)
        .StaticMethod("remove_OnCompleteGuideStep", &Unsubscribe<&G::OnCompleteGuideStep, StepHandler>);
}

} // namespace QX::Vantel::GuideSystem
