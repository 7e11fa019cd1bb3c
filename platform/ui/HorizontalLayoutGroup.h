#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// Lays its children out in a row (see HorizontalOrVerticalLayoutGroup).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    HorizontalLayoutGroup() = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);
};

} // namespace ui
