#include "platform/ui/RectTransform.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIBehaviour.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <vector>

namespace ui {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kDimensionsMessage = "OnRectTransformDimensionsChange";

// Each object's RectTransform by object, kept by handle: an entry outlives its object only as an empty
// handle, which reads as "none" even when a new object comes to live at the same address.
std::unordered_map<const engine::GameObject*, engine::Ref<RectTransform>>& ByObject()
{
    static std::unordered_map<const engine::GameObject*, engine::Ref<RectTransform>> map;
    return map;
}

} // namespace

RectTransform* RectTransform::Of(const engine::GameObject& go)
{
    auto& map = ByObject();
    auto it = map.find(&go);
    if (it == map.end()) {
        return nullptr;
    }
    RectTransform* rt = it->second.get();
    return rt != nullptr && rt->gameObject() == &go ? rt : nullptr;
}

void RectTransform::OnActivationChanged()
{
    if (const engine::GameObject* go = gameObject(); go != nullptr && IsAlive()) {
        auto& map = ByObject();
        // Objects dropped without destruction (an engine reset) leave empty entries behind; clear them out
        // now and then.
        static std::size_t pruneAt = 4096;
        if (map.size() >= pruneAt) {
            std::erase_if(map, [](const auto& entry) { return !entry.second; });
            pruneAt = std::max<std::size_t>(4096, map.size() * 2);
        }
        map[go] = this;
    }
}

void RectTransform::OnDestroyNotify()
{
    auto& map = ByObject();
    auto it = map.find(gameObject());
    if (it != map.end() && (!it->second || it->second.get() == this)) {
        map.erase(it);
    }
}

