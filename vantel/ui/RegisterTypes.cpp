/*
 * Makes the UI layer's types known in two separate places: RegisterTypes fills the engine's type
 * registry, and Bind exposes a much smaller set to a script domain. Neither calls the other, and
 * they share no state here. Registration runs the modules this layer builds on first and then goes
 * through a list ordered by hand, in which a type's place depends on its base. A new type needs
 * its own line in that list, and a second one in Bind if scripts are to reach it through this
 * function.
 */
#include "vantel/ui/RegisterTypes.h"

#include "platform/audio/RegisterTypes.h"
#include "platform/engine/RegisterOnce.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/ScriptDomain.h"
#include "platform/ui/RegisterTypes.h"
#include "vantel/core/RegisterTypes.h"
#include "vantel/ui/AbsUIGraphicMask.h"
#include "vantel/ui/AlertDialog.h"
#include "vantel/ui/AlertDialogWindow.h"
#include "vantel/ui/AlphaAnimation.h"
#include "vantel/ui/AlphaCheck.h"
#include "vantel/ui/AlphaRaycaster.h"
#include "vantel/ui/AspectRatioFitterHelper.h"
#include "vantel/ui/Audio.h"
#include "vantel/ui/AudioManager.h"
#include "vantel/ui/BarViewColor.h"
#include "vantel/ui/BarViewSizeAnchors.h"
#include "vantel/ui/BaseState.h"
#include "vantel/ui/BeginDragEventPropagator.h"
#include "vantel/ui/CameraShoke.h"
#include "vantel/ui/DissloveUIAnimation.h"
#include "vantel/ui/DragEventPropagator.h"
#include "vantel/ui/DragEventsPropagator.h"
#include "vantel/ui/DropHandlerEventPropagator.h"
#include "vantel/ui/Empty4Raycast.h"
#include "vantel/ui/EventPropagatorBase.h"
#include "vantel/ui/Feedback.h"
#include "vantel/ui/FeedbackAction.h"
#include "vantel/ui/FeedbackAnimation.h"
#include "vantel/ui/FeedbackAnimator.h"
#include "vantel/ui/FeedbackAudioSource.h"
#include "vantel/ui/FeedbackHighLight.h"
#include "vantel/ui/FeedbackITMPNumberText.h"
#include "vantel/ui/FeedbackMove.h"
#include "vantel/ui/FeedbackParticle.h"
#include "vantel/ui/FeedbackPlayFeedbacks.h"
#include "vantel/ui/FeedbackPosition.h"
#include "vantel/ui/FeedbackPrimaryMask.h"
#include "vantel/ui/FeedbackProgressBar.h"
#include "vantel/ui/FeedbackPunch.h"
#include "vantel/ui/FeedbackScale.h"
#include "vantel/ui/FeedbackSetActive.h"
#include "vantel/ui/FeedbackShoke.h"
#include "vantel/ui/FeedbackSpineRePlay.h"
#include "vantel/ui/FeedbackTMPText.h"
#include "vantel/ui/FeedbackXYSpeedMove.h"
#include "vantel/ui/FeedbackXYZSpeedMove.h"
#include "vantel/ui/Feedbacks.h"
#include "vantel/ui/FeedbaclRigdbody.h"
#include "vantel/ui/GameInState.h"
#include "vantel/ui/GenericUIAnimator.h"
#include "vantel/ui/GlobalWindowManager.h"
#include "vantel/ui/Gradient.h"
#include "vantel/ui/GuideCompleteCondition_ClickAny.h"
#include "vantel/ui/GuideCompleteCondition_ClickButton.h"
#include "vantel/ui/GuideConfig.h"
#include "vantel/ui/GuideHeightLightComponent.h"
#include "vantel/ui/GuideSystem.h"
#include "vantel/ui/HoleImage.h"
#include "vantel/ui/HoleMask.h"
#include "vantel/ui/IState.h"
#include "vantel/ui/ImageLocalizationComponent.h"
#include "vantel/ui/ImageSliced.h"
#include "vantel/ui/LayerSort.h"
#include "vantel/ui/LayoutGroupDot.h"
#include "vantel/ui/LayoutGroupSelect.h"
#include "vantel/ui/LocalizationConfig.h"
#include "vantel/ui/LocalizationManager.h"
#include "vantel/ui/MaskWindow.h"
#include "vantel/ui/ModelRotate.h"
#include "vantel/ui/MyThreadState.h"
#include "vantel/ui/NestedScrollRect.h"
#include "vantel/ui/PagingView.h"
#include "vantel/ui/PointerClickEventPropagator.h"
#include "vantel/ui/PointerDownEventPropagator.h"
#include "vantel/ui/PointerEnterEventPropagator.h"
#include "vantel/ui/PointerExitEventPropagator.h"
#include "vantel/ui/PointerUpEventPropagator.h"
#include "vantel/ui/ProgressBar.h"
#include "vantel/ui/ProgressBarView.h"
#include "vantel/ui/RecyclableScrollRect.h"
#include "vantel/ui/SafeArea.h"
#include "vantel/ui/ScrollRect_Extensions.h"
#include "vantel/ui/ScrollSnap.h"
#include "vantel/ui/StateManager.h"
#include "vantel/ui/TMProUGUILocalizationComponent.h"
#include "vantel/ui/TestFeedback.h"
#include "vantel/ui/TextLocalizationComponent.h"
#include "vantel/ui/ToastWindow.h"
#include "vantel/ui/UIAnimation.h"
#include "vantel/ui/UIGraphicMaskShader.h"
#include "vantel/ui/UIGraphicMaskVertex.h"
#include "vantel/ui/UIView.h"
#include "vantel/ui/Window.h"
#include "vantel/ui/WindowManager.h"
#include "vantel/ui/WindowView.h"

