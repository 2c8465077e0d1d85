/*
 * Runs a container that doubles as a letter box: it raises a flag for letters and deliveries,
 * opens onto a letter or the grid, and turns its contents into coins. Two flags carry the state:
 * show_message() sets `message` and clears `open`, and opening does the reverse. With the flag up,
 * opening plays "open_message", and on_animation_finished() then reads a letter or links the grid;
 * with it down, the grid links at once. When a letter's dialog ends, on_dialog_end() raises the
 * flag again or closes the box. deliver_order() fills the grid and starts the timer that leads to
 * show_message().
 */
#include "Objects/MailBoxController.h"

#include <algorithm>
#include <cmath>

#include "Actor/Player.h"
#include "Actor/PlayerInteractionArea.h"
#include "Actor/Stats.h"
#include "Data/ItemsDb.h"
#include "Level/DayCycle.h"
#include "Level/StoryDayProgress.h"
#include "Level/Storyline.h"
#include "Objects/GenericInteractionArea.h"
#include "Objects/GenericObject.h"
#include "Objects/ProductionScene.h"
#include "UI/Inventory.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

// Turns the sway from degrees into the radians that the rotation tracks are keyed in.
constexpr double kPi = 3.14159265358979323846;
// A delivery the grid cannot take falls in front of the mailbox.
constexpr Vector2 kOverflowAt{0.0, 14.0};
// Upper bound on the count taken from one order line.
constexpr int kMostPerLine = 9999;

}  // namespace

MailBoxController::MailBoxController() : ContainerLinkController("MailBoxController", kCells) {
    deliver_timer_ = add_child(std::make_unique<Timer>("DeliverOrderTimer", kDeliverSeconds, true));
    notification_timer_ = add_child(std::make_unique<Timer>("NotificationTimer", kNotificationSeconds, false));
    notification_area_ = add_child(std::make_unique<GenericInteractionArea>("NotificationArea"));
    // The reminder has a circle of its own, so the player can be noticed near the mailbox without
    // opening it.
    notification_area_->add_child(
        std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kNotificationRadius)));
}

void MailBoxController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = make_root("MailBox", kGroup, kClosedFrame);
            auto* controller = root->add_child(std::make_unique<MailBoxController>());
            controller->build_lid(*root->get_sprite(), kClosedFrame, kClosedFrame);
            // The clips animate the root's sprite, which the controller cannot reach in its
            // constructor, so they are built here once both exist.
            controller->build_animations(*root->get_sprite());
            return root;
        },
        true);
}

void MailBoxController::build_animations(Sprite& sprite) {
    // Frames are whole pictures, so the track is discrete: a frame holds until the next key
    // instead of blending. The stored callback keeps the sprite's address, so the sprite must
    // outlive the clips.
    const auto frame_track = [&sprite](Animation& clip) {
        return clip.add_value_track<int>(
            &sprite, "frame", [s = &sprite](const int& f) { s->set_frame(f); }, Animation::UpdateMode::Discrete);
    };
    // Starts a rotation track level at time 0, so a clip does not begin with a tilt left by the
    // one before it.
    const auto level_track = [&sprite](Animation& clip) {
        const int track = clip.add_value_track(CanvasProperties::rotation(&sprite));
        clip.add_key(track, 0.0, 0.0);
        return track;
    };
    // 6 degrees comes to about 0.105 radians.
    const double sway = kFlagSwayDegrees * kPi / 180.0;
    // The flag rises with a shake, sways while up, and drops as the mailbox opens.
    Animation& rise = animation_->add_animation("new_message", kMessageSeconds);
    const int rise_frame = frame_track(rise);
    rise.add_key(rise_frame, 0.0, kClosedFrame);
    rise.add_key(rise_frame, kMessageSeconds / 3.0, kFlagFrame);
    const int rise_shake = level_track(rise);
    // Over the 0.5 seconds the sprite leans 6 degrees one way at 0.17, the same the other way at
    // 0.33, and is level again at 0.5. The flag frame appears with the first lean.
    rise.add_key(rise_shake, kMessageSeconds / 3.0, sway);
    rise.add_key(rise_shake, kMessageSeconds * 2.0 / 3.0, -sway);
    rise.add_key(rise_shake, kMessageSeconds, 0.0);

    Animation& waiting = animation_->add_animation("idle_message", kIdleMessageSeconds, true);
    const int waiting_frame = frame_track(waiting);
    waiting.add_key(waiting_frame, 0.0, kFlagFrame);
    const int waiting_sway = level_track(waiting);
    // A third of the shake, 2 degrees each way at 0.3 and 0.9 seconds. The key at 1.2 matches the
    // one at 0, so the loop has no jump.
    waiting.add_key(waiting_sway, kIdleMessageSeconds / 4.0, sway / 3.0);
    waiting.add_key(waiting_sway, kIdleMessageSeconds * 3.0 / 4.0, -sway / 3.0);
    waiting.add_key(waiting_sway, kIdleMessageSeconds, 0.0);

    Animation& opening = animation_->add_animation("open_message", kMessageSeconds);
    const int opening_frame = frame_track(opening);
    opening.add_key(opening_frame, 0.0, kFlagFrame);
    // The flag vanishes at 0.25 seconds, the moment of the deepest squash, which hides the change
    // of frame.
    opening.add_key(opening_frame, kMessageSeconds / 2.0, kClosedFrame);
    const int opening_squash = opening.add_value_track(CanvasProperties::scale(&sprite));
    opening.add_key(opening_squash, 0.0, Vector2{1.0, 1.0});
    opening.add_key(opening_squash, kMessageSeconds / 2.0, kLidSquash);
    opening.add_key(opening_squash, kMessageSeconds, Vector2{1.0, 1.0});

    Animation& idle = animation_->add_animation("idle", kLidSeconds);
    const int idle_frame = frame_track(idle);
    idle.add_key(idle_frame, 0.0, kClosedFrame);
    // The single level key clears any tilt that "idle_message" left behind.
    level_track(idle);
}

