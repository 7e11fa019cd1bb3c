#pragma once
// Shakes a transform (normally the camera's) round its local origin: each frame, while budget remains,
// the local position becomes a random point of radius n_shakeAmount plus m_v3_randomOffest, each axis
// weighted by its share of the weights' sum; the budget falls by n_decreaseFactor per second of scaled
// time. At the end the transform is put back at local zero. With weights summing to 0 the shake ends at
// once and the transform stays where it is.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tasks/Task.h"

namespace engine {
class GameObject;
class Transform;
class TypeRegistry;
} // namespace engine

class CameraShoke : public engine::MonoBehaviour
{
public:
    CameraShoke() = default;

    // The transform that shakes; none until Init.
    engine::Ref<engine::Transform> camTransform;
    // The remaining shake budget.
    float n_shake = 0.0f;
    float n_shakeAmount = 0.15f;
    // Budget used per second.
    float n_decreaseFactor = 1.0f;
    engine::Vector3 m_v3_randomOffest{-0.1f, 0.0f, 0.1f};
    engine::Vector3 m_v3_weight{1.0f, 1.0f, 1.0f};

    // camTransform := the transform of camera (none for null).
    void Init(engine::GameObject* camera);
    // Stores the settings of the next shake; UpdateShoke starts it.
    void Shoke(float shake, float amount, float decreaseFactor, engine::Vector3 randomOffset, engine::Vector3 weight);
    // Starts the shake on this component's object without waiting for it.
    void UpdateShoke();

    static void RegisterType(engine::TypeRegistry& registry);

private:
    [[nodiscard]] tasks::Task<void> Shake();
};
