#pragma once
// The first member of an ordered map not below a key, searched from a member
// known not to be after it: up the map's own tree from that member, as far
// as the key can lie, and down again. A key near the member costs a few
// steps instead of a search from the root; a far one costs at most the climb
// and the search from the root. Nothing is built beside the map.
//
// The links of the tree are the standard library's own: libstdc++ (both of
// this project's compilers) keeps them in public node records. With another
// library the search begins at the root.
#include <map>

// isBelow(name) tells whether a member's name is below the key; every member
// before `from` must be below it. fromTheRoot() is the map's own search, for
// a library whose tree is out of reach.
template <typename Map, typename IsBelow, typename FromTheRoot>
typename Map::const_iterator firstNotBelowOnward(const Map& members, typename Map::const_iterator from,
                                                 IsBelow isBelow, FromTheRoot fromTheRoot)
{
#if defined(__GLIBCXX__)
    using Link = std::_Rb_tree_node_base;
    using Node = std::_Rb_tree_node<typename Map::value_type>;
    const auto nameOf = [](const Link* link) -> const auto& {
        return static_cast<const Node*>(link)->_M_valptr()->first;
    };
    const Link* const header = members.end()._M_node; // the root's parent
    const Link* subtree = from._M_node;
    if (subtree == header || !isBelow(nameOf(subtree))) {
        return from;
    }
    // Up while the whole subtree lies below the key: the first ancestor of
    // which it is the left subtree and that is not below the key bounds it.
    const Link* bound = header;
    for (const Link* parent = subtree->_M_parent; parent != header; parent = subtree->_M_parent) {
        if (parent->_M_left == subtree && !isBelow(nameOf(parent))) {
            bound = parent;
            break;
        }
        subtree = parent;
    }
    // Down: the answer is in this subtree, or it is the bound.
    const Link* answer = bound;
    for (const Link* link = subtree; link != nullptr;) {
        if (isBelow(nameOf(link))) {
            link = link->_M_right;
        } else {
            answer = link;
            link = link->_M_left;
        }
    }
    (void)fromTheRoot;
    return typename Map::const_iterator(answer);
#else
    (void)members;
    (void)from;
    (void)isBelow;
    return fromTheRoot();
#endif
}
