/*
 * Runs the building mode: it previews the construction item the player holds, checks the cell
 * under the preview, places the item, and later takes constructions back with the tools. Player
 * signals drive it, with `_process` moving the preview and storing its verdict in `available_`,
 * which `place` reads on the next accepted press. Placing edits the level's tile maps directly or
 * adds a node under `objects_` or `bridges_`, while `undiggable_cells_` and `placed_fences_`
 * remember what removal must respect. The node must be a direct child of a `LevelGenerator`, since
 * the maps and the player are reached through the parent. Saving here covers the two cell lists
 * and the path maps, not the placed object nodes.
 */
#include "Objects/PlaceableManager.h"

#include <algorithm>
#include <cmath>

#include "Actor/Fish.h"
#include "Actor/Player.h"
#include "Actor/PlayerTargeting.h"
#include "Data/ItemsDb.h"
#include "Level/FencesTileMap.h"
#include "Level/FishManager.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/LevelTileSets.h"
#include "Level/PlantsManager.h"
#include "Level/PlayerHouse.h"
#include "Level/SandTileMap.h"
#include "Level/SandWateredTileMap.h"
#include "Level/Storyline.h"
#include "Objects/Bridge.h"
#include "Objects/BridgeBuildingArea.h"
#include "Objects/GenericObject.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "Objects/WaterObject.h"
#include "UI/Inventory.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SaveState.h"
#include "Utils/SheetLayout.h"
#include "Utils/Singleton.h"
#include "GameWorldState.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/core/ValueText.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Area.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

// Radians per degree: a capsule turned by 90 degrees becomes about 1.5708 for the physics
// transform.
constexpr double kDegrees = 3.14159265358979323846 / 180.0;
constexpr Color kOpaque{1.0, 1.0, 1.0, 1.0};
// White with zero alpha, so a fade between this and `kOpaque` changes the opacity and leaves the
// colours alone.
constexpr Color kTransparent{1.0, 1.0, 1.0, 0.0};
// The placement check sees world objects, bridges' colliders and constructions; paths and
// floors join by item.
constexpr uint32_t kBaseMask = (1u << GameUtils::WORLD_BIT) | (1u << GameUtils::BRIDGES_BIT) |
                               (1u << GameUtils::CONSTRUCTIONS_BIT);
// The four cells that share an edge. Diagonal cells play no part in deciding whether sand can lie
// on a cell.
constexpr std::array<Vector2i, 4> kNeighbours{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

// A cell's coordinates times the tile size give its top left corner; the half tile moves that to
// the middle.
Vector2 centre_of(const Vector2i& cell) {
    return Vector2{static_cast<double>(cell.x), static_cast<double>(cell.y)} * GameUtils::TILE_SIZE + GameUtils::HALF_TILE;
}

// A row that is no object, or whose id is missing or not a string, gives an empty string, which
// `set_preview_item` refuses and `kind_of` would class as a plain object.
std::string row_id(const Value& row) {
    if (row.is_object() && row.contains("id") && row["id"].is_string()) return row["id"].get<std::string>();
    return {};
}

// A missing `info`, a missing key or an `info` of another type reads as false, so callers can pass
// a null row.
bool record_flag(const Value& row, const char* key) {
    if (!row.is_object() || !row.contains("info")) return false;
    const Value& info = row["info"];
    return info.is_object() && info.contains(key) && info[key] == true;
}

}  // namespace

// `add_child` takes ownership of each node and hands back a plain pointer, so the members assigned
// here are borrowed and must not be deleted by hand.
PlaceableManager::PlaceableManager() : YSort(kNodeName) {
    set_scene_file(kSceneName);
    add_to_group(kGroup);
    add_to_group(SaveState::kPersistGroup);

    fences_ = add_child(std::make_unique<FencesTileMap>());
    fences_->set_tileset(LevelTileSets::fences());
    fences_->set_collision_layer(FencesTileMap::kLayerFinished);
    // Paths lie on the ground under everything that stands, on the paths layer only: their
    // holder sorts first (far up), and the maps sit back where the cells are.
    auto* paths = add_child(std::make_unique<Node2D>("Paths"));
    paths->set_position({0.0, -kPathsSortOffset});
    for (auto [map, name, set] : {std::tuple{&wooden_path_, "WoodenPathTileMap", kWoodenPathTileSet},
                                  std::tuple{&stone_path_, "StonePathTileMap", kStonePathTileSet}}) {
        *map = paths->add_child(std::make_unique<TileMap>(name));
        (*map)->set_position({0.0, kPathsSortOffset});
        (*map)->set_tileset(LevelTileSets::path(set));
        (*map)->set_collision_layer(1u << GameUtils::PATHS_BIT);
    }
    objects_ = add_child(std::make_unique<Node2D>("Objects"));
    bridges_ = add_child(std::make_unique<Node2D>("Bridges"));
    instancer_ = add_child(std::make_unique<PlaceableManagerInstancer>());

    preview_ = add_child(std::make_unique<Node2D>("Preview"));
    preview_sprite_ = preview_->add_child(std::make_unique<Sprite>("PreviewSprite"));
    preview_sprite_->set_texture(TextureCache::instance().get(kSheet));
    preview_sprite_->set_hframes(SheetLayout::CONSTRUCTIONS.columns);
    preview_sprite_->set_vframes(SheetLayout::CONSTRUCTIONS.rows);
    // Starting fully transparent lets the first `start_preview` fade in from nothing.
    preview_->set_modulate(kTransparent);
    preview_->hide();
    areas_ = add_child(std::make_unique<Node2D>("Areas"));

    place_cooldown_ = add_child(std::make_unique<Timer>("PlaceCooldown", kPlaceCooldownSeconds, true));
    destroy_timer_ = add_child(std::make_unique<Timer>("DestroyTimer", kDestroySeconds, true));
}

