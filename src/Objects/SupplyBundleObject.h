#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector2.h"

namespace qm {

class GenericObject;

// The root the basement's bundle objects (the supply crate, the chalk board) start from: a world
// object of the scene and group, hidden until the basement is set up, standing where the room
// put it, on the bundle, with its sprite "Sprite" of the sheet (columns x rows frames).
std::unique_ptr<GenericObject> make_bundle_object(const std::string& name, const std::string& scene,
                                                  const std::string& group, const std::string& bundle_id,
                                                  const std::string& sheet, const Vector2& offset, int columns = 1,
                                                  int rows = 1);

}  // namespace qm
