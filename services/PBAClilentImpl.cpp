#include "services/PBAClilentImpl.h"

#include "services/RuntimeHelper.h"

namespace Harbinet {

void PBAClilentImpl::Init()
{
    if (IsSdkAvail() && !mIsInitialized)
        InternalInit();
}

void PBAClilentImpl::OnCategoryChanged(bool success, const std::string& data)
{
    RuntimeHelper::RunOnMainThread([this, success, data] { CategoryChangedEvent(success, data); });
}

void PBAClilentImpl::OnInt()
{
    RuntimeHelper::RunOnMainThread([this] { InitEvent(this); });
}

} // namespace Harbinet
