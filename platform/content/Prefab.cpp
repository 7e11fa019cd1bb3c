/*
 * Builds copies of a loaded document, first turning its held content references into raw pointers
 * for DocumentBuilder.
 */
#include "platform/content/Prefab.h"

#include "platform/content/ContentException.h"
#include "platform/content/DocumentBuilder.h"

namespace content {

// content must line up with the document's contentKeys, entry by entry, because content references
// are stored as indices.
Prefab::Prefab(std::string name, std::shared_ptr<const Document> document,
               std::vector<engine::Ref<engine::Object>> content)
    : engine::Object(std::move(name)), m_document(std::move(document)), m_content(std::move(content))
{
}

engine::GameObject* Prefab::Instantiate(engine::Transform* parent) const
{
    std::vector<engine::Object*> content;
    content.reserve(m_content.size());
    // All content is checked before building starts, so a missing asset leaves no half-built copy
    // behind.
    for (std::size_t i = 0; i < m_content.size(); ++i) {
        engine::Object* asset = m_content[i].get();
        if (asset == nullptr) {
            throw ContentException(m_document->key, "Document '" + m_document->key + "': the content '" +
                                                        m_document->contentKeys[i] + "' it refers to is gone.");
        }
        content.push_back(asset);
    }
    return DocumentBuilder::Instantiate(*m_document, parent, content);
}

} // namespace content
