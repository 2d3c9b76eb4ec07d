#include "economy/currency/CoinExtension.h"
#include "economy/progress/ProgressTrackingFeature.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "simulation/SimulationApp.h"
#include "simulation/TestFloors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace brindle
{
namespace
{

// A restaurant is left to run by itself for minutes of game time, while every customer, dish and transport is
// followed one by one and the books and the reservations are checked as it goes. BRINDLE_SOAK_MINUTES lengthens
// the run of every case (the default is four game minutes).

double SoakSeconds()
{
    const char* minutes = std::getenv("BRINDLE_SOAK_MINUTES");
    return minutes && *minutes ? 60.0 * std::atof(minutes) : 240.0;
}

using Assets = std::unique_ptr<MemoryFileStore>;

// The corner's pancakes picked from a field rather than cooked.
Assets Field()
{
    auto assets = testing::TestApp::ShippedAssets();
    assets->Write("items/Pancakes.json", R"({"Name": "Pancakes", "IsPlural": true, "MachineTemplate": "Griddle",
                                             "IsHarvestable": true})");
    return assets;
}

// One kind of transport at the corner's two docks.
struct TransportKind
{
    const char* Type;
    const char* Template;
    int Passengers;
    const char* Extra = "";
};

Assets Docks(const TransportKind& kind)
{
    const bool onFoot = std::string(kind.Type) == "Horse";
    auto assets = testing::DockedCorner(
        kind.Type, kind.Type,
        fmt::format(R"({{"TimeToArriveAfterSpawn": 4, "TimeToDepartureAfterFull": 3, "MaxPassengerCount": {},
                         "Template": "{}"{}{}}})",
                    kind.Passengers, kind.Template, onFoot ? R"(, "UsesPedestrianPath": true)" : "", kind.Extra),
        onFoot);
    // Transports bring all the guests: the corner's upgrades that bring more by the street or the road are left out.
    std::string upgrades = *assets->Read("upgrades/BrindleCorner.json");
    const auto customers = upgrades.find("\"CustomerCountUpgrades\"");
    upgrades.erase(customers, upgrades.find("\"WorkerCountUpgrades\"") - customers);
    assets->Write("upgrades/BrindleCorner.json", upgrades);
    return assets;
}

const TransportKind Kinds[] = {
    {"Horse", "HorseCartView", 2},
    {"MineLiftSmall", "MineLiftView", 2},
    {"MineLiftMedium", "MineLiftView", 3, R"(, "CustomersWalkToEmbarkPoints": false)"},
    {"MineLiftBig", "MineLiftView", 4},
    {"MineLiftHuge", "MineLiftView", 6},
    {"SailShip", "SpaceShipView", 3, R"(, "MinEmbarkTime": 0, "MaxEmbarkTime": 0)"},
    {"SpaceShipSmall", "SpaceShipSmallView", 2, R"(, "CustomerConfigurator": "Spaceship")"},
    {"SpaceShipMedium", "SpaceShipView", 3, R"(, "CustomerConfigurator": "Spaceship")"},
    {"SpaceShipBig", "SpaceShipView", 5, R"(, "CustomerConfigurator": "Spaceship")"},
};

// What a restaurant must have done by the end of its run, besides selling.
enum class Sight
{
    None,
    Car,       // a car was served
    Rail,      // a worker rode a rail
    Counter,   // a dish was left on a counter for a waiter
    Harvest,   // a dish was picked from a field
    Transport, // a transport came and went
};

struct Floor
{
    std::string Name;
    std::function<Assets()> Make;
    Sight Fresh = Sight::None;
    Sight Upgraded = Sight::None;
    bool Transports = false;
};

std::vector<Floor> Floors()
{
    std::vector<Floor> floors{{"Street", [] { return testing::TestApp::ShippedAssets(); }},
                              {"DriveThrough", [] { return testing::DriveThroughCorner(); }, Sight::Car, Sight::Car},
                              // The rail leads to the far wing, whose stations only an upgraded hall has.
                              {"GrandHall", testing::GrandHall, Sight::Counter, Sight::Rail},
                              {"Field", Field, Sight::Harvest, Sight::Harvest}};
    for (const TransportKind& kind : Kinds)
        floors.push_back({kind.Type, [kind] { return Docks(kind); }, Sight::Transport, Sight::Transport, true});
    return floors;
}