void MailBoxController::_ready() {
    // The base class sets itself up before this class adds its own handlers.
    ContainerLinkController::_ready();
    animation_->animation_finished.connect(this, [this](const std::string& name) { on_animation_finished(name); });
    deliver_timer_->timeout.connect(this, [this] { show_message(); });
    notification_timer_->timeout.connect(this, [this] { on_notification(); });
    notification_area_->player_entered.connect(this, [this] {
        // Held weakly, so a player freed inside the circle reads back as null in on_notification()
        // rather than as a stale pointer.
        player_to_notify = WeakRef<Node>(notification_area_->get_player_body());
    });
    notification_area_->player_exited.connect(this, [this] { player_to_notify = WeakRef<Node>(); });
    if (Storyline* story = singleton<Storyline>()) {
        // Storyline gets two ways back in: one raises the flag, the other runs when a letter's
        // dialog has ended.
        story->connect_mailbox(this, [this] { show_message(); }, [this] { on_dialog_end(); });
    }
}

bool MailBoxController::letters_wait() const {
    const Storyline* story = singleton<Storyline>();
    return story && !story->unread_messages.empty();
}

// Either sign is enough: the inventory is active, or the player's interaction area is connected to
// it.
bool MailBoxController::grid_linked() const {
    const PlayerInteractionArea* area = player_area();
    return inventory_->active || (area && area->get_connected_inventory() == inventory_);
}

Vector2 MailBoxController::get_overflow_position() const {
    const GenericObject* r = root();
    return (r ? r->get_global_position() : Vector2{}) + kOverflowAt;
}

void MailBoxController::toggle_open(bool flag, bool force) {
    // Toggles during the cooldown are ignored unless forced; show_message() and on_dialog_end()
    // force theirs, since they must not be lost.
    if (!interact_cooldown_->is_stopped() && !force) return;
    if (!flag) {
        // Walking off while the flag drops leaves the waiting letters announced.
        const bool cut_short = animation_->get_current_animation() == "open_message";
        // The clip's name is read before stop(), because it decides below whether the flag must
        // rise again. Opening already cleared `message`, so show_message() does not return early.
        if (cut_short) animation_->stop();
        close_link(force);
        interact_cooldown_->start();
        if (cut_short && letters_wait()) show_message();
        return;
    }
    // Tested before `message` is cleared below. With the flag up, the grid is not linked here:
    // that waits for the end of "open_message", when it is known whether a letter comes first.
    if (message) {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->pop_message();
        animation_->play("open_message");
        notification_timer_->stop();
    } else {
        animation_->play("open");
        lid_sound_->play();
        open_link();
    }
    message = false;
    open = true;
    interact_cooldown_->start();
}

void MailBoxController::on_animation_finished(const std::string& name) {
    if (name == "new_message") {
        if (message) {
            // From here the reminder repeats every 6 seconds until the mailbox is opened or
            // on_notification() finds the flag down.
            notification_timer_->start();
            animation_->play("idle_message");
        } else {
            animation_->play("idle");
        }
    } else if (name == "open_message" && open) {
        Storyline* story = singleton<Storyline>();
        if (story && !story->unread_messages.empty()) {
            reading_message = true;
            story->read_message();
        } else {
            // No letter waits, so the flag stood for goods and the opening carries on as a plain
            // one.
            lid_sound_->play();
            open_link();
        }
    }
}

