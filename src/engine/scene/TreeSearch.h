#pragma once

#include <string_view>
#include <vector>

/// The nearest descendant on a path of names, in a tree whose nodes have a `name`. Each name may lie any number of
/// levels below the one before. `inAddChildren(node, list)` appends pointers to a node's children.
template <class Node, class AddChildren>
Node* FindNearest(const Node& inRoot, std::string_view inPath, AddChildren inAddChildren) {
    const size_t slash = inPath.find('/');
    const std::string_view name = inPath.substr(0, slash);
    std::vector<Node*> queue;
    inAddChildren(inRoot, queue);
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->name == name) {
            if (slash == inPath.npos) return node;
            if (Node* found = FindNearest(*node, inPath.substr(slash + 1), inAddChildren)) return found;
        }
        inAddChildren(*node, queue);
    }
    return nullptr;
}
