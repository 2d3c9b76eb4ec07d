/*
 * Runs TaskFeature on one worker and one machine slot to check how long its waits are and what
 * follows them. The fixture supplies the prep time through EightSecondDishes and the bonuses as
 * stat nodes, whose multipliers the tests replace before or during a wait. The tests don't let a
 * wait run down: they remove the timer, and the next Step takes that as its end.
 */
#include "economy/stats/StatTreeExtensions.h"
#include "model/IBalancing.h"
#include "simulation/tasks/TaskExtensions.h"
#include "simulation/tasks/TaskFeature.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brindle
{
namespace
{

// Every dish takes 8 seconds.
class EightSecondDishes final : public IBalancing
{
public:
    float BaseSpeed() const override { return 1; }
    int GetPreviousTierLevel(int) const override { return 0; }
    int GetNextTierLevel(int) const override { return 100; }
    int GetSlotUnlockTier(int) const override { return 0; }
    double GetItemPrepTime(int) const override { return 8; }
    double GetItemPrepTimeBase(int) const override { return 8; }
    double GetUnlockPrice(int) const override { return 5; }
    double GetUpgradePrice(int, int) const override { return 10; }
    double TierFactor() const override { return 2; }
    double TierMulti(int) const override { return 1; }
    double GetItemValue(int, int) const override { return 3; }
    int GetTier(int) const override { return 0; }
    double GetCityPriceMultiplier() const override { return 1; }
};

// A worker at a stove, and the bonuses that time its cooking.
class Cooking : public testing::WorldFixture
{
protected:
    Cooking()
    {
        AddFeature<TaskFeature>();
        game().SetBalancing(std::make_shared<EightSecondDishes>());
        workerSpeed = &Node(StatType::WorkerCookingSpeedMultiplier, StatLayerType::Worker);
        stationSpeed = &Node(StatType::StationCookingSpeedMultiplier, StatLayerType::Station);
        instant = &Node(StatType::InstantCookChanceMultiplier, StatLayerType::Worker);
        attending = &Node(StatType::AttendingTimeMultiplier, StatLayerType::Restaurant);
        station.AddItemType(0);
        slot.AddAssignedStation(station);
        worker.isWorker(true);
        worker.AddWorkerIdx(0);
        worker.AddGridPosition({0, 0});
        dish.isItem(true);
        dish.AddItemType(0);
    }

    GameEntity& Node(StatType type, StatLayerType layer)
    {
        return StatTreeExtensions::CreateStatNode(game(), type, layer, 0);
    }

    // Queues the cooking itself and runs it to the start of its wait.
    void Cook()
    {
        // The task gets its slot and dish directly, with no walk to the machine queued before it.
        // Three frames take it from the queue into its wait, which the tests confirm through
        // isWaiting.
        GameEntity& task = TaskExtensions::ScheduleTask(game(), worker, TaskType::Cook);
        task.AddAssignedStationSlot(slot);
        task.AddAssignedItem(dish);
        Step();
        Step();
        Step();
    }

    GameEntity& station = game().CreateEntity();
    GameEntity& slot = game().CreateEntity();
    GameEntity& worker = game().CreateEntity();
    GameEntity& dish = game().CreateEntity();
    GameEntity* workerSpeed = nullptr;
    GameEntity* stationSpeed = nullptr;
    GameEntity* instant = nullptr;
    GameEntity* attending = nullptr;
};

TEST_F(Cooking, TheWaitIsTheDishsTimeOverBothSpeedsAndASpeedChangeRescalesWhatIsLeft)
{
    // Set before Cook, because the wait is worked out when it starts: 8 / (2.0 * 1.5) = 8 / 3,
    // about 2.67 seconds.
    workerSpeed->ReplaceTotalMultiplier(2.0);
    stationSpeed->ReplaceTotalMultiplier(1.5);
    Cook();
    ASSERT_TRUE(worker.isWaiting());
    EXPECT_TRUE(worker.isCooking());
    EXPECT_TRUE(slot.isCooking());
    EXPECT_DOUBLE_EQ(worker.timer().Value, 8.0 / 3.0);

    stationSpeed->ReplaceTotalMultiplier(3.0);
    Step();
    // With the station at 3.0 the speeds multiply to 6. Nothing of the wait has been counted down,
    // so the whole of it is rescaled: 8 / 3 * 1.5 / 3.0 = 8 / 6. The task's own wait time changes
    // along with the timer.
    EXPECT_DOUBLE_EQ(worker.timer().Value, 8.0 / 6.0);
    EXPECT_DOUBLE_EQ(worker.assignedTask().Value.Get().waitTime().Value, 8.0 / 6.0);

    // The wait ends: the dish is made and the worker goes on to deliver it.
    worker.RemoveTimer();
    Step();
    ASSERT_TRUE(dish.hasAssignedWorker());
    EXPECT_EQ(dish.assignedWorker().Value, worker);
    EXPECT_FALSE(worker.isCooking());
    EXPECT_TRUE(TaskExtensions::IsType(worker.assignedTask().Value.Get(), TaskType::Deliver));
}

TEST_F(Cooking, ADishMadeAtOnceStaysMadeAtOnceWhenTheSpeedChanges)
{
    // The test needs a multiplier of 2.0 to make the instant cook certain, or it would depend on
    // chance.
    instant->ReplaceTotalMultiplier(2.0);
    Cook();
    ASSERT_TRUE(worker.isWaiting());
    EXPECT_EQ(worker.timer().Value, 0.0);
    stationSpeed->ReplaceTotalMultiplier(2.0);
    Step();
    EXPECT_EQ(worker.timer().Value, 0.0);
    // Rescaling by the share of the wait that is left would work out 0 / 0 for a wait of zero,
    // which is NaN.
    EXPECT_FALSE(std::isnan(worker.assignedTask().Value.Get().waitTime().Value));
}

TEST_F(Cooking, TakingAnOrderWaitsOneSecondOverTheAttendingSpeed)
{
    attending->ReplaceTotalMultiplier(2.0);
    GameEntity& customer = game().CreateEntity();
    TaskExtensions::ScheduleAttendCustomerTask(game(), worker, customer);
    Step();
    Step();
    Step();
    ASSERT_TRUE(worker.isWaiting());
    // 1 / 2.0 = 0.5; the dish's 8 seconds play no part in taking an order.
    EXPECT_DOUBLE_EQ(worker.timer().Value, 0.5);
    EXPECT_TRUE(worker.isAttendingCustomer());
    worker.RemoveTimer();
    Step();
    // Ending the wait clears the worker's flag and the customer's link to the worker, and marks
    // the customer for order creation.
    EXPECT_FALSE(worker.isAttendingCustomer());
    EXPECT_FALSE(customer.hasAssignedWorker());
    EXPECT_TRUE(customer.isCreateOrder());
}

} // namespace
} // namespace brindle
