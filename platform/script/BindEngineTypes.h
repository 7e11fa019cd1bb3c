#pragma once

namespace script {

class ScriptDomain;

// Binds the engine core for scripts: engine.Object (name, GetInstanceID, Destroy, DestroyImmediate),
// engine.GameObject (Create, activeSelf, activeInHierarchy, SetActive), engine.Component (gameObject),
// engine.Behaviour (enabled, isActiveAndEnabled), engine.MonoBehaviour and engine.Debug (Log, LogWarning,
// LogError). Binding again adds nothing new.
void BindEngineTypes(ScriptDomain& domain);

} // namespace script
