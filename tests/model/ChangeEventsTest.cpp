/*
 * Checks how changes to components reach their listeners and how one-frame components are cleared.
 * The event tests change entities first and then call Run(), which delivers what has gathered
 * since the previous run; a recording listener keeps the texts in order, so both content and
 * sequence can be compared. The cleanup tests set components in each context, run the generated
 * cleanup once and look at what is left. Every test builds its own contexts, so entity ids begin
 * at 0 and the ids in expected texts follow from the order of creation.
 */
#include "engine/core/Weak.h"
#include "generated/AppCleanupSystems.h"
#include "generated/AudioCleanupSystems.h"
#include "generated/GameCleanupSystems.h"
#include "generated/GameEventSystems.h"
#include "generated/ServiceCleanupSystems.h"
#include "generated/UiCleanupSystems.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::FreshContexts;

// Writes down what it hears; an optional reaction runs inside the callback.
struct Ear final : Trackable, IAnyAmountListener, IGameOpenRemovedListener, IGameAnyDestroyedListener
{
    std::vector<std::string> Heard;
    std::function<void()> React;

    // Records before reacting, so a reaction that throws still leaves its entry in Heard.
    void OnAnyAmount(GameEntity& entity, double value) override
    {
        Heard.push_back(fmt::format("amount {} of {}", value, entity.id().Value));
        if (React)
            React();
    }
    void OnOpenRemoved(GameEntity&) override { Heard.push_back("closed"); }
    void OnAnyDestroyed(GameEntity& entity) override
    {
        // The component count shows whether the entity was still whole when it was announced.
        Heard.push_back(fmt::format("destroyed, holding {}", entity.ComponentCount()));
    }
};

struct Events
{
    // Must stay the first member: System and Game are both initialized from it.
    FreshContexts Contexts;
    GameEventSystems System{*Contexts};
    GameContext& Game = Contexts->game;

    void Run() { static_cast<ecs::IExecuteSystem&>(System).Execute(); }
};

TEST(ChangeEvents, AReplaceIsHeardOnceWithTheLatestValueEvenWhenUnchanged)
{
    Events events;
    Ear ear;
    GameEntity& listener = events.Game.CreateEntity();
    listener.AddAnyAmountListener(ear);
    GameEntity& cash = events.Game.CreateEntity();
    // Three changes before the first run give one message with the last value, 3. Replacing 3 by 3
    // afterwards still counts as a change, and the final run, with nothing new, is silent. The
    // listener has id 0 and the cash id 1.
    cash.AddAmount(1);
    cash.ReplaceAmount(2);
    cash.ReplaceAmount(3);
    events.Run();
    cash.ReplaceAmount(3);
    events.Run();
    events.Run();
    EXPECT_EQ(ear.Heard, (std::vector<std::string>{"amount 3 of 1", "amount 3 of 1"}));
}

TEST(ChangeEvents, AddedThenRemovedBetweenTwoRunsIsOnlyARemoval)
{
    Events events;
    Ear ear;
    GameEntity& panel = events.Game.CreateEntity();
    panel.AddGameOpenRemovedListener(ear);
    panel.isOpen(true);
    panel.isOpen(false);
    events.Run();
    EXPECT_EQ(ear.Heard, std::vector<std::string>{"closed"});
}

TEST(ChangeEvents, ListenersChangedDuringADeliveryAreHeardFromTheNextOne)
{
    Events events;
    Ear first, second, late;
    GameEntity& holder = events.Game.CreateEntity();
    holder.AddAnyAmountListener(first);
    holder.AddAnyAmountListener(second);
    // Alters the listener list while it is being delivered. The delivery under way keeps to the
    // list it began with: second still hears the 5 and late does not.
    first.React = [&] {
        holder.RemoveAnyAmountListener(second);
        holder.AddAnyAmountListener(late);
    };
    GameEntity& cash = events.Game.CreateEntity();
    cash.AddAmount(5);
    events.Run();
    EXPECT_EQ(second.Heard.size(), 1u) << "removed during the delivery, still told of it";
    EXPECT_TRUE(late.Heard.empty()) << "added during the delivery, not told of it";

    // Without this the next run would remove and add the same listeners again.
    first.React = nullptr;
    cash.ReplaceAmount(6);
    events.Run();
    EXPECT_EQ(second.Heard.size(), 1u);
    EXPECT_EQ(late.Heard.size(), 1u);
}

TEST(ChangeEvents, ACallbackIsAnsweredByLaterEventsInTheSameRunAndByItsOwnEventInTheNext)
{
    Events events;
    Ear ear;
    events.Game.CreateEntity().AddAnyAmountListener(ear);
    GameEntity& panel = events.Game.CreateEntity();
    panel.isOpen(true);
    panel.AddGameOpenRemovedListener(ear);
    GameEntity& cash = events.Game.CreateEntity();
    bool first = true;
    // Reacts to the first message only; a reaction to each would change the amount in every run,
    // and the last run could not be silent. Closing the panel is heard in the same run, because
    // that event comes later in the order, while the new amount waits for the next run, its own
    // event having had its turn.
    ear.React = [&] {
        if (!std::exchange(first, false))
            return;
        panel.isOpen(false);
        cash.ReplaceAmount(2);
    };
    cash.AddAmount(1);
    events.Run();
    EXPECT_EQ(ear.Heard, (std::vector<std::string>{"amount 1 of 2", "closed"}));
    events.Run();
    EXPECT_EQ(ear.Heard, (std::vector<std::string>{"amount 1 of 2", "closed", "amount 2 of 2"}));
    events.Run();
    EXPECT_EQ(ear.Heard.size(), 3u);
}

