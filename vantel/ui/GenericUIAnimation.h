#pragma once
// An animation that wraps a function of its view: a plain object, always held by a shared pointer (views
// given it keep it alive). Play calls the function with callbacks that run the start and the end actions;
// a callback called after the animation is gone does nothing. Without a function there is nothing to
// play, so Play runs the start and then the end actions at once and a window step given it ends. The view
// is held weakly: the function gets null once it is gone.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "vantel/ui/AnimationAction.h"
#include "vantel/ui/AnimationActions.h"
#include "vantel/ui/IAnimation.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace QX::Vantel::UI {

template <class T>
class GenericUIAnimation : public IAnimation, public std::enable_shared_from_this<GenericUIAnimation<T>>
{
    static_assert(std::is_base_of_v<engine::Object, T>, "the view of an animation is an engine object");

public:
    static std::shared_ptr<GenericUIAnimation> Create(T* view, AnimationAction<T> animation)
    {
        return std::shared_ptr<GenericUIAnimation>(new GenericUIAnimation(view, std::move(animation)));
    }
    virtual ~GenericUIAnimation() = default;

    GenericUIAnimation* OnStart(base::Action<> onStart) override
    {
        m_onStart.Add(std::move(onStart));
        return this;
    }
    GenericUIAnimation* OnEnd(base::Action<> onEnd) override
    {
        m_onEnd.Add(std::move(onEnd));
        return this;
    }
    GenericUIAnimation* Play() override
    {
        if (!m_animation) {
            OnStart();
            OnEnd();
            return this;
        }
        const std::weak_ptr<GenericUIAnimation> self = this->weak_from_this();
        m_animation(m_view.get(), base::Action<>([self] {
                        if (const auto animation = self.lock()) {
                            animation->OnStart();
                        }
                    }),
                    base::Action<>([self] {
                        if (const auto animation = self.lock()) {
                            animation->OnEnd();
                        }
                    }));
        return this;
    }

protected:
    GenericUIAnimation(T* view, AnimationAction<T> animation) : m_view(view), m_animation(std::move(animation)) {}

    // Run the start or the end actions added so far; the callbacks given to the function call these.
    virtual void OnStart() { m_onStart.Run(); }
    virtual void OnEnd() { m_onEnd.Run(); }

private:
    engine::Ref<T> m_view;
    AnimationAction<T> m_animation;
    AnimationActions m_onStart;
    AnimationActions m_onEnd;
};

} // namespace QX::Vantel::UI
