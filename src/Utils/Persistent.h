#pragma once
#include "engine/core/Value.h"

namespace qm {

// What a node in the group "Persist" offers the saves: it turns itself into one save record
// and back. The record begins with "filename" (the node's registered scene), "parent" and
// "path" (absolute node paths; record::header writes them) and then holds the node's own keys.
class Persistent {
public:
    virtual ~Persistent() = default;

    // The node's save record.
    virtual Value persist_save() const = 0;
    // Takes a record back. Called on a living node, or on a new instance before it enters the
    // tree, so it sets only the node's own fields and metadata and never relies on its ready
    // step. A missing key, or one of the wrong kind or out of range, keeps the node's default.
    virtual void persist_load(const Value& data) = 0;
    // After every record of a restore has been applied and every new node added; given the
    // node's own record again.
    virtual void childs_loaded(const Value& /*data*/) {}
};

}  // namespace qm
