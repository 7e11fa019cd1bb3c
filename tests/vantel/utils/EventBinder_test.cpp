/*
 * Covers how EventBinder turns a list of argument types into a handler name and a delegate type,
 * and how the resulting delegates are attached to control events and detached again. GetDelegate
 * ties a handler to one binder, and GetAddListener and GetRemoveListener return callables that
 * take that delegate. The handlers run here end in the binder's OnChange, so the last test follows
 * them by counting its calls.
 */
#include "vantel/utils/EventBinder.h"

#include "platform/base/Delegate.h"
#include "platform/ui/ListenerEvent.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <typeindex>
#include <vector>

namespace QX::Vantel::EventBinding {
namespace {

TEST(EventBinderTest, GetHandler_NamesTheHandlerFromTheShortTypeNames)
{
    struct Case
    {
        std::vector<std::type_index> types;
        std::optional<std::string> expected;
    };
    // float is named Single and bool Boolean. std::int32_t yields no name although the binder has
    // an IntHandler, and the last test likewise gets no delegate for it.
    const Case cases[] = {
        {{}, "Handler"},
        {{typeid(std::string)}, "StringHandler"},
        {{typeid(float)}, "SingleHandler"},
        {{typeid(bool)}, "BooleanHandler"},
        {{typeid(std::string), typeid(std::string)}, "StringStringHandler"},
        {{typeid(std::int32_t)}, std::nullopt},
        {{typeid(double)}, std::nullopt},
        {{typeid(char)}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.value_or("(none)"));
        EXPECT_EQ(EventBinder::GetHandler(c.types), c.expected);
    }
}

TEST(EventBinderTest, GetDelegateType_ExistsForNoOrOneArgument)
{
    EXPECT_EQ(EventBinder::GetDelegateType({}), std::type_index(typeid(base::Action<>)));
    const std::type_index one[] = {typeid(float)};
    EXPECT_EQ(EventBinder::GetDelegateType(one), std::type_index(typeid(base::Action<float>)));
    // GetHandler does name a handler for two strings, but delegate types stop at one argument, so
    // the same list throws here.
    const std::type_index two[] = {typeid(std::string), typeid(std::string)};
    EXPECT_THROW(EventBinder::GetDelegateType(two), base::ArgumentException);
}

TEST(EventBinderTest, BoundDelegates_RaiseOnChange_WhenTheControlEventFires_UntilRemoved)
{
    EventBinder binder;
    int changes = 0;
    binder.OnChange = [&changes] { ++changes; };
    ui::ListenerEvent<float> sliderMoved;
    ui::ListenerEvent<> clicked;

    const std::type_index floatArgs[] = {typeid(float)};
    EventBinder::GetAddListener(sliderMoved)(EventBinder::GetDelegate(&binder, floatArgs));
    EventBinder::GetAddListener(clicked)(EventBinder::GetDelegate(&binder, {}));
    sliderMoved.Invoke(0.3f);
    clicked.Invoke();
    EXPECT_EQ(changes, 2);

    // A delegate made again for the same handler is the same listener, so it removes the first one.
    EventBinder::GetRemoveListener(sliderMoved)(EventBinder::GetDelegate(&binder, floatArgs));
    // Had the removal compared delegate objects instead of target and handler, this call would
    // raise the count to 3.
    sliderMoved.Invoke(0.4f);
    EXPECT_EQ(changes, 2);

    // A listener of another callback type does not fit the event.
    EXPECT_THROW(EventBinder::GetAddListener(sliderMoved)(EventBinder::GetDelegate(&binder, {})),
                 base::ArgumentException);
    const std::type_index intArgs[] = {typeid(std::int32_t)};
    EXPECT_FALSE(EventBinder::GetDelegate(&binder, intArgs).has_value());

    // Handlers reached only directly ignore their arguments; without OnChange nothing happens.
    binder.IntHandler(5);
    binder.StringStringHandler("a", "b");
    // The two direct calls take the count from 2 to 4; the refused listener above added nothing.
    EXPECT_EQ(changes, 4);
    binder.OnChange = nullptr;
    EXPECT_NO_THROW(binder.BoolHandler(true));
}

} // namespace
} // namespace QX::Vantel::EventBinding
