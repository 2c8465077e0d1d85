#pragma once
#include "engine/core/SceneTree.h"

namespace qm {

// The global singleton of class T (named T::kName) in the running tree, or null when there is
// no tree or it was not made.
template <typename T>
T* singleton() {
    SceneTree* tree = SceneTree::current();
    return tree ? tree->get_singleton_as<T>(T::kName) : nullptr;
}

}  // namespace qm
