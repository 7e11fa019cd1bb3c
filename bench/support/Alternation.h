#pragma once
// Runs a benchmark's two sides in turns: one first, then the other first, so that neither always meets
// the caches the other left.

namespace bench {

class Alternation
{
public:
    template <typename A, typename B> void Run(A&& a, B&& b)
    {
        if (m_aFirst) {
            a();
            b();
        } else {
            b();
            a();
        }
        m_aFirst = !m_aFirst;
    }

private:
    bool m_aFirst = true;
};

} // namespace bench