enum class Pace
{
    Small, // 1/240 s a frame
    Large, // a quarter of a second a frame
    Uneven // anything from a fast frame to one at the cap, drawn from a fixed seed
};

struct SoakCase
{
    Floor Where;
    bool Upgraded;
    Pace Frames;
};

void PrintTo(const SoakCase& c, std::ostream* out)
{
    *out << c.Where.Name << (c.Upgraded ? ", upgraded, " : ", fresh, ") << int(c.Frames);
}

std::string CaseName(const ::testing::TestParamInfo<SoakCase>& info)
{
    static const char* paces[] = {"SmallFrames", "LargeFrames", "UnevenFrames"};
    return info.param.Where.Name + (info.param.Upgraded ? "Upgraded" : "Fresh") + paces[int(info.param.Frames)];
}

// What the run may take at most, in game seconds: a customer from arriving to leaving, a dish from being ordered to
// being handed over, a transport from being made to leaving with everybody on board. One and a half to two and a half
// times the longest of hour-long runs: an upgraded restaurant has many guests ordering several dishes each, and a big
// transport at a fresh one waits for a single cook.
struct Bounds
{
    double Customer;
    double Item;
    double Transport;
};

Bounds BoundsOf(const SoakCase& c)
{
    if (c.Upgraded)
        return {480, 360, 480};
    if (c.Where.Transports)
        return {400, 320, 400};
    return {180, 120, 0};
}

// Follows everything that must end, the money and the reservations through a run.
class Soak
{
public:
    Soak(testing::SimulationApp& sim, Bounds bounds) : _sim(sim), _game(sim.game()), _bounds(bounds) { _cash = Cash(); }

    double Now() const { return _now; }

    void Frame(double seconds)
    {
        _sim.app.Frame(seconds);
        _now += seconds;
        Books();
        if (_now >= _nextCheck)
        {
            _nextCheck = _now + 0.1;
            Lifetimes();
            Reservations();
        }
        if (_now >= _nextCount)
        {
            _nextCount = _now + 5.0;
            _counts.push_back({_now, int(_game.GetEntities().size()), _sim.app.Engine().Scene().ObjectCount(),
                               _sim.app.Engine().Tweens().ActiveCount()});
        }
    }

    // Buys the station upgrade that the wallet covers, as a player would now and then.
    void BuyAnUpgrade()
    {
        for (GameEntity& station : _game.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::Level(),
                                                                     GameMatcher::Price(), GameMatcher::Affordable())
                                                      .NoneOf(GameMatcher::Max(), GameMatcher::Locked())))
        {
            _buying = {GameEntityRef(station), station.level().Value, station.price().Value};
            station.isTryBuy(true);
            return;
        }
    }

    // What was made and what has gone, at the end of the run.
    void Finish()
    {
        for (const auto& [id, born] : _alive)
            if (_now - born.Since > born.Bound)
                Fault(fmt::format("{} {} has been in the restaurant since {:.1f} s", born.Kind, id, born.Since));
        EXPECT_GT(_sales, 0) << "nothing was sold";
        EXPECT_EQ(_itemsEnded, _sales) << "every dish handed over is one sale";
        LevelsOff();
        for (const auto& [kind, longest] : _longest)
            fmt::print("longest {}: {:.1f} s of {}\n", kind, longest, _ended[kind]);
    }

    bool Saw(Sight sight) const { return sight == Sight::None || _seen.contains(sight); }
    double Spent() const { return _spent; }

