/*
 * Lays out a bridge from a length and a direction, lets walkers cross the water, extends it at the
 * far end and brings it down. Both values must be set before the node enters the tree, by
 * detect_direction or persist_load, because _ready builds the parts from them. Every change of
 * length ends with reset_joints and reset_areas, which refit the rope and the collision shapes to
 * the row. Strikes and the crossing check both end in set_toughness, where zero starts the one
 * fall: grants released, chips, fade, refund, then removal.
 */
#include "Objects/Bridge.h"

#include <algorithm>
#include <cmath>

#include "Actor/Player.h"
#include "Objects/BridgeBuildingArea.h"
#include "Objects/BridgePart.h"
#include "Objects/GenericObject.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "Utils/WaterWalkGrants.h"
#include "GameWorldState.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/core/ValueText.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {

constexpr double kTile = GameUtils::TILE_SIZE;
constexpr double kHalf = kTile / 2.0;
constexpr double kQuarterTurn = 3.14159265358979323846 / 2.0;
constexpr Vector2 kRight{1.0, 0.0};
constexpr Vector2 kLeft{-1.0, 0.0};
constexpr Vector2 kUp{0.0, -1.0};
constexpr Vector2 kDown{0.0, 1.0};
constexpr Color kWhite{1.0, 1.0, 1.0, 1.0};
constexpr Color kClear{1.0, 1.0, 1.0, 0.0};
constexpr Color kChips{0xa8 / 255.0, 0x74 / 255.0, 0x3f / 255.0};
// How far from the centre a saved bridge may stand (pixels).
constexpr double kMaxPixel = 1.0e7;

// The exact comparison holds because a direction is one of the four unit constants, taken from
// them here or checked against them on load.
bool horizontal(const Vector2& d) { return d.y == 0.0; }

Vector2i cell_step(const Vector2& d) { return {static_cast<int>(d.x), static_cast<int>(d.y)}; }

}  // namespace

// The child nodes belong to the tree through add_child; the members only point at them. The
// capsules start with height 0 and get their real size in reset_areas, once the length is known.
Bridge::Bridge() : StaticBody("Bridge") {
    add_to_group(kGroup);
    add_to_group(SaveState::kPersistGroup);
    // Walkers pass; the placement check, the walkers' surface check and the rod see it.
    set_collision_layer(1u << GameUtils::CONSTRUCTIONS_BIT);
    set_collision_mask(0);
    parts_node_ = add_child(std::make_unique<Node2D>("Parts"));
    player_check_ = add_child(std::make_unique<Area>("PlayerCheckArea"));
    player_check_->set_collision_layer(0);
    // Every layer is watched, so on_walker has to sort out which bodies count.
    player_check_->set_collision_mask(0xFFFFFFFFu);
    player_check_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::capsule(kAreaRadius, 0.0)));
    intersection_check_ = add_child(std::make_unique<Area>("IntersectionCheckArea"));
    intersection_check_->set_collision_layer(0);
    intersection_check_->set_collision_mask(1u << GameUtils::CONSTRUCTIONS_BIT);
    intersection_check_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::capsule(kAreaRadius, 0.0)));
    body_shape_ = add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle({kHalf, kHalf})));
    center_position_ = add_child(std::make_unique<Node2D>("CenterPosition"));
    resources_position_ = add_child(std::make_unique<Node2D>("ResourcesPosition"));
    toughness_reset_timer_ = add_child(std::make_unique<Timer>("ToughnessResetTimer", kToughnessResetSeconds, true));
    intersect_check_timer_ = add_child(std::make_unique<Timer>("IntersectCheckTimer", kIntersectCheckSeconds, true));
    ready_timer_ = add_child(std::make_unique<Timer>("ReadyTimer", kReadySeconds, true));
    destroy_particles_ = add_child(std::make_unique<CPUParticles2D>("DestroyParticles"));
    destroy_particles_->set_one_shot(true);
    destroy_particles_->set_emitting(false);
    destroy_particles_->set_amount(kChipsAmount);
    destroy_particles_->set_lifetime(kChipsLifetime);
    destroy_particles_->set_explosiveness(1.0);
    destroy_particles_->set_emission_shape(CPUParticles2D::EmissionShape::Rect);
    destroy_particles_->set_emission_rect_extents({kHalf, kHalf});
    destroy_particles_->set_color(kChips);
}

