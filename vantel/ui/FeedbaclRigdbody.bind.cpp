/*
 * Registers the physics step with the type registry: the body, the kind of push, the constant
 * force, the random range and the force mode.
 */
#include "vantel/ui/FeedbaclRigdbody.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void FeedbaclRigdbody::RegisterType(engine::TypeRegistry& registry)
{
    // The strings are the names the registry knows, so renaming a member does not change them.
    registry.Type<FeedbaclRigdbody>("QX.Vantel.Runtime.Feedbacks.FeedbaclRigdbody", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("TargetRigidbody", &FeedbaclRigdbody::TargetRigidbody)
        .Field("Mode", &FeedbaclRigdbody::Mode)
        .Field("ConstantForce", &FeedbaclRigdbody::ConstantForce)
        .Field("UseRandomForce", &FeedbaclRigdbody::UseRandomForce)
        .Field("MinForce", &FeedbaclRigdbody::MinForce)
        .Field("MaxForce", &FeedbaclRigdbody::MaxForce)
        .Field("AppliedForceMode", &FeedbaclRigdbody::AppliedForceMode);
}

} // namespace QX::Vantel::Runtime::Feedbacks
