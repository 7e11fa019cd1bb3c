#include "platform/engine/Transform.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

#include <algorithm>

namespace engine {

namespace {

float SafeDivide(float a, float b)
{
    return b == 0.0f ? 0.0f : a / b;
}

} // namespace

Vector3 Transform::position() const
{
    return m_parent ? m_parent->localToWorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 value)
{
    m_localPosition = m_parent ? m_parent->worldToLocalMatrix().MultiplyPoint3x4(value) : value;
}

Quaternion Transform::rotation() const
{
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion value)
{
    m_localRotation = m_parent ? Quaternion::Inverse(m_parent->rotation()) * value : value;
}

Vector3 Transform::lossyScale() const
{
    return m_parent ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

Matrix4x4 Transform::localToWorldMatrix() const
{
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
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

std::vector<Transform*>* Transform::Siblings() const
{
    if (m_parent != nullptr) {
        return &m_parent->m_children;
    }
    const GameObject* go = gameObject();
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
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: a transform cannot become a child of itself or of its own descendant.");
        return;
    }
    const bool oldSideDying = go->isDestroying() || (m_parent && m_parent->gameObject()->isDestroying());
    if (oldSideDying || (parent && parent->gameObject()->isDestroying())) {
        Debug::LogError("SetParent: cannot change the parent of an object while it or a parent is being destroyed.");
        return;
    }

    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const int sceneHandle = go->SceneHandle();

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

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        m_localScale = Vector3(SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                               SafeDivide(worldScale.z, parentScale.z));
    }
    go->RefreshActive();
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
    siblings->erase(it);
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + clamped, this);
}

void Transform::SetAsLastSibling()
{
    if (const std::vector<Transform*>* siblings = Siblings()) {
        SetSiblingIndex(static_cast<int>(siblings->size()));
    }
}

} // namespace engine
