#pragma once

#include <string>

namespace QX::Vantel::Development {

// One page of the in-game debugger.
class IDebugger
{
public:
    virtual ~IDebugger() = default;

    // The page's place in the row of pages (ascending).
    virtual int order() const = 0;
    // The text on the page's button.
    virtual std::string Title() const = 0;
    // Once, when the debugger starts.
    virtual void OnInit() = 0;
    virtual void OnDispose() = 0;
    // The page's content, once per GUI pass while it is the current page.
    virtual void OnDraw() = 0;
};

} // namespace QX::Vantel::Development
