/*
 * Fills a type registry with the user-interface enums and component types. RegisterTypes is the
 * entry point: it has the engine register its types, stops if the user-interface types are already
 * there, then adds the enums and calls each component's own RegisterType. The enum tables are
 * written out here, while the fields of a component are described by the component itself. The
 * registry passed in is the only state involved, so each registry is filled separately.
 */
#include "platform/ui/RegisterTypes.h"

#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/GuiBehaviour.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MaskableGraphic.h"
#include "platform/ui/MeshText.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ui {

namespace {

// Gives the registry one table per enum, pairing a text name with each enumerator. The pairs are
// written by hand, so an enumerator added to one of these enums is absent from the registry until
// it gets a line here. The enumerators are passed as values of the enum and not as numbers, so
// reordering an enum's declaration leaves the pairing of names and enumerators intact.
void RegisterEnums(engine::TypeRegistry& registry)
{
    // One group serves every enum below; it is the same group that ScrollRect's registration uses.
    constexpr auto group = engine::TypeGroup::EngineCore;
    registry.Enum<RenderMode>("ui.RenderMode", group,
                              {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                               {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                               {"WorldSpace", RenderMode::WorldSpace}});
    // An enum nested in a class carries the class in its registered name. Short names such as
    // Type, Axis or Unit would otherwise say little and could collide with an enum of the same
    // name in another class.
    registry.Enum<Image::Type>("ui.Image.Type", group,
                               {{"Simple", Image::Type::Simple},
                                {"Sliced", Image::Type::Sliced},
                                {"Tiled", Image::Type::Tiled},
                                {"Filled", Image::Type::Filled}});
    registry.Enum<Image::FillMethod>("ui.Image.FillMethod", group,
                                     {{"Horizontal", Image::FillMethod::Horizontal},
                                      {"Vertical", Image::FillMethod::Vertical},
                                      {"Radial90", Image::FillMethod::Radial90},
                                      {"Radial180", Image::FillMethod::Radial180},
                                      {"Radial360", Image::FillMethod::Radial360}});
    // The nine values are three rows (upper, middle, lower) times three columns (left, center,
    // right), listed row by row, which makes a missing pair easy to spot.
    registry.Enum<TextAnchor>("ui.TextAnchor", group,
                              {{"UpperLeft", TextAnchor::UpperLeft},
                               {"UpperCenter", TextAnchor::UpperCenter},
                               {"UpperRight", TextAnchor::UpperRight},
                               {"MiddleLeft", TextAnchor::MiddleLeft},
                               {"MiddleCenter", TextAnchor::MiddleCenter},
                               {"MiddleRight", TextAnchor::MiddleRight},
                               {"LowerLeft", TextAnchor::LowerLeft},
                               {"LowerCenter", TextAnchor::LowerCenter},
                               {"LowerRight", TextAnchor::LowerRight}});
    // Overflow appears in this table and in the next one. Each table belongs to its own enum type,
    // so the horizontal and the vertical value stay separate.
    registry.Enum<HorizontalWrapMode>("ui.HorizontalWrapMode", group,
                                      {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    registry.Enum<VerticalWrapMode>(
        "ui.VerticalWrapMode", group,
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    registry.Enum<Slider::Direction>("ui.Slider.Direction", group,
                                     {{"LeftToRight", Slider::Direction::LeftToRight},
                                      {"RightToLeft", Slider::Direction::RightToLeft},
                                      {"BottomToTop", Slider::Direction::BottomToTop},
                                      {"TopToBottom", Slider::Direction::TopToBottom}});
    registry.Enum<GridLayoutGroup::Corner>("ui.GridLayoutGroup.Corner", group,
                                           {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                            {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                            {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                            {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    // RectTransform declares an Axis with the same two enumerators. This entry is for the grid's
    // enum only, and the class in the name tells them apart.
    registry.Enum<GridLayoutGroup::Axis>(
        "ui.GridLayoutGroup.Axis", group,
        {{"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}});
    registry.Enum<GridLayoutGroup::Constraint>("ui.GridLayoutGroup.Constraint", group,
                                               {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                                {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                                {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    registry.Enum<ContentSizeFitter::FitMode>("ui.ContentSizeFitter.FitMode", group,
                                              {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                               {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                               {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    registry.Enum<AspectRatioFitter::AspectMode>(
        "ui.AspectRatioFitter.AspectMode", group,
        {{"None", AspectRatioFitter::AspectMode::None},
         {"WidthControlsHeight", AspectRatioFitter::AspectMode::WidthControlsHeight},
         {"HeightControlsWidth", AspectRatioFitter::AspectMode::HeightControlsWidth},
         {"FitInParent", AspectRatioFitter::AspectMode::FitInParent},
         {"EnvelopeParent", AspectRatioFitter::AspectMode::EnvelopeParent}});
    registry.Enum<Selectable::Transition>("ui.Selectable.Transition", group,
                                          {{"None", Selectable::Transition::None},
                                           {"ColorTint", Selectable::Transition::ColorTint},
                                           {"SpriteSwap", Selectable::Transition::SpriteSwap},
                                           {"Animation", Selectable::Transition::Animation}});
    // This is a different enum from Selectable::Transition above, although both have a None; a
    // value of one cannot stand in for the other.
    registry.Enum<Toggle::ToggleTransition>(
        "ui.Toggle.ToggleTransition", group,
        {{"None", Toggle::ToggleTransition::None}, {"Fade", Toggle::ToggleTransition::Fade}});
    registry.Enum<CanvasScaler::ScaleMode>("ui.CanvasScaler.ScaleMode", group,
                                           {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                            {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
                                            {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize}});
    // ScreenMatchMode and ScaleMode are two separate enums of the same class, so CanvasScaler has
    // three tables here, together with Unit below.
    registry.Enum<CanvasScaler::ScreenMatchMode>(
        "ui.CanvasScaler.ScreenMatchMode", group,
        {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", CanvasScaler::ScreenMatchMode::Expand},
         {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
    registry.Enum<CanvasScaler::Unit>("ui.CanvasScaler.Unit", group,
                                      {{"Centimeters", CanvasScaler::Unit::Centimeters},
                                       {"Millimeters", CanvasScaler::Unit::Millimeters},
                                       {"Inches", CanvasScaler::Unit::Inches},
                                       {"Points", CanvasScaler::Unit::Points},
                                       {"Picas", CanvasScaler::Unit::Picas}});
    // ScrollRect branches on these values: Unrestricted never corrects the content's position,
    // Elastic lets it pass the edge and springs it back, and Clamped applies the correction at
    // once.
    registry.Enum<ScrollRect::MovementType>("ui.ScrollRect.MovementType", group,
                                            {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                             {"Elastic", ScrollRect::MovementType::Elastic},
                                             {"Clamped", ScrollRect::MovementType::Clamped}});
}

} // namespace

// May be called repeatedly with the same registry: the check on RectTransform turns later calls
// into no more than the engine's registration and one lookup. A new component type needs a line in
// this function besides its own RegisterType, since nothing here discovers types by itself.
void RegisterTypes(engine::TypeRegistry& registry)
{
    // The namespace must be spelled out to select the engine's function instead of this one. The
    // call stands before the check, so it also runs when the user-interface types are already
    // present.
    engine::RegisterTypes(registry);
    // RectTransform stands for the whole set, being the first component registered below. If it
    // alone were registered elsewhere beforehand, all the enums and the remaining components would
    // be skipped.
    if (registry.Find<RectTransform>() != nullptr) {
        return;
    }
    // The enums go in ahead of the components whose fields hold them, such as the movementType of
    // ScrollRect.
    RegisterEnums(registry);
    RectTransform::RegisterType(registry);
    // UIBehaviour precedes ScrollRect, which names it as its base when it registers. Keep a base
    // ahead of the types that refer to it when adding to this list.
    UIBehaviour::RegisterType(registry);
    Canvas::RegisterType(registry);
    CanvasScaler::RegisterType(registry);
    CanvasGroup::RegisterType(registry);
    Graphic::RegisterType(registry);
    MaskableGraphic::RegisterType(registry);
    Image::RegisterType(registry);
    RawImage::RegisterType(registry);
    Text::RegisterType(registry);
    MeshText::RegisterType(registry);
    GraphicRaycaster::RegisterType(registry);
    EventSystem::RegisterType(registry);
    Selectable::RegisterType(registry);
    Button::RegisterType(registry);
    ToggleGroup::RegisterType(registry);
    Toggle::RegisterType(registry);
    Slider::RegisterType(registry);
    ScrollRect::RegisterType(registry);
    InputField::RegisterType(registry);
    Dropdown::RegisterType(registry);
    EventTrigger::RegisterType(registry);
    GuiBehaviour::RegisterType(registry);
    LayoutElement::RegisterType(registry);
    // LayoutGroup and HorizontalOrVerticalLayoutGroup have no include of their own above; their
    // declarations arrive through the other headers, so removing a layout header that looks unused
    // can break these two lines.
    LayoutGroup::RegisterType(registry);
    HorizontalOrVerticalLayoutGroup::RegisterType(registry);
    HorizontalLayoutGroup::RegisterType(registry);
    VerticalLayoutGroup::RegisterType(registry);
    GridLayoutGroup::RegisterType(registry);
    ContentSizeFitter::RegisterType(registry);
    AspectRatioFitter::RegisterType(registry);
    Mask::RegisterType(registry);
    BaseMeshEffect::RegisterType(registry);
    Shadow::RegisterType(registry);
    Outline::RegisterType(registry);
}

} // namespace ui