private:
    struct Born
    {
        const char* Kind;
        double Since;
        double Bound;
        bool Seen;
        brindle::Sight Sight = Sight::None;
        bool Reported = false;
    };
    struct Count
    {
        double At;
        int Entities, Objects, Tweens;
    };
    struct Purchase
    {
        GameEntityRef Station;
        int Level = 0;
        double Price = 0;
    };

    double Cash() { return CoinExtension::GetCurrencyAmount(_game, CurrencyType::Cash); }

    void Fault(const std::string& text)
    {
        if (++_faults <= 12)
            ADD_FAILURE() << fmt::format("at {:.2f} s: {}", _now, text);
    }

    // Each dish handed over is one sale of its price, paid into the till once; nothing else moves the cash but
    // what is bought.
    void Books()
    {
        const double multiplier =
            StatTreeExtensions::GetTotalMultiplier(_game, StatType::SaleMultiplier, StatLayerType::Restaurant, 0);
        // A dish handed over is flagged to go in the frame of its sale; its view may keep it a frame longer.
        std::map<std::int64_t, double> items;
        for (GameEntity& item : _game.GetGroup(GameMatcher::Item()))
            if (!item.isDestroyed())
                items[item.id().Value] = item.hasPrice() ? item.price().Value : 0.0;
        double handedOver = 0;
        for (const auto& [id, price] : _items)
            if (!items.contains(id))
            {
                ++_itemsEnded;
                handedOver += price;
                if (price <= 0)
                    Fault(fmt::format("dish {} went for nothing", id));
            }
        _items = std::move(items);

        std::map<std::int64_t, double> sales;
        double sold = 0;
        for (GameEntity& sale : _game.GetGroup(GameMatcher::Sale()))
        {
            sales[sale.id().Value] = sale.sale().Value;
            if (!_open.contains(sale.id().Value))
            {
                ++_sales;
                sold += sale.sale().Value;
            }
        }
        for (const auto& [id, value] : _open)
            if (!sales.contains(id))
                _paid += value;
        _open = std::move(sales);
        if (std::abs(sold - handedOver * multiplier) > 1e-9 * std::max(1.0, sold))
            Fault(fmt::format("dishes worth {} x {} were handed over for sales of {}", handedOver, multiplier, sold));
        if (_itemsEnded != _sales)
            Fault(fmt::format("{} dishes handed over, {} sales", _itemsEnded, _sales));

        if (GameEntity* station = _buying.Station.Entity())
        {
            if (station->level().Value != _buying.Level)
                _spent += _buying.Price;
            _buying = {};
        }
        const double expected = _cash + _paid - _spent;
        if (std::abs(Cash() - expected) > 1e-9 * std::max(1.0, std::abs(expected)))
        {
            Fault(fmt::format("the till holds {}, but sales and purchases make it {}", Cash(), expected));
            _cash += Cash() - expected;
        }
    }

    void Follow(GameEntity& e, const char* kind, double bound, Sight sight = Sight::None)
    {
        _alive.try_emplace(e.id().Value, Born{kind, _now, bound, true, sight}).first->second.Seen = true;
    }

    void Lifetimes()
    {
        if (_game.GetGroup(GameMatcher::RailRiding()).Count() > 0)
            _seen.insert(Sight::Rail);
        if (_game.GetGroup(GameMatcher::AllOf(GameMatcher::Item(), GameMatcher::AssignedCounter())).Count() > 0)
            _seen.insert(Sight::Counter);
        for (auto& [id, born] : _alive)
            born.Seen = false;
        for (GameEntity& e : _game.GetGroup(GameMatcher::Customer()))
            Follow(e, "customer", _bounds.Customer, e.isCar() ? Sight::Car : Sight::None);
        for (GameEntity& e : _game.GetGroup(GameMatcher::Item()))
            Follow(e, "dish", _bounds.Item, e.isHarvestable() ? Sight::Harvest : Sight::None);
        for (GameEntity& e :
             _game.GetGroup(GameMatcher::AllOf(GameMatcher::Transport(), GameMatcher::TransportConfig())))
            Follow(e, "transport", _bounds.Transport, Sight::Transport);
        for (auto it = _alive.begin(); it != _alive.end();)
        {
            Born& born = it->second;
            if (!born.Seen)
            {
                ++_ended[born.Kind];
                if (born.Sight != Sight::None)
                    _seen.insert(born.Sight);
                _longest[born.Kind] = std::max(_longest[born.Kind], _now - born.Since);
                it = _alive.erase(it);
                continue;
            }
            if (_now - born.Since > born.Bound && !born.Reported)
            {
                born.Reported = true;
                Fault(fmt::format("{} {} is still there after {:.0f} s: {}", born.Kind, it->first, _now - born.Since,
                                  GameEntityRef(it->first).Get().ToString()));
            }
            ++it;
        }
    }

    // Seats, slots and docks and whoever holds them agree.
    void Reservations()
    {
        const auto held = [&](GameEntity& holder, const GameEntityRef& ref, const char* what) -> GameEntity* {
            GameEntity* e = ref.Entity();
            if (!e)
                Fault(fmt::format("{} holds {} {}, which is gone", holder.id().Value, what, ref.Id));
            return e;
        };
        for (GameEntity& slot : _game.GetGroup(GameMatcher::AssignedCustomer()))
            if (GameEntity* customer = held(slot, slot.assignedCustomer().Value, "customer"))
            {
                const bool seated =
                    (customer->hasAssignedOrderSlot() && customer->assignedOrderSlot().Value == slot) ||
                    (customer->hasAssignedDeliverSlot() && customer->assignedDeliverSlot().Value == slot);
                if (!seated && (slot.isCustomerOrderSlot() || slot.isCustomerDeliverSlot()))
                    Fault(fmt::format("place {} is held for customer {}, who sits elsewhere", slot.ToString(),
                                      customer->ToString()));
            }
        // A car holds its window through its waypoint, below.
        for (GameEntity& customer :
             _game.GetGroup(GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::AssignedOrderSlot())
                                .NoneOf(GameMatcher::Car())))
            if (GameEntity* slot = held(customer, customer.assignedOrderSlot().Value, "order place"))
                if (!slot->hasAssignedCustomer() || !(slot->assignedCustomer().Value == customer))
                    Fault(fmt::format("customer {} sits at place {}, which is not held for it", customer.ToString(),
                                      slot->ToString()));
        for (GameEntity& customer :
             _game.GetGroup(GameMatcher::AllOf(GameMatcher::Customer(), GameMatcher::AssignedDeliverSlot())))
            if (GameEntity* slot = held(customer, customer.assignedDeliverSlot().Value, "delivery place"))
                if (!slot->hasAssignedCustomer() || !(slot->assignedCustomer().Value == customer))
                    Fault(fmt::format("customer {} is served at place {}, which is not held for it",
                                      customer.id().Value, slot->id().Value));
        for (GameEntity& e : _game.GetGroup(GameMatcher::AssignedWorker()))
            held(e, e.assignedWorker().Value, "worker");
        for (GameEntity& worker :
             _game.GetGroup(GameMatcher::AllOf(GameMatcher::Worker(), GameMatcher::AssignedStationSlot())))
            if (GameEntity* slot = held(worker, worker.assignedStationSlot().Value, "station slot"))
                if (!slot->hasAssignedWorker() || !(slot->assignedWorker().Value == worker))
                    Fault(fmt::format("worker {} works at slot {}, which is not held for it", worker.ToString(),
                                      slot->ToString()));
        std::map<std::int64_t, int> queued;
        for (GameEntity& car : _game.GetGroup(GameMatcher::AllOf(GameMatcher::Car(), GameMatcher::AssignedWaypoint())))
            if (GameEntity* waypoint = held(car, car.assignedWaypoint().Value, "waypoint"))
                if (++queued[waypoint->id().Value] > 1)
                    Fault(fmt::format("two cars stop at waypoint {}", waypoint->id().Value));
        std::map<std::int64_t, int> docked;
        for (GameEntity& transport : _game.GetGroup(GameMatcher::AssignedTransportSlot()))
            if (GameEntity* dock = held(transport, transport.assignedTransportSlot().Value, "dock"))
                if (++docked[dock->id().Value] > 1)
                    Fault(fmt::format("two transports stand at dock {}", dock->id().Value));
        for (GameEntity& dock : _game.GetGroup(GameMatcher::AllOf(GameMatcher::TransportSlot(), GameMatcher::InUse())))
            if (!docked.contains(dock.id().Value))
                Fault(fmt::format("dock {} is in use with no transport at it", dock.id().Value));
        for (GameEntity& passenger : _game.GetGroup(GameMatcher::AssignedTransport()))
            held(passenger, passenger.assignedTransport().Value, "transport");
    }

    // Once the restaurant is busy, what it holds stops growing.
    void LevelsOff()
    {
        if (_counts.size() < 6)
            return;
        const std::size_t third = _counts.size() / 3;
        Count middle{}, last{};
        for (std::size_t i = third; i < _counts.size(); ++i)
        {
            Count& into = i < 2 * third ? middle : last;
            into.Entities = std::max(into.Entities, _counts[i].Entities);
            into.Objects = std::max(into.Objects, _counts[i].Objects);
            into.Tweens = std::max(into.Tweens, _counts[i].Tweens);
        }
        const auto flat = [](int before, int after) { return after <= before + std::max(8, before / 10); };
        EXPECT_TRUE(flat(middle.Entities, last.Entities)) << middle.Entities << " entities, then " << last.Entities;
        EXPECT_TRUE(flat(middle.Objects, last.Objects)) << middle.Objects << " scene objects, then " << last.Objects;
        EXPECT_TRUE(flat(middle.Tweens, last.Tweens)) << middle.Tweens << " tweens, then " << last.Tweens;
    }

    testing::SimulationApp& _sim;
    GameContext& _game;
    Bounds _bounds;
    double _now = 0;
    double _nextCheck = 0;
    double _nextCount = 0;
    int _faults = 0;

    std::map<std::int64_t, Born> _alive;
    std::map<std::string, int> _ended;
    std::map<std::string, double> _longest;
    std::set<Sight> _seen;
    std::map<std::int64_t, double> _items;
    std::map<std::int64_t, double> _open;
    int _itemsEnded = 0;
    int _sales = 0;
    double _cash = 0;
    double _paid = 0;
    double _spent = 0;
    Purchase _buying;
    std::vector<Count> _counts;
};