TEST(ChangeEvents, ADeadListenerIsSkippedAndDropped)
{
    Events events;
    // On the heap so that it can die while the holder still lists it. One delivery is enough to
    // drop the dead entry, which leaves a list of one.
    auto gone = std::make_unique<Ear>();
    Ear stays;
    GameEntity& holder = events.Game.CreateEntity();
    holder.AddAnyAmountListener(*gone);
    holder.AddAnyAmountListener(stays);
    gone.reset();
    events.Game.CreateEntity().AddAmount(1);
    events.Run();
    EXPECT_EQ(stays.Heard.size(), 1u);
    EXPECT_EQ(holder.anyAmountListener().value.size(), 1u);
}

TEST(ChangeEvents, AnEntityMarkedDestroyedIsAnnouncedWholeAndItsOwnListenersGoWithIt)
{
    Events events;
    Ear ear;
    events.Game.CreateEntity().AddGameAnyDestroyedListener(ear);
    GameEntity& panel = events.Game.CreateEntity();
    panel.isOpen(true);
    panel.AddGameOpenRemovedListener(ear);
    // Only marks the entity, which keeps its components through the run. The four counted are its
    // id, Open, the listener and the mark itself.
    panel.isDestroyed(true);
    events.Run();
    EXPECT_EQ(ear.Heard, std::vector<std::string>{"destroyed, holding 4"});

    // Destroying takes off Open and the panel's listener together, so no "closed" follows.
    panel.Destroy();
    events.Run();
    EXPECT_EQ(ear.Heard.size(), 1u) << "the removal of Open has no one left to tell";
}

TEST(ChangeEvents, AFailingListenerEndsTheRunAndItsChangeIsNotDeliveredAgain)
{
    Events events;
    Ear ear;
    // The reaction stays in place for the second run, so a repeated delivery would throw again as
    // well as add a second entry.
    ear.React = [] { throw std::runtime_error("spilt"); };
    events.Game.CreateEntity().AddAnyAmountListener(ear);
    events.Game.CreateEntity().AddAmount(1);
    EXPECT_THROW(events.Run(), ecs::SystemFailure);
    events.Run();
    EXPECT_EQ(ear.Heard.size(), 1u);
}

TEST(Cleanup, OneFrameComponentsAreGoneAfterTheFrame)
{
    FreshContexts contexts;
    GameCleanupSystems cleanup(*contexts);
    auto& game = contexts->game;
    GameEntity& offer = game.CreateEntity();
    offer.isTryBuy(true);
    offer.AddPrice(7);
    game.ReplacePointerDown(Vector2(3, 4));
    // Fetched before the cleanup, because afterwards the context has no such entity to return. The
    // offer merely loses its flag and keeps its price, whereas the pointer's entity goes entirely.
    GameEntity* pointer = game.pointerDownEntity();

    cleanup.Cleanup();
    EXPECT_FALSE(offer.isTryBuy());
    EXPECT_TRUE(offer.hasPrice());
    EXPECT_FALSE(game.hasPointerDown());
    EXPECT_FALSE(pointer->IsEnabled());
}

// The other contexts' one-frame components: a flag is taken off its entity, a unique's entity goes with it, and the
// next set makes a new one.
TEST(Cleanup, EveryContextEndsItsOneFrameComponents)
{
    FreshContexts contexts;
    UiCleanupSystems ui(*contexts);
    AudioCleanupSystems audio(*contexts);
    AppCleanupSystems app(*contexts);
    ServiceCleanupSystems service(*contexts);
    UiEntity& chest = contexts->ui.CreateEntity();
    chest.isClick(true);
    chest.isSalvageTrigger(true);
    // Open is no one-frame component; it is set here to show that the cleanup leaves other flags
    // on the same entity alone.
    chest.isOpen(true);
    contexts->ui.isRated(true);
    contexts->audio.CreateEntity().AddHapticFeedback(HapticFeedback::Success);
    contexts->app.isSavegameWrite(true);
    AppEntity* write = contexts->app.savegameWriteEntity();
    // Copied as a number now, since the entity itself is gone by the time the ids are compared.
    const std::int64_t writeId = write->id().Value;
    contexts->service.isIapStartInitialize(true);
    contexts->service.isTryRestorePurchases(true);

    for (ecs::Feature* cleanup : std::initializer_list<ecs::Feature*>{&ui, &audio, &app, &service})
        cleanup->Cleanup();
    EXPECT_TRUE(chest.IsEnabled());
    EXPECT_FALSE(chest.isClick());
    EXPECT_FALSE(chest.isSalvageTrigger());
    EXPECT_TRUE(chest.isOpen());
    EXPECT_FALSE(contexts->ui.isRated());
    EXPECT_TRUE(contexts->audio.GetGroup(AudioMatcher::HapticFeedback()).Empty());
    EXPECT_FALSE(contexts->app.isSavegameWrite());
    EXPECT_FALSE(write->IsEnabled());
    EXPECT_FALSE(contexts->service.isIapStartInitialize());
    EXPECT_FALSE(contexts->service.isTryRestorePurchases());
    // Each of the two flags had an entity of its own, and both must have gone with them.
    EXPECT_EQ(contexts->service.Count(), 0);

    contexts->app.isSavegameWrite(true);
    EXPECT_NE(contexts->app.savegameWriteEntity()->id().Value, writeId) << "a new entity, never the old id";
}

} // namespace
} // namespace brindle
