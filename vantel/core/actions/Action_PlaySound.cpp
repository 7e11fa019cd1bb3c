/*
 * Loads the clip by its key, finds an audio source and starts the clip on it, throwing at the
 * first step that yields nothing.
 */
#include "vantel/core/actions/Action_PlaySound.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Exceptions.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace QX::Vantel {

std::shared_ptr<Action_PlaySound> Action_PlaySound::Clone() const
{
    // The pool and disposal flags are not copied: they start false, so the copy can be disposed
    // and pooled independently of this action.
    auto copy = std::make_shared<Action_PlaySound>(Sound);
    copy->m_ID = m_ID;
    copy->m_IsRunning = m_IsRunning;
    copy->cts = cts;
    copy->m_Owner = m_Owner;
    return copy;
}

tasks::Task<void> Action_PlaySound::InternalExecuteAsync()
{
    if (!Sound)
        throw base::ArgumentNullException("Sound");
    tasks::Task<engine::Ref<engine::AudioClip>> loading =
        content::ContentSystem::Main().LoadAsync<engine::AudioClip>(*Sound);
    engine::Ref<engine::AudioClip> clip = co_await loading;
    if (!clip)
        throw base::InvalidOperationException("The sound " + *Sound + " is not an audio clip.");
    // Looked up after the load, so the source is one that exists once the clip has arrived.
    engine::AudioSource* source = engine::Object::FindObjectOfType<engine::AudioSource>();
    if (source == nullptr)
        throw base::InvalidOperationException("No active audio source to play " + *Sound + " on.");
    source->PlayOneShot(clip.get());
}

} // namespace QX::Vantel