PlaceableManager::~PlaceableManager() = default;

// The signals are connected once, here, so the level must already have its player when this node
// becomes ready; with no player nothing is connected.
void PlaceableManager::_ready() {
    if (Player* p = player()) {
        p->item_preview.connect(this, [this](const Value& row) { _on_Player_item_preview(row); });
        p->swing_pickaxe.connect(this, [this](Vector2 cell) { _on_Player_swing_pickaxe(cell); });
        p->swing_axe.connect(this, [this](Vector2 cell) { _on_Player_swing_axe(cell); });
    }
}

// Null when the parent is missing or is another kind of node. The methods that edit the level
// check for that and return early.
LevelGenerator* PlaceableManager::level() const { return dynamic_cast<LevelGenerator*>(get_parent()); }

Player* PlaceableManager::player() const {
    LevelGenerator* l = level();
    return l ? l->player() : nullptr;
}

std::string PlaceableManager::preview_id() const { return row_id(preview_item_); }

// An id that matches none of the special items is an ordinary object, to be built by the
// instancer. Placing, the collision mask and the availability rules all branch on this result.
PlaceableManager::Kind PlaceableManager::kind_of(const std::string& id) {
    if (id == ItemIds::fence_id) return Kind::Fence;
    if (id == ItemIds::wood_path_id) return Kind::WoodenPath;
    if (id == ItemIds::stone_path_id) return Kind::StonePath;
    if (id == ItemIds::land_tile_id) return Kind::LandTile;
    if (id == ItemIds::water_tile_id) return Kind::WaterTile;
    if (id == ItemIds::wood_bridge_id) return Kind::Bridge;
    if (id == ItemIds::fish_trap_id) return Kind::FishTrap;
    return Kind::Object;
}

// --- the preview ---

void PlaceableManager::_on_Player_item_preview(const Value& row) { set_preview_item(row); }

// The cooldown restarts on every change of item, even when the preview closes, so presses are
// ignored for that time afterwards. A row opens the preview only if it has the construction flag
// and a non-empty id.
void PlaceableManager::set_preview_item(const Value& row) {
    place_cooldown_->start();
    if (row.is_object() && record_flag(row, "construction") && !row_id(row).empty()) {
        preview_item_ = row;
        start_preview();
    } else {
        end_preview();
    }
}

