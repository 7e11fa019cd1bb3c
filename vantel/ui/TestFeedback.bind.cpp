/*
 * Registers the feedback step under its full type name, with Feedback as its base, a factory and
 * its one parameter as a field.
 */
#include "vantel/ui/TestFeedback.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Runtime::Feedbacks {

void TestFeedback::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<TestFeedback>("QX.Vantel.Runtime.Feedbacks.TestFeedback", engine::TypeGroup::Framework)
        .Base<Feedback>()
        .Factory()
        .Field("TestFeedbackparam", &TestFeedback::TestFeedbackparam);
}

} // namespace QX::Vantel::Runtime::Feedbacks
