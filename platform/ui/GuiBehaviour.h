#pragma once

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

// A behaviour that draws in the immediate-mode overlay: GUI::RunPass calls its OnGUI while it is enabled
// on an active object. Subclasses that override OnEnable or OnDisable call the base version.
class GuiBehaviour : public engine::MonoBehaviour
{
public:
    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    GuiBehaviour() = default;

    virtual void OnGUI() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class GUI;
};

} // namespace ui
