#pragma once
#include <functional>
#include <string>
#include <utility>

namespace qm {

class Node;

// One property of a node, reached through a getter and a setter (C++ has no reflection).
// Tweens read its start value and write each step; animation tracks write their keys.
// `name` tells properties of the same node apart: two tweens on the same node and name
// animate the same property ("modulate:a", "position").
template <typename T>
struct NodeProperty {
    Node* object = nullptr;
    std::string name;
    std::function<T()> get;
    std::function<void(const T&)> set;

    NodeProperty() = default;
    NodeProperty(Node* object_, std::string name_, std::function<T()> get_, std::function<void(const T&)> set_)
        : object(object_), name(std::move(name_)), get(std::move(get_)), set(std::move(set_)) {}
};

}  // namespace qm
