#include "engine/core/Tweener.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/TimeSlack.h"

namespace qm {

namespace {
// The runs that animate each (object, property) now: all of one tween, the latest last.
using PropertyOwners = std::map<std::pair<const Node*, std::string>, std::vector<Tweener*>>;

// Never destroyed, so a tweener that outlives the others at exit can still leave it.
PropertyOwners& property_owners() {
    static auto* owners = new PropertyOwners();
    return *owners;
}
}  // namespace

void Tweener::claim_property(const Node* object, const std::string& name) {
    release_property();
    std::vector<Tweener*>& owners = property_owners()[{object, name}];
    if (!owners.empty() && owners.front()->tween_ != tween_) {
        for (Tweener* taken_over : owners) {
            taken_over->finished_ = true;
            taken_over->claimed_object_ = nullptr;
        }
        owners.clear();
    }
    // An earlier run of the same tween stays an owner: it goes on, and a later tween that
    // takes the property over ends it too, also after this run has ended.
    owners.push_back(this);
    claimed_object_ = object;
    claimed_name_ = name;
}

void Tweener::release_property() {
    if (!claimed_object_) return;
    auto& owners = property_owners();
    auto it = owners.find({claimed_object_, claimed_name_});
    if (it != owners.end()) {
        std::erase(it->second, this);
        if (it->second.empty()) owners.erase(it);
    }
    claimed_object_ = nullptr;
}

void Tweener::reset() {
    release_property();
    elapsed_ = 0.0;
    begun_ = false;
    finished_ = false;
}

bool Tweener::step(double& delta) {
    if (finished_) return false;
    elapsed_ += delta;
    if (elapsed_ + kTimeSlack < delay_) {
        delta = 0.0;
        return true;
    }
    const double ran = std::max(0.0, elapsed_ - delay_);
    if (!begun_) {
        begun_ = true;
        begin();
        if (finished_) {
            delta = ran;
            return false;
        }
    }
    const double length = duration();
    if (ran + kTimeSlack >= length) {
        finished_ = true;
        run(length);
        release_property();
        delta = std::max(0.0, ran - length);
        return false;
    }
    run(ran);
    delta = 0.0;
    return true;
}

}  // namespace qm
