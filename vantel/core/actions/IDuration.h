#pragma once

namespace QX::Vantel {

// An action that can tell how long it will take.
class IDuration
{
public:
    virtual ~IDuration() = default;

    // Seconds, an estimate; -1 when unknown.
    virtual float Duration() const = 0;
};

} // namespace QX::Vantel
