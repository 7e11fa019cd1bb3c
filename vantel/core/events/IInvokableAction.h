#pragma once

namespace QX::Vantel {

// One registration in the event bus: a handler wrapped in the InvokableAction class of its exact
// argument list. The bus tells the classes apart by their dynamic type.
class IInvokableAction
{
public:
    virtual ~IInvokableAction() = default;
};

} // namespace QX::Vantel
