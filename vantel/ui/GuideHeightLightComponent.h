#pragma once
// Lifts its object above the rest of the interface while a guide points at it: the frame after the
// component is enabled, the object's canvas (added when it has none, with a graphic raycaster so that it
// still takes taps) overrides sorting with `order` on the sorting layer "Guide". ClearGuide removes what
// the highlight added, or gives the canvas back the sorting it had before the first highlight since the
// last ClearGuide.

#include "platform/engine/MonoBehaviour.h"
#include "vantel/ui/GuideChangeData.h"

#include <cstdint>

namespace engine {
class TypeRegistry;
} // namespace engine

class GuideHeightLightComponent : public engine::MonoBehaviour
{
public:
    GuideHeightLightComponent() = default;

    // The sorting order while highlighted.
    int32_t order = 0;
    GuideChangeData status;
    // Set when the component is enabled; the next frame clears it and highlights.
    bool RunGuide = false;

    void SetHeightLight();
    void ClearGuide();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void Update() override;

private:
    // A highlight of this component is in place (since the last ClearGuide), so status holds the
    // sorting to restore.
    bool m_highlighted = false;
};
