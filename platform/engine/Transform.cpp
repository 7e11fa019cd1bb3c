/*
 * Stores each transform's placement relative to its parent and works out world values by recursing
 * up the parent chain, so nothing has to be updated below a moved ancestor. World setters convert
 * into the parent's space and go through the local setters, which bump a shared change counter
 * only on a real difference. The tree is held twice, as a parent pointer and as an entry in the
 * parent's child list or the scene's root list, and both must change together. SetParent does that
 * first and runs callbacks last, because they may alter or destroy what it works on.
 */
#include "platform/engine/Transform.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

float SafeDivide(float a, float b)
{
    // A parent scaled to 0 on an axis yields a local scale of 0 there instead of infinity or NaN.
    return b == 0.0f ? 0.0f : a / b;
}

uint64_t& ChangeCounter() noexcept
{
    static uint64_t counter = 0;
    return counter;
}

// Exact, unlike the vectors' own approximate ==: caches must see every change.
bool Same(Vector3 a, Vector3 b) noexcept
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Compares components, not orientations: q and -q turn a vector the same way but count as a
// change.
bool Same(Quaternion a, Quaternion b) noexcept
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Enabled behaviours on go, if it is active (a snapshot, so a callback may change the object).
std::vector<Ref<MonoBehaviour>> LiveBehaviours(const GameObject& go)
{
    std::vector<Ref<MonoBehaviour>> found;
    if (!go.activeInHierarchy()) {
        return found;
    }
    // The enabled state is not tested here; NotifyBehaviours tests it right before each call, when
    // it matters.
    for (Component* component : go.components()) {
        if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component)) {
            found.emplace_back(behaviour);
        }
    }
    return found;
}

} // namespace

uint64_t Transform::changeVersion() noexcept
{
    return ChangeCounter();
}

void Transform::MarkChanged() noexcept
{
    ++ChangeCounter();
}

void Transform::SetLocalPosition(Vector3 value)
{
    // Setting an equal value ends here, so OnLocalPositionChanged does not run for it.
    if (Same(value, m_localPosition)) {
        return;
    }
    // Stored before the hook runs, so that a subclass reads the new position.
    StoreLocalPosition(value);
    OnLocalPositionChanged();
}

void Transform::StoreLocalPosition(Vector3 value) noexcept
{
    if (!Same(value, m_localPosition)) {
        m_localPosition = value;
        MarkChanged();
    }
}

// Rotation and scale changes have no subclass hook; they show only in the change counter.
void Transform::SetLocalRotation(Quaternion value) noexcept
{
    if (!Same(value, m_localRotation)) {
        m_localRotation = value;
        MarkChanged();
    }
}

void Transform::SetLocalScale(Vector3 value) noexcept
{
    if (!Same(value, m_localScale)) {
        m_localScale = value;
        MarkChanged();
    }
}

Vector3 Transform::position() const
{
    // The local position is expressed in the parent's space, so the parent's matrix applies, not
    // this transform's own.
    return m_parent ? m_parent->localToWorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 value)
{
    SetLocalPosition(m_parent ? m_parent->worldToLocalMatrix().MultiplyPoint3x4(value) : value);
}

Quaternion Transform::rotation() const
{
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion value)
{
    // Since world = parent * local, local = inverse(parent) * world; quaternion products do not
    // commute, so the order matters.
    SetLocalRotation(m_parent ? Quaternion::Inverse(m_parent->rotation()) * value : value);
}

Vector3 Transform::lossyScale() const
{
    return m_parent ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

Matrix4x4 Transform::localToWorldMatrix() const
{
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    // Recurses to the root on each call, so the cost grows with depth; keep the result when
    // converting many points.
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const
{
    return localToWorldMatrix().inverse();
}

Transform* Transform::root() const noexcept
{
    const Transform* t = this;
    while (t->m_parent != nullptr) {
        t = t->m_parent;
    }
    return const_cast<Transform*>(t);
}

// Returns the live list rather than a copy: edits through it change the real sibling order, and
// the caller must call MarkChanged.
std::vector<Transform*>* Transform::Siblings() const
{
    if (m_parent != nullptr) {
        return &m_parent->m_children;
    }
    const GameObject* go = gameObject();
    // Only a root carries its own m_sceneHandle; SetParent sets it to 0 on a child.
    return go ? SceneManager::Roots(go->m_sceneHandle) : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_parent) {
        return;
    }
    GameObject* go = gameObject();
    if (go == nullptr || !IsAlive()) {
        return;
    }
    // IsChildOf also returns true for the transform itself, so this one test covers both self and
    // descendants and keeps the parent chain free of cycles.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: a transform cannot become a child of itself or of its own descendant.");
        return;
    }
    const bool oldSideDying = go->isDestroying() || (m_parent && m_parent->gameObject()->isDestroying());
    if (oldSideDying || (parent && parent->gameObject()->isDestroying())) {
        Debug::LogError("SetParent: cannot change the parent of an object while it or a parent is being destroyed.");
        return;
    }

    // World values are computed through m_parent, so they must be read before the links change.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    // Also read while the old parent is still linked, as a child's own m_sceneHandle is 0.
    const int sceneHandle = go->SceneHandle();
    Transform* const previous = m_parent;

    if (m_parent != nullptr) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (go->m_sceneHandle != 0) {
        SceneManager::RemoveRoot(go->m_sceneHandle, this);
    }
    m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.push_back(this);
        go->m_sceneHandle = 0;
    } else {
        // Back to the roots of the scene it was in; a detached object joins the scene for new objects.
        go->m_sceneHandle = sceneHandle != 0 ? sceneHandle : SceneManager::HandleForNewObjects();
        SceneManager::AddRoot(go->m_sceneHandle, this);
    }
    MarkChanged();

    if (worldPositionStays) {
        // Each setter now converts against the new parent. A world scale of 2 under a parent scale
        // of 4 is stored as 0.5.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        SetLocalScale(Vector3(SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                              SafeDivide(worldScale.z, parentScale.z)));
    }
    // These references let the code below notice when a callback has destroyed either object.
    const Ref<Transform> self(this);
    const Ref<Transform> oldParent(previous);
    OnParentChanged(previous);
    if (!self) {
        return;
    }
    // The new parent may switch the object on or off, and this must settle first because
    // NotifyBehaviours gathers from active objects only.
    go->RefreshActive();
    if (self) {
        // Passes m_parent instead of the parent argument, since a callback may have moved the
        // transform again.
        NotifyBehaviours(*this, oldParent.get(), m_parent);
    }
}

