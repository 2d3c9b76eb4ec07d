/*
 * Checks two features in small worlds stepped by hand: how a harvestable station slot grows again,
 * and how spawn requests turn into pedestrians. Fixed balancing and customer looks let the
 * expected times and ids be worked out. The Growing tests change a multiplier or a flag, call Step
 * and read the slot's timer and flags; the Arrivals test steps once over requests made in the same
 * frame.
 */
#include "economy/stats/StatTreeExtensions.h"
#include "model/IBalancing.h"
#include "model/config/ICustomerConfig.h"
#include "simulation/customers/CustomerFeature.h"
#include "simulation/stations/StationExtensions.h"
#include "simulation/stations/StationFeature.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

// Every dish takes 8 seconds; every level is tier 0 and opens every slot.
class EightSeconds final : public IBalancing
{
public:
    float BaseSpeed() const override { return 1; }
    int GetPreviousTierLevel(int) const override { return 0; }
    int GetNextTierLevel(int) const override { return 100; }
    int GetSlotUnlockTier(int) const override { return 0; }
    double GetItemPrepTime(int) const override { return 8; }
    double GetItemPrepTimeBase(int) const override { return 8; }
    double GetUnlockPrice(int) const override { return 5; }
    double GetUpgradePrice(int, int level) const override { return 10.0 + level; }
    double TierFactor() const override { return 2; }
    double TierMulti(int) const override { return 1; }
    double GetItemValue(int, int) const override { return 3; }
    int GetTier(int) const override { return 0; }
    double GetCityPriceMultiplier() const override { return 1; }
};

// Counts the instant-grow effects asked for, which last only their frame.
class InstantEffects final : public ecs::Feature
{
public:
    InstantEffects(Contexts& contexts, int& count) { Add<Probe>(contexts.game, count); }

private:
    class Probe final : public ecs::IExecuteSystem
    {
    public:
        Probe(GameContext& game, int& count) : _game(game), _count(count) {}
        // Adds up what is there in each step, so an effect that stayed for two steps would count
        // twice.
        void Execute() override { _count += _game.GetGroup(GameMatcher::InstantSpawn()).Count(); }

    private:
        GameContext& _game;
        int& _count;
    };
};

// Balancing, stat nodes and the station's item type are in place before the first Step, and the
// probe is added after StationFeature so that it sees the effects of the same step. The tests
// start with one slot already set up.
class Growing : public testing::WorldFixture
{
protected:
    Growing()
    {
        AddFeature<StationFeature>();
        AddFeature<InstantEffects>(effects);
        game().SetBalancing(std::make_shared<EightSeconds>());
        speed = &StatTreeExtensions::CreateStatNode(game(), StatType::StationCookingSpeedMultiplier,
                                                    StatLayerType::Station, 0);
        chance = &StatTreeExtensions::CreateStatNode(game(), StatType::InstantCookChanceMultiplier,
                                                     StatLayerType::Restaurant, 0);
        station.AddItemType(0);
        station.isHarvestable(true);
        slot = &StationExtensions::CreateStationSlot(*contexts, station, {2, 2}, {0, -1});
        Step();
    }

    GameEntity& station = game().CreateEntity();
    GameEntity* slot = nullptr;
    GameEntity* speed = nullptr;
    GameEntity* chance = nullptr;
    int effects = 0;
};

TEST_F(Growing, ANewFieldIsReadyAtOnceAndAHarvestedOneGrowsAgainAtTheStationsSpeed)
{
    EXPECT_TRUE(slot->isHarvestable());
    EXPECT_FALSE(slot->isGrowing());

    // 8 seconds of prep time at double speed make 4, for the time left as well as for the whole
    // wait.
    speed->ReplaceTotalMultiplier(2.0);
    slot->isHarvestable(false);
    Step();
    EXPECT_TRUE(slot->isGrowing());
    EXPECT_DOUBLE_EQ(slot->timer().Value, 4.0);
    EXPECT_DOUBLE_EQ(slot->waitTime().Value, 4.0);

    // Grown, it is ready again.
    slot->RemoveTimer();
    // With the timer gone the growth counts as finished, so the test need not step through the 4
    // seconds.
    Step();
    EXPECT_TRUE(slot->isHarvestable());
    EXPECT_FALSE(slot->isGrowing());
}

