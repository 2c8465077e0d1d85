#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Actor/Chicken.h"
#include "Actor/ChickenBaby.h"
#include "Actor/ChickenEgg.h"
#include "Actor/Cow.h"
#include "Actor/CowBaby.h"
#include "Level/DailyParticipants.h"
#include "Level/DailyStep.h"
#include "Objects/ChickenHouseController.h"
#include "Objects/CowHouseController.h"
#include "ProductionFixture.h"
#include "engine/core/ValueText.h"

namespace qm::test {

// The production fixture with the farm animals, their coop and barn, and a still clock at
// noon. `morning` runs the wake-up's animal rows of the day clock's own table, then the end of
// the frame, as a morning does.
class AnimalsFixture : public ProductionFixture {
protected:
    static constexpr double kNoon = 12.0;

    void SetUp() override {
        ProductionFixture::SetUp();
        Chicken::register_scene();
        ChickenBaby::register_scene();
        ChickenEgg::register_scene();
        Cow::register_scene();
        CowBaby::register_scene();
        ChickenHouseController::register_scene();
        CowHouseController::register_scene();
        day->startup();
        day->pause();
        day->set_day_position(kNoon);
    }

    // A coop or barn just built, its starting animal placed once `AutoSpawnTimer` has run.
    template <typename House>
    House* build(const Vector2& at = {120.0, 40.0}) {
        House* house = place<House>(House::kSceneName, at);
        seconds(AnimalHouseController::kAutoSpawnSeconds + 0.1);
        return house;
    }

    // A house brought back from a record holding `meta`, as a loaded slot makes it.
    template <typename House>
    House* restored(const std::vector<std::pair<std::string, Value>>& meta, const Vector2& at = {120.0, 40.0}) {
        Value record = Value::object();
        record["filename"] = House::kSceneName;
        record["global_position"] = ValueText::from_vector2(at);
        record["hidden"] = false;
        Value pairs = Value::array();
        for (const auto& [key, value] : meta) pairs.push_back(Value::array({key, value}));
        record["meta"] = pairs;
        House* house = restore<House>(*Json::parse(Json::stringify(record)));
        // Its herd is placed at the end of the frame and added at the end of the next.
        frames(2);
        return house;
    }

    void morning() {
        for (const DailyStepRow& row : daily_step::kWakeUp) {
            const std::string group = row.group;
            if (group != "Chicken" && group != "ChickenBaby" && group != "ChickenEgg" && group != "CowBaby" &&
                group != "CowHouse") {
                continue;
            }
            for (Node* member : tree->get_nodes_in_group(group)) {
                Node* target = *row.controller ? member->get_node(row.controller) : member;
                if (auto* participant = dynamic_cast<DailyParticipant*>(target)) participant->advance_cycle();
            }
        }
        tree->end_frame();
        frame();
    }
    void mornings(int n) {
        for (int i = 0; i < n; ++i) morning();
    }

    template <typename T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (Node* child : items->get_children()) {
            if (auto* t = dynamic_cast<T*>(child); t && !t->is_queued_for_deletion()) out.push_back(t);
        }
        return out;
    }
    // Hens only (a chick is a kind of chicken too).
    std::vector<Chicken*> hens() const {
        std::vector<Chicken*> out;
        for (Chicken* c : all<Chicken>()) {
            if (!dynamic_cast<ChickenBaby*>(c)) out.push_back(c);
        }
        return out;
    }
    std::vector<Cow*> cows() const {
        std::vector<Cow*> out;
        for (Cow* c : all<Cow>()) {
            if (!dynamic_cast<CowBaby*>(c)) out.push_back(c);
        }
        return out;
    }
    // Lets every chick that is turning into a hen finish its "Transform".
    void finish_transforms() { seconds(2.0); }
};

}  // namespace qm::test
