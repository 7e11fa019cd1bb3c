/*
 * Puts a script instance behind a native list's data-source interface: each override passes its
 * slot and method name to the shared base, which makes the call.
 */
#include "vantel/hotupdate/IRecyclableScrollRectDataSourceAdapter.h"

#include "platform/ui/RectTransform.h"

#include <utility>

namespace QX::Vantel::ILRSolution {

namespace {

// kSlotCount must stay last: it gives the base the number of slots, here 2.
enum Slot : std::size_t
{
    kGetItemCount,
    kSetCell,
    kSlotCount
};

} // namespace

IRecyclableScrollRectDataSourceAdapter::Adapter::Adapter(script::ScriptObject instance)
    : ScriptAdapterBase(std::move(instance), kSlotCount)
{
}

int32_t IRecyclableScrollRectDataSourceAdapter::Adapter::GetItemCount()
{
    const std::optional<script::ScriptValue> count = Call(kGetItemCount, "GetItemCount");
    // A missing result and a non-numeric one both read as 0, an empty list, while a count the
    // script computed as a Number is still accepted.
    if (!count || (count->kind() != script::ValueKind::Integer && count->kind() != script::ValueKind::Number)) {
        return 0;
    }
    return static_cast<int32_t>(count->AsInteger());
}

void IRecyclableScrollRectDataSourceAdapter::Adapter::SetCell(ui::RectTransform* cell, int32_t index)
{
    const script::ScriptValue args[] = {script::ScriptValue(static_cast<engine::Object*>(cell)),
                                        script::ScriptValue(index)};
    Call(kSetCell, "SetCell", args);
}

std::shared_ptr<script::CrossBindingObject>
IRecyclableScrollRectDataSourceAdapter::CreateInstance(script::ScriptDomain&, const script::ScriptObject& instance)
{
    return std::make_shared<Adapter>(instance);
}

} // namespace QX::Vantel::ILRSolution
