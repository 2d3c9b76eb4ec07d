/*
 * Checks how a station gets its level, slots and gems, and how taps open, move and close its
 * upgrade popup. The tests of levels run the whole game, open the first station as a player would
 * and then change the savegame or buy upgrades. The popup tests use a small world with just the
 * input, gift box and upgrade features, where stations are made by hand. A tap there is a pointer
 * click followed by one step, and its outcome is read from the open popups and the selected flags.
 */
#include "economy/currency/CoinExtension.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "model/IBalancing.h"
#include "simulation/SimulationApp.h"
#include "simulation/input/InputFeature.h"
#include "simulation/stations/StationFeature.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(Stations, ARecordedLevelComesBackWithTheSlotsOfItsTierAndOneBelowTheFirstPlaysFromTheFirst)
{
    struct Case
    {
        int Saved;
        int Played;
    };
    // A saved level of 4 is kept, while -1 and -5 are both raised to 0. Each case starts a game of
    // its own, so no record carries over to the next.
    for (const Case c : {Case{4, 4}, Case{-1, 0}, Case{-5, 0}})
    {
        SCOPED_TRACE(c.Saved);
        testing::SimulationApp sim;
        sim.OpenTheKitchen();
        auto& records = RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(sim.game()).StationSavegames;
        ASSERT_EQ(records.size(), 1u);
        // The record is changed before the restaurant is left and entered again, since that is
        // when the station takes its level from it.
        records.front()->Level = c.Saved;
        sim.Reenter();

        GameEntity& station = sim.Station(0);
        ASSERT_TRUE(station.hasLevel());
        EXPECT_EQ(station.level().Value, c.Played);
        const IBalancing& balancing = *sim.game().balancing().Value;
        EXPECT_EQ(station.tier().Value, balancing.GetTier(c.Played));
        // Counts the slots whose unlock tier the station has reached. With unlock tiers of 0, 1
        // and 3 and a station at tier 1, two would be due.
        std::size_t due = 0;
        for (std::size_t i = 0; i < station.stationSlotData().Value.size(); ++i)
            due += balancing.GetSlotUnlockTier(int(i)) <= station.tier().Value ? 1 : 0;
        EXPECT_EQ(station.stationSlots().Value.size(), due);
        for (const GameEntityRef& slot : station.stationSlots().Value)
            EXPECT_FALSE(slot.Get().isGift());
        EXPECT_TRUE(station.hasPrice());

        // Its popup opens as for any station.
        sim.TapFloor(station.gridPosition().Value);
        EXPECT_TRUE(station.isSelected());
        EXPECT_EQ(sim.Count(GameMatcher::StationUpgradePopup()), 1);
        sim.ExpectNoFaults();
    }
}

TEST(Stations, OnlyABoughtUpgradeThatReachesANewTierGivesAGemAndWrapsTheSlotsItOpens)
{
    testing::SimulationApp sim;
    sim.OpenTheKitchen();
    GameContext& game = sim.game();
    GameEntity& station = sim.Station(0);
    const IBalancing& balancing = *game.balancing().Value;
    EXPECT_EQ(CoinExtension::GetCurrencyAmount(game, CurrencyType::Gems), 0.0);

    // Finds the last level that still has the first tier. If levels 0 to 3 shared a tier and 4
    // began the next, this would stop at 3, and the loop below would buy four upgrades, the last
    // one reaching the new tier.
    int level = 0;
    while (balancing.GetTier(level + 1) == balancing.GetTier(level))
        ++level;
    for (int bought = 0; bought <= level; ++bought)
    {
        const std::size_t slotsBefore = station.stationSlots().Value.size();
        const double gemsBefore = CoinExtension::GetCurrencyAmount(game, CurrencyType::Gems);
        // The cash is topped up before each purchase so that the price never decides the outcome,
        // and a frame runs before the station is told to buy.
        CoinExtension::ReplaceCurrencyAmount(game, CurrencyType::Cash, 1e12);
        sim.app.Frame();
        station.isTryBuy(true);
        sim.app.Frame();
        sim.app.Frame();
        ASSERT_EQ(station.level().Value, bought + 1);
        const bool newTier = bought == level;
        EXPECT_EQ(CoinExtension::GetCurrencyAmount(game, CurrencyType::Gems), gemsBefore + (newTier ? 1 : 0));
        if (!newTier)
        {
            EXPECT_EQ(station.stationSlots().Value.size(), slotsBefore);
        }
        // New slots are appended, so those from the old size onwards are the ones just opened. The
        // loop does nothing when the purchase opened none.
        for (std::size_t i = slotsBefore; i < station.stationSlots().Value.size(); ++i)
            EXPECT_TRUE(station.stationSlots().Value[i].Get().isGift());
    }
    sim.ExpectNoFaults();
}

