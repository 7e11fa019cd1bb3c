/*
 * Looks up and switches scene objects, replaces control listeners, converts small texts to values
 * and back, and flies a copy of an object across the scene. The overloads that take a game object
 * pass its transform on to the transform overloads. Require turns null pointers into exceptions
 * along the way, and PieceAt does the same for missing pieces of text. The class keeps no state;
 * only FlyEffect leaves work running after it returns, in the coroutine Fly.
 */
#include "vantel/utils/tools/EngineTools.h"

#include "platform/base/CompositeFormat.h"
#include "platform/base/NumberParse.h"
#include "platform/base/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "vantel/utils/UGUIUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace Tools {

namespace {

// Gives back a reference, so a lookup and the call on its result can be chained in one expression.
template <class T> T& Require(T* object)
{
    if (object == nullptr) {
        throw base::NullReferenceException();
    }
    return *object;
}

engine::GameObject* ChildAt(engine::Transform& parent, int32_t index)
{
    return parent.GetChild(index)->gameObject();
}

// The parent itself is not tested. A match deep under an early child wins over a later direct
// child: with children A and X, where A also holds an X, the result is the one under A. The
// recursion goes as deep as the tree.
engine::Transform* SearchByName(const engine::Transform& parent, std::string_view name)
{
    for (int32_t i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (child->name() == name) {
            return child;
        }
        if (engine::Transform* found = SearchByName(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

float PieceAt(const std::vector<std::string>& pieces, std::size_t index)
{
    // The vector's own indexing does not check its range, so the test must come before the read.
    if (index >= pieces.size()) {
        throw base::IndexOutOfRangeException();
    }
    return base::ParseSingle(pieces[index]);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's arguments would dangle after the first wait.
tasks::Task<void> Fly(engine::Ref<engine::GameObject> moved, engine::Vector3 start, engine::Vector3 end, float time,
                      base::Action<> complete)
{
    float elapsed = 0.0f;
    for (;;) {
        tasks::SchedulerAwaiter frame = tasks::NextFrame();
        co_await frame;
        elapsed += engine::Time::deltaTime();
        // A time of zero or less skips the division and arrives on the first step. At half the
        // time u is 0.5, rest is 0.5, and the factor below is 1 - 0.0625 = 0.9375 of the way.
        const float u = time > 0.0f ? std::min(elapsed / time, 1.0f) : 1.0f;
        const float rest = 1.0f - u;
        // The object can be destroyed during any wait, so it is tested after each one and before
        // it is touched. Leaving here skips complete.
        if (!moved) {
            co_return;
        }
        moved->transform()->SetPosition(start + (end - start) * (1.0f - rest * rest * rest * rest));
        if (u >= 1.0f) {
            break;
        }
    }
    // Runs after the last position has been set, so the callback sees the object at its
    // destination.
    if (complete) {
        complete();
    }
}

} // namespace

bool EngineTools::IsNetworkUsable()
{
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

engine::GameObject* EngineTools::FindObj(engine::GameObject* parent, std::string_view pos)
{
    return FindObj(Require(parent).transform(), pos);
}

// The inner check covers parent and the outer one the result of the lookup. The Find templates
// depend on this: they call GetComponent on the result without testing it.
engine::GameObject* EngineTools::FindObj(engine::Transform* parent, std::string_view pos)
{
    return Require(Require(parent).Find(pos)).gameObject();
}

// A miss gives null, but a null parent throws, which lets FindChildComponentByName fall back on
// parent without a check of its own.
engine::Transform* EngineTools::FindChildByName(engine::Transform* parent, std::string_view name)
{
    return SearchByName(Require(parent), name);
}

engine::GameObject* EngineTools::FindChildByIndex(engine::GameObject* obj, int32_t index)
{
    return ChildAt(*Require(obj).transform(), index);
}

engine::GameObject* EngineTools::FindChildByIndex(engine::Transform* obj, int32_t index)
{
    return ChildAt(Require(obj), index);
}

void EngineTools::SetChildActive(engine::GameObject* parent, int32_t index)
{
    SetChildActive(Require(parent).transform(), index);
}

// With three children, index 1 switches them off, on and off; index -1 switches all of them off.
// The count is read again on each pass.
void EngineTools::SetChildActive(engine::Transform* parent, int32_t index)
{
    engine::Transform& transform = Require(parent);
    for (int32_t i = 0; i < transform.childCount(); ++i) {
        ChildAt(transform, i)->SetActive(i == index);
    }
}

void EngineTools::SetChildActive(engine::GameObject* parent, int32_t index, std::string_view name)
{
    SetChildActive(Require(parent).transform(), index, name);
}

void EngineTools::SetChildActive(engine::Transform* parent, int32_t index, std::string_view name)
{
    engine::Transform& transform = Require(parent);
    for (int32_t i = 0; i < transform.childCount(); ++i) {
        // A child without the path throws in the middle of the loop, and the children before it
        // keep the state they have just been given.
        Require(transform.GetChild(i)->Find(name)).gameObject()->SetActive(i == index);
    }
}

ui::Button* EngineTools::AddEvent(ui::Button* button, base::Action<> action)
{
    return UGUIUtils::SetButtonEvent(button, std::move(action));
}

ui::InputField* EngineTools::AddEvent(ui::InputField* input, base::Action<std::string> action)
{
    ui::InputFieldEvent& onEndEdit = Require(input).onEndEdit();
    // Clearing must come before adding, or the new listener would be removed as well.
    onEndEdit.RemoveAllListeners();
    onEndEdit.AddListener(std::move(action));
    return input;
}

ui::Text* EngineTools::SetColor(ui::Text* txt, engine::Color color)
{
    Require(txt).SetColor(color);
    return txt;
}

base::OrderedMap<std::string, int32_t> EngineTools::ToIntDic(std::string_view str)
{
    base::OrderedMap<std::string, int32_t> dic;
    // An empty text is not valid JSON and would make the parser throw, so it is answered first.
    if (str.empty()) {
        return dic;
    }
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(str);
    } catch (const nlohmann::json::exception&) {
        // Replaces the JSON library's own exception, so callers need to handle only
        // base::FormatException for bad text.
        throw base::FormatException("The text is not a JSON object of integers.");
    }
    if (!json.is_object()) {
        throw base::FormatException("The text is not a JSON object of integers.");
    }
    // A number written as 1.0 counts as floating point and is refused. When a key occurs twice,
    // the parser keeps the last value.
    for (const auto& [key, value] : json.items()) {
        if (!value.is_number_integer() || value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            value.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
            throw base::FormatException("The value of '" + key + "' is not a 32-bit integer.");
        }
        dic[key] = value.get<int32_t>();
    }
    return dic;
}

std::string EngineTools::ToStr(const base::OrderedMap<std::string, int32_t>& dic)
{
    // Starting from an explicit object makes an empty dictionary come out as {}; a default-made
    // value would print null.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : dic) {
        json[key] = value;
    }
    return json.dump();
}

std::string EngineTools::ToStr(engine::Vector3 vector3)
{
    return base::Format("{0},{1},{2}", vector3.x, vector3.y, vector3.z);
}

std::string EngineTools::ToStr(engine::Quaternion quaternion)
{
    return base::Format("{0},{1},{2},{3}", quaternion.x, quaternion.y, quaternion.z, quaternion.w);
}

// Empty pieces are not dropped here as they are in ToList, so "1,,3" fails on its second number
// instead of moving the 3 forward. C++ leaves the order of the three calls open, so a text with
// several faults may throw for any of them.
engine::Vector3 EngineTools::ToVector3(std::string_view str)
{
    const std::vector<std::string> pieces = base::Text::Split(str, u',');
    return engine::Vector3(PieceAt(pieces, 0), PieceAt(pieces, 1), PieceAt(pieces, 2));
}

// Reads x, y, z, w, the order ToStr writes; "0,0,0,1" is the identity rotation.
engine::Quaternion EngineTools::ToQuaternion(std::string_view str)
{
    const std::vector<std::string> pieces = base::Text::Split(str, u',');
    return engine::Quaternion(PieceAt(pieces, 0), PieceAt(pieces, 1), PieceAt(pieces, 2), PieceAt(pieces, 3));
}

std::vector<std::string> EngineTools::ToList(std::string_view str)
{
    return base::Text::Split(str, u',', base::Text::SplitOptions::RemoveEmptyEntries);
}

std::vector<std::string> EngineTools::ToArray(std::string_view str)
{
    return ToList(str);
}

// ToList does not undo this for every input: "a", "" and "b" join to "a,,b", which splits into two
// pieces, and a text that itself contains a comma comes back as several.
std::string EngineTools::ListToStr(std::span<const std::string> arr)
{
    return base::Text::Join(",", arr);
}

std::string EngineTools::ArrayToStr(std::span<const std::string> arr)
{
    return ListToStr(arr);
}

base::DateTime EngineTools::ToDateTime(std::string_view str)
{
    return base::DateTime::Parse(str);
}

engine::GameObject* EngineTools::FlyEffect(engine::GameObject* target, engine::Transform* parent,
                                           engine::Vector3 startPos, engine::Vector3 endPos, float time,
                                           base::Action<> Complete)
{
    engine::GameObject* copy = engine::Object::Instantiate(&Require(target), parent);
    // Set at once, because Fly moves the copy only after its first wait and it would otherwise
    // show elsewhere until then.
    copy->transform()->SetPosition(startPos);
    // Attaching ties the move to the copy's lifetime, and Forget lets it run with nobody awaiting
    // it. If the copy is destroyed in flight, Complete does not run, so cleanup that must happen
    // cannot rest on it alone.
    Fly(engine::Ref<engine::GameObject>(copy), startPos, endPos, time, std::move(Complete)).AttachTo(*copy).Forget();
    return copy;
}

} // namespace Tools
