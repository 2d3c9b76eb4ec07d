/*
 * Checks the views that entities get by asset name: input, orders, areas, dishes, stations and the
 * upgrade popup. A test gives an entity its components and an asset, steps the engine so that
 * AssetFeature makes the view, and reaches the view through entityViewOld. It then changes
 * components, taps on the screen or clicks a button, steps again and reads the scene objects,
 * texts and flags. One Step shows an animation at its start, while Seconds lets it play out. The
 * last test needs no scene and only reads worker configurations.
 */
#include "support/LooksFixture.h"

#include "economy/currency/CoinExtension.h"
#include "economy/restaurant/RestaurantConfigReader.h"
#include "engine/input/Input.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Theme.h"
#include "framework/views/AssetFeature.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/WorkerConfig.h"
#include "model/views/ModelIcons.h"
#include "simulation/input/views/InputView.h"
#include "simulation/orders/views/OrderViews.h"
#include "simulation/stations/views/StationUpgradePopup.h"
#include "simulation/stations/views/StationViews.h"
#include "simulation/views/SimulationTemplates.h"
#include "world/views/WorldTemplates.h"

namespace brindle::testing
{
namespace
{

class LegacyViewsTest : public LooksFixture
{
protected:
    LegacyViewsTest()
    {
        // The templates must be registered before an entity asks for one by name, or there would
        // be nothing to make its view from.
        RegisterSimulationTemplates(engine);
        AddSystem<AssetFeature>(*contexts);
    }

    void Seconds(double seconds)
    {
        // Time passes in frames of 0.05, so 0.2 seconds are four steps and 0.5 are ten. Rounding
        // keeps a quotient that falls just under a whole number from losing a frame.
        for (int i = 0; i < int(std::lround(seconds / 0.05)); ++i)
            Step(0.05);
    }

    // The game's camera: looking down at the floor from the south, turned as the game turns it.
    Camera& MainCamera()
    {
        SceneObject& rig = engine.Scene().Create("MainCamera");
        rig.SetPosition({3.0f, -8.0f, -12.0f});
        rig.SetRotation(Euler(Vector3{-30.0f, 0.0f, 0.0f}));
        Camera& camera = rig.Add<Camera>();
        // The game gets only a weak reference; the camera itself belongs to the rig in the scene.
        game().ReplaceMainCamera(Weak<Camera>(&camera));
        return camera;
    }

