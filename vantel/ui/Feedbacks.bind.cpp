/*
 * Exposes the player twice: RegisterType describes its enums and settings to the type registry,
 * and Bind gives scripts a way to start it and read its length. The two small start functions
 * adapt the task-returning PlayFeedbacks overloads to script calls that return nothing.
 */
#include "vantel/ui/Feedbacks.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/Overloads.h"
#include "platform/script/ScriptDomain.h"

namespace QX::Vantel::Runtime::Feedbacks {

namespace {

// Shared by RegisterType and Bind, so both sides know the type under the same name.
constexpr const char* kTypeName = "QX.Vantel.Runtime.Feedbacks.Feedbacks";

// Scripts cannot await a task: a run they start goes on by itself.
void StartDefault(Feedbacks& player)
{
    player.PlayFeedbacks().Forget();
}

void StartAt(Feedbacks& player, engine::Vector3 position, float feedbacksIntensity)
{
    player.PlayFeedbacks(position, feedbacksIntensity).Forget();
}

} // namespace

void Feedbacks::RegisterType(engine::TypeRegistry& registry)
{
    // The enum type is written with its namespace because inside the class the bare name finds the
    // field TriggerSource. Before :: the lookup skips fields, so the enumerators need no such
    // prefix.
    registry.Enum<Runtime::Feedbacks::TriggerSource>(
        "QX.Vantel.Runtime.Feedbacks.TriggerSource", engine::TypeGroup::Framework,
        {{"Manual", TriggerSource::Manual}, {"Event", TriggerSource::Event}, {"All", TriggerSource::All}});
    registry.Enum<InitializationModes>(
        "QX.Vantel.Runtime.Feedbacks.Feedbacks.InitializationModes", engine::TypeGroup::Framework,
        {{"Manual", InitializationModes::Manual}, {"AutoStart", InitializationModes::AutoStart}});
    registry.Type<Feedbacks>(kTypeName, engine::TypeGroup::Framework)
        .Base<engine::MonoBehaviour>()
        .Factory()
        .Field("PlayAsSequence", &Feedbacks::PlayAsSequence)
        .Field("AutoPlayOnStart", &Feedbacks::AutoPlayOnStart)
        .Field("TriggerSource", &Feedbacks::TriggerSource)
        .Field("EventKey", &Feedbacks::EventKey)
        .Field("InitializationMode", &Feedbacks::InitializationMode)
        .Field("InitialDelay", &Feedbacks::InitialDelay)
        .Field("Intensity", &Feedbacks::Intensity)
        .Field("CooldownDuration", &Feedbacks::CooldownDuration);
}

void Feedbacks::Bind(script::ScriptDomain& domain)
{
    // Both start functions go under one script name as an overload set: no arguments, or a
    // position with an intensity. TotalDuration is a property computed on each read.
    domain.Bind<Feedbacks>(kTypeName)
        .Base<engine::MonoBehaviour>()
        .Raw("PlayFeedbacks", script::detail::MemberKind::Method,
             script::MethodOverloads<Feedbacks>("PlayFeedbacks", &StartDefault, &StartAt))
        .Property("TotalDuration", &Feedbacks::TotalDuration);
}

} // namespace QX::Vantel::Runtime::Feedbacks