// Covers a bridge removed without a fall, such as on a level change: walkers still on it must not
// keep the grant. After a fall the list is already empty and nothing happens.
Bridge::~Bridge() { release_walkers(); }

void Bridge::register_scene() {
    BridgePart::register_scenes();
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Bridge>(); }, true);
}

// Collects the neighbours of the start cell that hold a water tile. With none the direction stays
// as it was, and with one that side wins whatever the walk. With several, the walk decides if its
// side is open, x before y: water right and below with a walk of (0.7, 0.7) gives right. A walk of
// (-1, 0) there matches neither, so one of the two is drawn at random.
void Bridge::detect_direction(const Vector2i& pos, const Vector2& walk, const TileMap& water) {
    std::vector<Vector2> open;
    for (const Vector2& d : {kUp, kRight, kDown, kLeft}) {
        if (water.get_cell(pos + cell_step(d)) != TileMap::INVALID_CELL) open.push_back(d);
    }
    if (open.empty()) return;
    if (open.size() == 1) {
        direction = open.front();
        return;
    }
    auto listed = [&open](const Vector2& d) { return std::find(open.begin(), open.end(), d) != open.end(); };
    if (walk.x > 0.0 && listed(kRight)) direction = kRight;
    else if (walk.x < 0.0 && listed(kLeft)) direction = kLeft;
    else if (walk.y > 0.0 && listed(kDown)) direction = kDown;
    else if (walk.y < 0.0 && listed(kUp)) direction = kUp;
    else direction = *Random::global().pick(open);
}

void Bridge::_ready() {
    // The length is a public field, so it is bounded here too: at least one part must exist for
    // reset_joints to read the front and back of the row.
    length = std::clamp(length, 1, max_parts);
    build_parts();
    // The ground under the new span is cleared of what the boards would bury.
    if (GameWorldState* registry = singleton<GameWorldState>()) {
        // Read after build_parts, which has already moved the origin of an upward bridge. The
        // small nudge keeps a position right on a cell's corner from mapping to the cell before
        // it.
        const Vector2i root = GameWorldState::world_to_map(get_global_position() + Vector2{0.1, 0.1});
        // An upward bridge of three parts has its origin three cells above the start by now, so
        // stepping down one and two reaches its end and middle. The other directions step away
        // from the start cell itself.
        const Vector2i step = direction == kUp ? cell_step(kDown) : cell_step(direction);
        for (int i = 1; i <= 2; ++i) {
            if (auto* object = dynamic_cast<GenericObject*>(registry->get_object({root.x + step.x * i, root.y + step.y * i})))
                object->instant_destruct();
        }
    }
    if (const GameUtils* utils = singleton<GameUtils>()) {
        // Strikes arrive only through these connections, so the player must already be in its
        // group when the bridge becomes ready.
        if (auto* player = dynamic_cast<Player*>(utils->get_group_node("Player"))) {
            player->hoe_ground.connect(this, [this](Vector2 cell) { _on_Player_strike(cell); });
            player->swing_pickaxe.connect(this, [this](Vector2 cell) { _on_Player_strike(cell); });
        }
    }
    player_check_->body_entered.connect(this, [this](Node* body) { on_walker(body, true); });
    player_check_->body_exited.connect(this, [this](Node* body) { on_walker(body, false); });
    toughness_reset_timer_->timeout.connect(this, [this] { toughness_ = kMaxToughness; });
    intersect_check_timer_->timeout.connect(this, [this] { _on_IntersectCheckTimer_timeout(); });
    ready_timer_->timeout.connect(this, [this] {
        if (BridgePart* end = get_end()) end->update_collision();
        // The crossing check runs on the same delay and may already have started the fall, so
        // whether the end takes items is asked again.
        if (!is_building_open()) {
            if (BridgePart* end = get_end()) end->disable_building();
        }
    });
    intersect_check_timer_->start();
    ready_timer_->start();
}

// Relative to the parts node, with the start part at zero: part 2 of a leftward bridge lies at
// minus two tiles.
Vector2 Bridge::part_offset(int i) const { return direction * (i * kTile); }

