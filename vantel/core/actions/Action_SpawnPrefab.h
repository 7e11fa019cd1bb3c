#pragma once

// A placeholder of the action family that carries no behaviour; it is not an action.
class Action_SpawnPrefab
{
public:
    Action_SpawnPrefab() = default;
};
