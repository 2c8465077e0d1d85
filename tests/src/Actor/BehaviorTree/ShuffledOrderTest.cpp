#include <gtest/gtest.h>

#include <algorithm>

#include "Actor/BehaviorTree/RandomSelector.h"
#include "Actor/BehaviorTree/RandomSequence.h"
#include "Actor/BehaviorTree/ShuffledOrder.h"
#include "TreeFixture.h"
#include "engine/core/Random.h"

namespace qm::test {

using namespace qm::bt;

class ShuffledOrderTest : public TreeFixture {
protected:
    void SetUp() override { Random::set_global(&generator); }
    void TearDown() override { Random::set_global(nullptr); }
    // The order a draw from the generator's present state gives, leaving it untouched.
    std::vector<size_t> next_draw(size_t count) {
        Random copy = generator;
        Random::set_global(&copy);
        ShuffledOrder order;
        order.draw(count);
        Random::set_global(&generator);
        return order.order();
    }
    // The names of the leaves in the order given.
    static std::string names(const std::vector<size_t>& order) {
        std::string out;
        for (size_t i : order) out += static_cast<char>('a' + i);
        return out;
    }
    template <typename T>
    T* plant_four(const std::string& script) {
        return plant(node<T>(tasks(leaf("a", script), leaf("b", script), leaf("c", script), leaf("d", script))));
    }
    std::string leaves_of(int count) {
        std::string runs;
        for (char ch : ticks(count)) {
            if (ch >= 'a' && ch <= 'd') runs += ch;
        }
        return runs;
    }
    Random generator{20261231};
};

TEST_F(ShuffledOrderTest, ShuffledOrderHoldsEveryIndexOnce) {
    ShuffledOrder order;
    for (int round = 0; round < 20; ++round) {
        order.draw(6);
        std::vector<size_t> sorted = order.order();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(order.idx, 0u);
    }
}

// A random sequence keeps its order through start and cancel and draws a new one at each
// result of its own.
TEST_F(ShuffledOrderTest, RandomSequenceKeepsItsOrderUntilItsOwnResult) {
    const std::vector<size_t> entered = next_draw(4);
    auto* sequence = plant_four<RandomSequence>("S");
    EXPECT_EQ(sequence->sequence.order(), entered);
    EXPECT_EQ(leaves_of(2), names(entered).substr(0, 2));
    sequence->cancel();
    EXPECT_EQ(sequence->sequence.order(), entered);
    const std::vector<size_t> after_success = next_draw(4);
    EXPECT_EQ(leaves_of(4), names(entered));
    EXPECT_TRUE(log.ends_with("+~")) << log;
    EXPECT_EQ(sequence->sequence.order(), after_success);
    EXPECT_EQ(leaves_of(1), names(after_success).substr(0, 1));
    // A failure draws again and the next tick takes the new order's first.
    auto* failing = plant_four<RandomSequence>("F");
    const std::vector<size_t> after_fail = next_draw(4);
    leaves_of(1);
    EXPECT_EQ(failing->sequence.order(), after_fail);
}

// A random selector has no order before it starts, and draws at start, at cancel and at
// each result of its own.
TEST_F(ShuffledOrderTest, RandomSelectorDrawsAtStartCancelAndResult) {
    RandomSelector unstarted;
    EXPECT_TRUE(unstarted.sequence.empty());

    const std::vector<size_t> at_start = next_draw(4);
    auto* selector = plant_four<RandomSelector>("F");
    EXPECT_EQ(selector->sequence.order(), at_start);
    EXPECT_EQ(leaves_of(2), names(at_start).substr(0, 2));
    const std::vector<size_t> at_cancel = next_draw(4);
    selector->cancel();
    EXPECT_EQ(selector->sequence.order(), at_cancel);
    const std::vector<size_t> at_failure = next_draw(4);
    EXPECT_EQ(leaves_of(4), names(at_cancel));
    EXPECT_EQ(log.substr(log.size() - 2), "-~");
    EXPECT_EQ(selector->sequence.order(), at_failure);
}

}  // namespace qm::test
