/*
 * Grows a crop from its database record and shows the matching sheet frames on a bottom and an
 * optional top sprite. advance_cycle adds to grow_progress, get_stage turns that into a column,
 * and update_plant_state draws it. Spraying sets a flag that the next cycle uses up and starts a
 * chain of two timers: the first brings a bee, the second sends it away. Without a record the
 * plant does not grow and shows frame 0.
 */
#include "Objects/Plant.h"

#include <algorithm>
#include <cmath>

#include "Actor/Bee.h"
#include "Data/ItemsDb.h"
#include "Level/FarmWork.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/ValueText.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr int kMaxFrame = 1 << 16;

// The parent owns the sprite; the returned pointer is only borrowed.
Sprite* make_crop_sprite(Node* parent, const char* name) {
    auto* s = parent->add_child(std::make_unique<Sprite>(name));
    s->set_texture(TextureCache::instance().get(Plant::kSheet));
    s->set_hframes(Plant::kSheetColumns);
    s->set_vframes(Plant::kSheetRows);
    return s;
}

}  // namespace

Plant::Plant() : FarmPlant("Plant") {
    add_to_group(kGroup);
    add_to_group(SaveState::kPersistGroup);
    bottom_ = make_crop_sprite(this, "PlantBottom");
    top_ = make_crop_sprite(this, "PlantTop");
    top_->set_position({0.0, kTopOffsetY});
    // Stays hidden until update_plant_state finds a top frame in the record.
    top_->hide();
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    // The maximum waits given to both timers are placeholders: each start passes a freshly drawn
    // time.
    bee_delay_timer_ = add_child(std::make_unique<Timer>("BeeDelayTimer", kBeeDelayMax, true));
    bee_timer_ = add_child(std::make_unique<Timer>("BeeTimer", kBeeStayMax, true));
    bee_position_ = add_child(std::make_unique<Node2D>("BeePosition"));
    bee_position_->set_position(kBeePosition);
    build_grown_animation();
}

void Plant::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Plant>(); }, true);
}

void Plant::build_grown_animation() {
    Animation& anim = animation_->add_animation(kGrownAnimation, kGrownSeconds);
    // Both sprites get the same keys, so the two halves of a tall plant squash and stretch
    // together. The last key returns to full scale, so no distortion remains.
    for (Sprite* s : {bottom_, top_}) {
        const int track = anim.add_value_track(CanvasProperties::scale(s));
        anim.add_key(track, 0.0, Vector2{1.0, 1.0});
        anim.add_key(track, kGrownSeconds * 0.25, Vector2{1.15, 0.85});
        anim.add_key(track, kGrownSeconds * 0.55, Vector2{0.92, 1.1});
        anim.add_key(track, kGrownSeconds, Vector2{1.0, 1.0});
    }
}

bool Plant::load_record() {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* found = db ? db->find(ItemsDb::PLANTS, plant_id) : nullptr;
    // Each early return leaves record_ as it was; it is assigned only once everything has been
    // read.
    if (!found || !found->is_object()) return false;
    set_record_basics(*found, "seed");
    if (!has_record()) return false;
    Record r;
    r.flower = record::get_bool(*found, "flower", false);
    r.frame_x = static_cast<int>(record::get_int(*found, "frame_x", 0, 0, kMaxFrame));
    r.frame_y = static_cast<int>(record::get_int(*found, "frame_y", 0, 0, kMaxFrame));
    // The top column alone decides whether there is a top part. A null counts as missing, and
    // top_frame_y is then not read.
    if (found->contains("top_frame_x") && !(*found)["top_frame_x"].is_null()) {
        r.top_frame_x = static_cast<int>(record::get_int(*found, "top_frame_x", 0, 0, kMaxFrame));
        r.top_frame_y = static_cast<int>(record::get_int(*found, "top_frame_y", 0, 0, kMaxFrame));
    }
    r.stages = static_cast<int>(record::get_int(*found, "stages", 1, 1, kMaxFrame));
    record_ = r;
    return true;
}

void Plant::_ready() {
    bee_delay_timer_->timeout.connect(this, [this] { _on_BeeDelayTimer_timeout(); });
    bee_timer_->timeout.connect(this, [this] { _on_BeeTimer_timeout(); });
    FarmPlant::_ready();
    // Comes after the base _ready and needs record_ filled by now; without it the plant does not
    // join the flower group.
    if (record_ && record_->flower) add_to_group(kFlowerGroup);
    pop_in(this, kFadeSeconds);
}

