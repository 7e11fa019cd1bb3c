/*
 * Exposes the audio manager to the game-script layer and registers its type with the engine.
 * Default arguments are lost once a C++ function is taken as a pointer, so small templates and
 * lambdas give such script forms a function of their own with its parameter list spelled out. Bind
 * gathers the forms of an overloaded operation under one script name and binds operations with a
 * single form directly. Script calls end in the same static functions that C++ callers use, so
 * both sides share one module state and its rules.
 */
#include "vantel/ui/AudioManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/Overloads.h"
#include "platform/script/ScriptDomain.h"
#include "vantel/core/IModule.h"

#include <string>

namespace QX::Vantel::Audio {

namespace {

using Clip = engine::AudioClip*;
using Place = engine::Transform*;

// One form of a play (kPlay) or prepare operation per parameter list; the manager's defaults fill the rest.
template <bool kPlay, class... A> int32_t Music(A... args)
{
    // The branch not taken is dropped at compile time, so one instantiation calls one manager
    // function. Music<true, Clip, float> becomes PlayMusic(clip, volume), and the defaults for
    // loop, persist and the fades are filled in at this call.
    if constexpr (kPlay) {
        return AudioManager::PlayMusic(args...);
    } else {
        return AudioManager::PrepareMusic(args...);
    }
}

// The types in the pack also choose the manager overload. Sound<true, Clip, bool> reaches
// PlaySound(clip, loop), because an exact bool match beats a conversion to the float volume, while
// Sound<true, Clip, float> reaches the overload whose second parameter is the volume.
template <bool kPlay, class... A> int32_t Sound(A... args)
{
    if constexpr (kPlay) {
        return AudioManager::PlaySound(args...);
    } else {
        return AudioManager::PrepareSound(args...);
    }
}

// Accepts a clip and at most a volume, as the interface-sound functions have no further
// parameters; a longer pack does not compile.
template <bool kPlay, class... A> int32_t UISound(A... args)
{
    if constexpr (kPlay) {
        return AudioManager::PlayUISound(args...);
    } else {
        return AudioManager::PrepareUISound(args...);
    }
}

template <bool kPlay> script::NativeFunction MusicForms(std::string name)
{
    // Scripts may pass 1, 2, 4, 6 or 8 arguments, so loop and persist come as a pair and so do the
    // two fade times. Play and prepare can share the list because PlayMusic and PrepareMusic take
    // the same parameters in the same order; changing one signature means changing the other.
    return script::StaticOverloads(std::move(name), &Music<kPlay, Clip>, &Music<kPlay, Clip, float>,
                                   &Music<kPlay, Clip, float, bool, bool>,
                                   &Music<kPlay, Clip, float, bool, bool, float, float>,
                                   &Music<kPlay, Clip, float, bool, bool, float, float, float, Place>);
}

template <bool kPlay> script::NativeFunction UISoundForms(std::string name)
{
    return script::StaticOverloads(std::move(name), &UISound<kPlay, Clip>, &UISound<kPlay, Clip, float>);
}

// By ID or by clip; nil is a clip that is not there.
script::NativeFunction ByIDOrClip(std::string name, void (*byID)(int32_t), void (*byClip)(Clip))
{
    // The parameter types of byID and byClip pick the overload when a caller passes the same name
    // twice, as with &M::StopAudio; without a typed target the address of an overloaded function
    // is ambiguous.
    return script::StaticOverloads(std::move(name), byID, byClip);
}

// Selects overloads in the same way for the lookups that return an audio, whose result is null
// when nothing matches.
script::NativeFunction FindByIDOrClip(std::string name, Audio* (*byID)(int32_t), Audio* (*byClip)(Clip))
{
    return script::StaticOverloads(std::move(name), byID, byClip);
}

} // namespace

void AudioManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<AudioManager>("QX.Vantel.Audio.AudioManager", engine::TypeGroup::Framework).Base<IModule>().Factory();
}

