#pragma once
#include "tools/art/ArtBuild.h"
#include "tools/art/Image.h"

namespace qm::art {

// Every sheet of a build in one picture, labelled with its file, small sheets enlarged, on a
// neutral checker so see-through parts show.
class ContactSheet {
public:
    explicit ContactSheet(const ArtBuild& build) : build_(build) {}
    Image paint() const;

private:
    const ArtBuild& build_;
};

}  // namespace qm::art