// World limits and house cells are copied once per preview, so a change to either while the
// preview stays open is not noticed until the next start.
void PlaceableManager::start_preview() {
    if (LevelGenerator* l = level()) world_limits = l->get_world_limits();
    house_cells.clear();
    if (const GameUtils* utils = singleton<GameUtils>()) {
        if (auto* house = dynamic_cast<PlayerHouse*>(utils->get_group_node(PlayerHouse::kGroup)))
            house_cells = house->get_occupied_cells();
    }
    const std::string id = preview_id();
    furniture_ = record_flag(preview_item_, "furniture");
    // With no cell set, `_unhandled_input` places nothing until `update_preview_cell` has judged
    // the new item, so the verdict on the previous item cannot be used. It also makes the preview
    // jump to its first cell instead of gliding there.
    preview_cell_.reset();

    // The fade starts from the current opacity: nothing after `end_preview`, but possibly already
    // opaque when one item directly replaces another.
    fade_tween_ = Tween::create(this);
    fade_tween_->tween_property(CanvasProperties::modulate(preview_), kOpaque, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    const Vector2 scale = instancer_->construction_scale(id);
    preview_sprite_->set_scale(scale);
    const Vector2 offset = instancer_->construction_offset(id);
    // The sprite's scale does not affect its own position, so the offset is scaled by hand. An
    // offset of (0, -8) at scale 0.5 puts the sprite at (0, -4).
    preview_sprite_->set_position({offset.x * scale.x, offset.y * scale.y});
    if (const auto region = instancer_->construction_region(id)) {
        // The region is a single picture. The grid left from an earlier sheet item has to go back
        // to 1 by 1, or the region would be cut into frames.
        preview_sprite_->set_hframes(1);
        preview_sprite_->set_vframes(1);
        preview_sprite_->set_frame(0);
        preview_sprite_->set_region_enabled(true);
        preview_sprite_->set_region_rect(*region);
    } else {
        preview_sprite_->set_region_enabled(false);
        preview_sprite_->set_hframes(SheetLayout::CONSTRUCTIONS.columns);
        preview_sprite_->set_vframes(SheetLayout::CONSTRUCTIONS.rows);
        // `info` is sure to exist here, because `set_preview_item` accepted the row only after
        // finding the construction flag inside it. A missing or non-numeric frame counts as frame
        // 0.
        const Value& info = preview_item_["info"];
        int frame = 0;
        if (info.contains("construction_frame") && info["construction_frame"].is_number())
            frame = static_cast<int>(info["construction_frame"].get<double>());
        if (frame >= 0 && frame < SheetLayout::CONSTRUCTIONS.frames()) preview_sprite_->set_frame(frame);
    }
    // The capsule is the space the item needs, and `query_space` tests it at the candidate cell.
    // Items without one of their own get the default, unrotated and centred on the cell, which
    // also overwrites the previous item's values.
    if (const auto capsule = instancer_->construction_collision(id)) {
        capsule_position_ = capsule->position;
        capsule_radius_ = capsule->radius;
        capsule_height_ = capsule->height;
        capsule_rotation_ = capsule->rotation_degrees * kDegrees;
    } else {
        capsule_position_ = {};
        capsule_radius_ = kCapsuleRadius;
        capsule_height_ = kCapsuleHeight;
        capsule_rotation_ = 0.0;
    }
    preview_->show();
    if (Player* p = player(); p && p->get_targeting()) p->get_targeting()->set_preview_active(true);
}

// Can be called with no preview open; the targeting is told only if there was one, which is why
// `was` is read before the item is cleared.
void PlaceableManager::end_preview() {
    const bool was = has_preview();
    preview_item_ = Value();
    preview_cell_.reset();
    available_ = false;
    // A fade still running would otherwise keep raising the opacity after it is set to transparent
    // below.
    if (fade_tween_) fade_tween_->kill();
    preview_->set_modulate(kTransparent);
    preview_->hide();
    if (was) {
        if (Player* p = player(); p && p->get_targeting()) p->get_targeting()->set_preview_active(false);
    }
}

// Picks the cell in order of preference: the one under the mouse if the pointer is near enough,
// else one next to the player in the direction of the stick, else in the walking direction.
// Without a player the last cell is kept, or (0, 0) if there was none.
Vector2i PlaceableManager::follow_cell() const {
    const Player* p = player();
    if (!p) return preview_cell_.value_or(Vector2i{});
    const Vector2 at = p->get_global_position();
    const Input& input = Input::get();
    const GameUtils* utils = singleton<GameUtils>();
    const Camera2D* camera = Camera2D::get_current(get_tree());
    if (utils && !utils->is_controller && camera) {
        const Vector2 mouse = camera->screen_to_world(input.get_mouse_position());
        // A pointer at or beyond the radius is ignored and the choice falls through to the stick
        // and the walking direction. `check_availability` uses the same bound, so the two must
        // change together.
        if (mouse.distance_to(at) < utils->max_mouse_radius) return GameWorldState::world_to_map(mouse);
    }
    const Vector2i own = GameWorldState::world_to_map(at);
    const Vector2 stick{input.get_axis("ui_aleft", "ui_aright"), input.get_axis("ui_aup", "ui_adown")};
    const Vector2 step = stick.length() > kStickDeadZone ? stick * kStickReach : p->get_walk_direction();
    // Each axis is rounded on its own, so diagonals are possible. From cell (5, 5) a step of (0.6,
    // -0.3) gives (6, 5), and a step of (0.7, 0.7) gives (6, 6).
    return {own.x + static_cast<int>(std::lround(step.x)), own.y + static_cast<int>(std::lround(step.y))};
}

void PlaceableManager::_process(double /*delta*/) {
    if (!has_preview()) return;
    update_preview_cell(follow_cell());
}

// Movement happens only when the cell changes, but the availability check and the tint run on each
// call, because something may enter or leave the space while the preview stands still.
void PlaceableManager::update_preview_cell(const Vector2i& cell) {
    if (!preview_cell_ || *preview_cell_ != cell) {
        const bool first = !preview_cell_;
        preview_cell_ = cell;
        // The areas jump to the new cell at once; only the visible preview glides after them.
        areas_->set_position(centre_of(cell));
        if (first) {
            preview_->set_position(centre_of(cell));
        } else {
            glide_tween_ = Tween::create(this);
            glide_tween_->tween_property(CanvasProperties::position(preview_), centre_of(cell), kGlideSeconds)
                .set_trans(TransitionType::Back)
                .set_ease(EaseType::Out);
        }
    }
    available_ = check_availability(cell);
    Color tint = available_ ? GameUtils::COLOR_LUIGI_GREEN : GameUtils::COLOR_ROGUE_SARDE;
    tint.a = kTintAlpha;
    preview_sprite_->set_modulate(tint);
}

// The lower edges are included and the upper ones are not. With position 0 and size 10, cells 0 to
// 9 pass and cell 10 fails.
bool PlaceableManager::inside_limits(const Vector2i& cell) const {
    const double x = cell.x;
    const double y = cell.y;
    return world_limits.position.x <= x && x < world_limits.position.x + world_limits.size.x &&
           world_limits.position.y <= y && y < world_limits.position.y + world_limits.size.y;
}

bool PlaceableManager::is_house_cell(const Vector2i& cell) const {
    return std::find(house_cells.begin(), house_cells.end(), cell) != house_cells.end();
}

bool PlaceableManager::has_path(const Vector2i& cell) const {
    return wooden_path_->get_cell(cell) == kPathTile || stone_path_->get_cell(cell) == kPathTile;
}

// Paths block only other paths, so a fence or an object may stand on one. Floors block everything
// except furniture.
uint32_t PlaceableManager::space_mask() const {
    uint32_t mask = kBaseMask;
    const Kind kind = kind_of(preview_id());
    if (kind == Kind::WoodenPath || kind == Kind::StonePath) mask |= 1u << GameUtils::PATHS_BIT;
    if (!furniture_) mask |= 1u << GameUtils::FLOOR_BIT;
    return mask;
}

// Runs the same capsule twice, first for bodies and then for areas. `bodies` is replaced while
// `areas` is appended to, so callers pass in empty vectors; without a tree both stay as they were.
// The mask and the capsule come from the current preview, so this must be called before
// `end_preview`.
void PlaceableManager::query_space(const Vector2i& cell, std::vector<Node*>& bodies, std::vector<Area*>& areas) const {
    SceneTree* tree = get_tree();
    if (!tree) return;
    const Shape2D shape = Shape2D::capsule(capsule_radius_, capsule_height_);
    const Transform2D xform = Transform2D::from_parts(centre_of(cell) + capsule_position_, capsule_rotation_, {1.0, 1.0});
    PhysicsQuery query;
    query.collision_mask = space_mask();
    // The player often stands close to the chosen cell and must not block it. The exclusion
    // carries over to the area pass, which reuses the query.
    if (const Player* p = player()) query.exclude.push_back(p);
    bodies = PhysicsWorld::of(*tree).intersect_shape(shape, xform, query);
    // Of the areas only the bridges' open ends count.
    query.collide_with_bodies = false;
    query.collide_with_areas = true;
    for (Node* node : PhysicsWorld::of(*tree).intersect_shape(shape, xform, query)) {
        if (auto* area = dynamic_cast<Area*>(node); area && area->is_in_group(kBuildingAreaGroup)) areas.push_back(area);
    }
}

// The general rule is an empty space, and it stands as it is for fences, paths and ordinary
// objects. Ground tiles, bridges and fish traps replace it with their own, and the planting and
// distance checks at the end can only refuse.
bool PlaceableManager::check_availability(const Vector2i& cell) const {
    if (!has_preview() || !inside_limits(cell)) return false;
    LevelGenerator* l = level();
    std::vector<Node*> bodies;
    std::vector<Area*> areas;
    query_space(cell, bodies, areas);
    bool available = bodies.empty() && areas.empty();
    const Kind kind = kind_of(preview_id());
    // Tolerates the ocean's own body, which by itself makes `available` false. For a land tile on
    // open sea, `bodies` holds just the ocean, this is true, `land` is false, and the tile is
    // allowed.
    const bool on_ocean_only = areas.empty() && (bodies.empty() || (bodies.size() == 1 && bodies[0]->is_in_group(LevelGenerator::kOceanGroup)));
    const bool land = l && (l->land_map()->get_cell(cell) == LandTileMap::kLand);
    if (kind == Kind::LandTile || kind == Kind::WaterTile) {
        if (is_house_cell(cell) || !on_ocean_only) {
            available = false;
        } else {
            // The two tiles are opposites: land goes only where there is none, water only where
            // there is land without a path on it.
            available = kind == Kind::LandTile ? !land : land && !has_path(cell);
        }
    } else if (kind == Kind::Bridge) {
        // In an empty space a new bridge must start on an edge cell of the land. In an occupied
        // one it is accepted only if a bridge's open end is there, since `place` then extends that
        // bridge.
        available = available ? l && l->land_map()->is_edge_cell(cell) : !areas.empty();
    } else if (kind == Kind::FishTrap) {
        available = areas.empty() && bodies.size() == 1 && bodies[0]->is_in_group(LevelGenerator::kOceanGroup) && !land;
    }
    // A crop, a sapling or a seedling would be buried or left on the sea.
    if (l && l->plants_manager()->is_cell_planted(cell)) available = false;
    const GameUtils* utils = singleton<GameUtils>();
    const Camera2D* camera = get_tree() ? Camera2D::get_current(get_tree()) : nullptr;
    const Player* p = player();
    // With the mouse, a pointer between `kPlaceRange` and `max_mouse_radius` selects a cell out of
    // reach and is refused. Farther out the pointer no longer chooses the cell, so its distance
    // does not count.
    if (utils && !utils->is_controller && camera && p) {
        const double distance = camera->screen_to_world(Input::get().get_mouse_position()).distance_to(p->get_global_position());
        if (distance > kPlaceRange && distance < utils->max_mouse_radius) available = false;
    }
    return available;
}

// --- placing ---

void PlaceableManager::_unhandled_input(InputEvent& event) {
    // The cooldown keeps one press, or a quick series of them, from placing several items.
    if (!has_preview() || !preview_cell_ || !place_cooldown_->is_stopped()) return;
    if (const Storyline* story = singleton<Storyline>(); story && story->cutscene) return;
    bool trigger = event.is_action_pressed("ui_accept") || event.is_action_pressed("ui_shoulder_accept");
    if (!trigger && event.is_action_released("ui_click")) {
        const Camera2D* camera = Camera2D::get_current(get_tree());
        // A click counts only if released over the previewed cell, because the preview may be
        // following the walking direction while the pointer is elsewhere.
        trigger = camera && GameWorldState::world_to_map(camera->screen_to_world(Input::get().get_mouse_position())) == *preview_cell_;
    }
    if (!trigger) return;
    place();
    event.set_handled();
}

// Works in a fixed order: refuse, build the node, spend the item, change the maps, clear the cell,
// and only then add the node. The refusals come before `remove_item`, so a refused placement costs
// nothing.
void PlaceableManager::place() {
    SFXPlayerNode* sfx = singleton<SFXPlayerNode>();
    if (!available_) {
        if (sfx) sfx->error();
        return;
    }
    if (!has_preview() || !preview_cell_) return;
    // The id and the cell are copied because `end_preview` clears both members when the last item
    // is spent, and the rest of the method still needs them.
    const std::string id = preview_id();
    const Vector2i cell = *preview_cell_;
    Player* p = player();
    Inventory* backpack = p ? p->get_inventory() : nullptr;
    // An item no longer in the backpack ends the preview without a sound.
    if (!backpack || backpack->get_item_count(id) <= 0) {
        end_preview();
        return;
    }
    LevelGenerator* l = level();
    if (!l) return;
    const Kind kind = kind_of(id);
    // What will stand there, made before anything is spent: an item without a scene is refused.
    std::unique_ptr<Node> made;
    Area* extend = nullptr;
    // Looked up while the preview is still open, since `query_space` depends on it. With an open
    // end in reach, that bridge grows and no new node is made.
    if (kind == Kind::Bridge) {
        std::vector<Node*> bodies;
        std::vector<Area*> areas;
        query_space(cell, bodies, areas);
        if (!areas.empty()) extend = areas.back();
    }
    if ((kind == Kind::Bridge && !extend) || kind == Kind::FishTrap || kind == Kind::Object) {
        made = instancer_->create_instance(id);
        if (!made) {
            if (sfx) sfx->error();
            return;
        }
    }
    if (sfx) sfx->place();
    backpack->remove_item(id);
    if (backpack->get_item_count(id) <= 0) end_preview();

    std::vector<Vector2i> extended;
    switch (kind) {
        case Kind::Fence:
            fences_->set_cell(cell, FencesTileMap::kFence);
            fences_->update_bitmask_area(cell);
            // Keeps the list free of duplicates, so that one fence is saved and given back once.
            if (!is_placed_fence(cell)) placed_fences_.push_back(cell);
            break;
        case Kind::WoodenPath:
        case Kind::StonePath: {
            TileMap* map = kind == Kind::WoodenPath ? wooden_path_ : stone_path_;
            map->set_cell(cell, kPathTile);
            map->update_bitmask_area(cell);
            break;
        }
        case Kind::LandTile:
            l->land_map()->set_cell(cell, LandTileMap::kLand);
            l->water_map()->set_cell(cell, TileMap::INVALID_CELL);
            l->water_behind_map()->set_cell(cell, 0);
            l->land_map()->update_bitmask_area(cell);
            l->water_map()->update_bitmask_area(cell);
            l->land_map()->detect_isles();
            // New land may carry soil again, so a mark left on this cell by an earlier water tile
            // or construction is dropped.
            undiggable_cells_.erase(std::remove(undiggable_cells_.begin(), undiggable_cells_.end(), cell), undiggable_cells_.end());
            break;
        case Kind::WaterTile:
            l->land_map()->set_cell(cell, TileMap::INVALID_CELL);
            l->water_map()->set_cell(cell, 0);
            l->land_map()->update_bitmask_area(cell);
            l->water_map()->update_bitmask_area(cell);
            l->land_map()->detect_isles();
            // Marks the cell so that `restore_soil` does not put sand on water.
            if (!is_undiggable(cell)) undiggable_cells_.push_back(cell);
            break;
        case Kind::Bridge:
            if (extend) {
                extend_bridge(*extend);
            } else {
                // `made` cannot be null here: a bridge with nothing to extend was built above, or
                // the method had already returned.
                prepare_bridge(*made, cell);
            }
            break;
        case Kind::FishTrap:
        case Kind::Object:
            if (auto* placed = dynamic_cast<Node2D*>(made.get())) placed->set_position(centre_of(cell) - instancer_->obj_offset(id));
            // The extra cells are offsets from the placed cell. A `GenericObject` brings its own
            // list; for other nodes it is looked up by id.
            if (auto* object = dynamic_cast<GenericObject*>(made.get())) extended = object->extended;
            else extended = PlaceableManagerInstancer::extended_cells(id);
            break;
    }
    l->land_debris_map()->set_cell(cell, TileMap::INVALID_CELL);
    if (kind == Kind::LandTile || kind == Kind::WaterTile) {
        reshape_ground(cell);
    } else {
        cover_sand(cell);
        // Must run before the new node joins the tree and the registry, or the cleanup would find
        // and destroy the object being placed.
        cleanup_collisions(cell, extended);
    }
    if (made) {
        Node* parent = kind == Kind::Bridge ? bridges_ : objects_;
        Node* added = parent->add_child(std::move(made));
        // Bridges stay out of the registry, and `destroy_object` finds objects through it, so the
        // tools do not take bridges back. Others are registered after `add_child`, because their
        // global position depends on the parent.
        if (kind != Kind::Bridge) {
            if (GameWorldState* registry = singleton<GameWorldState>()) {
                if (auto* placed = dynamic_cast<Node2D*>(added))
                    registry->add_object(GameWorldState::world_to_map(placed->get_global_position()), added);
            }
        }
    }
    place_cooldown_->start();
}

void PlaceableManager::prepare_bridge(Node& node, const Vector2i& cell) {
    auto* bridge = dynamic_cast<Bridge*>(&node);
    LevelGenerator* l = level();
    if (!bridge || !l) return;
    // A bridge sits at the cell's top left corner, whereas objects are placed from its centre.
    bridge->set_position(Vector2{static_cast<double>(cell.x), static_cast<double>(cell.y)} * GameUtils::TILE_SIZE);
    const Player* p = player();
    bridge->detect_direction(cell, p ? p->get_walk_direction() : Vector2{}, *l->water_map());
}

void PlaceableManager::extend_bridge(Area& building_area) {
    if (auto* area = dynamic_cast<BridgeBuildingArea*>(&building_area)) area->append();
}

// Run after a land or water tile has changed the maps. It removes what lived on the old ground,
// then recomputes the sand.
void PlaceableManager::reshape_ground(const Vector2i& cell) {
    LevelGenerator* l = level();
    SceneTree* tree = get_tree();
    if (!l || !tree) return;
    for (Node* node : tree->get_nodes_in_group(WaterObject::kGroup)) {
        auto* object = dynamic_cast<GenericObject*>(node);
        if (object && GameWorldState::world_to_map(object->get_global_position()) == cell) object->force_destruct();
    }
    for (Node* node : tree->get_nodes_in_group(Fish::kGroup)) {
        auto* fish = dynamic_cast<Fish*>(node);
        if (fish && GameWorldState::world_to_map(fish->get_global_position()) == cell) fish->despawn(Fish::kQuickDespawn);
    }
    if (FishManager* fish = l->fish_manager()) fish->update_spawn_points();
    l->plants_manager()->remove_bump(cell);
    cleanup_objects(cell);
    // Whether sand can lie on a cell depends on its four neighbours, so one changed tile can alter
    // five cells.
    for (const Vector2i& d : kNeighbours) check_sand_and_update(cell + d);
    check_sand_and_update(cell);
}

// Sand needs a cell outside the house, without water, and with land on all four sides. If (3, 4)
// turns to water, cell (2, 4) loses its sand, watered soil and debris even though it is still land
// itself. Sand already present on a cell that still qualifies is left untouched.
void PlaceableManager::check_sand_and_update(const Vector2i& cell) {
    LevelGenerator* l = level();
    if (!l) return;
    bool diggable = !is_house_cell(cell) && l->water_map()->get_cell(cell) == TileMap::INVALID_CELL;
    for (const Vector2i& d : kNeighbours) diggable = diggable && (l->land_map()->get_cell(cell + d) == LandTileMap::kLand);
    SandTileMap* sand = l->sand_map();
    if (diggable) {
        if (sand->get_cell(cell) == TileMap::INVALID_CELL) {
            sand->set_cell(cell, SandTileMap::kDiggable);
            sand->update_bitmask_area(cell);
        }
        return;
    }
    for (TileMap* map : {static_cast<TileMap*>(sand), static_cast<TileMap*>(l->sand_watered_map()), l->land_debris_map()}) {
        if (map->get_cell(cell) == TileMap::INVALID_CELL) continue;
        map->set_cell(cell, TileMap::INVALID_CELL);
        map->update_bitmask_area(cell);
    }
}

// Takes the sand away under a construction. Where there was none, the cell is remembered as
// undiggable, so that removing the construction later does not create soil.
void PlaceableManager::cover_sand(const Vector2i& cell) {
    LevelGenerator* l = level();
    if (!l) return;
    SandTileMap* sand = l->sand_map();
    if (sand->get_cell(cell) == TileMap::INVALID_CELL) {
        // An object set on an existing path finds no sand, because the path already covered it.
        // Without the path test the cell would be marked and its soil would not return.
        if (!is_undiggable(cell) && !has_path(cell)) undiggable_cells_.push_back(cell);
        return;
    }
    sand->set_cell(cell, TileMap::INVALID_CELL);
    sand->update_bitmask_area(cell);
    l->plants_manager()->remove_bump(cell);
}

void PlaceableManager::cleanup_objects(const Vector2i& cell) {
    GameWorldState* registry = singleton<GameWorldState>();
    if (!registry) return;
    if (auto* object = dynamic_cast<GenericObject*>(registry->get_object(cell))) object->instant_destruct();
    // What the registry does not know but stands on the cell: the point under its centre.
    if (SceneTree* tree = get_tree()) {
        PhysicsQuery query;
        if (const Player* p = player()) query.exclude.push_back(p);
        for (Node* node : PhysicsWorld::of(*tree).intersect_point(centre_of(cell), query)) {
            // The query returns the body that was hit, which may be a child of the object, so the
            // search climbs to the nearest `GenericObject`.
            for (Node* n = node; n; n = n->get_parent()) {
                if (auto* object = dynamic_cast<GenericObject*>(n)) {
                    object->instant_destruct();
                    break;
                }
            }
        }
    }
}

void PlaceableManager::cleanup_collisions(const Vector2i& cell, const std::vector<Vector2i>& extended) {
    cleanup_objects(cell);
    LevelGenerator* l = level();
    GameWorldState* registry = singleton<GameWorldState>();
    // For an object at (4, 2) with the offset (1, 0), cell (5, 2) also loses its debris, its sand
    // and any registered object.
    for (const Vector2i& offset : extended) {
        const Vector2i at = cell + offset;
        if (l) l->land_debris_map()->set_cell(at, TileMap::INVALID_CELL);
        cover_sand(at);
        if (registry) {
            if (auto* object = dynamic_cast<GenericObject*>(registry->get_object(at))) object->destruct();
        }
    }
}

// --- removal ---

bool PlaceableManager::is_undiggable(const Vector2i& cell) const {
    return std::find(undiggable_cells_.begin(), undiggable_cells_.end(), cell) != undiggable_cells_.end();
}

// Tells fences the player built from the others on the same map. Only the built ones are saved
// here and handed back as items.
bool PlaceableManager::is_placed_fence(const Vector2i& cell) const {
    return std::find(placed_fences_.begin(), placed_fences_.end(), cell) != placed_fences_.end();
}

// A destroyed object may still be found for a while, so it is listed in `destroying_`; otherwise a
// second strike could pay out its item again. Null counts as being destroyed.
bool PlaceableManager::is_being_destroyed(const Node* node) const {
    if (!node || node->is_queued_for_deletion()) return true;
    return std::any_of(destroying_.begin(), destroying_.end(), [node](const WeakRef<Node>& ref) { return ref.get() == node; });
}

// References to objects that are gone are dropped first, which keeps the list short. The object is
// listed before its destruction begins.
void PlaceableManager::destroy_construction(GenericObject& object) {
    destroying_.erase(std::remove_if(destroying_.begin(), destroying_.end(), [](const WeakRef<Node>& ref) { return !ref.get(); }),
                      destroying_.end());
    destroying_.emplace_back(&object);
    object.force_destruct();
}

void PlaceableManager::remove_path_tile(TileMap& map, const Vector2i& cell) {
    map.set_cell(cell, TileMap::INVALID_CELL);
    map.update_bitmask_area(cell);
}

void PlaceableManager::restore_soil(const Vector2i& cell) {
    LevelGenerator* l = level();
    if (!l || is_undiggable(cell)) return;
    l->sand_map()->set_cell(cell, SandTileMap::kDiggable);
    l->sand_map()->update_bitmask_area(cell);
}

// Uses the item's own colour if its record holds one that can be parsed, otherwise the fence
// colour.
void PlaceableManager::burst(const Vector2i& cell, const std::string& item_id) {
    Color color = FencesTileMap::kCrushColor;
    if (const ItemsDb* db = singleton<ItemsDb>()) {
        if (const Value* record = db->by_id(item_id); record && record->contains("color") && (*record)["color"].is_string()) {
            if (const auto parsed = Color::from_html((*record)["color"].get<std::string>())) color = *parsed;
        }
    }
    // The island's fences map bursts its splinters for every construction taken back.
    CPUParticles2D* crush = fences_->get_crush_particles();
    crush->set_color(color);
    crush->set_position(centre_of(cell));
    crush->restart();
    crush->set_emitting(true);
}

void PlaceableManager::give_back(const std::string& item_id, const Vector2i& cell) {
    if (GameUtils* utils = singleton<GameUtils>()) utils->drop_item(item_id, centre_of(cell));
}

// Takes back the path and the placed object on a cell in one strike and returns the id of what was
// removed, or nothing. With a wooden path under an object, `removed` is the path and `on_top` the
// object: both items drop, but there is one burst and the caller charges stamina once.
std::optional<std::string> PlaceableManager::destroy_object(const Vector2i& cell) {
    if (!destroy_timer_->is_stopped()) return std::nullopt;
    std::string removed;
    std::string on_top;
    if (wooden_path_->get_cell(cell) == kPathTile) {
        remove_path_tile(*wooden_path_, cell);
        removed = ItemIds::wood_path_id;
    }
    if (stone_path_->get_cell(cell) == kPathTile) {
        remove_path_tile(*stone_path_, cell);
        removed = ItemIds::stone_path_id;
    }
    std::vector<Vector2i> soil{cell};
    if (const GameWorldState* registry = singleton<GameWorldState>()) {
        auto* object = dynamic_cast<GenericObject*>(registry->get_object(cell));
        // Only objects placed through this manager qualify: they hang under `objects_` and carry
        // their item id as a string.
        if (object && object->get_parent() == objects_ && !is_being_destroyed(object) &&
            object->get_meta(GameWorldState::kConstructionMeta).is_string()) {
            const std::string id = object->get_meta(GameWorldState::kConstructionMeta).get<std::string>();
            // The soil comes back where the object stood, whichever of its cells was struck.
            const Vector2i own = GameWorldState::world_to_map(object->get_global_position());
            soil = {own};
            for (const Vector2i& offset : object->extended) soil.push_back(own + offset);
            if (removed.empty()) removed = id;
            else on_top = id;
            destroy_construction(*object);
        }
    }
    if (!removed.empty()) {
        burst(cell, removed);
        give_back(removed, cell);
        for (const Vector2i& c : soil) restore_soil(c);
        // The struck cell may lie outside the object's own list, yet have just lost a path, so it
        // gets its soil back too.
        if (std::find(soil.begin(), soil.end(), cell) == soil.end()) restore_soil(cell);
        if (!on_top.empty()) give_back(on_top, cell);
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
    }
    // Started after a miss as well, so strikes are limited in rate whether or not they hit
    // anything.
    destroy_timer_->start();
    if (removed.empty()) return std::nullopt;
    return removed;
}

// Stamina is spent only when something was removed, so a strike on an empty cell costs none here.
void PlaceableManager::_on_Player_hoe_ground(const Vector2& cell) {
    if (destroy_object(Vector2i::truncated(cell))) {
        if (GameUtils* utils = singleton<GameUtils>()) utils->stamina_action.emit(GameUtils::HOE_STAMINA_COST);
    }
}

void PlaceableManager::_on_Player_swing_pickaxe(const Vector2& cell) {
    if (destroy_object(Vector2i::truncated(cell))) {
        if (GameUtils* utils = singleton<GameUtils>()) utils->stamina_action.emit(GameUtils::PICKAXE_STAMINA_COST);
    }
}

void PlaceableManager::_on_Player_swing_axe(const Vector2& pos) {
    const Vector2i cell = Vector2i::truncated(pos);
    // Fences the player did not build are left to the map's own handler. The tile is checked too,
    // because a listed cell may have lost its fence in the meantime.
    if (!is_placed_fence(cell) || fences_->get_cell(cell) != FencesTileMap::kFence) {
        fences_->_on_Player_swing_axe(pos);
        return;
    }
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->axe_hit_fence();
    remove_path_tile(*fences_, cell);
    placed_fences_.erase(std::remove(placed_fences_.begin(), placed_fences_.end(), cell), placed_fences_.end());
    burst(cell, ItemIds::fence_id);
    give_back(ItemIds::fence_id, cell);
    restore_soil(cell);
}

// Drops the record and returns the item but does not touch the tile, which stays the caller's
// concern. A cell without a built fence is ignored, so a repeated call gives nothing twice.
void PlaceableManager::forget_fence(const Vector2i& cell) {
    if (!is_placed_fence(cell)) return;
    placed_fences_.erase(std::remove(placed_fences_.begin(), placed_fences_.end(), cell), placed_fences_.end());
    give_back(ItemIds::fence_id, cell);
}

// Clears the given cells and returns one id per thing taken, repeats included: two fences give the
// fence id twice. Nothing is dropped on the ground, so the caller has to hand the items on.
std::vector<std::string> PlaceableManager::sweep_house_territory(const std::vector<Vector2i>& cells) {
    std::vector<std::string> ids;
    for (const Vector2i& cell : cells) {
        for (auto [map, id] : {std::pair{wooden_path_, ItemIds::wood_path_id}, std::pair{stone_path_, ItemIds::stone_path_id}}) {
            if (map->get_cell(cell) != kPathTile) continue;
            remove_path_tile(*map, cell);
            ids.emplace_back(id);
        }
        // A fence the player built goes back in the box; the house clears the fences map itself.
        if (is_placed_fence(cell) && fences_->get_cell(cell) == FencesTileMap::kFence) {
            std::erase(placed_fences_, cell);
            ids.emplace_back(ItemIds::fence_id);
        }
    }
    for (Node* child : objects_->get_children()) {
        auto* object = dynamic_cast<GenericObject*>(child);
        if (!object || is_being_destroyed(object)) continue;
        const Value meta = object->get_meta(GameWorldState::kConstructionMeta);
        if (!meta.is_string()) continue;
        const Vector2i at = GameWorldState::world_to_map(object->get_global_position());
        // An object counts by the cell of its own position; one that merely reaches into the
        // territory with an extra cell stays.
        if (std::find(cells.begin(), cells.end(), at) == cells.end()) continue;
        ids.push_back(meta.get<std::string>());
        destroy_construction(*object);
    }
    return ids;
}

// --- saving ---

Value PlaceableManager::persist_save() const {
    Value out = record::header(*this);
    out["global_position"] = ValueText::from_vector2(get_global_position());
    Value undiggable = Value::array();
    for (const Vector2i& cell : undiggable_cells_) undiggable.push_back(ValueText::from_vector2(Vector2(cell.x, cell.y)));
    out["undiggable_cells"] = std::move(undiggable);
    Value fences = Value::array();
    for (const Vector2i& cell : placed_fences_) {
        // Listed cells whose fence has since vanished from the map are not saved.
        if (fences_->get_cell(cell) != FencesTileMap::kFence) continue;
        Value pair = Value::array();
        pair.push_back(ValueText::from_vector2(Vector2(cell.x, cell.y)));
        pair.push_back(static_cast<double>(FencesTileMap::kFence));
        fences.push_back(std::move(pair));
    }
    out["fences_tile_map"] = std::move(fences);
    out["wooden_path_map"] = wooden_path_->save_cells();
    out["stone_path_map"] = stone_path_->save_cells();
    return out;
}

// Adds to the present state without clearing it first. Missing or malformed entries are passed
// over one by one, so the rest still loads.
void PlaceableManager::persist_load(const Value& data) {
    if (!data.is_object()) return;
    auto cells_of = [&data](const char* key, bool pairs) {
        std::vector<Vector2i> cells;
        if (!data.contains(key) || !data[key].is_array()) return cells;
        for (const Value& item : data[key]) {
            const Value* text = &item;
            if (pairs) {
                // Tile entries are pairs of cell text and tile number, and only the number 0 is
                // accepted.
                if (!item.is_array() || item.size() != 2 || record::to_whole(item[1]) != 0) continue;
                text = &item[0];
            }
            if (!text->is_string()) continue;
            if (const auto cell = TileMap::parse_cell_text(text->get<std::string>())) cells.push_back(*cell);
        }
        return cells;
    };
    for (const Vector2i& cell : cells_of("undiggable_cells", false))
        if (!is_undiggable(cell)) undiggable_cells_.push_back(cell);
    for (const Vector2i& cell : cells_of("fences_tile_map", true)) {
        fences_->set_cell(cell, FencesTileMap::kFence);
        if (!is_placed_fence(cell)) placed_fences_.push_back(cell);
    }
    for (auto [map, key] : {std::pair{wooden_path_, "wooden_path_map"}, std::pair{stone_path_, "stone_path_map"}}) {
        for (const Vector2i& cell : cells_of(key, true)) map->set_cell(cell, kPathTile);
        // The tile shapes depend on their neighbours, so they are worked out once all of the map's
        // cells are in.
        map->update_bitmask_region();
    }
    fences_->update_bitmask_region();
}

}  // namespace qm