// Two stations and their taps, without a restaurant around them.
class StationPopup : public testing::WorldFixture
{
protected:
    StationPopup()
    {
        AddFeature<InputFeature>();
        AddFeature<GiftBoxFeature>();
        AddFeature<StationUpgradeFeature>();
        game().SetRestaurantId(0);
    }

    GameEntity& Station(int index, Vector2Int tile)
    {
        GameEntity& station = game().CreateEntity();
        station.AddStationIdx(index);
        station.AddGridPosition(tile);
        station.isClickable(true);
        return station;
    }

    void Tap(Vector2Int tile)
    {
        game().ReplacePointerClick(Vector2{float(tile.x), float(tile.y)});
        Step();
    }

    std::vector<GameEntity*> OpenPopups()
    {
        std::vector<GameEntity*> open;
        // A closed popup can still be in the group while flagged as destroyed, so counting the
        // group itself could find one too many.
        for (GameEntity& popup : game().GetGroup(GameMatcher::StationUpgradePopup()))
            if (!popup.isDestroyed())
                open.push_back(&popup);
        return open;
    }
};

TEST_F(StationPopup, MovesToASecondStationInOneTapAndATapOnItsOwnStationOnlyClosesIt)
{
    GameEntity& first = Station(0, {0, 0});
    GameEntity& second = Station(1, {4, 0});

    Tap({0, 0});
    ASSERT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(OpenPopups().front()->assignedStation().Value, first);

    // The old popup goes at the end of the frame in which the new one comes.
    Tap({4, 0});
    ASSERT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(OpenPopups().front()->assignedStation().Value, second);
    EXPECT_FALSE(first.isSelected());
    EXPECT_TRUE(second.isSelected());

    // The popup already belongs to this station, so the tap closes it and must not open it again
    // in the same step.
    Tap({4, 0});
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_FALSE(second.isSelected());

    // A hidden station opens nothing.
    first.isHidden(true);
    Tap({0, 0});
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(StationPopup, AWrappedMachineInReachOpensRatherThanANearerStationAndOnlyItOpens)
{
    GameEntity& station = Station(0, {0, 0});
    GameEntity& machine = game().CreateEntity();
    machine.isStationSlot(true);
    machine.AddAssignedStation(station);
    machine.AddGridPosition({1, 1});
    machine.isClickable(true);
    machine.isGift(true);

    // Squared distances 0.13 to the station and 1.13 to the machine.
    game().ReplacePointerClick(Vector2{0.2f, 0.3f});
    Step();
    EXPECT_FALSE(machine.isGift());
    EXPECT_TRUE(OpenPopups().empty());

    // Opened, the machine is a way to its station; one step beyond a station's reach is nothing.
    Tap({1, 1});
    EXPECT_EQ(OpenPopups().size(), 1u);
    // Closes the popup first, so that the next tap starts with none open and an empty result means
    // that it opened nothing.
    Tap({1, 1});
    // The squared distance to the station is 1.21, which is out of reach, while 1.13 was near
    // enough for the wrapped machine above.
    game().ReplacePointerClick(Vector2{-1.1f, 0.0f});
    Step();
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(StationPopup, ALessonThatLightsUpAButtonClosesItAndAHiddenSpotlightDoesNot)
{
    GameEntity& station = Station(0, {0, 0});
    GameEntity& spotlight = game().CreateEntity();
    spotlight.isSpotLight(true);
    // The spotlight becomes active while still invisible, so the popup has to survive that step;
    // it closes only once the spotlight is shown as well.
    spotlight.isInvisible(true);
    Tap({0, 0});
    spotlight.isActive(true);
    Step();
    ASSERT_EQ(OpenPopups().size(), 1u);

    spotlight.isInvisible(false);
    Step();
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_FALSE(station.isSelected());
}

} // namespace
} // namespace brindle
