/*
 * Hands out the rx library's default brokers by reference, so callers share them.
 */
#include "vantel/core/events/MessageManager.h"

rx::MessageBroker& MessageManager::MessageContext()
{
    return rx::MessageBroker::Default();
}

rx::AsyncMessageBroker& MessageManager::AsyncMessageContext()
{
    return rx::AsyncMessageBroker::Default();
}