void Transform::NotifyBehaviours(Transform& moved, Transform* oldParent, Transform* newParent)
{
    // Everything is gathered first: callbacks may move or destroy any of it.
    std::vector<Ref<MonoBehaviour>> below;
    std::vector<const Transform*> pending{&moved};
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        for (const Ref<MonoBehaviour>& behaviour : LiveBehaviours(*t->gameObject())) {
            below.push_back(behaviour);
        }
        // Pushed in reverse so that the first child is popped first. With children A (holding A1)
        // and B, the visit order is moved, A, A1, B.
        for (auto it = t->m_children.rbegin(); it != t->m_children.rend(); ++it) {
            pending.push_back(*it);
        }
    }
    std::vector<Ref<MonoBehaviour>> parents;
    for (Transform* parent : {oldParent, newParent}) {
        if (parent != nullptr) {
            for (const Ref<MonoBehaviour>& behaviour : LiveBehaviours(*parent->gameObject())) {
                parents.push_back(behaviour);
            }
        }
    }
    for (const Ref<MonoBehaviour>& ref : below) {
        // Checked again for each call, because an earlier callback may have destroyed or disabled
        // this behaviour.
        if (MonoBehaviour* behaviour = ref.get(); behaviour && behaviour->isActiveAndEnabled()) {
            FrameDispatcher::Call(*behaviour, [](MonoBehaviour& b) { b.OnTransformParentChanged(); });
        }
    }
    for (const Ref<MonoBehaviour>& ref : parents) {
        if (MonoBehaviour* behaviour = ref.get(); behaviour && behaviour->isActiveAndEnabled()) {
            FrameDispatcher::Call(*behaviour, [](MonoBehaviour& b) { b.OnTransformChildrenChanged(); });
        }
    }
}

void Transform::TakePlaceOf(Transform& other)
{
    // Must come before other's parent is cleared, as Siblings finds the list through it. Replacing
    // the entry in place keeps the sibling index.
    if (std::vector<Transform*>* siblings = other.Siblings()) {
        std::replace(siblings->begin(), siblings->end(), &other, this);
    }
    m_parent = std::exchange(other.m_parent, nullptr);
    m_children = std::exchange(other.m_children, {});
    // The children still point at other, so each needs its parent link redirected.
    for (Transform* child : m_children) {
        child->m_parent = this;
    }
    m_localPosition = other.m_localPosition;
    m_localRotation = other.m_localRotation;
    m_localScale = other.m_localScale;
    MarkChanged();
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) {
        throw base::ArgumentOutOfRangeException("index", "Transform child out of bounds");
    }
    return m_children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const
{
    if (path.empty()) {
        return nullptr;
    }
    const std::size_t slash = path.find('/');
    // Without a slash, substr takes the whole path. "a/b" gives head "a" and rest "b"; "a/" leaves
    // an empty rest, which finds nothing.
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Transform* child : m_children) {
        if (child->gameObject()->name() != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        // Same-named siblings: the path may continue below any of them.
        if (Transform* found = child->Find(rest)) {
            return found;
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* parent) const noexcept
{
    if (parent == nullptr) {
        return false;
    }
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (t == parent) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const
{
    const std::vector<Transform*>* siblings = Siblings();
    if (siblings == nullptr) {
        // 0 is also the answer for a detached transform, so it does not prove that there is a
        // list.
        return 0;
    }
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Transform*>* siblings = Siblings();
    if (siblings == nullptr) {
        return;
    }
    auto it = std::find(siblings->begin(), siblings->end(), this);
    if (it == siblings->end()) {
        return;
    }
    const int from = static_cast<int>(it - siblings->begin());
    siblings->erase(it);
    // Clamped after the removal, so index means the final place. In A, B, C, moving A to 2 gives
    // B, C, A, and 5 ends the same way.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + clamped, this);
    // Landing in the old place leaves the order as it was, so caches stay valid.
    if (clamped != from) {
        MarkChanged();
    }
}

void Transform::SetAsLastSibling()
{
    if (const std::vector<Transform*>* siblings = Siblings()) {
        // The size is one past the last index; SetSiblingIndex clamps it once this entry is
        // removed, so 3 siblings give index 2.
        SetSiblingIndex(static_cast<int>(siblings->size()));
    }
}

} // namespace engine
