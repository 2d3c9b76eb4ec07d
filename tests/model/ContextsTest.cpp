/*
 * Checks the entity contexts from the outside: how components, entity references, unique
 * components and keyed lookups behave as entities are created, changed and destroyed. Each test
 * builds its own FreshContexts, so ids start again at 0 and no entity carries over between tests.
 * A change is made through the typed accessors of an entity or context and then often looked at by
 * another route, such as a group count, an index lookup or a pointer held from before, so that a
 * change reaching only one of them shows up.
 */
#include "model/UniqueIndices.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::FreshContexts;

TEST(Contexts, EachContextHasItsTableAndTheIdsOfItsOwn)
{
    FreshContexts contexts;
    // Name and component total, in the order allContexts() must return, since the loop compares by
    // position. Input has to be present even with a total of 0.
    const std::vector<std::pair<std::string_view, int>> expected{
        {"App", 31}, {"Audio", 25}, {"Game", 572}, {"Init", 4}, {"Input", 0}, {"Service", 7}, {"Ui", 69}};
    auto all = contexts->allContexts();
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        EXPECT_EQ(all[i]->Name(), expected[i].first);
        EXPECT_EQ(all[i]->TotalComponents(), expected[i].second);
    }
    // The same component name has a different number in each lookup, so a number taken from one
    // context means something else in another.
    EXPECT_EQ(GameComponentsLookup::Id, 214);
    EXPECT_EQ(AppComponentsLookup::Id, 15);
    EXPECT_EQ(UiComponentsLookup::Id, 17);

    // Ids are counted per context: the second game entity gets 1, while the first ui entity still
    // gets 0.
    EXPECT_EQ(contexts->game.CreateEntity().id().Value, 0);
    EXPECT_EQ(contexts->game.CreateEntity().id().Value, 1);
    EXPECT_EQ(contexts->ui.CreateEntity().id().Value, 0);
    EXPECT_FALSE(contexts->audio.CreateEntity().ComponentCount());
}

TEST(EntityRefs, ResolveWhileTheirEntityLivesAndNeverToAnother)
{
    FreshContexts contexts;
    GameEntity& e = contexts->game.CreateEntity();
    const GameEntityRef ref = e;
    EXPECT_EQ(ref.Entity(), &e);
    EXPECT_TRUE(ref == e);
    EXPECT_TRUE(e.Equals(ref));

    e.Destroy();
    // The destroyed object comes back at the same address, so comparing pointers cannot tell the
    // old entity from the new one. The reference can, because it carries an id.
    GameEntity& next = contexts->game.CreateEntity();
    EXPECT_EQ(&next, &e) << "the object is recycled";
    EXPECT_EQ(ref.Entity(), nullptr) << "but the reference does not follow it";
    // A stale reference gives null from Entity() but throws from Get(), so Get() is for callers
    // that require a live entity.
    EXPECT_THROW(ref.Get(), ecs::EcsError);
    EXPECT_FALSE(ref == next);

    const GameEntityRef none;
    const GameEntityRef fromNull = static_cast<const GameEntity*>(nullptr);
    EXPECT_EQ(fromNull.Id, -1);
    EXPECT_EQ(none.Entity(), nullptr);
    // Equality needs a live entity on both sides. To ask whether a reference is empty, compare
    // Entity() with nullptr instead of using ==.
    EXPECT_FALSE(none == fromNull) << "two references to nothing are not equal";
    EXPECT_FALSE(none == next);
}

TEST(EntityRefs, HashFoldsTheTwoHalvesOfTheId)
{
    FreshContexts contexts;
    GameEntity& e = contexts->game.CreateEntity();
    EXPECT_EQ(e.Hash(), 0u);
    // The upper and lower 32 bits cancel when they are equal, as XOR does: 5 ^ 5 = 0, and 3 ^ 0 =
    // 3. Different ids can therefore share a hash, which must not stand in for identity.
    EXPECT_EQ(GameEntityRef((std::int64_t(5) << 32) | 5).Hash(), 0u);
    EXPECT_EQ(GameEntityRef(std::int64_t(3)).Hash(), 3u);
}

