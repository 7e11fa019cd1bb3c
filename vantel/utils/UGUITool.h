#pragma once

namespace engine {
class GameObject;
} // namespace engine

// Tests of what the user-interface raycasts find under the mouse position (a touch drives it on a phone).
class UGUITool
{
public:
    UGUITool() = delete;

    // Whether any interface graphic lies under the pointer, or else the current event system counts the
    // pointer as over an object; false without an event system.
    static bool IsHitUI();
    // Whether go is among the objects that the raycast under the pointer hits; false without an event system.
    static bool IsClickSceneObject(const engine::GameObject* go);
};
