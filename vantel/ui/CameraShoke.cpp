/*
 * Shakes a transform by a coroutine that shares its settings with the setters through plain
 * fields. Call Init for the target, then Shoke for the settings, then UpdateShoke to start. Shake
 * reads the fields anew each frame, so a later call to Shoke also alters a shake that is already
 * running.
 */
#include "vantel/ui/CameraShoke.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/tasks/Waits.h"

void CameraShoke::Init(engine::GameObject* camera)
{
    camTransform = camera ? camera->transform() : nullptr;
}

void CameraShoke::Shoke(float shake, float amount, float decreaseFactor, engine::Vector3 randomOffset,
                        engine::Vector3 weight)
{
    n_shake = shake;
    n_shakeAmount = amount;
    n_decreaseFactor = decreaseFactor;
    m_v3_randomOffest = randomOffset;
    m_v3_weight = weight;
}

void CameraShoke::UpdateShoke()
{
    StartCoroutine([this] { return Shake(); });
}

tasks::Task<void> CameraShoke::Shake()
{
    while (true) {
        // Looked up again after each wait, as the target may have gone or been replaced by Init in
        // the meantime.
        engine::Transform* target = camTransform.get();
        if (target == nullptr) {
            co_return;
        }
        if (n_shake <= 0.0f) {
            target->SetLocalPosition(engine::Vector3::zero());
            n_shake = 0.0f;
            co_return;
        }
        const engine::Vector3 r = engine::Random::insideUnitSphere();
        const engine::Vector3 w = m_v3_weight;
        const float sum = w.x + w.y + w.z;
        // The sum is the divisor below, so a zero has to leave before it is used.
        if (sum == 0.0f) {
            co_return;
        }
        const engine::Vector3 o = m_v3_randomOffest;
        // Weights 2, 1, 1 sum to 4, so x keeps half of its offset and y and z a quarter each.
        target->SetLocalPosition({(r.x * n_shakeAmount + o.x) * w.x / sum, (r.y * n_shakeAmount + o.y) * w.y / sum,
                                  (r.z * n_shakeAmount + o.z) * w.z / sum});
        // A budget of 0.5 lasts about half a second at factor 1, and a quarter at factor 2.
        n_shake -= engine::Time::deltaTime() * n_decreaseFactor;
        auto next = tasks::NextFrame();
        co_await next;
    }
}
