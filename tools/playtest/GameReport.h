#pragma once

#include "engine/Engine.h"

#include "engine/math/Vectors.h"

#include <optional>
#include <string>
#include <vector>

namespace brindle
{
class SceneObject;
}

namespace brindle::playtest
{

// Something on the restaurant's floor that a player would tap, and where it shows on the screen.
struct Sight
{
    // "station", "gift", "tip", "lock" (the sign of an area that opens with a tap) or "visitor" (the one who brings a
    // gift for an ad).
    std::string Kind;
    // Where to tap it, in screen points from the bottom left; it may lie off the screen until the camera scrolls.
    Vector2 At;
    // A station's price of its next level, or of opening it; what its bubble tells.
    double Price = 0.0;
    bool Affordable = false;
    // A station whose panel is open.
    bool Selected = false;
    // Other places that a tap opens it from: a station's open machines, for one that a button covers.
    std::vector<Vector2> Also;
};

// What the badges and bubbles of the restaurant tell a player about what can be bought.
struct Offers
{
    // The price of the cheapest restaurant upgrade that the cash covers, if any.
    std::optional<double> Upgrade;
    // The next restaurant can be bought now.
    bool NextRestaurant = false;
    // Each skill in the order of the skills panel: true when it can be started now, as its slot on the bar shows
    // (open, neither running nor resting). Empty where the restaurant offers none yet.
    std::vector<bool> SkillsReady;
    // The flight to the next city can be taken now: every station of the city's last restaurant is at its top.
    bool NextCity = false;
    // The week's event can be entered now from the chain: it runs, it is open to the player and not yet finished.
    bool EventPlayable = false;
    // Being played in the event restaurant, every tier is won or the time is up: all that is left is to leave.
    bool EventOver = false;
    // Tiers of the running event won so far, and how many it has; both 0 without one.
    int EventTiersWon = 0;
    int EventTiers = 0;
};

// What the driver reads off the running game: the figures of every answer, and what `start` waits for. Whoever
// starts the game for the driver installs one (engine.Install<GameReport>(...)); without one the answers show no
// restaurant and zeros, and nothing loads.
class GameReport : public IEngineService
{
public:
    // The id of the restaurant being played, if any.
    virtual std::optional<std::string> Restaurant() const = 0;
    // "Normal" or "Event".
    virtual std::string Mode() const = 0;
    virtual double Cash() const = 0;
    virtual double Gems() const = 0;
    // Paid by customers since launch.
    virtual double Sales() const = 0;
    virtual int Entities() const = 0;
    // The consent popup's accepting button while the consent is asked, else null.
    virtual SceneObject* ConsentButton() const = 0;
    // True until the loading screen has gone.
    virtual bool IsLoading() const = 0;
    // Opens the interface panel made from the template over the game, to look at it; false when this game has no
    // interface to open it on. An unknown template throws.
    virtual bool Show(const std::string& templateName)
    {
        (void)templateName;
        return false;
    }
    // What stands on the floor to be tapped; nothing while no restaurant is live.
    virtual std::vector<Sight> Sights() const { return {}; }
    virtual Offers CurrentOffers() const { return {}; }
    // Leaves the restaurant being played for a first visit of restaurant id of the chain; false when this game
    // cannot, or the world has no such restaurant.
    virtual bool Enter(int id)
    {
        (void)id;
        return false;
    }
    // Lays the live restaurant's surroundings anew in the scenery of that name (under assets/scenery/), with the
    // camera drawn back and held over the middle so the whole of it shows; false while no restaurant is live. An
    // unknown scenery throws.
    virtual bool Dress(const std::string& scenery)
    {
        (void)scenery;
        return false;
    }
    // Where the arrows of the lessons on the interface show, in screen points from the bottom left: the middle of
    // each arrow, which stands beside what it asks the player to tap.
    virtual std::vector<Vector2> Pointers() const { return {}; }
    // Darkens the screen but for a hole over the object, as a tutorial does, so that only it takes taps; false when
    // this game has no spotlight.
    virtual bool Spotlight(SceneObject& target)
    {
        (void)target;
        return false;
    }
};

} // namespace brindle::playtest
