#pragma once

namespace QX::Vantel {

// The content-update status of the resource manager.
enum class UpdateStatus
{
    None = 0,
    Checking = 1,
    Updating = 2,
    UpdateFail = 3,
    Skip = 4,
    NoUpdate = 5,
    UpdateSuccess = 6
};

} // namespace QX::Vantel
