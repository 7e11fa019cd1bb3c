/*
 * These cases pin down how trie nodes own each other: a parent shares ownership of its children,
 * while a child does not keep its parent alive. They cover adding, moving and refusing nodes and
 * the indented text form, which shows the child order.
 */
#include "vantel/utils/Trie.h"

#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QX::Vantel {
namespace {

using Node = Trie<int>::Node;

// Nodes are made as shared pointers because AddChild takes them in that form.
Node Make(const std::string& id, int data = 0)
{
    return std::make_shared<Trie<int>>(id, data);
}

std::vector<std::string> ChildIds(const Trie<int>& node)
{
    std::vector<std::string> ids;
    for (const Node& child : node)
        ids.push_back(child->id);
    return ids;
}

TEST(TrieTest, BuildString_Tree_IndentsByDepthInChildOrder)
{
    Node root = Trie<int>::Create();
    root->id = "root";
    Node b = root->AddChild(Make("b"));
    root->AddChild(Make("a"));
    b->AddChild(Make("b1"));
    b->AddChild(Make("文"));
    // One space is added per level, and children keep the order in which they were added, so b
    // comes before a. Printing from b starts at depth zero again, and a node without an id still
    // gives its line break.
    EXPECT_EQ(root->ToString(), "root\n b\n  b1\n  文\n a\n");
    EXPECT_EQ(Trie<int>::BuildString(*b), "b\n b1\n 文\n");
    EXPECT_EQ(Trie<int>().ToString(), "\n");
}

TEST(TrieTest, AddChild_NodeWithParent_MovesIt)
{
    Node first = Make("first");
    Node second = Make("second");
    Node child = Make("c", 7);
    EXPECT_EQ(first->AddChild(child), child);
    EXPECT_EQ(second->AddChild(child), child);
    EXPECT_TRUE(first->Children().Empty());
    EXPECT_EQ(ChildIds(*second), std::vector<std::string>{"c"});
    EXPECT_EQ(child->Parent(), second.get());
    EXPECT_EQ(child->Data, 7);
}

TEST(TrieTest, AddChild_Refused_ChangesNothing)
{
    Node former = Make("former");
    Node root = Make("root");
    Node taken = root->AddChild(Make("x"));
    // Shares its id with a child of root but has a parent of its own, so a refused move can be
    // seen to leave it there.
    Node other = Make("x");
    former->AddChild(other);
    Node grandchild = taken->AddChild(Make("g"));

    EXPECT_EQ(root->AddChild(other), nullptr); // the id is taken
    EXPECT_EQ(other->Parent(), former.get());
    EXPECT_EQ(ChildIds(*former), std::vector<std::string>{"x"});

    EXPECT_EQ(grandchild->AddChild(root), nullptr); // an ancestor would make a cycle
    EXPECT_EQ(grandchild->AddChild(grandchild), nullptr);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_TRUE(grandchild->Children().Empty());

    EXPECT_THROW(root->AddChild(nullptr), base::ArgumentNullException);
}

TEST(TrieTest, ParentGone_ChildBecomesRoot)
{
    Node child = Make("c");
    {
        Node parent = Make("p");
        parent->AddChild(child);
        EXPECT_EQ(child->Parent(), parent.get());
    }
    // The block held the sole owner of the parent. The surviving child must report null, not a
    // stale pointer, and can then be added elsewhere.
    EXPECT_EQ(child->Parent(), nullptr);
    Node next = Make("n");
    EXPECT_EQ(next->AddChild(child), child);
}

} // namespace
} // namespace QX::Vantel
