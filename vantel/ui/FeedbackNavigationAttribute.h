#pragma once

#include <string>
#include <utility>

namespace QX::Vantel::Runtime::Feedbacks {

// The group under which an editor lists a step kind; nothing reads it at run time.
class FeedbackNavigationAttribute
{
public:
    explicit FeedbackNavigationAttribute(std::string group) : Group(std::move(group)) {}

    std::string Group;
};

} // namespace QX::Vantel::Runtime::Feedbacks
