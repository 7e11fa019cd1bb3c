#include "platform/ui/RegisterTypes.h"

#include "platform/engine/RegisterTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GuiBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MeshText.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

namespace {

void RegisterEnums(engine::TypeRegistry& registry)
{
    constexpr auto group = engine::TypeGroup::EngineCore;
    registry.Enum<RenderMode>(
        "ui.RenderMode", group,
        {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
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
    registry.Enum<ScrollRect::MovementType>("ui.ScrollRect.MovementType", group,
                                            {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                             {"Elastic", ScrollRect::MovementType::Elastic},
                                             {"Clamped", ScrollRect::MovementType::Clamped}});
}

} // namespace

void RegisterTypes(engine::TypeRegistry& registry)
{
    engine::RegisterTypes(registry);
    if (registry.Find<RectTransform>() != nullptr) {
        return;
    }
    RegisterEnums(registry);
    RectTransform::RegisterType(registry);
    UIBehaviour::RegisterType(registry);
    Canvas::RegisterType(registry);
    CanvasGroup::RegisterType(registry);
    Graphic::RegisterType(registry);
    Image::RegisterType(registry);
    RawImage::RegisterType(registry);
    Text::RegisterType(registry);
    MeshText::RegisterType(registry);
    GraphicRaycaster::RegisterType(registry);
    EventSystem::RegisterType(registry);
    Selectable::RegisterType(registry);
    Button::RegisterType(registry);
    Toggle::RegisterType(registry);
    Slider::RegisterType(registry);
    ScrollRect::RegisterType(registry);
    InputField::RegisterType(registry);
    EventTrigger::RegisterType(registry);
    GuiBehaviour::RegisterType(registry);
}

} // namespace ui