void Bridge::build_parts() {
    for (int i = 0; i < length; ++i) {
        // The start is tested first, so a bridge of length 1 is a lone start part with no end, and
        // get_end returns null for it.
        const BridgePart::Role role = i == 0 ? BridgePart::Role::Start
                                      : i == length - 1 ? BridgePart::Role::End
                                                        : BridgePart::Role::Middle;
        auto part = std::make_unique<BridgePart>(role);
        part->set_direction(direction);
        part->set_position(part_offset(i));
        BridgePart* added = parts_node_->add_child(std::move(part));
        if (role == BridgePart::Role::End) added->append_part.connect(this, [this] { _on_BridgeEnd_append_part(); });
        parts_.push_back(added);
    }
    if (length >= max_parts) {
        if (BridgePart* end = get_end()) end->disable_building();
    }
    // Lets _physics_process run; before this the parts and the rope are not there to be read.
    built_ = true;
    reset_joints();
    reset_areas();
}

BridgePart* Bridge::get_end() const {
    // The last entry is the end part from two parts on; appending keeps this true by inserting
    // before it.
    if (parts_.size() < 2) return nullptr;
    return parts_.back()->get_role() == BridgePart::Role::End ? parts_.back() : nullptr;
}

bool Bridge::is_building_open() const { return !falling_ && length < max_parts; }

// Linear in the length: 0.1 for one part, 0.05 for ten, and 0.1 - 0.05 * 3 / 9 = 0.083 for four.
// reset_joints passes one minus this as the stiffness.
double Bridge::softness() const {
    return kSoftnessOne + (kSoftnessTen - kSoftnessOne) * (length - 1) / static_cast<double>(max_parts - 1);
}

// Fits the areas and the body to the current length. The centre is the middle of the row: three
// parts to the right give 1.5 tiles, and to the left 1 - 1.5 = -0.5, as that row runs from -2 to
// 1.
void Bridge::reset_areas() {
    const double mid = length * kHalf;
    Vector2 centre = direction == kRight  ? Vector2{mid, kHalf}
                     : direction == kLeft ? Vector2{kTile - mid, kHalf}
                     : direction == kDown ? Vector2{kHalf, mid}
                                          : Vector2{kHalf, kTile - mid};
    // An upward bridge keeps its origin above its parts. The body goes up by the length and the
    // parts node down by as much, so the boards stay put in the world. Adding the old body_offset
    // first undoes the previous shift: growing from 3 to 4 moves the body up one tile, and a
    // loaded bridge whose offset already fits does not move.
    if (direction == kUp) {
        const Vector2 shift{0.0, length * kTile};
        parts_node_->set_position(shift);
        centre += shift;
        set_position(get_position() + body_offset - shift);
        body_offset = shift;
    }
    // Short bridges would give a negative height; at zero the capsule is just a circle.
    const double height = std::max(0.0, length * kTile - kAreaInset);
    const double turn = horizontal(direction) ? kQuarterTurn : 0.0;
    // The areas turn as a whole (a turned shape alone would keep its old outline).
    for (Area* area : {player_check_, intersection_check_}) {
        area->set_position(centre);
        area->set_rotation(turn);
        // Looked up by the name the constructor gives the child, so the two must change together.
        dynamic_cast<CollisionShape*>(area->get_node("CollisionShape"))->set_shape(Shape2D::capsule(kAreaRadius, height));
    }
    body_shape_->set_position(centre);
    // A half extent that reaches from the centre of the first cell to the centre of the last: for
    // three parts it is one tile each way, and for a single part zero.
    const double along = std::max(0.0, mid - kHalf);
    body_shape_->set_shape(Shape2D::rectangle(horizontal(direction) ? Vector2{along, kHalf} : Vector2{kHalf, along}));
    center_position_->set_position(centre);
}

void Bridge::reset_joints() {
    // The boards hang between the two end posts; links soften as the bridge grows.
    const Vector2 from = parts_.front()->get_position() + Vector2{kHalf, kHalf};
    // Taken from the parts' positions, so the end part must be in its new place before this is
    // called.
    const Vector2 to = parts_.back()->get_position() + Vector2{kHalf, kHalf};
    // One link fewer than parts, so that rope points and parts share an index, as _physics_process
    // expects. A single part still gets one link.
    rope_.lay(from, to, std::max(1, length - 1));
    rope_.set_stiffness(1.0 - softness());
}

// Keeps one grant per listed walker. A repeated entry is ignored, and an exit releases only a
// walker that is still listed, so an exit after the fall has emptied the list does not release
// twice.
void Bridge::on_walker(Node* body, bool entered) {
    auto* walker = dynamic_cast<KinematicBody*>(body);
    if (!walker) return;
    auto known = std::find_if(walkers_.begin(), walkers_.end(), [walker](const WeakRef<CollisionObject>& w) { return w.get() == walker; });
    if (entered) {
        if (falling_ || known != walkers_.end()) return;
        walkers_.emplace_back(walker);
        WaterWalkGrants::grant(walker);
    } else if (known != walkers_.end()) {
        walkers_.erase(known);
        WaterWalkGrants::release(walker);
    }
}