    // Gives the screen point at which a world point is seen, so that tests can aim a tap at it;
    // the depth is dropped.
    Vector2 ScreenOf(const Camera& camera, Vector3 world)
    {
        const Vector3 at = camera.WorldToScreenPoint(world);
        return {at.x, at.y};
    }
};

TEST_F(LegacyViewsTest, ATapOnTheFloorIsThePointUnderTheFingerAndADragIsNoTap)
{
    Camera& camera = MainCamera();
    game().CreateEntity().AddAsset("InputView");
    Step();

    // The point is projected at InputView::Height, the plane on which the view reads the finger.
    // The camera is tilted, so the same x and y at another height would be read back as a
    // different point.
    const Vector2 tap = ScreenOf(camera, {2.0f, 3.0f, InputView::Height});
    engine.Input().PointerDown(tap);
    Step();
    // The finger has not moved yet, but both the held state and the drag are already there after
    // one step.
    ASSERT_TRUE(game().isFingerDown());
    ASSERT_TRUE(game().hasPointerDrag()) << "a held finger is followed every frame";
    engine.Input().PointerUp(tap);
    Step();
    // The recorded press outlives the release, whereas the held state and the drag end with it.
    ASSERT_TRUE(game().hasLastPointerDown());
    EXPECT_NEAR(game().lastPointerDown().Value.x, 2.0f, 1e-3f);
    EXPECT_NEAR(game().lastPointerDown().Value.y, 3.0f, 1e-3f);
    EXPECT_FALSE(game().isFingerDown());
    EXPECT_FALSE(game().hasPointerDrag());

    // The tap's components live one frame; a press that slides away is a drag and leaves no tap.
    const Vector2 from = ScreenOf(camera, {1.0f, 1.0f, InputView::Height});
    engine.Input().PointerDown(from);
    Step();
    // The finger slides 300 units up the screen before it is lifted, far enough for the press to
    // count as a drag.
    engine.Input().PointerMove(from + Vector2{0.0f, 300.0f});
    Step();
    engine.Input().PointerUp(from + Vector2{0.0f, 300.0f});
    Step();
    // The press at (1, 1) has replaced the earlier (2, 3) as the last pointer down, yet the
    // release makes no click from it.
    EXPECT_FALSE(game().hasPointerClick());
    EXPECT_NEAR(game().lastPointerDown().Value.x, 1.0f, 1e-3f) << "only the press was recorded";
    EXPECT_FALSE(game().hasPointerDrag());
}

TEST_F(LegacyViewsTest, ACompletedOrderIsDestroyedByItsViewOnceTheBubbleHasShrunk)
{
    GameEntity& dish = game().CreateEntity();
    dish.AddItemType(0);
    GameEntity& order = game().CreateEntity();
    order.AddItems(std::vector<GameEntityRef>{dish});
    order.AddPosition({4.0f, 2.0f});
    // A pooled view is switched off and kept when its entity goes, so the reference taken below
    // can still be read at the end of the test.
    order.isPooled(true);
    order.AddAsset("OrderView");
    // Half a second lets the bubble finish growing, so that the shrinking measured below starts
    // from its full size.
    Seconds(0.5);
    ASSERT_TRUE(order.hasEntityViewOld());
    SceneObject& view = order.entityViewOld().Value->Object();
    EXPECT_EQ(view.Position(), (Vector3{4.0f, 2.0f, 0.0f}));

    order.RemoveItems();
    order.isComplete(true);
    // Four frames in, the order must still exist; after four more it must be gone. The view, not
    // the completion itself, decides when the order ends.
    Seconds(0.2);
    ASSERT_TRUE(order.IsEnabled()) << "still shrinking";
    EXPECT_FALSE(order.isDestroyed());
    Seconds(0.2);
    // The order is destroyed and cleaned up within these steps, so the test asks whether the
    // entity is still enabled and not whether it is marked destroyed.
    EXPECT_FALSE(order.IsEnabled());
    EXPECT_FALSE(view.ActiveSelf()) << "back in its pool";
}

TEST_F(LegacyViewsTest, ABubbleCountsTheDishesStillToComeAndNeverWritesItBackwardsOnTheFarSideOfACar)
{
    std::vector<GameEntityRef> dishes;
    for (int i = 0; i < 5; ++i)
    {
        GameEntity& dish = game().CreateEntity();
        dish.AddItemType(0);
        dishes.emplace_back(dish);
    }
    MainCamera();
    SceneObject& car = engine.Scene().Create("Car");
    SceneObject& window = car.CreateChild("LeftWindow");
    // The window lies to the left of the car's middle, which is the side where the bubble has to
    // be flipped.
    window.SetLocalPosition({-0.6f, 0.0f, -0.5f});
    GameEntity& order = game().CreateEntity();
    order.AddItems(dishes);
    order.AddParent(Weak<SceneObject>(&window));
    order.AddAsset("OrderView");
    // Three frames are enough for the view to exist but too few for the bubble to reach full size,
    // so the count is caught while it grows.
    for (int i = 0; i < 3; ++i)
        Step();
    auto* view = dynamic_cast<OrderView*>(order.entityViewOld().Value.Get());
    ASSERT_NE(view, nullptr);
    Text& count = *view->Label;
    // It pops up with the bubble.
    EXPECT_GT(count.Object().LocalScale().y, 0.05f);
    // Together with the lower bound this shows a scale on its way up, neither still at nothing nor
    // already at full size.
    EXPECT_LT(count.Object().LocalScale().y, 0.95f);
    Seconds(0.5);
    EXPECT_NEAR(count.Object().LocalScale().y, 1.0f, 1e-3f);
    EXPECT_EQ(count.Value(), "5");
    dishes.pop_back();
    // The shorter list replaces the component, and one step later the label has dropped from 5 to
    // 4.
    order.ReplaceItems(dishes);
    Step();
    EXPECT_EQ(count.Value(), "4");

    // The bubble is mirrored to point away from the car; the count moves with it but still reads left to right.
    EXPECT_LT(view->Bubble->LocalScale().x, 0.0f);
    // This matrix entry is the x part of the label's own x axis in the world. The bubble's
    // negative scale would make it negative, so a positive value shows that the label turns itself
    // back.
    EXPECT_GT(count.Object().LocalToWorld()[0][0], 0.0f);
    // Only the direction of the writing is turned back: the label still sits on the outer side of
    // the window, with the mirrored bubble.
    EXPECT_LT(count.Object().Position().x, window.Position().x);
}

TEST_F(LegacyViewsTest, ALockedAreaOpensByATapOnItsButtonWhereTheCameraShowsIt)
{
    // The area's view comes from the world templates, which the fixture does not register.
    RegisterWorldTemplates(engine);
    Camera& camera = MainCamera();
    GameEntity& area = game().CreateEntity();
    area.AddAreaLockPosition({3.0f, 4.0f});
    area.isLocked(true);
    area.AddAsset("AreaView");
    Seconds(0.1);
    // The button is aimed at over the area's lock position, one unit nearer to the camera than the
    // floor.
    const Vector2 button = ScreenOf(camera, {3.0f, 4.0f, -1.0f});
    // Not yet open to the player: the button is not there to take the tap.
    engine.Input().PointerDown(button);
    engine.Input().PointerUp(button);
    // Press and release both fall before this step, so the view gets a whole tap in a single
    // frame.
    Step();
    EXPECT_TRUE(area.isLocked());

    // From here on the area may be unlocked, and one step brings the button up at the same screen
    // point.
    area.isUnlockPossible(true);
    Step();
    SceneObject* hit = UiSystem::Of(engine).ObjectAt(button);
    ASSERT_NE(hit, nullptr);
    // The hit may be a child of the button, such as its label, so the button is looked for among
    // the object's parents too.
    EXPECT_NE(hit->GetInParent<BeveledViewButton>(), nullptr) << "the button in the world, not the sign under it";
    engine.Input().PointerDown(button);
    engine.Input().PointerUp(button);
    Step();
    // The tap opens the area through the same button; no price or other condition is set up here.
    EXPECT_FALSE(area.isLocked());
}

TEST_F(LegacyViewsTest, ADishShowsOnlyWhileItIsNotHiddenAndRestsOnWhatHoldsIt)
{
    SceneObject& hands = engine.Scene().Create("Hands");
    // The hands are away from the origin, so a dish that was not attached to them would show up in
    // the checks below.
    hands.SetPosition({1.0f, 1.0f, -0.8f});
    GameEntity& item = game().CreateEntity();
    item.AddAsset("ItemView");
    item.AddParent(Weak<SceneObject>(&hands));
    item.isPooled(true);
    Seconds(0.5);
    SceneObject& view = item.entityViewOld().Value->Object();
    EXPECT_EQ(view.Parent(), &hands);
    // The local position is the offset from the hands, so near zero means that the dish rests
    // exactly on them; a scale of 1 means that it has finished growing.
    EXPECT_NEAR(glm::length(view.LocalPosition()), 0.0f, 1e-3f);
    EXPECT_NEAR(view.LocalScale().x, 1.0f, 1e-3f);

    item.isHidden(true);
    Step();
    // Hiding switches the object off but keeps it bound to the dish, so the same object comes back
    // when the flag is cleared.
    EXPECT_FALSE(view.ActiveSelf());
    item.isHidden(false);
    Step();
    EXPECT_TRUE(view.ActiveSelf());

    item.isDestroyed(true);
    Step();
    // If the view kept its parent, it would be moved, or destroyed, together with hands that no
    // longer hold it.
    EXPECT_EQ(view.Parent(), nullptr) << "a pooled dish does not stay in the hands it left";
}

TEST_F(LegacyViewsTest, ADishFadesInItsOwnPriceAndAPooledOneNeverShowsTheLastOne)
{
    SceneObject& hands = engine.Scene().Create("Hands");
    // Each call makes a new entity with a pooled view, so a second dish can be given the view that
    // the first one left.
    const auto carry = [&](double price, bool perfect) -> GameEntity& {
        GameEntity& item = game().CreateEntity();
        item.AddAsset("ItemView");
        item.AddParent(Weak<SceneObject>(&hands));
        item.isPooled(true);
        item.isPerfect(perfect);
        item.AddPrice(price);
        return item;
    };
    GameEntity& first = carry(1500, true);
    Seconds(0.5);
    auto* view = dynamic_cast<ItemView*>(first.entityViewOld().Value.Get());
    ASSERT_NE(view, nullptr);
    Text& label = *view->ValueLabel;
    // The expected text comes from the game's own formatter, so the test holds whatever the style
    // of prices is.
    EXPECT_EQ(label.Value(), CoinExtension::FormatValue(1500, true, CurrencyType::Cash));
    EXPECT_NEAR(label.Alpha(), 1.0f, 1e-3f);
    // The label fades through its alpha, so alpha is set to 1 on the compared tint to leave only
    // the colour.
    EXPECT_EQ(label.Tint().WithAlpha(1), kit::Palette::Cash) << "a perfect dish's price";
    first.isDestroyed(true);
    // The cleanup in this step puts the view back into the pool, which must happen before the
    // second dish asks for one.
    Step();

    GameEntity& second = carry(12, false);
    Step();
    // The same address proves that the view was reused, and it means that label now shows the
    // second dish.
    ASSERT_EQ(second.entityViewOld().Value.Get(), view) << "the pool hands the same view back";
    EXPECT_EQ(label.Value(), CoinExtension::FormatValue(12, true, CurrencyType::Cash));
    // The first dish left the label fully opaque, so a value under one half after a single step
    // shows that the fade was started again.
    EXPECT_LT(label.Alpha(), 0.5f) << "it fades in again with the dish";
    // This dish is not perfect, so the colour of the last one must have been taken back as well.
    EXPECT_EQ(label.Tint().WithAlpha(1), kit::Palette::White);
    Seconds(0.5);
    EXPECT_NEAR(label.Alpha(), 1.0f, 1e-3f);
}

// Two dishes: the first drawn from a shipped model, the second with neither a model nor a picture.
void KeepTwoDishes(ConfigAssets& configs, GameContext& game)
{
    // Only this dish names a model, so it is the only one from which a picture can be rendered.
    auto modelled = std::make_shared<ItemConfig>();
    modelled->Name = "Clam Chowder";
    modelled->Model.Path = "models/dishes/ClamChowder.txt";
    auto plain = std::make_shared<ItemConfig>();
    plain->Name = "Bread";
    // The configurations are kept under the same paths that the restaurant lists below, so they
    // are found without any file of that name.
    configs.Keep<ItemConfig>("items/TestChowder", modelled);
    configs.Keep<ItemConfig>("items/TestBread", plain);
    auto restaurant = std::make_shared<RestaurantConfig>();
    // An item type is a place in this list: 0 is the chowder with its model and 1 is the bread
    // without one.
    restaurant->Items = {{"items/TestChowder", ""}, {"items/TestBread", ""}};
    game.SetRestaurantConfig(restaurant);
}

TEST_F(LegacyViewsTest, SignsAndBubblesShowTheDishRenderedFromItsModelOnceAndADishWithoutOneKeepsItsStack)
{
    KeepTwoDishes(configs, game());
    MainCamera();
    int stations = 0;
    auto signOf = [&](int dish) {
        GameEntity& station = game().CreateEntity();
        // The index is used before it is raised and the tile is worked out after: the first
        // station has index 0 and x = 2 + 3 * 1 = 5, the second index 1 and x = 8. No two stations
        // share a tile.
        station.AddStationIdx(stations++);
        station.AddItemType(dish);
        station.AddGridPosition({2 + 3 * stations, 2});
        station.AddLevel(1);
        StationView* view = View("StationViewDefault", station).Get<StationView>();
        // ASSERT macros return without a value and cannot be used in a lambda that gives one back,
        // so a missing view is reported here and turned into null below.
        EXPECT_NE(view, nullptr);
        return view ? view->IconRenderer->OwnMaterial().GetTexture("_Texture") : nullptr;
    };
    std::vector<GameEntity*> orders;
    auto bubbleOf = [&](int dish) {
        GameEntity& item = game().CreateEntity();
        item.AddItemType(dish);
        GameEntity& order = game().CreateEntity();
        order.AddItems(std::vector<GameEntityRef>{item});
        order.AddPosition({float(dish), 0.0f});
        order.isPooled(true);
        order.AddAsset("OrderView");
        Step();
        // The orders are remembered so that the last one can be completed later and its bubble
        // freed.
        orders.push_back(&order);
        return dynamic_cast<OrderView*>(order.entityViewOld().Value.Get());
    };

    // The counter is compared with its value from before the first view, so pictures rendered
    // earlier do not matter.
    const int before = ModelIcons::Of(engine).Rendered();
    const auto firstSign = signOf(0);
    const auto secondSign = signOf(0);
    OrderView* first = bubbleOf(0);
    OrderView* second = bubbleOf(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(firstSign, nullptr);
    // These are comparisons of pointers: the second sign and the bubbles share one texture and do
    // not merely look alike.
    EXPECT_EQ(secondSign, firstSign);
    EXPECT_EQ(first->IconRenderer->OwnMaterial().GetTexture("_Texture"), firstSign);
    // With a picture to show, the bubble's plain stack is switched off; the dish without a model
    // has it the other way round below.
    EXPECT_FALSE(first->Stack->ActiveSelf());
    EXPECT_EQ(ModelIcons::Of(engine).Rendered(), before + 1) << "one picture for every sign and bubble of a dish";

    // The second order's bubble goes back to the pool and is handed to a dish with no picture.
    GameEntity& done = *orders.back();
    done.RemoveItems();
    done.isComplete(true);
    // One second is longer than the bubble needs to shrink, so the order is gone and its view is
    // free for the next one.
    Seconds(1.0);
    ASSERT_FALSE(done.IsEnabled());
    OrderView* plain = bubbleOf(1);
    // The checks that follow mean something only if this bubble is the one that has just shown a
    // picture.
    ASSERT_EQ(plain, second) << "the pooled bubble";
    EXPECT_EQ(plain->IconRenderer->OwnMaterial().GetTexture("_Texture"), nullptr) << "no picture left from the last";
    EXPECT_TRUE(plain->Stack->ActiveSelf());
    EXPECT_FALSE(plain->IconRenderer->Object().ActiveSelf());
    // A dish without a model adds no rendering, so the total stays at one.
    EXPECT_EQ(ModelIcons::Of(engine).Rendered(), before + 1);
}

TEST_F(LegacyViewsTest, TheStationPopupBuysThroughItsButtonAndItsCloseButtonLetsTheStationGo)
{
    GameEntity& station = game().CreateEntity();
    station.AddStationIdx(0);
    station.AddItemType(0);
    station.AddLevel(3);
    station.AddPrice(120.0);
    station.isAffordable(true);
    station.isSelected(true);
    GameEntity& popup = game().CreateEntity();
    // The popup is an entity of its own that refers to the station, and what is done in the popup
    // is written to that station.
    popup.AddAssignedStation(station);
    popup.AddGridPosition({2, 2});
    popup.isStationUpgradePopup(true);
    popup.AddAsset("StationUpgradePopup");
    Step();
    auto* view = popup.entityViewOld().Value->Object().Get<StationUpgradePopupView>();
    ASSERT_NE(view, nullptr);

    // The request lives until the frame's cleanup, for the buying systems of that frame.
    view->BuyButton->FakeClick();
    // The click marks the station at once, before any step.
    EXPECT_TRUE(station.isTryBuy());
    // The cleanup of this step clears the request, so the check after the next click cannot be met
    // by a leftover from this one.
    Step();

    station.isMax(true);
    Step();
    // Once the station is at its top level the button stops taking clicks, even though the station
    // is still marked affordable.
    EXPECT_FALSE(view->BuyButton->IsInteractable());
    view->BuyButton->FakeClick();
    EXPECT_FALSE(station.isTryBuy()) << "nothing to buy at the top level";

    view->CloseButton->FakeClick();
    Step();
    // Closing does two things: the popup entity goes, and the station is no longer selected.
    EXPECT_FALSE(popup.IsEnabled());
    EXPECT_FALSE(station.isSelected());
}

TEST_F(LegacyViewsTest, TheStationPopupHoldsTheStationsGemIconWhileOpenAndRepeatsOnlyUpgradesWhenHeld)
{
    game().SetGameMode(GameMode::Normal);
    GameEntity& station = game().CreateEntity();
    station.AddStationIdx(0);
    station.AddItemType(0);
    // The station is still locked and has no level yet, so buying here would open it and not
    // upgrade it.
    station.isLocked(true);
    station.AddPrice(5.0);
    station.isSelected(true);
    GameEntity& popup = game().CreateEntity();
    popup.AddAssignedStation(station);
    popup.AddGridPosition({2, 2});
    popup.isStationUpgradePopup(true);
    popup.AddAsset("StationUpgradePopup");
    Step();
    auto* view = popup.entityViewOld().Value->Object().Get<StationUpgradePopupView>();
    ASSERT_NE(view, nullptr);
    // The helper sits on the same object as the buy button and is what repeats the purchase while
    // the button is held.
    auto* helper = view->BuyButton->Object().Get<ClickHelperView>();
    ASSERT_NE(helper, nullptr);
    EXPECT_FALSE(helper->Enabled()) << "an opening is never repeated by holding";

    // While the popup is open the station is tied to a currency spawn entity, which in turn is
    // linked to the popup's gem icon, so currency has a visible place to come from.
    ASSERT_TRUE(station.hasAssignedCurrencySpawn());
    GameEntity& spawn = station.assignedCurrencySpawn().Value.Get();
    EXPECT_TRUE(spawn.isCurrencySpawn());
    EXPECT_EQ(spawn.viewObjectLink().Value.Get(), &view->GemIcon->Object());
    EXPECT_TRUE(view->GemIcon->Object().ActiveInHierarchy());

    // Unlocked and with a level, the station now offers upgrades, and the popup already open must
    // take that up at the next step.
    station.isLocked(false);
    station.AddLevel(0);
    Step();
    EXPECT_TRUE(helper->Enabled());

    view->CloseButton->FakeClick();
    Step();
    // The icon goes away with the popup, so both the station's link and the spawn entity must go
    // too, or they would refer to an icon that is no longer shown.
    EXPECT_FALSE(station.hasAssignedCurrencySpawn());
    EXPECT_FALSE(spawn.IsEnabled());
}

TEST(WorkerLooks, AWorkersLookIsReadWithItsKindAndAStrayPartIsAnError)
{
    const auto worker = RestaurantConfigReader::ReadWorker(
        R"({"Name": "Cook", "NamePlural": "Cooks", "SkinColor": "#E8B894",
            "Look": {"BodyId": "EquipmentItems/Body_Simple", "HatId": "EquipmentItems/Hat_Chef", "HairColor": "#A0522D"}})",
        "workers/Cooks.json");
    ASSERT_NE(worker->EquipmentSettings, nullptr);
    EXPECT_EQ(worker->EquipmentSettings->HatId, "EquipmentItems/Hat_Chef");
    // HeadId is left out of the look, which is allowed; only a part that the reader does not know
    // is an error.
    EXPECT_EQ(worker->EquipmentSettings->HeadId, "");
    // The skin colour stands beside the look in the JSON and the hair colour inside it, but both
    // end up in the same settings.
    EXPECT_EQ(worker->EquipmentSettings->SkinColor, Color::Hex(0xE8B894));
    EXPECT_EQ(worker->EquipmentSettings->HairColor, Color::Hex(0xA0522D));

    // With neither a look nor a skin colour no settings are made at all, so users of the
    // configuration must expect null.
    EXPECT_EQ(
        RestaurantConfigReader::ReadWorker(R"({"Name": "Cook", "NamePlural": "Cooks"})", "w.json")->EquipmentSettings,
        nullptr);
    // "Shoes" is not a part of a look, and the reader throws instead of passing over it, so a
    // misspelt part does not go unnoticed.
    EXPECT_THROW(
        RestaurantConfigReader::ReadWorker(R"({"Name": "C", "NamePlural": "Cs", "Look": {"Shoes": "x"}})", "w.json"),
        std::runtime_error);
}

} // namespace
} // namespace brindle::testing
