#include "platform/rx/CompositeDisposable.h"

#include <utility>

namespace rx {

void CompositeDisposable::Add(Disposable disposable)
{
    if (m_disposed) {
        disposable.Dispose();
        return;
    }
    m_members.push_back(std::move(disposable));
}

void CompositeDisposable::Dispose() noexcept
{
    m_disposed = true;
    // A member's disposal may reach back into the group.
    std::vector<Disposable> members = std::move(m_members);
    m_members.clear();
    for (Disposable& member : members) {
        member.Dispose();
    }
}

} // namespace rx
