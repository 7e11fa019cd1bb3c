#pragma once
// Five small built-in icons for tools, kept as Base64 PNG texts and decoded on first use. Each property
// keeps its texture (owned by the engine) and decodes a new one when the kept one has been destroyed.

#include "platform/engine/Ref.h"
#include "platform/graphics/Texture2D.h"

#include <string_view>

namespace QX::Vantel::Runtime::Utils {

class EditorIcons
{
public:
    EditorIcons() = delete;

    enum class IconTexture
    {
        TreeMapCurrent = 0,
        TreeMapLast = 1,
        TreeMapLevel = 2,
        TreeMapLine = 3,
        DefaultType = 4
    };

    // Tree-map glyphs of 14 x 16 pixels.
    static engine::Texture2D* TreeMapCurrent();
    static engine::Texture2D* TreeMapLast();
    static engine::Texture2D* TreeMapLevel();
    static engine::Texture2D* TreeMapLine();
    // A type icon of 50 x 50 pixels.
    static engine::Texture2D* DefaultType();

    // The icon's Base64 PNG text.
    static std::string_view resources(IconTexture iconTexture);
    // A new texture decoded from the icon's text (TextureUtils::DecodeBase64); the caller owns it.
    static engine::Texture2D* ConverBaseToTexture(IconTexture iconTexture);

private:
    static engine::Texture2D* Kept(engine::Ref<engine::Texture2D>& slot, IconTexture iconTexture);

    static inline engine::Ref<engine::Texture2D> s_TreeMapCurrent;
    static inline engine::Ref<engine::Texture2D> s_TreeMapLast;
    static inline engine::Ref<engine::Texture2D> s_TreeMapLevel;
    static inline engine::Ref<engine::Texture2D> s_TreeMapLine;
    static inline engine::Ref<engine::Texture2D> s_DefaultType;
};

} // namespace QX::Vantel::Runtime::Utils
