/*
 * Builds the nine stone scenes from one table and handles how a stone is mined or picked up. A
 * pickaxe swing lowers the toughness and drops a stone while the supply lasts; at zero or below
 * the stone is crushed, fades out and then frees its root. Picking up goes through the root's
 * destroyed signal instead and pays a single drop. The `crushed` flag keeps a stone that is
 * already going from paying again, and advance_cycle refills whatever has been mined only in part.
 */
#include "Objects/StoneController.h"

#include <array>
#include <cmath>

#include "Effects/Smoke.h"
#include "Objects/GenericObject.h"
#include "Objects/ResourceRules.h"
#include "Objects/SceneParts.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

constexpr const char* kSheet = "assets/objects/stones.png";
constexpr Vector2 kSheetAnchor{16.0, 24.0};
constexpr Vector2 kDropPosition{0.0, -4.0};

// The nine stones (docs/objects.md): the small ones break at a hit and can be picked up or
// hoed off; the big ones and the boulders take six hits and scatter stones.
struct StoneKind {
    int toughness;
    int max_resources;
    int splash_amount;
    double crush_duration;
    StoneController::CrushTypes crush_type;
    bool small;
    Vector2 extents;
};
constexpr StoneController::CrushTypes kSmallPuff = StoneController::CrushTypes::DEFAULT;
constexpr StoneController::CrushTypes kBig = StoneController::CrushTypes::BIG;
constexpr StoneController::CrushTypes kExtraBig = StoneController::CrushTypes::EXTRA_BIG;
// One row for each scene in order of its number: 1 to 4 are small, 5 to 7 big, 8 and 9 boulders.
// The array's size is tied to kSceneCount, and rows left out would be filled with zeros without an
// error.
constexpr std::array<StoneKind, StoneController::kSceneCount> kStones{{
    {1, 3, 0, 0.6, kSmallPuff, true, {4.0, 3.0}},
    {1, 3, 0, 0.6, kSmallPuff, true, {4.0, 3.0}},
    {1, 3, 0, 0.6, kSmallPuff, true, {5.0, 3.0}},
    {1, 3, 0, 0.6, kSmallPuff, true, {5.0, 3.0}},
    {6, 3, 5, 0.8, kBig, false, {7.0, 4.0}},
    {6, 3, 5, 0.8, kBig, false, {7.0, 4.0}},
    {6, 3, 5, 0.8, kBig, false, {7.0, 4.0}},
    {6, 3, 5, 0.9, kExtraBig, false, {8.0, 5.0}},
    {6, 3, 5, 0.9, kExtraBig, false, {8.0, 5.0}},
}};

std::unique_ptr<Node> make_stone(int n) {
    // Scene numbers start at 1 while rows and sheet frames start at 0: Stone5 reads row 4, the
    // first big stone, and shows frame 4. A number outside 1 to 9 would read past the table.
    const StoneKind& kind = kStones[static_cast<size_t>(n - 1)];
    auto root = std::make_unique<GenericObject>("Stone" + std::to_string(n));
    root->add_to_group(StoneController::kGroup);
    // Only small stones can be taken by hand; the others have to be mined.
    root->interactable = kind.small;
    root->destructable = kind.small;
    root->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(kind.extents)));
    root->add_child(SceneParts::sheet_sprite("Sprite", kSheet, StoneController::kSceneCount, 1, n - 1, kSheetAnchor));
    auto* controller = root->add_child(std::make_unique<StoneController>());
    controller->toughness = kind.toughness;
    controller->max_resources = kind.max_resources;
    controller->splash_amount = kind.splash_amount;
    controller->crush_duration = kind.crush_duration;
    controller->crush_type = kind.crush_type;
    controller->add_child(std::make_unique<Node2D>("DropPosition"))->set_position(kDropPosition);
    return root;
}

}  // namespace

StoneController::~StoneController() {
    // A fade still running must not go on to its end handler, which uses this controller and its
    // root.
    if (tween_) tween_->kill();
}

std::string StoneController::scene_name(int n) { return "src/Objects/Stone" + std::to_string(n); }

