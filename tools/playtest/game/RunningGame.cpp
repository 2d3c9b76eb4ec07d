/*
 * Answers the driver's questions about the game in progress and carries out its few direct
 * commands. Each method starts from a weak reference to the game's root object, goes from there to
 * the running contexts and, where a restaurant is needed, checks that one is live; if a link is
 * missing it gives an empty, zero, null or false answer instead of failing. Nothing is cached
 * between calls except the camera size that Dress remembers. StartRunningGame starts the game and
 * installs this report on the engine.
 */
#include "game/RunningGame.h"

#include "app/Game.h"
#include "app/SceneRoot.h"
#include "app/startup/GDPRManager.h"
#include "app/startup/GdprPopup.h"
#include "app/startup/LoadingScreenView.h"
#include "economy/currency/CoinExtension.h"
#include "economy/currency/CurrencyFeature.h"
#include "economy/progress/ProgressTrackingFeature.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ViewButton.h"
#include "framework/camera/MainCameraView.h"
#include "framework/tutorial/TutorialIndicators.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/EntityViews.h"
#include "game/KitSample.h"
#include "generated/Contexts.h"
#include "liveops/gamemode/GameModeSwitch.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/config/CityConfig.h"
#include "model/config/ConfigAssets.h"
#include "model/config/IWorldConfig.h"
#include "model/config/SceneryConfig.h"
#include "simulation/input/views/InputView.h"
#include "world/decorations/RestaurantSceneryView.h"

#include <limits>

