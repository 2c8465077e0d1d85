/*
 * Builds one bridge cell and fits it to its surroundings. The constructor creates the child nodes
 * for the role, and set_direction then gives them frames, shapes and positions through lay_out. An
 * end part also has a far wall and a building area, whose signal it passes on. On entering the
 * tree an end part runs update_collision, which reads the land map, the fence map and the physics
 * world to decide whether the far wall opens and whether building can go on. That check looks
 * along direction_, so the direction has to be set first.
 */
#include "Objects/BridgePart.h"

#include <cmath>

#include "Level/FencesTileMap.h"
#include "Level/LandTileMap.h"
#include "Objects/BridgeBuildingArea.h"
#include "Objects/PlaceableManager.h"
#include "Utils/GameUtils.h"
#include "GameWorldState.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr double kTile = GameUtils::TILE_SIZE;
constexpr double kHalf = kTile / 2.0;
constexpr Color kWhite{1.0, 1.0, 1.0, 1.0};

// The test is exact, so it suits axis-aligned directions; a vector with even a tiny y part counts
// as north-south.
bool horizontal(const Vector2& d) { return d.y == 0.0; }

// The sheet's frame of a part: right / left (mirrored) / up / down.
int frame_of(BridgePart::Role role, const Vector2& d) {
    // The tables are indexed by the order of Role, so reordering the enum changes the pictures. A
    // Start running up takes kUp[0] = 11, the same frame as an End running down, kDown[2] = 11.
    static constexpr int kAcross[] = {7, 8, 9};
    static constexpr int kUp[] = {11, 6, 1};
    static constexpr int kDown[] = {1, 6, 11};
    const auto i = static_cast<size_t>(role);
    if (horizontal(d)) return kAcross[i];
    // The y axis points down the screen, so a negative y means the bridge runs up.
    return d.y < 0.0 ? kUp[i] : kDown[i];
}

}  // namespace

