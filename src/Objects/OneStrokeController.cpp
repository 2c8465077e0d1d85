/*
 * Cuts a whole clump with one axe stroke. make_scene() assembles the root, its sprite and this
 * controller with its particles, and _ready() ties the root's axe signal to the stroke. The stroke
 * charges stamina, starts the burst and the fade, and hands out experience and pieces at once;
 * when the tween finishes, the sand is restored and the root is freed. The tween also serves as
 * the state, since is_going() reads it to refuse further strokes.
 */
#include "Objects/OneStrokeController.h"

#include <algorithm>

#include "Objects/GenericObject.h"
#include "Objects/ResourceRules.h"
#include "Objects/SceneParts.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

// The burst of bits when the clump is cut.
constexpr int kBits = 12;
// Sizes and times of the burst, shared by every clump; its colour is passed to make_scene().
constexpr double kBitSeconds = 0.6;
constexpr double kBitSize = 2.0;
constexpr Vector2 kBurstCentre{0.0, -10.0};
constexpr Vector2 kBodyExtents{6.0, 3.0};

}  // namespace

OneStrokeController::OneStrokeController(std::string name, std::string item_id)
    : Node2D(std::move(name)), item_id_(std::move(item_id)) {}

OneStrokeController::~OneStrokeController() {
    // The tween's finished handler captures this object, so the tween must not outlive it.
    if (tween_) tween_->kill();
}

std::unique_ptr<GenericObject> OneStrokeController::make_scene(const std::string& root_name, const char* group,
                                                               const char* sheet, int looks, const Vector2& anchor,
                                                               const Color& bits,
                                                               std::unique_ptr<OneStrokeController> controller) {
    auto root = std::make_unique<GenericObject>(root_name);
    root->add_to_group(group);
    root->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle(kBodyExtents)));
    root->add_child(SceneParts::sheet_sprite("Sprite", sheet, looks, 1, 0, anchor));
    // The particles are added while `controller` still owns the object; once it is moved into the
    // root below, the pointer is null.
    auto* particles = controller->add_child(std::make_unique<CPUParticles2D>("CrushParticles"));
    particles->set_position(kBurstCentre);
    particles->set_one_shot(true);
    particles->set_emitting(false);
    particles->set_amount(kBits);
    particles->set_lifetime(kBitSeconds);
    // Full explosiveness releases the 12 bits together instead of spreading them over the
    // lifetime.
    particles->set_explosiveness(1.0);
    particles->set_direction({0.0, -1.0});
    particles->set_spread(90.0);
    particles->set_initial_velocity(70.0);
    particles->set_initial_velocity_random(0.5);
    // Gravity pulls against the upward throw: a bit sent straight up at 70 climbs about 9 pixels
    // in 0.27 seconds, then falls.
    particles->set_gravity({0.0, 260.0});
    particles->set_scale_amount(kBitSize);
    particles->set_color(bits);
    particles->set_color_ramp(Gradient{{0.0, Color(1, 1, 1, 1)}, {0.7, Color(1, 1, 1, 1)}, {1.0, Color(1, 1, 1, 0)}});
    root->add_child(std::move(controller));
    return root;
}

GenericObject* OneStrokeController::get_root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void OneStrokeController::_ready() {
    GenericObject* root = get_root();
    if (!root) return;
    root->player_swing_axe.connect(this, [this] { _on_player_swing_axe(); });
    if (auto* sprite = root->get_node_as<Sprite>("Sprite")) {
        // The number of looks comes from the sprite itself, so sheets with different frame counts
        // work without a constant here.
        sprite->set_frame(ResourceRules::look_for_cell(ResourceRules::cell_of(root->get_global_position()),
                                                       sprite->get_frame_count()));
    }
}

// Draws of 0, 1 and 2 give 2 pieces and 3 gives 3, so an even draw from 0 to 3 yields the third
// piece one time in four.
int OneStrokeController::pieces_for_draw(int draw) { return std::clamp(draw, 2, 3); }

bool OneStrokeController::is_going() const { return tween_ && tween_->is_running(); }

void OneStrokeController::_on_player_swing_axe() {
    // Without this, a second stroke during the fade would charge stamina and drop pieces again.
    if (is_going()) return;
    GenericObject* root = get_root();
    if (!root) return;
    ResourceRules::charge_stamina(GameUtils::AXE_STAMINA_COST);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->axe_hit();
    if (auto* particles = get_node_as<CPUParticles2D>("CrushParticles")) {
        particles->set_emitting(true);
        particles->restart();
    }
    if (Sprite* sprite = root->get_node_as<Sprite>("Sprite")) {
        tween_ = Tween::create(this);
        // Fade and shrink run side by side; in sequence they would take twice kFadeSeconds.
        tween_->set_parallel(true);
        tween_->tween_property(CanvasProperties::modulate(sprite), Color(1.0, 1.0, 1.0, 0.0), kFadeSeconds)
            .from(Color(1.0, 1.0, 1.0, 1.0))
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::InOut);
        tween_->tween_property(CanvasProperties::scale(sprite), Vector2(0.0, 0.0), kFadeSeconds)
            .from(Vector2(1.0, 1.0))
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::InOut);
    } else {
        // Without a sprite an empty wait of the same length stands in, so is_going() and the
        // removal at the end work as usual.
        tween_ = Tween::create(this);
        tween_->tween_interval(kFadeSeconds);
    }
    tween_->finished.connect(this, [this] { _on_Tween_tween_all_completed(); });
    Random& random = Random::global();
    const int amount = pieces_for_draw(static_cast<int>(random.randi_range(0, 3)));
    // Experience goes by the piece: 0.66 for two, 0.99 for three.
    ResourceRules::add_foraging_exp(kPieceExp * amount);
    GameUtils* utils = singleton<GameUtils>();
    for (int i = 0; i < amount && utils; ++i) {
        // Each piece gets its own random spot within 5 pixels of the root, so they do not lie on
        // one point.
        utils->drop_item(item_id_, GameUtils::randv_in_circle(root->get_global_position(), kDropRadius, random));
    }
}

void OneStrokeController::_on_Tween_tween_all_completed() {
    GenericObject* root = get_root();
    ResourceRules::restore_sand(*root);
    root->queue_free();
}

}  // namespace qm
