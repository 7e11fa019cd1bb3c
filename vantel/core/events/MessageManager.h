#pragma once

#include "platform/rx/AsyncMessageBroker.h"
#include "platform/rx/MessageBroker.h"

// Access to the process-wide message brokers; holds no state of its own.
class MessageManager
{
public:
    MessageManager() = delete;

    // The process-wide default message broker.
    static rx::MessageBroker& MessageContext();
    // The process-wide default asynchronous message broker.
    static rx::AsyncMessageBroker& AsyncMessageContext();
};