void AudioManager::Bind(script::ScriptDomain& domain)
{
    using script::detail::MemberKind;
    using M = AudioManager;
    // Raw takes a finished overload set, StaticMethod a function with one form. StopAll and
    // StopAllMusic go through lambdas so that the form without a parameter still gets the default
    // fade of -1, which leaves the fade-out times as they are; the unary plus turns a lambda into
    // a plain function pointer. HolderObject has a getter alone, and reading it can create the
    // object.
    domain.Bind<AudioManager>()
        .Raw("PlayMusic", MemberKind::StaticMethod, MusicForms<true>("PlayMusic"))
        .Raw("PrepareMusic", MemberKind::StaticMethod, MusicForms<false>("PrepareMusic"))
        .Raw("PlaySound", MemberKind::StaticMethod,
             script::StaticOverloads("PlaySound", &Sound<true, Clip>, &Sound<true, Clip, float>,
                                     &Sound<true, Clip, bool>, &Sound<true, Clip, float, bool>,
                                     &Sound<true, Clip, float, bool, Place>))
        .Raw("PrepareSound", MemberKind::StaticMethod,
             script::StaticOverloads("PrepareSound", &Sound<false, Clip>, &Sound<false, Clip, float>,
                                     &Sound<false, Clip, bool>, &Sound<false, Clip, float, bool, Place>))
        .Raw("PlayUISound", MemberKind::StaticMethod, UISoundForms<true>("PlayUISound"))
        .Raw("PrepareUISound", MemberKind::StaticMethod, UISoundForms<false>("PrepareUISound"))
        .Raw("StopAudio", MemberKind::StaticMethod, ByIDOrClip("StopAudio", &M::StopAudio, &M::StopAudio))
        .Raw("StopAll", MemberKind::StaticMethod,
             script::StaticOverloads(
                 "StopAll", +[] { M::StopAll(); }, +[](float fade) { M::StopAll(fade); }))
        .Raw("StopAllMusic", MemberKind::StaticMethod,
             script::StaticOverloads(
                 "StopAllMusic", +[] { M::StopAllMusic(); }, +[](float fade) { M::StopAllMusic(fade); }))
        .StaticMethod("StopAllSounds", &M::StopAllSounds)
        .StaticMethod("StopAllUISounds", &M::StopAllUISounds)
        .StaticMethod("PauseAll", &M::PauseAll)
        .StaticMethod("PauseAllMusic", &M::PauseAllMusic)
        .StaticMethod("PauseAllSounds", &M::PauseAllSounds)
        .StaticMethod("PauseAllUISounds", &M::PauseAllUISounds)
        .Raw("PauseAudio", MemberKind::StaticMethod, ByIDOrClip("PauseAudio", &M::PauseAudio, &M::PauseAudio))
        .StaticMethod("ResumeAll", &M::ResumeAll)
        .StaticMethod("ResumeAllMusic", &M::ResumeAllMusic)
        .StaticMethod("ResumeAllSounds", &M::ResumeAllSounds)
        .StaticMethod("ResumeAllUISounds", &M::ResumeAllUISounds)
        .Raw("ResumeAudio", MemberKind::StaticMethod, ByIDOrClip("ResumeAudio", &M::ResumeAudio, &M::ResumeAudio))
        .Raw("GetAudio", MemberKind::StaticMethod, FindByIDOrClip("GetAudio", &M::GetAudio, &M::GetAudio))
        .Raw("GetMusicAudio", MemberKind::StaticMethod,
             FindByIDOrClip("GetMusicAudio", &M::GetMusicAudio, &M::GetMusicAudio))
        .Raw("GetSoundAudio", MemberKind::StaticMethod,
             FindByIDOrClip("GetSoundAudio", &M::GetSoundAudio, &M::GetSoundAudio))
        .Raw("GetUISoundAudio", MemberKind::StaticMethod,
             FindByIDOrClip("GetUISoundAudio", &M::GetUISoundAudio, &M::GetUISoundAudio))
        .StaticProperty("GlobalVolume", &M::GlobalVolume, &M::SetGlobalVolume)
        .StaticProperty("GlobalMusicVolume", &M::GlobalMusicVolume, &M::SetGlobalMusicVolume)
        .StaticProperty("GlobalSoundsVolume", &M::GlobalSoundsVolume, &M::SetGlobalSoundsVolume)
        .StaticProperty("GlobalUISoundsVolume", &M::GlobalUISoundsVolume, &M::SetGlobalUISoundsVolume)
        .StaticProperty("IgnoreDuplicateMusic", &M::IgnoreDuplicateMusic, &M::SetIgnoreDuplicateMusic)
        .StaticProperty("IgnoreDuplicateSounds", &M::IgnoreDuplicateSounds, &M::SetIgnoreDuplicateSounds)
        .StaticProperty("IgnoreDuplicateUISounds", &M::IgnoreDuplicateUISounds, &M::SetIgnoreDuplicateUISounds)
        .StaticProperty("HolderObject", &M::HolderObject);
}

} // namespace QX::Vantel::Audio