void Bridge::release_walkers() {
    for (const WeakRef<CollisionObject>& w : walkers_) WaterWalkGrants::release(w.get());
    // Emptying the list is what keeps later exits and the destructor from releasing the same
    // grants again.
    walkers_.clear();
}

void Bridge::_physics_process(double delta) {
    // With fewer than three parts there is no board between the posts to sag.
    if (!built_ || length < 3) return;
    // A walker's weight lies on the board under it.
    for (int i = 0; i < rope_.point_count(); ++i) rope_.set_point_mass(i, kBoardMass);
    // The masses were just put back to the bare board value, so a board sheds the weight once its
    // walker has moved on. The mass is set, not added: two walkers on one board weigh as one.
    for (const WeakRef<CollisionObject>& w : walkers_) {
        const auto* walker = dynamic_cast<const Node2D*>(w.get());
        if (!walker) continue;
        const Vector2 along = walker->get_global_position() - parts_node_->get_global_position();
        const int i = static_cast<int>(std::floor((along.x * direction.x + along.y * direction.y) / kTile));
        if (i > 0 && i < length - 1) rope_.set_point_mass(i, Player::mass);
    }
    rope_.step(delta);
    // Only the middle parts sag; the first and the last stay level.
    for (int i = 1; i + 1 < length && i < rope_.point_count(); ++i) parts_[static_cast<size_t>(i)]->set_sag(rope_.get_sag(i));
}

void Bridge::_on_Player_strike(const Vector2& pos) {
    if (falling_) return;
    const GameUtils* utils = singleton<GameUtils>();
    const auto* player = utils ? dynamic_cast<Player*>(utils->get_group_node("Player")) : nullptr;
    if (!player || player->on_bridge) return;
    // The signal carries a cell as a Vector2; part cells are whole numbers, so it is converted
    // before comparing.
    const Vector2i cell = Vector2i::truncated(pos);
    for (BridgePart* part : parts_) {
        // An end part still out over the water cannot be struck, which leaves the start as the
        // only target until the bridge reaches land.
        const bool landward = part->get_role() == BridgePart::Role::Start || (part->get_role() == BridgePart::Role::End && part->on_land);
        if (!landward || part->get_cell() != cell) continue;
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->pop_remove();
        part->blink();
        part->struck.emit(cell);
        _on_Bridge_struck(cell);
        return;
    }
}

void Bridge::_on_Bridge_struck(const Vector2i& cell) {
    // The marker must move before the toughness drops, since the last strike scatters the refund
    // around it at once.
    resources_position_->set_global_position(Vector2{static_cast<double>(cell.x), static_cast<double>(cell.y)} * kTile +
                                             GameUtils::HALF_TILE);
    set_toughness(toughness_ - 1);
}

// Strikes take it from 3 to 2 to 1 to 0, and each step above zero starts the reset timer anew.
// Zero is final: falling_ is never cleared, so later calls return at the top.
void Bridge::set_toughness(int value) {
    if (falling_) return;
    toughness_ = std::clamp(value, 0, kMaxToughness);
    if (toughness_ > 0) {
        toughness_reset_timer_->start();
        return;
    }
    // Set before the rest, so that no new walker is granted passage and no part can be appended
    // while the bridge fades.
    falling_ = true;
    toughness_reset_timer_->stop();
    release_walkers();
    if (BridgePart* end = get_end()) end->disable_building();
    destroy_particles_->set_position(center_position_->get_position());
    // The emission box is widened with the length and keeps its other extent; for a vertical
    // bridge the whole emitter is turned instead.
    destroy_particles_->set_emission_rect_extents({length * kChipsHalfExtentPerPart, destroy_particles_->get_emission_rect_extents().y});
    const bool across = horizontal(direction);
    destroy_particles_->set_rotation(across ? 0.0 : kQuarterTurn);
    // The gravity is swapped along with the turn: a quarter turn takes (-98, 0) to (0, -98), the
    // value a horizontal bridge uses.
    destroy_particles_->set_gravity(across ? Vector2{0.0, -kChipsGravity} : Vector2{-kChipsGravity, 0.0});
    destroy_particles_->restart();
    destroy_particles_->set_emitting(true);
    destroy_tween_ = Tween::create(this);
    destroy_tween_->tween_property(CanvasProperties::modulate(parts_node_), kClear, kFadeSeconds)
        .from(kWhite)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    // The node goes only when the fade ends. The chips live as long as the fade, one second, so a
    // shorter fade would cut them off.
    destroy_tween_->tween_callback([this] { queue_free(); });
    splash_resources();
}