BridgePart::BridgePart(Role role)
    : StaticBody(role == Role::Start ? "BridgeStart" : role == Role::Middle ? "BridgeMiddle" : "BridgeEnd"), role_(role) {
    // Others find the part on the bridges bit; with a mask of 0 the part itself looks for nothing.
    set_collision_layer(1u << GameUtils::BRIDGES_BIT);
    set_collision_mask(0);
    sprite_ = add_child(std::make_unique<Sprite>("WoodBridge"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(kSheetColumns);
    sprite_->set_vframes(kSheetRows);
    sprite_->set_position({kHalf, kHalf});
    top_collider_ = add_child(std::make_unique<CollisionShape>("TopCollider"));
    bottom_collider_ = add_child(std::make_unique<CollisionShape>("BottomCollider"));
    // In the other two roles these pointers stay null, so code that uses them checks the role or
    // the pointer first.
    if (role_ == Role::End) {
        end_collider_ = add_child(std::make_unique<CollisionShape>("EndCollider"));
        building_area_ = add_child(std::make_unique<BridgeBuildingArea>());
        // Passing the signal on lets listeners connect to the part without knowing about its
        // building area.
        building_area_->append_part.connect(this, [this] { append_part.emit(); });
    }
}

void BridgePart::register_scenes() {
    SceneRegistry::add(kStartScene, [] { return std::make_unique<BridgePart>(Role::Start); });
    SceneRegistry::add(kMiddleScene, [] { return std::make_unique<BridgePart>(Role::Middle); });
    SceneRegistry::add(kEndScene, [] { return std::make_unique<BridgePart>(Role::End); });
}

void BridgePart::set_direction(const Vector2& direction) {
    direction_ = direction;
    lay_out();
}

void BridgePart::lay_out() {
    const bool across = horizontal(direction_);
    sprite_->set_frame(frame_of(role_, direction_));
    // A Start or End running left reuses its rightward frame, mirrored; a middle board is drawn
    // the same both ways.
    sprite_->set_flip_h(across && direction_.x < 0.0 && role_ != Role::Middle);
    // The two water sides: above and below an east-west part, left and right of a north-south one.
    const Shape2D wall = Shape2D::rectangle(across ? Vector2{kHalf, kWallHalfThickness} : Vector2{kWallHalfThickness, kHalf});
    top_collider_->set_shape(wall);
    bottom_collider_->set_shape(wall);
    top_collider_->set_position(across ? Vector2{kHalf, 0.0} : Vector2{0.0, kHalf});
    bottom_collider_->set_position(across ? Vector2{kHalf, kTile} : Vector2{kTile, kHalf});
    if (role_ != Role::End) return;
    // The far side, and the building area one cell beyond it.
    end_collider_->set_shape(Shape2D::rectangle(across ? Vector2{kWallHalfThickness, kHalf} : Vector2{kHalf, kWallHalfThickness}));
    const Vector2 centre{kHalf, kHalf};
    // For direction (1, 0) the wall centre lands on (kTile, kHalf), the middle of the right edge,
    // and the building area on (kTile + kHalf, kHalf), the middle of the next cell.
    end_collider_->set_position(centre + direction_ * kHalf);
    building_area_->set_position(centre + direction_ * kTile);
}

void BridgePart::_ready() {
    // The check needs the tree for its group lookups, so it waits until the part has entered it.
    if (role_ == Role::End) update_collision();
}

// The origin lies on the cell's corner, so the small nudge inward keeps a rounding error from
// giving the neighbouring cell.
Vector2i BridgePart::get_cell() const { return GameWorldState::world_to_map(get_global_position() + Vector2{0.1, 0.1}); }

Vector2 BridgePart::get_center() const { return get_global_position() + Vector2{kHalf, kHalf}; }

// The sag is measured from the resting place, so repeated calls do not add up. Just the picture
// moves; the colliders stay put.
void BridgePart::set_sag(const Vector2& sag) { sprite_->set_position(Vector2{kHalf, kHalf} + sag); }

void BridgePart::blink() {
    blink_tween_ = Tween::create(this);
    blink_tween_->tween_property(CanvasProperties::modulate(sprite_), kWhite, kBlinkSeconds)
        .from(Color{kBlinkBrightness, kBlinkBrightness, kBlinkBrightness, 1.0})
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

void BridgePart::disable_building() {
    if (building_area_) building_area_->set_open(false);
}

void BridgePart::update_collision() {
    // Outside the tree there are no maps to ask, so the call does nothing.
    if (role_ != Role::End || !is_inside_tree()) return;
    // Each check starts from a closed wall and opens it again just for land; closed building and
    // on_land are not undone here.
    end_collider_->set_disabled(false);
    SceneTree* tree = get_tree();
    const Vector2i cell = GameWorldState::world_to_map(get_center());
    if (auto* land = dynamic_cast<LandTileMap*>(tree->get_first_node_in_group(LandTileMap::kGroup)); land && land->get_cell(cell) == LandTileMap::kLand) {
        end_collider_->set_disabled(true);
        disable_building();
        on_land = true;
    }
    if (auto* fences = dynamic_cast<FencesTileMap*>(tree->get_first_node_in_group(FencesTileMap::kGroup));
        fences && fences->get_cell(cell) == FencesTileMap::kFence) {
        // The cell is emptied before the bitmask update so that the neighbouring fences are
        // redrawn with the gap in place, and the manager then drops its own entry for the fence.
        fences->set_cell(cell, TileMap::INVALID_CELL);
        fences->update_bitmask_area(cell);
        if (auto* manager = dynamic_cast<PlaceableManager*>(tree->get_first_node_in_group(PlaceableManager::kGroup)))
            manager->forget_fence(cell);
    }
    // Another bridge ahead: nothing more to build here.
    if (building_area_->is_open()) {
        PhysicsQuery query;
        query.collision_mask = 1u << GameUtils::CONSTRUCTIONS_BIT;
        // One tile on from this part's centre is the middle of the next cell, away from the edges
        // where neighbouring shapes meet.
        const Vector2 ahead = get_center() + direction_ * kTile;
        for (Node* body : PhysicsWorld::of(*tree).intersect_point(ahead, query)) {
            if (body->is_in_group("BridgeSurface")) disable_building();
        }
    }
}

}  // namespace qm
