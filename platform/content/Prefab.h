#pragma once

#include "platform/content/Document.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content {

// A loaded prefab: its document and the content it refers to (held while the prefab is loaded).
// Copies are built from the document; ContentSystem::Instantiate also counts them for release.
class Prefab : public engine::Object
{
public:
    Prefab(std::string name, std::shared_ptr<const Document> document,
           std::vector<engine::Ref<engine::Object>> content);

    // A new copy under parent (null: a root of the active scene), active as the document says. Throws
    // ContentException when the content it refers to is gone or a reference does not fit.
    engine::GameObject* Instantiate(engine::Transform* parent = nullptr) const;

    const Document& document() const noexcept { return *m_document; }

private:
    std::shared_ptr<const Document> m_document;
    std::vector<engine::Ref<engine::Object>> m_content;
};

} // namespace content
