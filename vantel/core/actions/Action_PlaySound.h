#pragma once

#include "vantel/core/actions/ActionBase.h"

#include <memory>
#include <optional>
#include <string>

namespace QX::Vantel {

// Loads Sound through the remote-content system and plays it once on the first active audio source of the
// loaded scenes, ending at once without waiting for the sound. Fails when Sound is none, the clip cannot be
// loaded or no active audio source exists. The loaded clip stays loaded.
class Action_PlaySound : public ActionBase
{
public:
    Action_PlaySound() = default;
    explicit Action_PlaySound(std::optional<std::string> sound) : Sound(std::move(sound)) {}

    // A copy of every field: the same Sound, identifier and source.
    std::shared_ptr<Action_PlaySound> Clone() const;

    // The remote-content key of the sound clip; none makes the run fail.
    std::optional<std::string> Sound;

protected:
    tasks::Task<void> InternalExecuteAsync() override;
};

} // namespace QX::Vantel
