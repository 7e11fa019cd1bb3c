#pragma once

#include "platform/base/Delegate.h"
#include "platform/engine/Object.h"

#include <utility>

namespace QX::Vantel::ILRSolution {

// A native progress sink handed to a script, which reports to it as progress:Report(value).
class NativeProgress : public engine::Object
{
public:
    explicit NativeProgress(base::Action<float> report) : m_report(std::move(report)) {}

    void Report(float value) const
    {
        if (m_report) {
            m_report(value);
        }
    }

private:
    base::Action<float> m_report;
};

} // namespace QX::Vantel::ILRSolution