TEST(UniqueAccessors, SetTwiceFailsWithItsTextAndChangesNothing)
{
    FreshContexts contexts;
    auto& game = contexts->game;
    EXPECT_FALSE(game.hasGameMode());
    game.SetGameMode(GameMode::Normal);
    try
    {
        game.SetGameMode(GameMode::Event);
        FAIL() << "a second set was allowed";
    }
    catch (const ecs::EcsError& error)
    {
        // The whole text is compared, line breaks included, so any rewording of the message has to
        // be made here too.
        EXPECT_STREQ(error.what(), "Could not set GameMode!\nGame already has an entity with GameModeComponent!\n"
                                   "You should check if the context already has a gameModeEntity before setting it or "
                                   "use context.ReplaceGameMode().");
    }
    // The refused call must leave neither a second entity nor the new value behind.
    EXPECT_EQ(game.GetGroup(GameMatcher::GameMode()).Count(), 1);
    EXPECT_EQ(game.gameMode().Value, GameMode::Normal);

    // Replace changes the component on the entity that already holds it, so a pointer taken
    // earlier still names the holder.
    GameEntity* holder = game.gameModeEntity();
    game.ReplaceGameMode(GameMode::Event);
    EXPECT_EQ(game.gameModeEntity(), holder);
    EXPECT_EQ(game.gameMode().Value, GameMode::Event);
    game.RemoveGameMode();
    // Removing the unique component through the context disables its whole entity. After that both
    // the getter and a second remove throw, so hasGameMode() is the question to ask first.
    EXPECT_FALSE(holder->IsEnabled());
    EXPECT_THROW(game.gameMode(), ecs::EcsError);
    EXPECT_THROW(game.RemoveGameMode(), ecs::EcsError);
}

TEST(UniqueAccessors, AFlagOffThroughTheContextDestroysWhateverEntityHoldsIt)
{
    FreshContexts contexts;
    auto& game = contexts->game;
    game.isActiveEvent(true);
    // Switching on a flag that is already on adds no second holder.
    game.isActiveEvent(true);
    EXPECT_EQ(game.GetGroup(GameMatcher::ActiveEvent()).Count(), 1);

    GameEntity& worker = game.CreateEntity();
    worker.isWorker(true);
    worker.isPlayerCharacter(true);
    EXPECT_EQ(game.playerCharacterEntity(), &worker);
    // The worker also carries another flag, yet it goes entirely: switching off through the
    // context does not just strip the one component.
    game.isPlayerCharacter(false);
    EXPECT_FALSE(worker.IsEnabled());

    GameEntity& second = game.CreateEntity();
    // Setting the flag on an entity does not check for another holder, unlike the context setter.
    // The clash shows up only when the context is next asked for the flag.
    second.isActiveEvent(true);
    EXPECT_THROW(game.isActiveEvent(), ecs::EcsError) << "two holders of a unique";
}

TEST(EntityIndices, FindTheirKeyAndFollowAReplace)
{
    FreshContexts contexts;
    auto& game = contexts->game;
    GameEntity& station = game.CreateEntity();
    station.AddStationIdx(2);
    EXPECT_EQ(ContextsExtensions::GetEntityWithStationIdx(game, 2), &station);
    station.ReplaceStationIdx(5);
    EXPECT_EQ(ContextsExtensions::GetEntityWithStationIdx(game, 2), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntityWithStationIdx(game, 5), &station);
    // The lookup by id works on the entity's own id, with no key component added for it.
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(game, station.id().Value), &station);

    // One name, three contexts, three indices.
    UiEntity& view = contexts->ui.CreateEntity();
    view.AddPool("Popup", nullptr, {});
    EXPECT_EQ(ContextsExtensions::GetEntityWithPool(contexts->ui, "Popup"), &view);
    EXPECT_EQ(ContextsExtensions::GetEntityWithPool(game, "Popup"), nullptr);
}

