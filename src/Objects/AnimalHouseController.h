#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/Rect2.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Area;
class FarmAnimal;
class GenericObject;
class Timer;

// What the coop and the barn share: the yard the animals walk in, the spot new ones appear
// at, the starting herd placed once by `AutoSpawnTimer` in a house just built (never in a
// restored one), placing actors under the level's last item container at the end of the
// frame, and the end of it all when the house is taken down (it places nothing after).
class AnimalHouseController : public Node2D {
public:
    static constexpr double kAutoSpawnSeconds = 1.0;
    // New animals appear this close to `SpawnPosition`.
    static constexpr double kSpawnRadius = 4.0;
    static constexpr const char* kContainerGroup = "LevelItemsContainer";

    // The world rectangle the house's animals walk in.
    Rect2 get_walk_area() const;
    // The last item container, where the animals go (null without one).
    Node* get_container() const;
    // A point near `SpawnPosition`.
    Vector2 spawn_point() const;
    bool is_destroyed() const { return destroyed_; }
    bool was_restored() const { return restored_; }
    // Whether the herd has been placed (by the timer or a restore).
    bool has_filled() const { return filled_; }
    Timer* get_auto_spawn_timer() const { return auto_spawn_timer_; }

    void _ready() override;

protected:
    AnimalHouseController(std::string name, std::string item_id);
    // Builds the shared children under this controller (the yard at `walk_centre` from the
    // root, `walk_extents` its half size, `SpawnPosition` in its middle) and hooks the root's
    // signals; called by each house's scene builder with its root.
    void build(GenericObject& root, const Vector2& walk_centre, const Vector2& walk_extents);

    GenericObject* root() const;
    // Puts the actor at `pos` in the yard, into the container at the end of the frame; false
    // (the actor dropped) without a container. The house must count it only on true.
    bool place(std::unique_ptr<Node> actor, const Vector2& pos);
    // Gives a new animal its yard and fade.
    void prepare(FarmAnimal& animal, bool replace) const;

    // Every house's own part.
    virtual void read_meta() = 0;
    virtual void write_meta() = 0;
    virtual void fill() = 0;
    // The lists rebuilt from the actors that still exist.
    virtual void collect_lists() = 0;
    virtual void on_destroyed() = 0;

    Node2D* spawn_position_ = nullptr;
    Area* walk_area_ = nullptr;

private:
    void on_loaded();
    // Places the herd once, unless the house was taken down.
    void fill_once();

    std::string item_id_;
    Timer* auto_spawn_timer_ = nullptr;
    bool restored_ = false;
    bool destroyed_ = false;
    bool filled_ = false;
};

}  // namespace qm