void StoneController::register_scenes() {
    for (int n = 1; n <= kSceneCount; ++n) SceneRegistry::add(scene_name(n), [n] { return make_stone(n); }, true);
}

GenericObject* StoneController::get_root() const { return dynamic_cast<GenericObject*>(get_parent()); }

Vector2 StoneController::drop_position() const {
    const auto* marker = get_node_as<Node2D>("DropPosition");
    return marker ? marker->get_global_position() : get_global_position();
}

void StoneController::_ready() {
    // The table's toughness must be in place before this runs, because advance_cycle later
    // restores the value remembered here.
    max_toughness = toughness;
    GenericObject* root = get_root();
    if (!root) return;
    root->player_swing_pickaxe.connect(this, [this] { _on_Stone_player_swing_pickaxe(); });
    root->destroyed.connect(this, [this] { _on_Stone_destroyed(); });
    root->interact.connect(this, [this] { _on_Stone_interact(); });
}

void StoneController::_on_Stone_player_swing_pickaxe() {
    // The root stays in the scene while it fades, up to 0.9 seconds, and a swing in that time must
    // not drop or crush again.
    if (crushed) return;
    // Rounded down to whole points: a result of 2.2 takes 2 off.
    const int damage = static_cast<int>(std::floor(ResourceRules::lerp(ResourceRules::mining_level(), 0, 5, 1, 3)));
    toughness -= damage;
    ResourceRules::charge_stamina(GameUtils::PICKAXE_STAMINA_COST);
    // At one point of damage a big stone takes six swings, and the first three drop a stone each.
    // A small one breaks at the first swing and so drops one, though its limit is also 3.
    if (resources < max_resources) {
        drop_stone();
        ++resources;
    }
    if (toughness > 0) {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->stone_hit();
        smoke_fx();
    } else {
        // Set before the effects, so the stone counts as gone from here on.
        crushed = true;
        crush_fx();
        crush_stone();
    }
    // Still valid after crush_stone, which only starts the fade; the root is freed when the fade
    // ends.
    ResourceRules::roll_surprise_egg(get_root()->get_global_position());
}

void StoneController::drop_stone() {
    const Vector2 from = drop_position();
    ResourceRules::drop(ItemIds::stone_id, from, ResourceRules::Arrival::Thrown);
    if (max_resources > 1) rand_drop_clay(ResourceRules::items_container(), ResourceRules::mining_level_part(), from, false);
}

bool StoneController::clay_drawn(int draw, double mining_level) {
    // The draw runs from 0 to 99, so the threshold works as a percentage: at 12.5, the 13 draws
    // from 0 to 12 give clay.
    return draw < clay_base_chance + kClayChancePerLevel * mining_level;
}

// Uses the global random source; the overload below takes the source as an argument, so a caller
// can supply its own.
void StoneController::rand_drop_clay(Node* container, double mining_level, const Vector2& pos, bool vertical) {
    rand_drop_clay(container, mining_level, pos, vertical, Random::global());
}

void StoneController::rand_drop_clay(Node* container, double mining_level, const Vector2& pos, bool vertical,
                                     Random& random) {
    if (!clay_drawn(static_cast<int>(random.randi_range(0, 99)), mining_level)) return;
    // The position is drawn before the container is checked, so a missing container does not
    // change how many random numbers are used.
    const Vector2 at = pos + Vector2(random.randf_range(-kClayHalfWidth, kClayHalfWidth), random.randf_range(0.0, kClayBelow));
    if (!container) return;
    ResourceRules::drop(ItemIds::clay_id, at, vertical ? ResourceRules::Arrival::Falling : ResourceRules::Arrival::Thrown,
                        container);
}

int StoneController::splash_count(int splash_amount, double mining_level) {
    if (splash_amount < kSplashRaiseFrom) return splash_amount;
    // The bonus grows with the level and is rounded down. With an amount equal to kSplashRaiseFrom
    // it is the level itself without its fraction: 2.7 adds 2 stones. Smaller amounts never grow.
    return splash_amount + static_cast<int>(std::floor(mining_level * splash_amount / kSplashRaiseFrom));
}