void Plant::advance_cycle(double multiplier) {
    if (!record_) return;
    // A spray boosts one cycle only. Being a flag, it does not add up when the plant is sprayed
    // several times before that cycle.
    if (sprayed) {
        grow_progress += kSprayFactor * multiplier;
        sprayed = false;
    } else {
        grow_progress += multiplier;
    }
    if (grow_progress >= grow_time()) {
        harvestable = true;
        // Capping the progress keeps get_stage at the last stage; any surplus would move the frame
        // past the crop's own pictures.
        grow_progress = grow_time();
    }
    update_plant_state();
}

int Plant::get_stage() const {
    if (!record_) return 0;
    // With 5 stages and a grow time of 8, progress 3 gives 3 / 8 * 4 = 1.5, so stage 1, and
    // progress 7 gives 3. Stage 4 appears only at the full 8. With a single stage the result is 0
    // throughout.
    return static_cast<int>(std::floor(grow_progress / grow_time() * (record_->stages - 1)));
}

void Plant::update_plant_state() {
    if (!record_) {
        bottom_->set_frame(0);
        top_->hide();
        return;
    }
    const int stage = get_stage();
    // Stages lie side by side in the sheet, so growth moves the column and keeps the row.
    bottom_->set_frame_coords({record_->frame_x + stage, record_->frame_y});
    top_->set_visible(record_->top_frame_x.has_value());
    if (record_->top_frame_x) top_->set_frame_coords({*record_->top_frame_x + stage, record_->top_frame_y});
    // Requested on each update of a ripe plant, not just on the one that ripens it.
    if (harvestable) animation_->play(kGrownAnimation);
}

void Plant::spray() {
    sprayed = true;
    // Drawn anew for each spray, so plants sprayed together need not get their bees at the same
    // moment.
    bee_delay_timer_->start(farm_work::generator(random).randf_range(0.0, kBeeDelayMax));
}

void Plant::_on_BeeDelayTimer_timeout() {
    Node* container = farm_work::first_in_group(*this, "LevelItemsContainer");
    // Without a container or a bee scene the chain ends here and the stay timer is not started.
    if (!container) return;
    std::unique_ptr<Bee> made = SceneRegistry::instance_as<Bee>(Bee::kSceneName);
    if (!made) return;
    Random& r = farm_work::generator(random);
    // The bee is set up before add_at, because the move hands over ownership and leaves made
    // empty.
    made->force_fly_state = true;
    made->path_offset = {0.0, -kBeePathRise};
    const Vector2 at = bee_position_->get_global_position() +
                       Vector2{r.randf_range(-kBeeSpreadX, kBeeSpreadX), r.randf_range(-kBeeSpreadY, kBeeSpreadY)};
    bee = dynamic_cast<Node2D*>(farm_work::add_at(*container, std::move(made), at));
    bee_timer_->start(r.randf_range(kBeeStayMin, kBeeStayMax));
}

void Plant::_on_BeeTimer_timeout() {
    // The cast gives null when no bee is held, and the timeout then does nothing.
    if (auto* b = dynamic_cast<Bee*>(bee.get())) b->free_bee();
}

std::string Plant::harvest() {
    // The experience is added before the base harvest runs, whatever that returns.
    farm_work::add_farming_exp(kHarvestExp);
    return FarmPlant::harvest();
}

Value Plant::persist_save() const {
    Value out = record::header(*this);
    // Written here but not read back by persist_load, which restores only growth, plant id and
    // spray flag.
    out["global_position"] = ValueText::from_vector2(get_global_position());
    out["plant_id"] = plant_id;
    save_growth(out);
    out["sprayed"] = sprayed;
    return out;
}

void Plant::persist_load(const Value& data) {
    // Data that is not an object changes nothing; within an object, a missing id becomes empty and
    // a missing spray flag false.
    if (!data.is_object()) return;
    load_growth(data);
    plant_id = record::get_string(data, "plant_id", "");
    sprayed = record::get_bool(data, "sprayed", false);
}

}  // namespace qm
