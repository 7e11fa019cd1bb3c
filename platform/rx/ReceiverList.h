#pragma once
// The receivers of one message broker, by message type, each type's in subscription order. The broker
// owns the list and disposes its receivers when it goes; each receiver refers to the list weakly, so a
// handle may outlive its broker. A delivery walks a snapshot of the receivers and takes a reference to
// each handler before calling it, so receivers may subscribe, dispose themselves or dispose others while
// a message is being delivered.

#include "platform/base/Lifetime.h"
#include "platform/rx/Subscription.h"

#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rx::detail {

template <class Handler> class ReceiverList final : public std::enable_shared_from_this<ReceiverList<Handler>>
{
public:
    class Receiver final : public Subscription
    {
    public:
        Receiver(std::weak_ptr<ReceiverList> list, std::type_index type, Handler handler)
            : m_list(std::move(list)), m_type(type), m_handler(std::make_shared<const Handler>(std::move(handler)))
        {
        }

        void Dispose() noexcept override
        {
            if (m_handler == nullptr) {
                return;
            }
            // Released at the end: a delivery that is calling the handler holds its own reference.
            std::shared_ptr<const Handler> handler = std::move(m_handler);
            m_owners.clear();
            std::shared_ptr<Receiver> removed;
            if (std::shared_ptr<ReceiverList> list = m_list.lock()) {
                removed = list->Take(m_type, this);
            }
            // `removed` may be the last reference: nothing of this object is touched after it goes.
        }
        bool IsDisposed() const noexcept override { return m_handler == nullptr; }
        void BindOwner(base::LifeToken owner) override
        {
            if (m_handler == nullptr) {
                return;
            }
            if (!owner.Alive()) {
                Dispose();
                return;
            }
            m_owners.push_back(std::move(owner));
        }

        // The handler to call now; null once disposed, disposing first when an owner is gone.
        std::shared_ptr<const Handler> Live()
        {
            if (m_handler != nullptr &&
                !std::all_of(m_owners.begin(), m_owners.end(), [](const base::LifeToken& t) { return t.Alive(); })) {
                Dispose();
            }
            return m_handler;
        }

    private:
        std::weak_ptr<ReceiverList> m_list;
        std::type_index m_type;
        std::shared_ptr<const Handler> m_handler;
        std::vector<base::LifeToken> m_owners;
    };

    ReceiverList() = default;
    ReceiverList(const ReceiverList&) = delete;
    ReceiverList& operator=(const ReceiverList&) = delete;
    // Disposes every receiver; the broker calls it when it goes.
    void DisposeAll() noexcept
    {
        auto byType = std::move(m_byType);
        m_byType.clear();
        for (auto& [type, receivers] : byType) {
            for (const std::shared_ptr<Receiver>& receiver : receivers) {
                receiver->Dispose();
            }
        }
    }

    std::shared_ptr<Receiver> Add(std::type_index type, Handler handler)
    {
        auto receiver = std::make_shared<Receiver>(this->weak_from_this(), type, std::move(handler));
        m_byType[type].push_back(receiver);
        return receiver;
    }

    // A copy of the receivers of that type, in subscription order.
    std::vector<std::shared_ptr<Receiver>> Of(std::type_index type) const
    {
        auto it = m_byType.find(type);
        return it == m_byType.end() ? std::vector<std::shared_ptr<Receiver>>() : it->second;
    }

private:
    std::shared_ptr<Receiver> Take(std::type_index type, const Receiver* receiver) noexcept
    {
        auto it = m_byType.find(type);
        if (it == m_byType.end()) {
            return nullptr;
        }
        std::vector<std::shared_ptr<Receiver>>& receivers = it->second;
        auto found = std::find_if(receivers.begin(), receivers.end(),
                                  [receiver](const std::shared_ptr<Receiver>& r) { return r.get() == receiver; });
        if (found == receivers.end()) {
            return nullptr;
        }
        std::shared_ptr<Receiver> taken = std::move(*found);
        receivers.erase(found);
        if (receivers.empty()) {
            m_byType.erase(it);
        }
        return taken;
    }

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Receiver>>> m_byType;
};

} // namespace rx::detail
