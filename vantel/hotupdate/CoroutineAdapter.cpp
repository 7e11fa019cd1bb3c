/*
 * Passes an engine routine's calls on to a script instance. CreateInstance wraps the instance in a
 * new Adaptor, whose overrides go through the inherited Call with a slot and the matching method
 * name. A method added here needs its own slot before kSlotCount, the count given to the base.
 */
#include "vantel/hotupdate/CoroutineAdapter.h"

#include <utility>

namespace QX::Vantel::ILRSolution {

namespace {

enum Slot : std::size_t
{
    kCurrent,
    kMoveNext,
    kReset,
    kDispose,
    kSlotCount
};

} // namespace

CoroutineAdapter::Adaptor::Adaptor(script::ScriptObject instance) : ScriptAdapterBase(std::move(instance), kSlotCount)
{
}

script::ScriptValue CoroutineAdapter::Adaptor::Current()
{
    return Call(kCurrent, "get_Current").value_or(script::ScriptValue());
}

bool CoroutineAdapter::Adaptor::MoveNext()
{
    // An empty result ends the sequence, so a loop over a class without MoveNext stops at its
    // first step.
    const std::optional<script::ScriptValue> more = Call(kMoveNext, "MoveNext");
    return more && *more == script::ScriptValue(true);
}

void CoroutineAdapter::Adaptor::Reset()
{
    Call(kReset, "Reset");
}

void CoroutineAdapter::Adaptor::Dispose()
{
    Call(kDispose, "Dispose");
}

std::shared_ptr<script::CrossBindingObject> CoroutineAdapter::CreateInstance(script::ScriptDomain&,
                                                                             const script::ScriptObject& instance)
{
    return std::make_shared<Adaptor>(instance);
}

} // namespace QX::Vantel::ILRSolution
