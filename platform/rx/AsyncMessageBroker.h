#pragma once

#include "platform/base/Exceptions.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReceiverList.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

namespace rx {

// Typed publish and receive with awaitable receivers: a message reaches the receivers of exactly its type,
// each of which answers a task, and the publish completes when all those tasks have. Main thread only.
class AsyncMessageBroker
{
public:
    AsyncMessageBroker();
    AsyncMessageBroker(const AsyncMessageBroker&) = delete;
    AsyncMessageBroker& operator=(const AsyncMessageBroker&) = delete;
    // Disposes the receivers still subscribed; publishes under way run on.
    ~AsyncMessageBroker();

    // The process-wide broker.
    static AsyncMessageBroker& Default();

    // Starts every receiver of T subscribed at the call, in subscription order, before returning. The task
    // ends when every receiver's task has ended, with the first failure among them if any; it keeps the
    // message alive until then. Dropping the task stops the receivers that are still running.
    template <class T> [[nodiscard]] tasks::Task<void> PublishAsync(T message)
    {
        return Deliver(m_receivers, typeid(T), std::make_shared<const T>(std::move(message)));
    }

    // Subscribes onNext to the messages of type T; ArgumentNullException for an empty onNext. A receiver
    // that fails does not end its subscription.
    template <class T> Disposable Subscribe(std::function<tasks::Task<void>(const T&)> onNext)
    {
        if (!onNext) {
            throw base::ArgumentNullException("onNext");
        }
        return Add(typeid(T), [handler = std::move(onNext)](const void* message) {
            return handler(*static_cast<const T*>(message));
        });
    }

private:
    using Handler = std::function<tasks::Task<void>(const void*)>;
    using List = detail::ReceiverList<Handler>;

    Disposable Add(std::type_index type, Handler handler);
    [[nodiscard]] static tasks::Task<void> Deliver(std::shared_ptr<List> receivers, std::type_index type,
                                                   std::shared_ptr<const void> message);
    [[nodiscard]] static tasks::Task<void> Receive(std::shared_ptr<const Handler> handler, const void* message);

    std::shared_ptr<List> m_receivers;
};

} // namespace rx
