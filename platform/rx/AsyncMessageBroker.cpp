/*
 * Starts the handlers of a message's type and waits for all their tasks together. Deliver walks a
 * copy of the receivers and runs each live handler through Receive, whose coroutine frame keeps
 * that handler alive.
 */
#include "platform/rx/AsyncMessageBroker.h"

#include "platform/tasks/WhenAll.h"

#include <vector>

namespace rx {

AsyncMessageBroker::AsyncMessageBroker() : m_receivers(std::make_shared<List>()) {}

AsyncMessageBroker::~AsyncMessageBroker()
{
    m_receivers->DisposeAll();
}

AsyncMessageBroker& AsyncMessageBroker::Default()
{
    static AsyncMessageBroker broker;
    return broker;
}

Disposable AsyncMessageBroker::Add(std::type_index type, Handler handler)
{
    return Disposable(m_receivers->Add(type, std::move(handler)));
}

tasks::Task<void> AsyncMessageBroker::Deliver(std::shared_ptr<List> receivers, std::type_index type,
                                              std::shared_ptr<const void> message)
{
    std::vector<tasks::Task<void>> running;
    for (const std::shared_ptr<List::Receiver>& receiver : receivers->Of(type)) {
        if (std::shared_ptr<const Handler> handler = receiver->Live()) {
            // The raw pointer stays valid because this frame owns the message until every task has
            // been awaited.
            running.push_back(Receive(std::move(handler), message.get()));
        }
    }
    // The list is needed only to start the receivers; waiting tasks should not keep it alive after
    // the broker goes.
    receivers.reset();
    tasks::Task<void> all = tasks::WhenAll(std::move(running));
    co_await all;
}

tasks::Task<void> AsyncMessageBroker::Receive(std::shared_ptr<const Handler> handler, const void* message)
{
    // The frame holds the handler: a receiver disposed while its task runs keeps its captures until it ends.
    tasks::Task<void> received = (*handler)(message);
    co_await received;
}

} // namespace rx
