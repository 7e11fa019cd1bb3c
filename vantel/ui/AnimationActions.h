#pragma once
// The start or end actions of one animation. Each action runs once: a run takes the whole list (leaving
// it empty for actions added meanwhile) before calling any, and an action that throws is dropped without
// stopping the ones after it.

#include "platform/base/Delegate.h"

#include <cstddef>
#include <vector>

namespace QX::Vantel::UI {

class AnimationActions
{
public:
    // Appends action; an empty one is ignored.
    void Add(base::Action<> action);
    // Calls the actions held so far in the order added and forgets them.
    void Run();

    std::size_t Count() const noexcept { return m_actions.size(); }

private:
    std::vector<base::Action<>> m_actions;
};

} // namespace QX::Vantel::UI