void Bridge::splash_resources() {
    GameUtils* utils = singleton<GameUtils>();
    if (!utils) return;
    Random& random = Random::global();
    // Three parts give back one item and each appended part one more, so five give three. With one
    // or two parts the loop does not run.
    for (int i = 0; i < length - 2; ++i) {
        const Vector2 at = resources_position_->get_global_position() +
                           Vector2{random.randf_range(-kRefundSpreadX, kRefundSpreadX), random.randf_range(kRefundAboveY, kRefundBelowY)};
        utils->drop_item(ItemIds::wood_bridge_id, at);
    }
}

void Bridge::_on_BridgeEnd_append_part() {
    BridgePart* end = get_end();
    if (!end || !is_building_open()) return;
    auto part = std::make_unique<BridgePart>(BridgePart::Role::Middle);
    part->set_direction(direction);
    // Raised first, as both offsets below use the new length: going from 3 to 4, the new middle
    // takes offset 2, where the end stood, and the end moves to 3.
    ++length;
    part->set_position(part_offset(length - 2));
    end->set_position(part_offset(length - 1));
    BridgePart* added = parts_node_->add_child(std::move(part));
    // Inserted before the end, so that an index in the list still matches the part's place along
    // the row.
    parts_.insert(parts_.end() - 1, added);
    if (length >= max_parts) end->disable_building();
    end->update_collision();
    // Comes after the end has moved, because the rope is laid between the first and the last part.
    reset_joints();
    reset_areas();
}

void Bridge::_on_IntersectCheckTimer_timeout() {
    SceneTree* tree = get_tree();
    if (!tree) return;
    auto* shape = dynamic_cast<CollisionShape*>(intersection_check_->get_node("CollisionShape"));
    PhysicsQuery query;
    query.collision_mask = 1u << GameUtils::CONSTRUCTIONS_BIT;
    int bridges = 0;
    for (Node* body : PhysicsWorld::of(*tree).intersect_shape(shape->get_shape(), shape->get_global_transform(), query)) {
        if (body->is_in_group(kGroup)) ++bridges;
    }
    // Its own body is one of them; another one means it was laid across a bridge.
    if (bridges > 1) {
        // Goes straight to zero, so the bridge falls without strikes and still drops its refund.
        set_toughness(0);
        return;
    }
    // The check has passed and is over, so its area is switched off; walkers are tracked by the
    // other area.
    intersection_check_->set_monitoring(false);
    intersection_check_->set_monitorable(false);
    shape->set_disabled(true);
}

Value Bridge::persist_save() const {
    Value out = record::header(*this);
    out["global_position"] = ValueText::from_vector2(get_global_position());
    out["length"] = static_cast<double>(length);
    out["direction"] = ValueText::from_vector2(direction);
    // The saved position of an upward bridge includes its shift, so the offset must be stored with
    // it; without it reset_areas would shift the bridge a second time on load. Toughness is not
    // stored, so a loaded bridge starts at full.
    out["body_offset"] = ValueText::from_vector2(body_offset);
    return out;
}

// Has to run before _ready, which builds from these fields. A missing or unreadable entry leaves
// its field as it was.
void Bridge::persist_load(const Value& data) {
    if (!data.is_object()) return;
    if (const auto at = record::get_vector2(data, "global_position", kMaxPixel)) set_position(*at);
    // Clamped as a 64-bit number before narrowing, so a huge value becomes 10 instead of wrapping.
    if (const auto n = data.contains("length") ? record::to_whole(data["length"]) : std::nullopt)
        length = static_cast<int>(std::clamp<int64_t>(*n, 1, max_parts));
    // Only the four ways count; anything else keeps the default.
    if (const auto d = record::get_vector2(data, "direction", 1.0); d && (*d == kRight || *d == kLeft || *d == kUp || *d == kDown))
        direction = *d;
    // The limit is the shift of an upward bridge at full length, the largest that reset_areas can
    // produce.
    if (const auto offset = record::get_vector2(data, "body_offset", max_parts * kTile)) body_offset = *offset;
}

}  // namespace qm
