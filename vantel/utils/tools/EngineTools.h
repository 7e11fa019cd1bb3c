#pragma once
// The game's scene-tree and control helpers, small text conversions and a fly effect. Scene objects,
// components and controls are the engine's; a null parent or object throws base::NullReferenceException.

#include "platform/base/DateTime.h"
#include "platform/base/Delegate.h"
#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Button;
class InputField;
class Text;
} // namespace ui

namespace Tools {

class EngineTools
{
public:
    EngineTools() = delete;

    // True unless the engine reports the internet as not reachable.
    static bool IsNetworkUsable();

    // The object at the relative path pos ("a/b") below parent. Throws base::NullReferenceException when
    // the path does not exist.
    static engine::GameObject* FindObj(engine::GameObject* parent, std::string_view pos);
    static engine::GameObject* FindObj(engine::Transform* parent, std::string_view pos);
    // The component T of that object (null when it has none); the same failure for a missing path.
    template <class T> static T* Find(engine::GameObject* parent, std::string_view pos)
    {
        return FindObj(parent, pos)->GetComponent<T>();
    }
    template <class T> static T* Find(engine::Transform* parent, std::string_view pos)
    {
        return FindObj(parent, pos)->GetComponent<T>();
    }

    // Depth first over parent's descendants in child order, each child tested by name before its own
    // children; the first match, or null.
    static engine::Transform* FindChildByName(engine::Transform* parent, std::string_view name);
    // The component T of the object FindChildByName finds; when it finds none, the component T of parent.
    template <class T> static T* FindChildComponentByName(engine::Transform* parent, std::string_view name)
    {
        engine::Transform* found = FindChildByName(parent, name);
        return found != nullptr ? found->GetComponent<T>() : parent->GetComponent<T>();
    }

    // The child at index (base::ArgumentOutOfRangeException outside the children), or its component T.
    static engine::GameObject* FindChildByIndex(engine::GameObject* obj, int32_t index);
    static engine::GameObject* FindChildByIndex(engine::Transform* obj, int32_t index);
    template <class T> static T* FindChildComponentByIndex(engine::GameObject* obj, int32_t index)
    {
        return FindChildByIndex(obj, index)->GetComponent<T>();
    }
    template <class T> static T* FindChildComponentByIndex(engine::Transform* obj, int32_t index)
    {
        return FindChildByIndex(obj, index)->GetComponent<T>();
    }

    // Activates the child at index and deactivates every other child (all of them for an index that no
    // child has).
    static void SetChildActive(engine::GameObject* parent, int32_t index);
    static void SetChildActive(engine::Transform* parent, int32_t index);
    // For each child: the object at the relative path name below it is activated when the child's index
    // is index and deactivated otherwise. A child without that path throws base::NullReferenceException.
    static void SetChildActive(engine::GameObject* parent, int32_t index, std::string_view name);
    static void SetChildActive(engine::Transform* parent, int32_t index, std::string_view name);

    // Makes action the button's only run-time click listener (those set up in the scene stay); gives the
    // button back.
    static ui::Button* AddEvent(ui::Button* button, base::Action<> action);
    // Makes a listener that passes the entered text to action the field's only run-time end-of-edit
    // listener; gives the field back.
    static ui::InputField* AddEvent(ui::InputField* input, base::Action<std::string> action);

    // Sets the label's colour; gives the label back.
    static ui::Text* SetColor(ui::Text* txt, engine::Color color);
    // The colour (r, g, b) with alpha 1: components 0..1, or 0..255 as integers.
    static engine::Color SetColor(float r, float g, float b) noexcept { return engine::Color(r, g, b, 1.0f); }
    static engine::Color SetColor(int32_t r, int32_t g, int32_t b) noexcept
    {
        return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                             static_cast<float>(b) / 255.0f, 1.0f);
    }

    // The dictionary a JSON object text of integers describes, in its order; empty for an empty text.
    // Throws base::FormatException for text that is no such object.
    static base::OrderedMap<std::string, int32_t> ToIntDic(std::string_view str);
    // The JSON object text of the dictionary, compact, in its order.
    static std::string ToStr(const base::OrderedMap<std::string, int32_t>& dic);
    // The components in the current culture's default number text, as "{0},{1},{2}" or "{0},{1},{2},{3}".
    static std::string ToStr(engine::Vector3 vector3);
    static std::string ToStr(engine::Quaternion quaternion);
    // The first three (four) pieces of the text split at "," parsed as floats in the current culture.
    // Fewer pieces throw base::IndexOutOfRangeException; more are ignored; a bad number throws
    // base::FormatException.
    static engine::Vector3 ToVector3(std::string_view str);
    static engine::Quaternion ToQuaternion(std::string_view str);
    // The text split at ",", empty pieces removed.
    static std::vector<std::string> ToList(std::string_view str);
    static std::vector<std::string> ToArray(std::string_view str);
    // The texts joined with ",".
    static std::string ListToStr(std::span<const std::string> arr);
    static std::string ArrayToStr(std::span<const std::string> arr);
    // The date and time the text gives in the current culture; base::FormatException when it gives none.
    static base::DateTime ToDateTime(std::string_view str);

    // A copy of target under parent, placed at the world position startPos and moved to endPos over time
    // seconds (scaled frame time) with a quartic ease-out: at the elapsed fraction u it has covered
    // 1 - (1 - u)^4 of the way. When it arrives, Complete runs when given. The copy is left in place; the
    // move ends with it. Gives the copy.
    static engine::GameObject* FlyEffect(engine::GameObject* target, engine::Transform* parent,
                                         engine::Vector3 startPos, engine::Vector3 endPos, float time,
                                         base::Action<> Complete = {});
};

} // namespace Tools
