/*
 * Keeps idle actions for reuse: the WaitFor methods take one through GetAction, set its parameter
 * and return it unstarted, and RecycleAction pushes it back. The m_pooled flag follows membership
 * of a stack: set on the push, cleared when the action is taken or the pool is emptied.
 */
#include "vantel/core/actions/ActionFactory.h"

#include "vantel/core/actions/Action_WaitTime.h"
#include "vantel/core/actions/Action_WaitUtill.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace QX::Vantel {

namespace {

using Stacks = std::unordered_map<std::type_index, std::vector<std::shared_ptr<ActionBase>>>;

Stacks& Pool()
{
    static Stacks stacks;
    return stacks;
}

} // namespace

std::shared_ptr<ActionBase> ActionFactory::WaitForSeconds(float seconds)
{
    std::shared_ptr<Action_WaitTime> action = GetAction<Action_WaitTime>();
    // A recycled action still holds its previous wait, so this must be set on each request.
    action->WaitTime = seconds;
    return action;
}

std::shared_ptr<ActionBase> ActionFactory::WaitForUtil(std::function<bool()> predicate)
{
    std::shared_ptr<Action_WaitUtill> action = GetAction<Action_WaitUtill>();
    action->Predicate = std::move(predicate);
    return action;
}

void ActionFactory::RecycleAction(const std::shared_ptr<ActionBase>& action)
{
    if (action == nullptr || action->m_pooled)
        return;
    action->m_pooled = true;
    // typeid needs a reference to the object to give its dynamic type, which is the key that
    // GetAction<T> looks up.
    const ActionBase& pooled = *action;
    Pool()[typeid(pooled)].push_back(action);
}

std::size_t ActionFactory::IdleCount(std::type_index type)
{
    auto found = Pool().find(type);
    return found == Pool().end() ? 0 : found->second.size();
}

void ActionFactory::Clear()
{
    // The pool is emptied by the swap before the flags are cleared, so an action still held
    // elsewhere can be pooled again later.
    Stacks stacks;
    stacks.swap(Pool());
    for (auto& [type, idle] : stacks)
        for (const auto& action : idle)
            action->m_pooled = false;
}

std::shared_ptr<ActionBase> ActionFactory::TakeIdle(std::type_index type)
{
    auto found = Pool().find(type);
    if (found == Pool().end() || found->second.empty())
        return nullptr;
    std::shared_ptr<ActionBase> action = std::move(found->second.back());
    found->second.pop_back();
    action->m_pooled = false;
    return action;
}

} // namespace QX::Vantel