void MailBoxController::show_message() {
    // Further letters or deliveries while the flag is up change nothing, so the sound and the rise
    // do not repeat.
    if (message) return;
    // A grid still linked (a letter check while it was open) closes first, so nothing is left
    // linked once `open` is down.
    if (grid_linked()) toggle_open(false, true);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->notify();
    animation_->play("new_message");
    message = true;
    open = false;
}

void MailBoxController::on_dialog_end() {
    // Another unread letter raises the flag for the next opening. With none left but goods in the
    // grid, the flag rises once more, and since on_animation_finished() then finds no letter, that
    // opening links the grid. `reading_message` limits this second case to dialogs begun from the
    // mailbox.
    if (letters_wait()) {
        show_message();
    } else if (reading_message && inventory_->get_contents_size() > 0) {
        show_message();
    } else if (open) {
        toggle_open(false, true);
    }
    reading_message = false;
}

void MailBoxController::on_notification() {
    if (!message) {
        notification_timer_->stop();
        return;
    }
    const Storyline* story = singleton<Storyline>();
    // The timer keeps running through a cutscene, so the reminder is put off, not dropped.
    if (story && story->cutscene) return;
    if (auto* player = dynamic_cast<Player*>(player_to_notify.get())) player->exclamation();
}

void MailBoxController::sell_contents() {
    const GameUtils* utils = singleton<GameUtils>();
    auto* player = utils ? dynamic_cast<Player*>(utils->get_group_node("Player")) : nullptr;
    Stats* stats = player ? player->get_stats() : nullptr;
    // The rows are copied before the sale, so the day's record lists what was in the grid when it
    // began.
    Value rows = Value::array();
    for (const Value& row : inventory_->get_used_items()) rows.push_back(row);
    const double proceeds = inventory_->sell_contents();
    Storyline* story = singleton<Storyline>();
    // Must run before the shipping count goes up below, or the first sale would no longer find it
    // at 0. Until a sale brings something in, day 2 sends the reminder and day 3 the insisting
    // letter.
    if (story && story->shippings_done() == 0 && !story->disabled) {
        const DayCycle* clock = singleton<DayCycle>();
        const int days = clock ? clock->days_passed : 0;
        if (proceeds > 0.0) {
            story->append_message(kShippingDone);
        } else if (days == kReminderDay) {
            story->append_message(kShippingReminder);
        } else if (days == kInsistDay) {
            story->append_message(kShippingInsist);
        }
    }
    if (proceeds > 0.0 && story) {
        // The story total keeps whole coins while the player gets the exact sum: proceeds of 12.75
        // add 12 here and 12.75 to the stats.
        story->set_money_earned(story->money_earned() + static_cast<int>(proceeds));
        story->set_shippings_done(story->shippings_done() + 1);
        Value data = Value::object();
        data["items"] = std::move(rows);
        data["total"] = proceeds;
        story->capture_day_progress(StoryDayProgress::shipping_done_event(data));
    }
    if (stats) stats->set_coins(stats->get_coins() + proceeds);
}

void MailBoxController::deliver_order(const Value& order) {
    // A malformed order is ignored as a whole, a malformed line on its own, so one bad line does
    // not hold back the rest.
    if (!order.is_object() || !order.contains("items") || !order["items"].is_array()) return;
    ItemsDb* db = singleton<ItemsDb>();
    bool fell = false;
    for (const Value& line : order["items"]) {
        if (!line.is_object() || !line.contains("item") || !line["item"].is_object()) continue;
        const Value& item = line["item"];
        if (!item.contains("id") || !item["id"].is_string()) continue;
        const std::string id = item["id"].get<std::string>();
        // A house is built by the day clock, not delivered.
        if (id.empty() || (db && db->get_house(id))) continue;
        int count = 1;
        if (line.contains("count") && line["count"].is_number()) {
            const double n = line["count"].get<double>();
            // Clamped before the cast, because converting a double beyond the range of int is
            // undefined. A count of 2.9 gives 2, -3 gives 0 and is skipped, 50000 gives 9999; a
            // missing or non-finite count stays 1.
            if (std::isfinite(n)) count = static_cast<int>(std::clamp(std::trunc(n), 0.0, static_cast<double>(kMostPerLine)));
        }
        if (count <= 0) continue;
        // With 40 ordered and room for 32, 32 go into the grid and 8 fall in front.
        const int fits = std::min(count, inventory_->room_for(id));
        if (fits > 0) inventory_->add_item(id, fits);
        // What the grid refuses was paid for: it falls before the mailbox in one pickup.
        if (count > fits) {
            production_scene::drop(id, get_overflow_position(), count - fits);
            fell = true;
        }
    }
    // The flag rises after the delay even when everything fell outside the grid.
    if (inventory_->get_contents_size() > 0 || fell) deliver_timer_->start();
}

}  // namespace qm