void StoneController::splash_stone() {
    const double level = ResourceRules::mining_level_part();
    // Experience counts the table's amount, not the raised number of stones dropped below.
    ResourceRules::add_mining_exp(kSplashExpEach * splash_amount);
    const int count = splash_count(splash_amount, level);
    const Vector2 centre = get_root()->get_global_position();
    Random& random = Random::global();
    Node* container = ResourceRules::items_container();
    for (int i = 0; i < count; ++i) {
        ResourceRules::drop(ItemIds::stone_id, ResourceRules::splash_position(centre, random),
                            ResourceRules::Arrival::Falling);
        // Each scattered stone brings its own clay roll, placed around the stone's centre and not
        // where that item lands.
        if (max_resources > 1) rand_drop_clay(container, level, centre, true, random);
    }
}

void StoneController::crush_stone() {
    GenericObject* root = get_root();
    // Going now: neither the hand nor the hoe may take it again.
    root->destructable = false;
    root->disable_interactable();
    ResourceRules::add_rocks_destroyed();
    ResourceRules::add_mining_exp(kCrushExp);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->stone_crush();
    // Small stones have an amount of 0 and scatter nothing.
    if (splash_amount != 0) splash_stone();
    if (auto* shape = root->get_node_as<CollisionShape>("CollisionShape")) {
        if (SceneTree* tree = get_tree()) {
            WeakRef<CollisionShape> weak(shape);
            // The shape is switched off later, not in the middle of the current call. It may be
            // gone by then, so the callback holds it weakly. Without a tree there is nothing to
            // defer to, and it is switched off at once.
            tree->call_deferred(this, [weak] {
                if (CollisionShape* s = weak.get()) s->set_disabled(true);
            });
        } else {
            shape->set_disabled(true);
        }
    }
    Sprite* sprite = root->get_sprite();
    if (!sprite) sprite = root->get_node_as<Sprite>("Sprite");
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    if (sprite) {
        tween_->tween_property(CanvasProperties::modulate(sprite), Color(1.0, 1.0, 1.0, 0.0), crush_duration)
            .from(Color(1.0, 1.0, 1.0, 1.0))
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::Out);
    } else {
        // Without a sprite the tween just waits, because its end is what frees the root.
        tween_->tween_interval(crush_duration);
    }
    tween_->finished.connect(this, [this] { _on_Tween_tween_all_completed(); });
}

void StoneController::_on_Tween_tween_all_completed() {
    GenericObject* root = get_root();
    // Runs before the root is queued for removal, as it needs the root.
    ResourceRules::restore_sand(*root);
    root->queue_free();
}

void StoneController::smoke_fx() {
    if (auto* smoke = add_child(SceneRegistry::instance_as<Smoke>(Smoke::kSceneName))) smoke->smoke_up();
}

void StoneController::crush_fx() {
    // The smoke hangs under this controller, so it goes with the root when the fade ends.
    auto* smoke = add_child(SceneRegistry::instance_as<Smoke>(Smoke::kSceneName));
    if (!smoke) return;
    switch (crush_type) {
        case CrushTypes::DEFAULT: smoke->smoke_up(); break;
        case CrushTypes::BIG: smoke->big_smoke2(); break;
        case CrushTypes::EXTRA_BIG: smoke->big_smoke(); break;
    }
}

void StoneController::advance_cycle() {
    // A partly mined big stone starts afresh with 6 toughness and three more drops. `crushed` is
    // left alone, so a fading stone does not come back.
    resources = 0;
    toughness = max_toughness;
}

void StoneController::_on_Stone_destroyed() {
    // Pays one stone, outside the `resources` count, and costs no stamina.
    if (crushed) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
    drop_stone();
    ResourceRules::roll_surprise_egg(get_root()->get_global_position());
}

void StoneController::_on_Stone_interact() {
    // The drop is not made here but in the handler of the root's destroyed signal.
    if (GenericObject* root = get_root()) root->destruct();
}

}  // namespace qm
