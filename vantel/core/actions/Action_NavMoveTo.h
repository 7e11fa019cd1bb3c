#pragma once

#include "vantel/core/actions/ActionBase.h"

// A navigation step that has nothing to do yet: its run ends at once.
class Action_NavMoveTo : public QX::Vantel::ActionBase
{
protected:
    tasks::Task<void> InternalExecuteAsync() override;
};
