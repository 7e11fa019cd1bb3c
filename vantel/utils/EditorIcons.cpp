/*
 * Hands out icon textures that are decoded from built-in texts when first asked for. Each icon
 * getter passes its own static slot and enumerator to Kept, which returns the slot's texture or,
 * when the slot tests empty, has ConverBaseToTexture look up the text through resources and decode
 * it. Calling ConverBaseToTexture directly goes past the slots and decodes on each call.
 */
#include "vantel/utils/EditorIcons.h"

#include "platform/base/Exceptions.h"
#include "vantel/utils/TextureUtils.h"

#include <array>
#include <cstddef>

namespace QX::Vantel::Runtime::Utils {

namespace {

// An IconTexture value is used directly as the index here, so the order must follow the
// enumeration: TreeMapLine is 3 and picks the fourth text.
constexpr std::array<std::string_view, 5> kResources{
    // TreeMapCurrent
    "iVBORw0KGgoAAAANSUhEUgAAAA4AAAAQCAYAAAAmlE46AAAAH0lEQVR42mNgwAFOnDjxn4EcMKpx0GnEh0dDdVBpBABhf0zSlYI9"
    "kAAAAABJRU5ErkJggg==",
    // TreeMapLast
    "iVBORw0KGgoAAAANSUhEUgAAAA4AAAAQCAYAAAAmlE46AAAAHklEQVR42mNgwAFOnDjxn4EcMKpx0GnEhxlGwWACAPvKNXFkj31n"
    "AAAAAElFTkSuQmCC",
    // TreeMapLevel
    "iVBORw0KGgoAAAANSUhEUgAAAA4AAAAQCAYAAAAmlE46AAAAHElEQVR42mNgwAFOnDjxn4EcMKpxVOOoRnI1AgCeWTVx7x19TAAA"
    "AABJRU5ErkJggg==",
    // TreeMapLine
    "iVBORw0KGgoAAAANSUhEUgAAAA4AAAAQCAYAAAAmlE46AAAAGUlEQVR42mNgGAXDApw4ceI/OXg05AYVAAAYli7Dok2LVwAAAABJ"
    "RU5ErkJggg==",
    // DefaultType
    "iVBORw0KGgoAAAANSUhEUgAAADIAAAAyCAYAAAAeP4ixAAAAcElEQVR42u3ZsQmAMBBA0QyW2iGyQXaxtnYwd1EIpAnGRg5SvA9X"
    "mcLXeAFTkiQpsHJc9woDMkJy2dts9Xyd/nycv+dBZpDoF56dBwEBAbFHQEBA3LXsERAQEHctewQEBMTnFwQkDuL/yCoQSZI+egDP"
    "+5ZbmtdgIgAAAABJRU5ErkJggg==",
};

} // namespace

engine::Texture2D* EditorIcons::TreeMapCurrent()
{
    return Kept(s_TreeMapCurrent, IconTexture::TreeMapCurrent);
}

engine::Texture2D* EditorIcons::TreeMapLast()
{
    return Kept(s_TreeMapLast, IconTexture::TreeMapLast);
}

engine::Texture2D* EditorIcons::TreeMapLevel()
{
    return Kept(s_TreeMapLevel, IconTexture::TreeMapLevel);
}

engine::Texture2D* EditorIcons::TreeMapLine()
{
    return Kept(s_TreeMapLine, IconTexture::TreeMapLine);
}

engine::Texture2D* EditorIcons::DefaultType()
{
    return Kept(s_DefaultType, IconTexture::DefaultType);
}

std::string_view EditorIcons::resources(IconTexture iconTexture)
{
    const auto index = static_cast<std::size_t>(iconTexture);
    // Catches values cast from outside the enumeration. A negative one turns into a huge
    // std::size_t, so this single comparison rejects both ends.
    if (index >= kResources.size()) {
        throw base::ArgumentOutOfRangeException("iconTexture");
    }
    return kResources[index];
}

engine::Texture2D* EditorIcons::ConverBaseToTexture(IconTexture iconTexture)
{
    return Vantel::Utils::TextureUtils::DecodeBase64(resources(iconTexture));
}

engine::Texture2D* EditorIcons::Kept(engine::Ref<engine::Texture2D>& slot, IconTexture iconTexture)
{
    if (!slot) {
        slot = ConverBaseToTexture(iconTexture);
    }
    return slot.get();
}

} // namespace QX::Vantel::Runtime::Utils