TEST_F(Growing, AnInstantGrowTakesNoTimeAndShowsItsEffectOnce)
{
    // Two ways to the same result: a slot marked instant with the multiplier at 1, and an unmarked
    // one whose multiplier of 2 makes an instant grow certain.
    struct Case
    {
        bool MarkedInstant;
        double Chance;
    };
    for (const Case c : {Case{true, 1.0}, Case{false, 2.0}})
    {
        chance->ReplaceTotalMultiplier(c.Chance);
        slot->isInstant(c.MarkedInstant);
        // The second case finds the timer of the first still on the slot; it is cleared and the
        // slot made ripe so that each case begins with a harvest.
        if (slot->hasTimer())
            slot->RemoveTimer();
        slot->isHarvestable(true);
        Step();
        const int before = effects;
        slot->isHarvestable(false);
        Step();
        EXPECT_DOUBLE_EQ(slot->timer().Value, 0.0);
        EXPECT_FALSE(slot->isInstant());
        EXPECT_EQ(effects, before + 1);
    }
}

class Looks final : public ICustomerConfig
{
public:
    const CustomerConfigData& Data() const override { return _data; }

    // Heads, hair colours and bodies differ in number, 5, 2 and 3, so that one count shared
    // between them would show. No hats are listed, and the customer gets none.
    CustomerConfigData _data{.HeadIds = {"h0", "h1", "h2", "h3", "h4"},
                             .HairColors = {Color::Hex(0x000000), Color::Hex(0xFFFFFF)},
                             .HairIds = {"hair"},
                             .SkinColors = {Color::Hex(0x123456)},
                             .ClothingColors = {Color::Hex(0x654321)},
                             .BodyIds = {"b0", "b1", "b2"}};
};

class Arrivals : public testing::WorldFixture
{
protected:
    Arrivals()
    {
        AddFeature<CustomerFeature>();
        game().SetCustomerConfig(std::make_shared<Looks>());
    }
};

TEST_F(Arrivals, RequestsOfOneFrameBecomeOnePedestrianAndTheOthersFollowAFractionOfASecondApart)
{
    std::vector<GameEntity*> requests;
    for (int i = 0; i < 3; ++i)
    {
        GameEntity& request = game().CreateEntity();
        request.isSpawnRequest(true);
        request.isPedestrian(true);
        requests.push_back(&request);
    }
    Step();
    EXPECT_TRUE(requests[0]->isDestroyed());
    const double first = requests[1]->timer().Value;
    const double second = requests[2]->timer().Value;
    EXPECT_GE(first, 0.3);
    EXPECT_LE(first, 0.6);
    // Each delay is added to the one before: with 0.4 for the second request, a gap of 0.5 puts
    // the third at 0.9.
    EXPECT_GE(second - first, 0.3);
    EXPECT_LE(second - first, 0.6);

    // Each list is stepped through on its own count, by the customer's id.
    GameEntity* customer = nullptr;
    for (GameEntity& e : game().GetGroup(GameMatcher::Customer()))
        customer = &e;
    ASSERT_NE(customer, nullptr);
    // An id of 7 gives b1 (7 % 3), h2 (7 % 5) and white hair (7 % 2 is 1).
    const auto i = std::size_t(customer->id().Value);
    EXPECT_EQ(customer->characterBodyId().Value, "b" + std::to_string(i % 3));
    EXPECT_EQ(customer->characterHeadId().Value, "h" + std::to_string(i % 5));
    EXPECT_EQ(customer->characterHairColor().Value, Color::Hex(i % 2 ? 0xFFFFFF : 0x000000));
    EXPECT_FALSE(customer->hasCharacterHatId());
}

} // namespace
} // namespace brindle