namespace QX::Vantel::UI {

using engine::RegisterOnce;

void RegisterTypes(engine::TypeRegistry& registry)
{
    // The modules underneath come first, because entries below name their types as bases. The
    // qualification is needed too: a bare RegisterTypes would find this very function and recurse
    // without end.
    QX::Vantel::RegisterTypes(registry);
    ui::RegisterTypes(registry);
    engine::RegisterAudioTypes(registry);
    // Bases before the types that derive from them.
    RegisterOnce<UIView>(registry);
    // A new window or view type goes after whichever of these it derives from, not simply at the
    // end of the group.
    RegisterOnce<WindowView>(registry);
    RegisterOnce<Window>(registry);
    RegisterOnce<WindowManager>(registry);
    RegisterOnce<GlobalWindowManager>(registry);
    RegisterOnce<AlertDialogWindow>(registry);
    RegisterOnce<ToastWindow>(registry);
    RegisterOnce<UIAnimation>(registry);
    RegisterOnce<AlphaAnimation>(registry);
    RegisterOnce<GenericUIAnimator>(registry);
    RegisterOnce<DissloveUIAnimation>(registry);
    // This entry is abstract, and a view deriving from it has to come later in the list.
    // ProgressBar itself derives from MonoBehaviour and only holds references to views, so
    // inheritance does not tie it to this line.
    RegisterOnce<ProgressBarView>(registry);
    RegisterOnce<ProgressBar>(registry);
    RegisterOnce<BarViewSizeAnchors>(registry);
    RegisterOnce<BarViewColor>(registry);
    RegisterOnce<ImageSliced>(registry);
    RegisterOnce<AspectRatioFitterHelper>(registry);
    // The interface comes before the state types. The same five types appear in Bind in the same
    // order, so a state added here may need a line there as well.
    RegisterOnce<IState>(registry);
    RegisterOnce<BaseState>(registry);
    RegisterOnce<MyThreadState>(registry);
    RegisterOnce<GameInState>(registry);
    RegisterOnce<StateManager>(registry);
    // Audio is both a namespace and a type inside it, so the type has to be written with both
    // parts.
    RegisterOnce<Audio::Audio>(registry);
    RegisterOnce<Audio::AudioManager>(registry);
    RegisterOnce<Localization::LocalizationConfig>(registry);
    RegisterOnce<Localization::LocalizationManager>(registry);
    RegisterOnce<Localization::TextLocalizationComponent>(registry);
    RegisterOnce<Localization::TMProUGUILocalizationComponent>(registry);
    RegisterOnce<Localization::ImageLocalizationComponent>(registry);
    RegisterOnce<GuideSystem::MaskWindow>(registry);
    RegisterOnce<GuideSystem::GuideConfig>(registry);
    RegisterOnce<GuideSystem::GuideCompleteCondition_ClickButton>(registry);
    RegisterOnce<GuideSystem::GuideCompleteCondition_ClickAny>(registry);
    // Not a registration: it takes no registry and does not go through RegisterOnce, so it runs
    // each time RegisterTypes is called.
    AlertDialog::InstallUpdatePrompt();
    // Feedbacks and Feedback are two different types, one letter apart, and the first also shares
    // its name with the enclosing namespace. Both are entered before the specific feedback types,
    // which continue further down after the masks.
    RegisterOnce<Runtime::Feedbacks::Feedbacks>(registry);
    RegisterOnce<Runtime::Feedbacks::Feedback>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackXYSpeedMove>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackXYZSpeedMove>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackMove>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackPosition>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackScale>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackPunch>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackShoke>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbaclRigdbody>(registry);
    // The mask types interrupt the feedback list. The abstract-sounding entry leads, and a mask
    // deriving from it must stay below it.
    RegisterOnce<AbsUIGraphicMask>(registry);
    RegisterOnce<UIGraphicMaskShader>(registry);
    RegisterOnce<UIGraphicMaskVertex>(registry);
    RegisterOnce<HoleMask>(registry);
    RegisterOnce<HoleImage>(registry);
    // The feedback list resumes here. Splitting it does not upset the order, since Feedback and
    // Feedbacks were entered above.
    RegisterOnce<Runtime::Feedbacks::FeedbackHighLight>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackPrimaryMask>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackAudioSource>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackAnimation>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackAnimator>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackParticle>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackSpineRePlay>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackTMPText>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackITMPNumberText>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackProgressBar>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackSetActive>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackPlayFeedbacks>(registry);
    RegisterOnce<Runtime::Feedbacks::FeedbackAction>(registry);
    // Registered without any build condition, like the types around it.
    RegisterOnce<Runtime::Feedbacks::TestFeedback>(registry);
    // Only RegisterOnce is brought in from the engine namespace, so this bare name cannot pick up
    // an engine type called Gradient.
    RegisterOnce<Gradient>(registry);
    RegisterOnce<NestedScrollRect>(registry);
    RegisterOnce<AlphaRaycaster>(registry);
    RegisterOnce<AlphaCheck>(registry);
    RegisterOnce<SafeArea>(registry);
    // The header sits with this layer's own, but the type lives in the lower-case ui namespace,
    // the one whose RegisterTypes is called at the top. Without the prefix the name would not be
    // looked up there.
    RegisterOnce<ui::Empty4Raycast>(registry);
    RegisterOnce<ScrollSnap>(registry);
    // These four types are declared at global scope. The leading colons keep the lookup there even
    // if a type of the same name is later added to this namespace.
    RegisterOnce<::GuideHeightLightComponent>(registry);
    RegisterOnce<::LayerSort>(registry);
    RegisterOnce<::CameraShoke>(registry);
    RegisterOnce<::ModelRotate>(registry);
    // The base goes ahead of the nine propagators below. DragEventPropagator and
    // DragEventsPropagator are separate types, so neither line is a duplicate of the other.
    RegisterOnce<EventPropagatorBase>(registry);
    RegisterOnce<BeginDragEventPropagator>(registry);
    RegisterOnce<DragEventPropagator>(registry);
    RegisterOnce<DropHandlerEventPropagator>(registry);
    RegisterOnce<PointerClickEventPropagator>(registry);
    RegisterOnce<PointerDownEventPropagator>(registry);
    RegisterOnce<PointerUpEventPropagator>(registry);
    RegisterOnce<PointerEnterEventPropagator>(registry);
    RegisterOnce<PointerExitEventPropagator>(registry);
    RegisterOnce<DragEventsPropagator>(registry);
    RegisterOnce<ScrollRect_Extensions>(registry);
    RegisterOnce<LayoutGroupDot>(registry);
    RegisterOnce<LayoutGroupSelect>(registry);
    RegisterOnce<PagingView>(registry);
    // Its entry names ui::ScrollRect as the base, so it relies on the ui registration at the top
    // and not on its neighbours here.
    RegisterOnce<RecyclableScrollRect>(registry);
}

// Exposes ten types of this layer to the given domain, after the engine's own. Being in the
// registry list does not add a type here; each one is bound by its own explicit call.
void Bind(script::ScriptDomain& domain)
{
    script::BindEngineTypes(domain);
    UIAnimation::Bind(domain);
    IState::Bind(domain);
    BaseState::Bind(domain);
    MyThreadState::Bind(domain);
    GameInState::Bind(domain);
    StateManager::Bind(domain);
    Audio::Audio::Bind(domain);
    Audio::AudioManager::Bind(domain);
    // Bound here although the list in RegisterTypes has no line for it; that list enters only
    // other types of the same namespace.
    GuideSystem::GuideSystem::Bind(domain);
    // Only Feedbacks is bound from its family; Feedback and the specific feedback types get no
    // call of their own here.
    Runtime::Feedbacks::Feedbacks::Bind(domain);
}

} // namespace QX::Vantel::UI
