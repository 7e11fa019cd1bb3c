#pragma once

#include "game/designer/CallAndCardDataDemo.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
}
namespace ui {
class Image;
class Text;
} // namespace ui

// The view of one call position: the background shows while some cell is called there.
class CallItem : public engine::MonoBehaviour
{
public:
    engine::Ref<ui::Image> background;
    engine::Ref<ui::Text> indexText;
    engine::Ref<ui::Text> numberText;

    void Show(int32_t position, const CallAndCardDataDemo::CallView& call);

    static void RegisterType(engine::TypeRegistry& registry);
};
