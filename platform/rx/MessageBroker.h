#pragma once

#include "platform/base/Exceptions.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReceiverList.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

namespace rx {

// Typed publish and receive: a message reaches the receivers of exactly its type (not those of its
// bases), synchronously and in subscription order. Main thread only.
class MessageBroker
{
public:
    MessageBroker();
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;
    // Disposes the receivers still subscribed.
    ~MessageBroker();

    // The process-wide broker.
    static MessageBroker& Default();

    // Calls the receivers of T subscribed when the publish began and not disposed by the time their turn
    // comes. A receiver that throws stops the rest of that publish; the failure goes to the publisher and
    // the receiver stays subscribed.
    template <class T> void Publish(const T& message) const { Deliver(typeid(T), &message); }

    // Subscribes onNext to the messages of type T; ArgumentNullException for an empty onNext.
    template <class T> Disposable Receive(std::function<void(const T&)> onNext)
    {
        if (!onNext) {
            throw base::ArgumentNullException("onNext");
        }
        return Add(typeid(T),
                   [handler = std::move(onNext)](const void* message) { handler(*static_cast<const T*>(message)); });
    }

private:
    using Handler = std::function<void(const void*)>;
    using List = detail::ReceiverList<Handler>;

    Disposable Add(std::type_index type, Handler handler);
    void Deliver(std::type_index type, const void* message) const;

    std::shared_ptr<List> m_receivers;
};

} // namespace rx