namespace brindle::playtest
{

namespace
{

// Null once the root object is gone, so callers must test the result each time and not keep it.
SceneRoot* RootOf(const Weak<SceneObject>& root)
{
    return root ? root->Get<SceneRoot>() : nullptr;
}

// Null both without a root and while the root has no contexts running; the methods below rely on
// this one test for either case.
Contexts* ContextsOf(const Weak<SceneObject>& root)
{
    const SceneRoot* scene = RootOf(root);
    return scene ? scene->RunContexts() : nullptr;
}

// A wallet's balance, 0 while it does not exist (before the game has started, or between restaurants for cash).
double Balance(const Weak<SceneObject>& root, CurrencyType currency)
{
    Contexts* contexts = ContextsOf(root);
    if (!contexts)
        return 0.0;
    const GameEntity* wallet = ContextsExtensions::GetEntityWithCurrency(contexts->game, currency);
    return wallet && wallet->hasAmount() ? wallet->amount().Value : 0.0;
}

// The contexts of a restaurant that is live, else null.
Contexts* LiveRestaurant(const Weak<SceneObject>& root)
{
    Contexts* contexts = ContextsOf(root);
    return contexts && contexts->game.hasRestaurantId() ? contexts : nullptr;
}

} // namespace

// The id as text, or nothing while no restaurant is live.
std::optional<std::string> RunningGame::Restaurant() const
{
    Contexts* contexts = ContextsOf(_root);
    if (!contexts || !contexts->game.hasRestaurantId())
        return std::nullopt;
    return std::to_string(contexts->game.restaurantId().Value);
}

double RunningGame::Cash() const
{
    return Balance(_root, CurrencyType::Cash);
}

double RunningGame::Gems() const
{
    return Balance(_root, CurrencyType::Gems);
}

// Read from the app contexts, so it needs no live restaurant, unlike the offers and sights.
double RunningGame::Sales() const
{
    Contexts* contexts = ContextsOf(_root);
    return contexts ? SalesPaidSinceLaunch(contexts->app) : 0.0;
}

// Lists what a player could tap in the world, as screen points from the bottom left. Clickable
// entities come first, then the visitor with a gift, then the signs of areas that can be unlocked.
// Points are not tested against the screen's edges or the interface, so a sight may be out of view
// or covered.
std::vector<Sight> RunningGame::Sights() const
{
    std::vector<Sight> sights;
    Contexts* contexts = LiveRestaurant(_root);
    if (!contexts || !contexts->game.hasMainCamera())
        return sights;
    GameContext& game = contexts->game;
    // The entity can outlive its camera object, hence a second test after hasMainCamera.
    const Camera* camera = game.mainCamera().Value.Get();
    if (!camera)
        return sights;
    // Floor taps land on the plane that the floor's input view lays a little above the tiles.
    const auto onScreen = [camera](Vector2 floor, float height) {
        const Vector3 point = camera->WorldToScreenPoint({floor.x, floor.y, height});
        return Vector2{point.x, point.y};
    };
    // Two buffers, because the slots are fetched while the loop over the first is still running.
    std::vector<GameEntity*> buffer, slots;
    for (GameEntity* e : game.GetGroup(GameMatcher::Clickable()).GetEntities(buffer))
    {
        // Hidden or destroyed entities and those with no place on the floor cannot be pointed at.
        // Past this test one of the two positions exists, which the choice below depends on.
        if (e->isDestroyed() || e->isHidden() || (!e->hasGridPosition() && !e->hasPosition()))
            continue;
        // The grid position wins when an entity has both.
        const Vector2 floor = e->hasGridPosition() ? Vector2(e->gridPosition().Value) : e->position().Value;
        Sight sight;
        sight.At = onScreen(floor, InputView::Height);
        // The order of these cases matters: an entity that is a gift is reported as one even if it
        // also has a tip or a station index.
        if (e->isGift())
            sight.Kind = "gift";
        else if (e->hasTip())
            sight.Kind = "tip";
        else if (e->hasStationIdx())
        {
            // A station at its maximum or without a price is left out altogether, along with its
            // slots.
            if (e->isMax() || !e->hasPrice())
                continue;
            sight.Kind = "station";
            sight.Price = e->price().Value;
            sight.Affordable = e->isAffordable();
            sight.Selected = e->isSelected();
            // Slots assigned to the station are further places to tap for it, so they go into Also
            // and not into sights of their own. Gift slots are excluded here since the outer loop
            // reports them as gifts.
            for (GameEntity* slot :
                 game.GetGroup(GameMatcher::AllOf(GameMatcher::StationSlot(), GameMatcher::AssignedStation(),
                                                  GameMatcher::Clickable(), GameMatcher::GridPosition())
                                   .NoneOf(GameMatcher::Gift(), GameMatcher::Hidden()))
                     .GetEntities(slots))
                if (slot->assignedStation().Value == *e)
                    sight.Also.push_back(onScreen(Vector2(slot->gridPosition().Value), InputView::Height));
        }
        else
            continue;
        sights.push_back(std::move(sight));
    }
    // The visitor with a gift is tapped where it stands: a tap is taken to the floor.
    if (GameEntity* visitor = game.rewardedGiftEntity();
        visitor && !visitor->isDestroyed() && visitor->hasGridPosition())
        sights.push_back(Sight{.Kind = "visitor", .At = onScreen(Vector2(visitor->gridPosition().Value), 0.0f)});
    // The first loop has finished with `buffer`, so it can be filled again.
    for (GameEntity* area :
         game.GetGroup(GameMatcher::AllOf(GameMatcher::Area(), GameMatcher::AreaLockPosition())).GetEntities(buffer))
        if (area->isLocked() && area->isUnlockPossible())
        {
            // The sign stands on its spot leaning back to face the camera; a tap reaches it at the middle of its board.
            const Vector2 spot = area->areaLockPosition().Value;
            // The board's middle is 1.1 units along the sign's own negative z axis. That offset is
            // turned by the camera's tilt first and then added to the spot on the floor, so it
            // follows the lean.
            const Vector3 board = Vector3{spot.x, spot.y, 0.0f} +
                                  Euler(Vector3{MainCameraView::Tilt, 0.0f, 0.0f}) * Vector3{0.0f, 0.0f, -1.1f};
            const Vector3 point = camera->WorldToScreenPoint(board);
            sights.push_back(Sight{.Kind = "lock", .At = {point.x, point.y}});
        }
    return sights;
}

// Ids follow city x 1000 + index, so 2003 means index 3 in city 2. Both halves are checked against
// the configuration before the jump; false means that nothing was changed.
bool RunningGame::Enter(int id)
{
    Contexts* contexts = LiveRestaurant(_root);
    if (!contexts || id < 0)
        return false;
    const auto& cities = contexts->game.worldConfig().Value->Cities();
    const int city = IdHelper::GetCityIdx(id);
    // The city is tested first because the second half uses it to index the list; the early
    // refusal of negative ids matters for the same reason.
    if (city >= int(cities.size()) ||
        IdHelper::GetRestaurantIdx(id) >=
            int(ConfigAssets::Of(*contexts).Get(cities[std::size_t(city)]).Restaurants.size()))
        return false;
    // The jump wraps the index by the live city's size, which a new game's first city never makes smaller.
    RestaurantCheatExtensions::CheatEnterRestaurant(*contexts, id);
    return true;
}

// Gathers what the player could take up now: the cheapest affordable upgrade, the next restaurant
// or city, ready skills and the event. Without a live restaurant the defaults are returned.
Offers RunningGame::CurrentOffers() const
{
    Offers offers;
    Contexts* contexts = LiveRestaurant(_root);
    if (!contexts)
        return offers;
    GameContext& game = contexts->game;
    std::vector<GameEntity*> buffer;
    // Infinity stands for nothing found yet. If it is still there after the loop, Upgrade keeps
    // its default.
    double cheapest = std::numeric_limits<double>::infinity();
    // While the list is locked (no station open yet) its upgrades cannot be bought, however cheap.
    const GameEntity* list = game.restaurantUpgradeFeatureEntity();
    // Upgrades already applied are passed over, so with prices 50 (applied), 80 and 120 the offer
    // is 80.
    if (list && !list->isLocked())
        for (GameEntity* upgrade :
             game.GetGroup(GameMatcher::AllOf(GameMatcher::RestaurantUpgrade(), GameMatcher::RestaurantUpgradeIdx(),
                                              GameMatcher::Affordable(), GameMatcher::Price()))
                 .GetEntities(buffer))
            if (!upgrade->isApply())
                cheapest = std::min(cheapest, upgrade->price().Value);
    if (cheapest < std::numeric_limits<double>::infinity())
        offers.Upgrade = cheapest;
    const GameEntity* buy = game.restaurantBuyFeatureEntity();
    offers.NextRestaurant = buy && !buy->isLocked() && buy->isNotification();
    // Each skill adds one entry, ready or not, so positions in the list match the group's order: a
    // ready skill followed by two locked ones gives true, false, false. If all are locked the list
    // is emptied instead.
    bool anyOpen = false;
    for (const GameEntity& skill : game.GetGroup(GameMatcher::ActiveSkill()).GetEntities())
    {
        anyOpen = anyOpen || !skill.isLocked();
        offers.SkillsReady.push_back(!skill.isLocked() && !skill.isDisabled() && !skill.isApply());
    }
    if (!anyOpen)
        offers.SkillsReady.clear();

    const GameEntity* city = game.cityFeatureEntity();
    const GameEntity* restaurant = game.restaurantIdEntity();
    // Moving on to the next city also needs the current restaurant to be at its maximum.
    offers.NextCity = city && !city->isLocked() && restaurant && restaurant->isMax();
    // Splits the event's two flags: it can be playable only from outside event mode and over only
    // from inside, so both are never true together.
    const bool inEvent = game.hasGameMode() && game.gameMode().Value == GameMode::Event;
    if (const GameEntity* event = game.activeEventEntity())
    {
        offers.EventTiersWon = event->hasCount() ? event->count().Value : 0;
        offers.EventTiers = event->hasMaxCount() ? event->maxCount().Value : 0;
        // A mode switch already under way also rules this out, so the offer is not repeated during
        // the change.
        offers.EventPlayable =
            !inEvent && game.isEventFeatureUnlocked() && !event->isFinished() && !GameModeSwitch::IsRunning(game);
        offers.EventOver = inEvent && event->isFinished();
    }
    return offers;
}

// Gives the centres of the tutorial arrows now showing. It searches the whole scene and not just
// the root's children, and needs no running contexts.
std::vector<Vector2> RunningGame::Pointers() const
{
    std::vector<Vector2> tips;
    const SceneObject* root = _root.Get();
    if (!root)
        return tips;
    for (SceneObject* top : root->Engine().Scene().TopLevel())
        for (const TutorialIndicatorView* pointer : top->GetAllInChildren<TutorialIndicatorView>())
            if (pointer->IsActiveAndEnabled())
                if (const RectTransform* arrow = pointer->ArrowTransform.Get();
                    arrow && arrow->Object().ActiveInHierarchy())
                {
                    tips.push_back(arrow->WorldRect().Center());
                }
    return tips;
}

// Anything but a running event reads as "Normal", including a game that has not started.
std::string RunningGame::Mode() const
{
    const SceneRoot* root = RootOf(_root);
    Contexts* contexts = root ? root->RunContexts() : nullptr;
    if (contexts && contexts->game.hasGameMode() && contexts->game.gameMode().Value == GameMode::Event)
        return "Event";
    return "Normal";
}

// The total over all seven contexts, useful for noticing entities that pile up between two calls.
int RunningGame::Entities() const
{
    const SceneRoot* root = RootOf(_root);
    Contexts* contexts = root ? root->RunContexts() : nullptr;
    if (!contexts)
        return 0;
    return contexts->app.Count() + contexts->audio.Count() + contexts->game.Count() + contexts->init.Count() +
           contexts->input.Count() + contexts->service.Count() + contexts->ui.Count();
}

// Goes through the root and not the contexts, so it can answer before they are running. Null
// unless the popup is showing and has its button; the scene keeps ownership of the returned
// object.
SceneObject* RunningGame::ConsentButton() const
{
    const SceneRoot* root = RootOf(_root);
    if (!root || !root->GDPRManager)
        return nullptr;
    GdprPopup* popup = root->GDPRManager->GDPRPopup.Get();
    if (!popup || !popup->Object().ActiveInHierarchy() || !popup->SimpleButton)
        return nullptr;
    return &popup->SimpleButton->Object();
}

// Also independent of the contexts, since loading can be asked about before they exist.
bool RunningGame::IsLoading() const
{
    const SceneRoot* root = RootOf(_root);
    if (!root)
        return false;
    // Until it has faded out and hidden itself.
    const LoadingScreenView* loading = root->LoadingScreenView.Get();
    return loading && loading->Object().ActiveInHierarchy();
}

// Opens a panel from a template by name. False means that the interface has no safe area to hold
// it yet.
bool RunningGame::Show(const std::string& templateName)
{
    const SceneRoot* root = RootOf(_root);
    Contexts* contexts = root ? root->RunContexts() : nullptr;
    if (!contexts || !contexts->ui.hasSafeAreaParent())
        return false;
    // Found first, so that an unknown name leaves no entity behind.
    EngineOf(*contexts).Templates().Find(templateName);
    UiEntity& panel = contexts->ui.CreateEntity();
    UiEntityExtensions::AddViewFromTemplate(*contexts, panel, Template(templateName));
    panel.isOpen(true);
    return true;
}

// Points the tutorial's spotlight at the target. Only a weak reference is stored, so the target is
// not kept alive by it.
bool RunningGame::Spotlight(SceneObject& target)
{
    const SceneRoot* root = RootOf(_root);
    Contexts* contexts = root ? root->RunContexts() : nullptr;
    if (!contexts || !contexts->ui.hasSafeAreaParent())
        return false;
    GameEntity& spotlight = SpotLightExtensions::GetSpotlight(*contexts);
    // The target is set before the spotlight is made active, so it is not switched on while still
    // aimed at an earlier one.
    spotlight.ReplaceTransform(Weak<SceneObject>(&target));
    spotlight.isActive(true);
    return true;
}

// Swaps the live restaurant's scenery for another configuration and pulls the camera back to show
// it. False means that no restaurant is live or that no scenery view was found, and in both cases
// the camera is left alone.
bool RunningGame::Dress(const std::string& scenery)
{
    Contexts* contexts = LiveRestaurant(_root);
    if (!contexts)
        return false;
    Engine& engine = EngineOf(*contexts);
    const std::shared_ptr<const SceneryConfig> config =
        ConfigAssets::Of(*contexts).Load(LazyRef<SceneryConfig>{"scenery/" + scenery, "the scenery command"});
    // The first view met in the scene's top-level order is used; later objects are skipped once
    // one is found.
    RestaurantSceneryView* view = nullptr;
    for (SceneObject* top : engine.Scene().TopLevel())
        if (!view)
            view = top->GetInChildren<RestaurantSceneryView>();
    if (!view)
        return false;
    view->Redress(*config);
    // Far enough back to see the landmarks behind and the far pavement in front at once.
    GameContext& game = contexts->game;
    if (game.hasCameraScrollLimits() && game.hasMainCamera())
    {
        // Setting both limits to the middle leaves the camera no room to scroll: limits of -4 and
        // 10 both become 3.
        const float middle = 0.5f * (game.cameraScrollLimits().Min + game.cameraScrollLimits().Max);
        game.ReplaceCameraScrollLimits(middle, middle);
        if (Camera* camera = game.mainCamera().Value.Get())
            if (MainCameraView* rig = camera->Object().GetInParent<MainCameraView>())
            {
                // The size is remembered only the first time, so repeated calls do not add up: a
                // size of 10 gives 13 on each call, not 13 and then 16.9.
                if (_playedSize == 0.0f)
                    _playedSize = camera->OrthographicSize;
                rig->SetOrthoSize(_playedSize * 1.3f, false);
            }
    }
    return true;
}

// Registers the sample's template before the game starts, so that Show can find it by name, then
// starts the game and hands its root to the report. The report is installed under the GameReport
// interface, and the engine takes ownership of it.
void StartRunningGame(Engine& engine, const HostPaths& paths)
{
    RegisterTemplate(engine, KitSampleTemplate, BuildKitSample);
    SceneObject& root = StartGame(engine, paths.Assets);
    engine.Install<GameReport>(std::make_unique<RunningGame>(root));
}

} // namespace brindle::playtest
