#pragma once
// A tree of nodes with text ids. A node owns its children (shared, so that a caller may keep one and move
// it under another node); the link to the parent is a plain pointer that the parent clears when it goes,
// and nodes are neither copied nor moved, so the link never dangles.

#include "platform/base/Exceptions.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Text.h"

#include <memory>
#include <string>
#include <utility>

namespace QX::Vantel {

template <class T> class Trie
{
public:
    using Node = std::shared_ptr<Trie>;

    std::string id;
    T Data{};

    // A node with id "", default data, no parent and no children.
    Trie() = default;
    Trie(std::string nodeId, T data) : id(std::move(nodeId)), Data(std::move(data)) {}
    Trie(const Trie&) = delete;
    Trie& operator=(const Trie&) = delete;
    ~Trie()
    {
        for (const auto& entry : m_children) {
            if (entry.second->m_parent == this)
                entry.second->m_parent = nullptr;
        }
    }

    // A new empty root node.
    static Node Create() { return std::make_shared<Trie>(); }

    // The parent node, or null for a root.
    Trie* Parent() const noexcept { return m_parent; }
    // The children by id, in the order they were added.
    const base::OrderedMap<std::string, Node>& Children() const noexcept { return m_children; }

    // Moves item under this node: it leaves its former parent's children and is added here under its id;
    // returns it. Null, changing nothing, when this node already has a child with that id or when item is
    // this node or one of its ancestors. A null item throws ArgumentNullException.
    Node AddChild(Node item)
    {
        if (!item)
            throw base::ArgumentNullException("item");
        if (m_children.ContainsKey(item->id))
            return nullptr;
        for (const Trie* node = this; node != nullptr; node = node->m_parent) {
            if (node == item.get())
                return nullptr;
        }
        if (Trie* former = item->m_parent) {
            const Node* listed = former->m_children.Find(item->id);
            if (listed != nullptr && listed->get() == item.get())
                former->m_children.Remove(item->id);
        }
        item->m_parent = this;
        m_children.Add(item->id, item);
        return item;
    }

    // The children, in the order of Children().
    auto begin() const noexcept { return m_children.Values().begin(); }
    auto end() const noexcept { return m_children.Values().end(); }

    std::string ToString() const { return BuildString(*this); }

    // One line per node of the tree below trie, depth first and children in order: the node's id after as
    // many spaces as its depth (trie itself at 0), each line ended by "\n".
    static std::string BuildString(const Trie& trie)
    {
        std::string text;
        Append(trie, 0, text);
        return text;
    }

private:
    static void Append(const Trie& node, int32_t depth, std::string& text)
    {
        text += base::Text::PadLeft(node.id, depth + base::Text::Utf16Length(node.id));
        text += '\n';
        for (const auto& entry : node.m_children)
            Append(*entry.second, depth + 1, text);
    }

    Trie* m_parent = nullptr;
    base::OrderedMap<std::string, Node> m_children;
};

} // namespace QX::Vantel
