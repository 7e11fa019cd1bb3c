/*
 * Gives the type registry the names and values of the four tween enums, all in one type group. A
 * single lookup at the top decides whether the whole batch runs, which makes repeated calls
 * harmless. The tables are written by hand and must follow the enum headers.
 */
#include "platform/tween/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/PathType.h"
#include "platform/tween/RotateMode.h"

namespace tween {

void RegisterTypes(engine::TypeRegistry& registry)
{
    // Ease stands in for all four enums: once it is found, the others are skipped too. Register
    // them only together through this function, and put a new enum below this check so that it
    // shares the same guard.
    if (registry.FindEnum(typeid(Ease)) != nullptr) {
        return;
    }
    constexpr auto group = engine::TypeGroup::EngineCore;
    // Each string is paired with its enumerator by name, so the order here carries no meaning. An
    // enumerator added to Ease.h needs an entry here before it has a name in the registry.
    // Changing a string changes the name that fields are read and written by, even if the
    // enumerator keeps its number.
    registry.Enum<Ease>("tween.Ease", group, {{"Unset", Ease::Unset},           {"Linear", Ease::Linear},
                                              {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                                              {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                                              {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                                              {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                                              {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
                                              {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
                                              {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
                                              {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
                                              {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
                                              {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
                                              {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
                                              {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                                              {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                                              {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
                                              {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
                                              {"Flash", Ease::Flash},           {"InFlash", Ease::InFlash},
                                              {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash}});
    registry.Enum<LoopType>("tween.LoopType", group, {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}});
    registry.Enum<RotateMode>("tween.RotateMode", group,
                              {{"Fast", RotateMode::Fast}, {"FastBeyond360", RotateMode::FastBeyond360}});
    // "Linear" is also a name in the Ease table; each list belongs to its own enum, so the two
    // stay distinct.
    registry.Enum<PathType>("tween.PathType", group,
                            {{"Linear", PathType::Linear}, {"CatmullRom", PathType::CatmullRom}});
}

} // namespace tween
