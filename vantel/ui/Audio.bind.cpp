/*
 * Makes the audio class known in two places: RegisterType enters it and its type enum in the
 * engine's registry, and Bind exposes its methods and properties to scripts. The bindings point
 * straight at the C++ members, so values set from a script pass through the same setters, and the
 * same limits, as those set from C++.
 */
#include "vantel/ui/Audio.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/Overloads.h"
#include "platform/script/ScriptDomain.h"

namespace QX::Vantel::Audio {

void Audio::RegisterType(engine::TypeRegistry& registry)
{
    registry.Enum<AudioType>(
        "QX.Vantel.Audio.Audio.AudioType", engine::TypeGroup::Framework,
        {{"Music", AudioType::Music}, {"Sound", AudioType::Sound}, {"UISound", AudioType::UISound}});
    // Registered without a factory: the constructor takes the type, the clip, the volume and the
    // fade lengths.
    registry.Type<Audio>("QX.Vantel.Audio.Audio", engine::TypeGroup::Framework).Base<engine::Object>();
}

void Audio::Bind(script::ScriptDomain& domain)
{
    using script::detail::MemberKind;
    // The members below take and return engine types, such as clips and transforms, so those are
    // bound first.
    script::BindEngineTypes(domain);
    // Play and SetVolume are overloaded, so each cast picks one overload and MethodOverloads joins
    // them under one name; they differ in the number of arguments, one to three for SetVolume. A
    // property given a single function can only be read: Volume, for example, is changed through
    // SetVolume, which sets up a fade.
    domain.Bind<Audio>()
        .Raw("Play", MemberKind::Method,
             script::MethodOverloads<Audio>("Play", static_cast<void (Audio::*)()>(&Audio::Play),
                                            static_cast<void (Audio::*)(float)>(&Audio::Play)))
        .Method("Stop", &Audio::Stop)
        .Method("Pause", &Audio::Pause)
        .Method("UnPause", &Audio::UnPause)
        .Method("Resume", &Audio::Resume)
        .Raw("SetVolume", MemberKind::Method,
             script::MethodOverloads<Audio>("SetVolume", static_cast<void (Audio::*)(float)>(&Audio::SetVolume),
                                            static_cast<void (Audio::*)(float, float)>(&Audio::SetVolume),
                                            static_cast<void (Audio::*)(float, float, float)>(&Audio::SetVolume)))
        .Method("Set3DDistances", &Audio::Set3DDistances)
        .Property("AudioID", &Audio::AudioID)
        .Property("Type", &Audio::Type)
        .Property("IsPlaying", &Audio::IsPlaying)
        .Property("Paused", &Audio::Paused)
        .Property("Stopping", &Audio::Stopping)
        .Property("Activated", &Audio::Activated)
        .Property("Pooled", &Audio::Pooled)
        .Property("Volume", &Audio::Volume)
        .Property("AudioSource", &Audio::AudioSource)
        .Property("Persist", &Audio::Persist, &Audio::SetPersist)
        .Property("FadeInSeconds", &Audio::FadeInSeconds, &Audio::SetFadeInSeconds)
        .Property("FadeOutSeconds", &Audio::FadeOutSeconds, &Audio::SetFadeOutSeconds)
        .Property("Clip", &Audio::Clip, &Audio::SetClip)
        .Property("Loop", &Audio::Loop, &Audio::SetLoop)
        .Property("Mute", &Audio::Mute, &Audio::SetMute)
        .Property("Priority", &Audio::Priority, &Audio::SetPriority)
        .Property("Pitch", &Audio::Pitch, &Audio::SetPitch)
        .Property("StereoPan", &Audio::StereoPan, &Audio::SetStereoPan)
        .Property("SpatialBlend", &Audio::SpatialBlend, &Audio::SetSpatialBlend)
        .Property("ReverbZoneMix", &Audio::ReverbZoneMix, &Audio::SetReverbZoneMix)
        .Property("DopplerLevel", &Audio::DopplerLevel, &Audio::SetDopplerLevel)
        .Property("Spread", &Audio::Spread, &Audio::SetSpread)
        .Property("RolloffMode", &Audio::RolloffMode, &Audio::SetRolloffMode)
        .Property("Max3DDistance", &Audio::Max3DDistance, &Audio::SetMax3DDistance)
        .Property("Min3DDistance", &Audio::Min3DDistance, &Audio::SetMin3DDistance)
        .Property("SourceTransform", &Audio::SourceTransform, &Audio::SetSourceTransform);
}

} // namespace QX::Vantel::Audio
