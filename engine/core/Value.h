#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/OrderedObject.h"

namespace qm {

// The one dynamic value of the game: records, metadata, dictionaries and lists.
// Objects keep the order their keys were inserted in, as saves and the content database rely on.
using Value = nlohmann::basic_json<OrderedObject>;

}  // namespace qm
