#pragma once

namespace qm {

// What the day clock's morning, evening and wake-up call on the level's sky and sound nodes.
// The clock finds them by group and a cast, so a level without them is left as it is.

// A cloud ("Clouds"): takes a new look and place each morning (its opacity the clock tweens).
class ShuffledCloud {
public:
    virtual ~ShuffledCloud() = default;
    virtual void shuffle() = 0;
};

// The level's crickets (`WildLife/Crickets` of the first "LevelGenerator").
class CricketSwarm {
public:
    virtual ~CricketSwarm() = default;
    virtual void spawn_crickets() = 0;
    virtual void despawn_crickets() = 0;
};

// An indoor light's controller ("HouseLight" / `HouseLightTableController`): lit at evening.
class HouseLightSwitch {
public:
    virtual ~HouseLightSwitch() = default;
    virtual void enable_light() = 0;
};

// The level's music ("LevelMusic"): stopped for sleep, played after it, restarted at wake-up.
class LevelMusic {
public:
    virtual ~LevelMusic() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void play_from_start() = 0;
};

}  // namespace qm
