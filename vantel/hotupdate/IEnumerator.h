#pragma once

#include "platform/script/ScriptValue.h"

namespace QX::Vantel::ILRSolution {

// A resumable sequence of objects, as a script routine is one: Current is the item the last MoveNext
// reached.
class IEnumerator
{
public:
    virtual ~IEnumerator() = default;

    virtual script::ScriptValue Current() = 0;
    // Advances; false once the sequence has ended.
    virtual bool MoveNext() = 0;
    virtual void Reset() = 0;
};

} // namespace QX::Vantel::ILRSolution