RectTransform* RectTransform::GetOrAdd(engine::GameObject& go)
{
    if (auto* existing = go.GetComponent<RectTransform>()) {
        return existing;
    }
    return go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const
{
    const engine::Transform* own = transform();
    const engine::Transform* parent = own ? own->parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRectangle() const
{
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect();
}

Rect RectTransform::RectIn(const Rect& parentRectangle) const
{
    const Vector2 size = Vector2::Scale(parentRectangle.size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::LocalPivotIn(const Rect& parentRectangle, Vector2 anchored) const
{
    // The anchor reference point: the anchor rectangle's point at the pivot.
    const Vector2 parentSize = parentRectangle.size();
    const Vector2 anchorLow = parentRectangle.min() + Vector2::Scale(parentSize, m_anchorMin);
    const Vector2 anchorSize = Vector2::Scale(parentSize, m_anchorMax - m_anchorMin);
    return anchorLow + Vector2::Scale(anchorSize, m_pivot) + anchored;
}

Rect RectTransform::rect() const
{
    return RectIn(parentRectangle());
}

Vector2 RectTransform::anchoredPosition() const
{
    const engine::Transform* own = transform();
    const Vector3 local = own ? own->localPosition() : Vector3();
    return Vector2(local.x, local.y) - LocalPivotIn(parentRectangle(), Vector2::zero());
}

void RectTransform::SetLocalXY(Vector2 value)
{
    if (engine::Transform* own = transform()) {
        const Vector3 local = own->localPosition();
        own->SetLocalPosition(Vector3(value.x, value.y, local.z));
    }
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    SetLocalXY(LocalPivotIn(parentRectangle(), value));
}

Vector3 RectTransform::anchoredPosition3D() const
{
    const Vector2 anchored = anchoredPosition();
    const engine::Transform* own = transform();
    return Vector3(anchored.x, anchored.y, own ? own->localPosition().z : 0.0f);
}

void RectTransform::SetAnchoredPosition3D(Vector3 value)
{
    const Vector2 local = LocalPivotIn(parentRectangle(), Vector2(value.x, value.y));
    if (engine::Transform* own = transform()) {
        own->SetLocalPosition(Vector3(local.x, local.y, value.z));
    }
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    const Rect before = rect();
    const Vector2 anchored = anchoredPosition();
    m_anchorMin = value;
    SetAnchoredPosition(anchored);
    Relayout(before);
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    const Rect before = rect();
    const Vector2 anchored = anchoredPosition();
    m_anchorMax = value;
    SetAnchoredPosition(anchored);
    Relayout(before);
}

void RectTransform::SetPivot(Vector2 value)
{
    const Rect before = rect();
    const Vector2 anchored = anchoredPosition();
    m_pivot = value;
    SetAnchoredPosition(anchored);
    Relayout(before);
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    const Rect before = rect();
    m_sizeDelta = value;
    Relayout(before);
}

Vector2 RectTransform::offsetMin() const
{
    return anchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::one() - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    // Moving only the lower-left corner: the size shrinks by the move and the pivot shifts by its share.
    const Rect before = rect();
    const Vector2 move = value - offsetMin();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(move, Vector2::one() - m_pivot);
    m_sizeDelta -= move;
    SetAnchoredPosition(anchored);
    Relayout(before);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    const Rect before = rect();
    const Vector2 move = value - offsetMax();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(move, m_pivot);
    m_sizeDelta += move;
    SetAnchoredPosition(anchored);
    Relayout(before);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = m_sizeDelta;
    delta[i] = size - parentRectangle().size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int i = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    const bool farEdge = edge == Edge::Right || edge == Edge::Top;
    const Rect before = rect();
    const float anchor = farEdge ? 1.0f : 0.0f;
    Vector2 anchored = anchoredPosition();
    m_anchorMin[i] = anchor;
    m_anchorMax[i] = anchor;
    m_sizeDelta[i] = size;
    anchored[i] = farEdge ? -inset - size * (1.0f - m_pivot[i]) : inset + size * m_pivot[i];
    SetAnchoredPosition(anchored);
    Relayout(before);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    std::array<Vector3, 4> corners = GetLocalCorners();
    if (const engine::Transform* own = transform()) {
        const engine::Matrix4x4 toWorld = own->localToWorldMatrix();
        for (Vector3& corner : corners) {
            corner = toWorld.MultiplyPoint3x4(corner);
        }
    }
    return corners;
}

void RectTransform::Relayout(const Rect& before)
{
    const Rect after = rect();
    if (after == before) {
        return;
    }
    engine::Transform* own = transform();
    if (own != nullptr) {
        // A snapshot: a size hook below may reparent children.
        std::vector<engine::Ref<RectTransform>> children;
        for (int i = 0; i < own->childCount(); ++i) {
            if (auto* child = own->GetChild(i)->GetComponent<RectTransform>()) {
                children.emplace_back(child);
            }
        }
        for (const auto& ref : children) {
            RectTransform* child = ref.get();
            if (child == nullptr || child->transform()->parent() != own) {
                continue;
            }
            const Rect childBefore = child->RectIn(before);
            const Vector2 oldPivot = child->LocalPivotIn(before, Vector2::zero());
            const Vector2 newPivot = child->LocalPivotIn(after, Vector2::zero());
            const Vector3 local = child->transform()->localPosition();
            child->SetLocalXY(Vector2(local.x, local.y) + (newPivot - oldPivot));
            child->Relayout(childBefore);
        }
    }
    if (after.width() != before.width() || after.height() != before.height()) {
        NotifyDimensionsChanged();
    }
}

void RectTransform::NotifyDimensionsChanged()
{
    engine::GameObject* go = gameObject();
    if (go == nullptr || !go->activeInHierarchy()) {
        return;
    }
    std::vector<engine::Ref<engine::Component>> components(go->components().begin(), go->components().end());
    for (const auto& ref : components) {
        engine::Component* component = ref.get();
        if (component == nullptr || component->gameObject() != go) {
            continue;
        }
        try {
            if (auto* behaviour = dynamic_cast<UIBehaviour*>(component)) {
                if (behaviour->isActiveAndEnabled()) {
                    behaviour->OnRectTransformDimensionsChange();
                }
            } else if (component != this && component != go->transform()) {
                component->ReceiveMessage(kDimensionsMessage, {});
            }
        } catch (const std::exception& failure) {
            engine::Debug::LogException(failure);
        }
    }
}

} // namespace ui
