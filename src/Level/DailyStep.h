#pragma once
#include <array>

namespace qm {

// The day end and the wake-up of the day clock as one table, in their order. Each row names
// what is called: a group (its members in tree order, taken before the calls, so one freed
// or added meanwhile is left out), the child controller called instead of the member when
// there is one (a member without it is skipped), and the call, an interface of
// Level/DailyParticipants.h or a service. `DayCycle` runs the rows; a participant plugs in by
// joining its group, never by changing the clock.
enum class DailyCall {
    // --- day end ---
    GrowPlants,        // GrowingPlant::advance_cycle(multiplier) by watering and mound
    Advance,           // DailyParticipant::advance_cycle()
    DryFields,         // every "WaterSurface" map cleared
    HealGround,        // two drawn tilled cells per "SandSurface" map heal
    AdvanceWeather,    // Weather::advance_cycle
    DespawnCrickets,   // the level's crickets leave
    BuildOrderedHouse, // the last HouseOrder::get_ordered_house wins, the house is rebuilt
    CountDay,          // days_passed + 1, then day_cycle_finished
    // --- wake-up ---
    Sprinkle,          // Sprinkling per "WaterSurface" map; skipped in rain
    SellContents,      // MailboxSale::sell_contents
    AdvanceStory,      // Storyline's daily step
    SprayFlowers,      // on a bee day, the first min(bee houses, 15) "PlantFlower" members
    AdvanceModifiers,  // GlobalModifiers::advance_cycle
    GiftBox,           // pending rewards in a gift box by the house
    Recap,             // the morning recap, then the experience baseline
    EndAdvance,        // normal speed, advancing_morning off
    WakePlayer,        // rest multiplier, exit_sleeping, rested
    PlayMusic,         // LevelMusic::play_from_start
    EmitWakeUp,        // wake_up
    Autosave,          // save_state, deferred to the end of the frame
};

struct DailyStepRow {
    DailyCall call;
    // Empty for a service or a step of the clock itself.
    const char* group = "";
    // Empty: the member itself.
    const char* controller = "";
};

namespace daily_step {

inline constexpr std::array kDayEnd{
    DailyStepRow{DailyCall::GrowPlants, "Plant"},
    DailyStepRow{DailyCall::Advance, "Seedling"},
    DailyStepRow{DailyCall::Advance, "Tree", "TreeController"},
    DailyStepRow{DailyCall::Advance, "Bush", "BushController"},
    DailyStepRow{DailyCall::Advance, "Stone", "StoneController"},
    DailyStepRow{DailyCall::Advance, "Flower", "GrowthController"},
    DailyStepRow{DailyCall::DryFields, "WaterSurface"},
    DailyStepRow{DailyCall::HealGround, "SandSurface"},
    DailyStepRow{DailyCall::AdvanceWeather},
    DailyStepRow{DailyCall::Advance, "LevelGenerator"},
    DailyStepRow{DailyCall::DespawnCrickets, "LevelGenerator"},
    DailyStepRow{DailyCall::BuildOrderedHouse, "OrderDesk", "OrderDeskController"},
    DailyStepRow{DailyCall::CountDay},
};

inline constexpr std::array kWakeUp{
    DailyStepRow{DailyCall::Sprinkle, "Sprinkler", "SprinklerController"},
    DailyStepRow{DailyCall::SellContents, "Mailbox", "MailBoxController"},
    DailyStepRow{DailyCall::AdvanceStory},
    DailyStepRow{DailyCall::Advance, "OrderDesk", "OrderDeskController"},
    DailyStepRow{DailyCall::Advance, "NPC"},
    DailyStepRow{DailyCall::Advance, "BeeHouse", "BeeHouseController"},
    DailyStepRow{DailyCall::SprayFlowers, "PlantFlower"},
    DailyStepRow{DailyCall::Advance, "FishDryingRack", "FishDryingRackController"},
    DailyStepRow{DailyCall::Advance, "Chicken"},
    DailyStepRow{DailyCall::Advance, "ChickenBaby"},
    DailyStepRow{DailyCall::Advance, "ChickenEgg"},
    DailyStepRow{DailyCall::Advance, "CowBaby"},
    DailyStepRow{DailyCall::Advance, "CowHouse", "CowHouseController"},
    DailyStepRow{DailyCall::Advance, "FishTrap", "FishTrapController"},
    DailyStepRow{DailyCall::AdvanceModifiers},
    DailyStepRow{DailyCall::GiftBox},
    DailyStepRow{DailyCall::Recap},
    DailyStepRow{DailyCall::EndAdvance},
    DailyStepRow{DailyCall::WakePlayer, "Player"},
    DailyStepRow{DailyCall::PlayMusic, "LevelMusic"},
    DailyStepRow{DailyCall::EmitWakeUp},
    DailyStepRow{DailyCall::Autosave},
};

}  // namespace daily_step

}  // namespace qm