class Soaking : public ::testing::TestWithParam<SoakCase>
{};

// Opens the first station as a new player does; an upgraded restaurant gets every level, gift and upgrade.
void Prepare(testing::SimulationApp& sim, bool upgraded)
{
    GameContext& game = sim.game();
    for (GameEntity& area : game.GetGroup(GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::Locked())).GetEntities())
        area.isLocked(false);
    // A dock opens as an upgrade opens it; a fresh restaurant has one.
    for (GameEntity& dock : game.GetGroup(GameMatcher::TransportSlot()).GetEntities())
    {
        dock.isLocked(false);
        if (!upgraded)
            break;
    }
    sim.app.Frame();
    if (upgraded)
    {
        // Every sub-area open, as its upgrade opens it, and with it the rails that lead there.
        for (GameEntity& subArea :
             game.GetGroup(GameMatcher::AllOf(GameMatcher::SubAreaId(), GameMatcher::Locked())).GetEntities())
            subArea.isLocked(false);
        RestaurantCheatExtensions::CheatMaxRestaurant(game);
        sim.app.Frame();
        RestaurantCheatExtensions::CheatMaxRestaurant(game);
        sim.app.Frame();
        return;
    }
    GameEntity& station = sim.Station(0);
    ASSERT_TRUE(sim.app.RunUntil([&] { return station.isAffordable(); }, 60.0));
    station.isTryBuy(true);
    ASSERT_TRUE(sim.app.RunUntil([&] { return station.hasStationSlots() && !station.stationSlots().Value.empty(); }));
    sim.TapFloor(station.stationSlots().Value.front().Get().gridPosition().Value);
}

