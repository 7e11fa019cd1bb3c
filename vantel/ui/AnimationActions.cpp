#include "vantel/ui/AnimationActions.h"

#include <utility>

namespace QX::Vantel::UI {

void AnimationActions::Add(base::Action<> action)
{
    if (action) {
        m_actions.push_back(std::move(action));
    }
}

void AnimationActions::Run()
{
    const std::vector<base::Action<>> actions = std::exchange(m_actions, {});
    for (const base::Action<>& action : actions) {
        try {
            action();
        } catch (...) {
            // A failing action must not keep the others, or a window step waiting on them, from running.
        }
    }
}

} // namespace QX::Vantel::UI
