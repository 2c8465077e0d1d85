#pragma once
#include <string>

#include "Level/DailyParticipants.h"
#include "Objects/ContainerLinkController.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"

namespace qm {

// The mailbox: a container whose contents are sold every morning, which raises its flag when
// letters or deliveries wait, reads one letter per opening and receives the goods of the
// order desk. Its root is a `GenericObject` in the group "Mailbox".
class MailBoxController : public ContainerLinkController, public MailboxSale {
public:
    static constexpr const char* kSceneName = "src/Objects/MailBox";
    static constexpr const char* kGroup = "Mailbox";
    static constexpr int kCells = 32;
    static constexpr int kClosedFrame = 2;
    static constexpr int kFlagFrame = 3;
    static constexpr double kDeliverSeconds = 1.5;
    // Repeats while the flag is up: the player near the mailbox is reminded now and then.
    static constexpr double kNotificationSeconds = 6.0;
    static constexpr double kNotificationRadius = 64.0;
    static constexpr double kMessageSeconds = 0.5;
    static constexpr double kIdleMessageSeconds = 1.2;
    static constexpr double kFlagSwayDegrees = 6.0;
    // Letters of the first shipments.
    static constexpr const char* kShippingDone = "shipping_done";
    static constexpr const char* kShippingReminder = "shipping_reminder";
    static constexpr const char* kShippingInsist = "shipping_insist";
    static constexpr int kReminderDay = 2;
    static constexpr int kInsistDay = 3;

    MailBoxController();
    static void register_scene();

    void _ready() override;

    bool message = false;
    bool reading_message = false;
    WeakRef<Node> player_to_notify;

    void toggle_open(bool flag, bool force = false) override;
    void sell_contents() override;
    void deliver_order(const Value& order);
    void show_message();

    Timer* get_deliver_timer() const { return deliver_timer_; }
    Timer* get_notification_timer() const { return notification_timer_; }
    GenericInteractionArea* get_notification_area() const { return notification_area_; }
    // Where a delivery the grid cannot take falls.
    Vector2 get_overflow_position() const;

protected:
    bool passes_transfers() const override { return open; }

private:
    void build_animations(Sprite& sprite);
    bool letters_wait() const;
    bool grid_linked() const;
    void on_animation_finished(const std::string& name);
    void on_dialog_end();
    void on_notification();

    Timer* deliver_timer_ = nullptr;
    Timer* notification_timer_ = nullptr;
    GenericInteractionArea* notification_area_ = nullptr;
};

}  // namespace qm