TEST(EntityIndices, AKeyHeldTwiceIsRefusedAndChangesNothing)
{
    FreshContexts contexts;
    auto& game = contexts->game;
    // The group is fetched before any entity exists, so it has to follow each change. Level is
    // added first below, which makes StationIdx the component that completes the match.
    auto& stationsWithLevels = game.GetGroup(GameMatcher::AllOf(GameMatcher::StationIdx(), GameMatcher::Level()));
    GameEntity& first = game.CreateEntity();
    first.AddLevel(1);
    first.AddStationIdx(1);
    GameEntity& second = game.CreateEntity();
    second.AddLevel(1);
    second.AddStationIdx(2);

    GameEntity& third = game.CreateEntity();
    third.AddLevel(1);
    // Key 1 belongs to first, so the add throws and must be undone in full: no component, no index
    // entry and no group membership.
    EXPECT_THROW(third.AddStationIdx(1), ecs::EcsError);
    EXPECT_FALSE(third.hasStationIdx());
    // A refused replace keeps the old key 2 instead of leaving the entity with no key.
    EXPECT_THROW(second.ReplaceStationIdx(1), ecs::EcsError);
    EXPECT_EQ(second.stationIdx().Value, 2);

    EXPECT_EQ(ContextsExtensions::GetEntityWithStationIdx(game, 1), &first);
    EXPECT_EQ(ContextsExtensions::GetEntityWithStationIdx(game, 2), &second);
    // Only first and second count. If the refused add had leaked into the group, third would make
    // it 3.
    EXPECT_EQ(stationsWithLevels.Count(), 2);
    EXPECT_EQ(game.GetGroup(GameMatcher::StationIdx()).Count(), 2);
}

TEST(Entity, ARemovedComponentLetsGoOfWhatItHeld)
{
    FreshContexts contexts;
    auto& game = contexts->game;
    GameEntity& gift = game.CreateEntity();
    GameEntity& table = game.CreateEntity();
    table.AddAssignedGift(ecs::Retained<GameEntity>(gift));
    // The component must drop its hold on the gift at removal. If the record kept for reuse still
    // held it, destroying the gift would leave a retained entity and the count would be 1.
    table.RemoveAssignedGift();
    gift.Destroy();
    EXPECT_EQ(game.RetainedCount(), 0) << "the spare record no longer holds the gift";
}

TEST(EntityIndices, AUniqueViewKeepsItsKeyUntilItLeaves)
{
    FreshContexts contexts;
    auto& ui = contexts->ui;
    UiEntity& view = ui.CreateEntity();
    view.AddViewTemplateId("ShopPopup");
    view.isUniqueView(true);
    EXPECT_EQ(UiContextExtensions::GetUniqueView(ui, "ShopPopup"), &view);
    // An entity is found by its template id while it is flagged unique. Replacing the id moves the
    // entry from the old key to the new one.
    view.ReplaceViewTemplateId("CityMap");
    EXPECT_EQ(UiContextExtensions::GetUniqueView(ui, "ShopPopup"), nullptr);
    EXPECT_EQ(UiContextExtensions::GetUniqueView(ui, "CityMap"), &view);
    // Clearing the flag takes the entry out even though the template id is still on the entity.
    view.isUniqueView(false);
    EXPECT_EQ(UiContextExtensions::GetUniqueView(ui, "CityMap"), nullptr);

    GameEntity& node = contexts->game.CreateEntity();
    // The key is the whole StatId: type, layer and number together.
    const StatId id{StatType::TipChanceMultiplier, StatLayerType::Station, 3};
    node.AddStatId(id);
    node.isStatNode(true);
    EXPECT_EQ(GameContextExtensions::GetUniqueStatNode(contexts->game, id), &node);
}

} // namespace
} // namespace brindle

namespace brindle
{
namespace
{

TEST(EntityIndices, ADestroyedUniqueViewLeavesItsIndexUnderItsOwnKey)
{
    testing::FreshContexts contexts;
    auto& ui = contexts->ui;
    // This view stays alive to show that destroying the other one clears only that one's key.
    UiEntity& other = ui.CreateEntity();
    other.AddViewTemplateId("CityMap");
    other.isUniqueView(true);
    UiEntity& view = ui.CreateEntity();
    // The flag is set before the template id here, the reverse of the test above, so the index
    // must cope with either order.
    view.isUniqueView(true);
    view.AddViewTemplateId("ShopPopup");
    view.AddLevel(3);
    // Destruction takes all components, including the one that supplies the key. The entry still
    // has to be removed under ShopPopup, or a lookup would return a dead view.
    view.Destroy();
    EXPECT_EQ(UiContextExtensions::GetUniqueView(ui, "ShopPopup"), nullptr);
    EXPECT_EQ(UiContextExtensions::GetUniqueView(ui, "CityMap"), &other);
}

} // namespace
} // namespace brindle
