/*
 * Runs the popup queue and numbers the open panels. Both systems work from the state of the
 * contexts rather than from the entities that woke them: one opens a waiting popup when none is
 * open, the other rebuilds the numbers from its groups. They meet in the Open flag, since a popup
 * that the queue opens is also a panel to number.
 */
#include "framework/popups/GameUiFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/Barrier.h"

#include <algorithm>

namespace brindle
{
namespace
{

// Opens the first waiting popup once no queued popup is open; entries whose entity is gone are dropped.
class PopupStackSystem final : public ecs::MultiReactiveSystem<ecs::Entity>
{
public:
    // Wakes when a Ui panel closes, which may free the place, and when the queue is set, which may
    // bring the first entry.
    explicit PopupStackSystem(Contexts& contexts)
        : MultiReactiveSystem(
              {{contexts.ui, UiMatcher::Open().Removed()}, {contexts.ui, UiMatcher::PopupStack().Added()}}),
          _ui(contexts.ui),
          _openPopups(contexts.ui.GetGroup(UiMatcher::AllOf(UiMatcher::Popup(), UiMatcher::Open())))
    {}

private:
    // The entity passed in does not matter. Only open entities that are also flagged Popup hold
    // the queue back; other open panels do not.
    bool Filter(const ecs::Entity&) const override
    {
        return _ui.hasPopupStack() && !_ui.popupStack().Value.empty() && _openPopups.Count() == 0;
    }

    void Execute(std::span<ecs::Entity* const>) override
    {
        // Edited in place through the reference, not by ReplacePopupStack, which is what wakes
        // this system.
        std::vector<UiEntityRef>& queue = _ui.popupStack().Value;
        // A queue of a gone entity, A and B opens A and leaves B waiting.
        std::erase_if(queue, [](const UiEntityRef& entry) { return entry.Entity() == nullptr; });
        if (queue.empty())
            return;
        if (UiEntity* next = queue.front().Entity())
            next->isOpen(true);
        queue.erase(queue.begin());
    }

    UiContext& _ui;
    ecs::Group<UiEntity>& _openPopups;
};

// Numbers the open panels of both contexts 0, 1, 2... in the order they were opened, the newest highest.
class OpenIndexSystem final : public ecs::MultiReactiveSystem<IPanelEntity>
{
public:
    // Open and OpenIndex together sort the panels of each context into three groups: open without
    // a number is new, open with one is known, and a number without Open is closed.
    explicit OpenIndexSystem(Contexts& contexts)
        : MultiReactiveSystem({{contexts.game, GameMatcher::Open().AddedOrRemoved()},
                               {contexts.ui, UiMatcher::Open().AddedOrRemoved()}}),
          _gameNew(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Open()).NoneOf(GameMatcher::OpenIndex()))),
          _gameOpen(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Open(), GameMatcher::OpenIndex()))),
          _gameClosed(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::OpenIndex()).NoneOf(GameMatcher::Open()))),
          _uiNew(contexts.ui.GetGroup(UiMatcher::AllOf(UiMatcher::Open()).NoneOf(UiMatcher::OpenIndex()))),
          _uiOpen(contexts.ui.GetGroup(UiMatcher::AllOf(UiMatcher::Open(), UiMatcher::OpenIndex()))),
          _uiClosed(contexts.ui.GetGroup(UiMatcher::AllOf(UiMatcher::OpenIndex()).NoneOf(UiMatcher::Open())))
    {}

private:
    // Execute reads the groups and ignores the entities it is given, so any change of Open is
    // reason enough to run.
    bool Filter(const IPanelEntity&) const override { return true; }

    void Execute(std::span<IPanelEntity* const>) override
    {
        // Copied before anything changes, because adding or removing an index moves panels from
        // one group to another. Read later, the groups would mix the new panels with the old.
        const std::vector<IPanelEntity*> opened = Snapshot(_gameNew, _uiNew);
        std::vector<IPanelEntity*> open = Snapshot(_gameOpen, _uiOpen);
        for (IPanelEntity* closed : Snapshot(_gameClosed, _uiClosed))
            closed->RemoveOpenIndex();
        // Sorting by the old numbers keeps the order while the gaps close: with 0 and 2 open, 1
        // closed and one panel new, the old two become 0 and 1 and the new one 2.
        std::stable_sort(open.begin(), open.end(), [](const IPanelEntity* a, const IPanelEntity* b) {
            return a->openIndex().Value < b->openIndex().Value;
        });
        int index = 0;
        for (IPanelEntity* panel : open)
            panel->ReplaceOpenIndex(index++);
        for (IPanelEntity* panel : opened)
            panel->AddOpenIndex(index++);
    }

    // Game panels come before Ui panels, so of those opened in the same run the game's get the
    // lower numbers.
    static std::vector<IPanelEntity*> Snapshot(ecs::Group<GameEntity>& game, ecs::Group<UiEntity>& ui)
    {
        std::vector<IPanelEntity*> panels;
        for (GameEntity& e : game.GetEntities())
            panels.push_back(&e);
        for (UiEntity& e : ui.GetEntities())
            panels.push_back(&e);
        return panels;
    }

    ecs::Group<GameEntity>& _gameNew;
    ecs::Group<GameEntity>& _gameOpen;
    ecs::Group<GameEntity>& _gameClosed;
    ecs::Group<UiEntity>& _uiNew;
    ecs::Group<UiEntity>& _uiOpen;
    ecs::Group<UiEntity>& _uiClosed;
};

} // namespace

GameUiFeature::GameUiFeature(Contexts& contexts) : Feature("GameUiFeature")
{
    Add<PopupStackSystem>(contexts);
    // The barrier has to be in the app context already when this feature is constructed.
    contexts.app.afterGameBarrier().Value->Add<OpenIndexSystem>(contexts);
}

} // namespace brindle
