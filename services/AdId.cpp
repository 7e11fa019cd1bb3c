/*
 * Trims on each read, so the stored ids stay as typed.
 */
#include "services/AdId.h"

#include "platform/base/Text.h"

namespace Harbinet {

std::string AdId::Id() const
{
    return base::Text::Trim(CrossPlatformId::Id());
}

} // namespace Harbinet
