/*
 * Runs the OnDispose hook at most once; the flag is set first, so a nested Dispose returns at
 * once.
 */
#include "vantel/core/SObject.h"

namespace QX::Vantel {

void SObject::Dispose()
{
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    OnDispose();
}

} // namespace QX::Vantel
