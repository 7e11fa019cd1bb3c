/*
 * Keeps handlers in a shared receiver list and calls them one after another within the publish.
 */
#include "platform/rx/MessageBroker.h"

namespace rx {

MessageBroker::MessageBroker() : m_receivers(std::make_shared<List>()) {}

MessageBroker::~MessageBroker()
{
    m_receivers->DisposeAll();
}

MessageBroker& MessageBroker::Default()
{
    static MessageBroker broker;
    return broker;
}

Disposable MessageBroker::Add(std::type_index type, Handler handler)
{
    return Disposable(m_receivers->Add(type, std::move(handler)));
}

void MessageBroker::Deliver(std::type_index type, const void* message) const
{
    // Held locally: a receiver may destroy the broker itself.
    const std::shared_ptr<List> receivers = m_receivers;
    for (const std::shared_ptr<List::Receiver>& receiver : receivers->Of(type)) {
        // Asked at each receiver's turn, not up front: one disposed by an earlier receiver of the
        // same message gives null and is skipped.
        if (const std::shared_ptr<const Handler> handler = receiver->Live()) {
            (*handler)(message);
        }
    }
}

} // namespace rx
