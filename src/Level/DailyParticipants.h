#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2i.h"

namespace qm {

// The small interfaces the day clock calls on the world objects and services of the daily
// step (Level/DailyStep.h says which group, which node and when). A participant joins its
// group in its scene builder and implements the interface on the node the table names; the
// clock finds it with a cast, so a member without it (or without the named controller child)
// is simply left out.

// Grows once a night: trees, bushes, stones, flower growth, seedlings, the level's regrowth,
// order desks, NPCs, bee houses, drying racks, animals, cow houses, fish traps.
class DailyParticipant {
public:
    virtual ~DailyParticipant() = default;
    virtual void advance_cycle() = 0;
};

// A crop ("Plant"): grows by the night's multiplier (0.7 dry, +0.3 watered, +0.05 on a mound).
class GrowingPlant {
public:
    virtual ~GrowingPlant() = default;
    virtual void advance_cycle(double multiplier) = 0;
};

// The farm-ground manager ("PlantsManager"): which sand cells carry a crop or a mound.
class FarmGroundCells {
public:
    virtual ~FarmGroundCells() = default;
    virtual bool is_cell_planted(const Vector2i& cell) const = 0;
    virtual bool is_cell_bumped(const Vector2i& cell) const = 0;
    virtual void remove_bump(const Vector2i& cell) = 0;
};

// A sprinkler's controller ("Sprinkler" / `SprinklerController`): the cells it waters from
// its own cell of a watered map, then its spray.
class Sprinkling {
public:
    virtual ~Sprinkling() = default;
    virtual std::vector<Vector2i> get_water_cells(const Vector2i& cell) = 0;
    virtual void sprinkle() = 0;
};

// A watered-sand map ("WaterSurface"): takes the sprinklers' cells; only tilled ones get wet.
class SprinkledMap {
public:
    virtual ~SprinkledMap() = default;
    virtual void sprinkle_cells(const std::vector<Vector2i>& cells) = 0;
};

// A mailbox's controller ("Mailbox" / `MailBoxController`): sells what was put in overnight.
class MailboxSale {
public:
    virtual ~MailboxSale() = default;
    virtual void sell_contents() = 0;
};

// An order desk's controller ("OrderDesk" / `OrderDeskController`): the house style ordered
// for tonight, if any.
class HouseOrder {
public:
    virtual ~HouseOrder() = default;
    virtual std::optional<std::string> get_ordered_house() = 0;
};

// A flower plant ("PlantFlower") the bees may spray on a bee day.
class SprayableFlower {
public:
    virtual ~SprayableFlower() = default;
    virtual bool is_sprayed() const = 0;
    virtual bool is_harvestable() const = 0;
    virtual void spray() = 0;
};

// An NPC ("NPC"): goes to rest at the forced rest hour.
class RestingNpc {
public:
    virtual ~RestingNpc() = default;
    virtual void rest() = 0;
};

}  // namespace qm
