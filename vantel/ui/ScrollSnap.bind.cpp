/*
 * Describes the panel-snapping scroller to the type registry: its nested enumerations first, then
 * the component with its base, factory, settings, references, events and transition effects.
 * Running state, such as the current and the target panel, is not among the fields.
 */
#include "vantel/ui/ScrollSnap.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

namespace QX::Vantel::UI {

void ScrollSnap::RegisterType(engine::TypeRegistry& registry)
{
    constexpr engine::TypeGroup kGroup = engine::TypeGroup::Framework;
    registry.Enum<MovementType>("QX.Vantel.UI.ScrollSnap.MovementType", kGroup,
                                {{"Fixed", MovementType::Fixed}, {"Free", MovementType::Free}});
    registry.Enum<MovementAxis>("QX.Vantel.UI.ScrollSnap.MovementAxis", kGroup,
                                {{"Horizontal", MovementAxis::Horizontal}, {"Vertical", MovementAxis::Vertical}});
    registry.Enum<SizeControl>("QX.Vantel.UI.ScrollSnap.SizeControl", kGroup,
                               {{"Manual", SizeControl::Manual}, {"Fit", SizeControl::Fit}});
    registry.Enum<SnapTarget>(
        "QX.Vantel.UI.ScrollSnap.SnapTarget", kGroup,
        {{"Nearest", SnapTarget::Nearest}, {"Previous", SnapTarget::Previous}, {"Next", SnapTarget::Next}});
    // No field below has this type; ScrollSnap uses it internally for the direction in which the
    // content was moving when a drag ended.
    registry.Enum<Direction>(
        "QX.Vantel.UI.ScrollSnap.Direction", kGroup,
        {{"Up", Direction::Up}, {"Down", Direction::Down}, {"Left", Direction::Left}, {"Right", Direction::Right}});
    // Some of these values do not stay as entered. Fit replaces size with the object's own
    // rectangle, Free movement turns off automaticallyLayout, infinitelyScroll and
    // useOcclusionCulling, and Add and Remove rewrite startingPanel. When there are panels, Start
    // throws if startingPanel is not one of them; it also throws if pagination's child count
    // differs from the number of panels or snappingSpeed is negative. A thresholdSnappingSpeed of
    // -1 means that snapping begins without waiting for the content to slow down.
    registry.Type<ScrollSnap>("QX.Vantel.UI.ScrollSnap", kGroup)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("movementType", &ScrollSnap::movementType)
        .Field("movementAxis", &ScrollSnap::movementAxis)
        .Field("automaticallyLayout", &ScrollSnap::automaticallyLayout)
        .Field("sizeControl", &ScrollSnap::sizeControl)
        .Field("size", &ScrollSnap::size)
        .Field("automaticLayoutSpacing", &ScrollSnap::automaticLayoutSpacing)
        .Field("leftMargin", &ScrollSnap::leftMargin)
        .Field("rightMargin", &ScrollSnap::rightMargin)
        .Field("topMargin", &ScrollSnap::topMargin)
        .Field("bottomMargin", &ScrollSnap::bottomMargin)
        .Field("infinitelyScroll", &ScrollSnap::infinitelyScroll)
        .Field("infiniteScrollingEndSpacing", &ScrollSnap::infiniteScrollingEndSpacing)
        .Field("useOcclusionCulling", &ScrollSnap::useOcclusionCulling)
        .Field("startingPanel", &ScrollSnap::startingPanel)
        .Field("swipeGestures", &ScrollSnap::swipeGestures)
        .Field("minimumSwipeSpeed", &ScrollSnap::minimumSwipeSpeed)
        .Field("previousButton", &ScrollSnap::previousButton)
        .Field("nextButton", &ScrollSnap::nextButton)
        .Field("pagination", &ScrollSnap::pagination)
        .Field("toggleNavigation", &ScrollSnap::toggleNavigation)
        .Field("snapTarget", &ScrollSnap::snapTarget)
        .Field("snappingSpeed", &ScrollSnap::snappingSpeed)
        .Field("thresholdSnappingSpeed", &ScrollSnap::thresholdSnappingSpeed)
        .Field("hardSnap", &ScrollSnap::hardSnap)
        .Field("useUnscaledTime", &ScrollSnap::useUnscaledTime)
        .Field("onPanelChanged", &ScrollSnap::onPanelChanged)
        .Field("onPanelSelecting", &ScrollSnap::onPanelSelecting)
        .Field("onPanelSelected", &ScrollSnap::onPanelSelected)
        .Field("onPanelChanging", &ScrollSnap::onPanelChanging)
        .Field("transitionEffects", &ScrollSnap::transitionEffects);
}

} // namespace QX::Vantel::UI