TEST_P(Soaking, EveryGuestDishAndTransportEndsAndTheBooksBalance)
{
    const SoakCase& param = GetParam();
    testing::SimulationApp sim(param.Where.Make());
    Prepare(sim, param.Upgraded);
    if (HasFatalFailure())
        return;

    Soak soak(sim, BoundsOf(param));
    std::mt19937 seed(7);
    std::uniform_real_distribution<double> exponent(std::log(1.0 / 500), std::log(1.0 / 3));
    const double length = SoakSeconds();
    double nextPurchase = 20;
    while (soak.Now() < length)
    {
        double dt = 1.0 / 240;
        if (param.Frames == Pace::Large)
            dt = 0.25;
        else if (param.Frames == Pace::Uneven)
            dt = std::exp(exponent(seed));
        soak.Frame(dt);
        if (!param.Upgraded && soak.Now() >= nextPurchase)
        {
            nextPurchase += 20;
            soak.BuyAnUpgrade();
        }
    }
    soak.Finish();
    EXPECT_TRUE(param.Upgraded || soak.Spent() > 0) << "nothing was bought";
    EXPECT_TRUE(soak.Saw(param.Upgraded ? param.Where.Upgraded : param.Where.Fresh))
        << "the run never showed what this restaurant is here for";
    sim.ExpectNoFaults();
}

std::vector<SoakCase> Cases()
{
    std::vector<SoakCase> cases;
    for (const Floor& floor : Floors())
        for (const bool upgraded : {false, true})
            for (const Pace pace : {Pace::Small, Pace::Large, Pace::Uneven})
                cases.push_back({floor, upgraded, pace});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Restaurants, Soaking, ::testing::ValuesIn(Cases()), CaseName);

} // namespace
} // namespace brindle
