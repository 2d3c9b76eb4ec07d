/*
 * Makes the restaurant's tables with their gift boxes, and opens a table once its gift is gone.
 * CreateTablesViewSystem reacts to the restaurant's config and creates a locked table entity and a
 * gift entity for each entry of the layout. TableGiftSystem reacts to Gift leaving a table and
 * clears Locked, which TableView hears through its listener and answers by showing the visuals.
 */
#include "world/tables/TablesFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "generated/GameMatcher.h"
#include "model/GameConsole.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/RestaurantUpgradeConfig.h"
#include "model/config/UpgradeTables.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/views/GameViews.h"
#include "model/views/GiftContent.h"
#include "world/layout/LayoutAssets.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brindle
{

namespace
{

// Makes the tables of the entered restaurant from its table set, one for each table upgrade.
class CreateTablesViewSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit CreateTablesViewSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::RestaurantConfig().Added()),
          _contexts(contexts),
          _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasRestaurantConfig(); }

    // The batch is ignored and the config is read from the context, so several triggers in one
    // batch still make the tables once.
    void Execute(std::span<GameEntity* const>) override
    {
        const RestaurantConfig& config = *_game.restaurantConfig().Value;
        // A restaurant that names no upgrade tables has nothing to compare its tables with.
        const auto upgradeTables = UpgradeTablesOf(ConfigAssets::Of(_contexts), config);
        const bool hasUpgrades = upgradeTables != nullptr;
        const std::size_t upgrades = hasUpgrades ? upgradeTables->TableCountUpgradeData.size() : 0;
        const std::vector<TableData>& tables = LayoutAssets::CurrentLayout(_game).Tables;
        // An empty layout is an error only if upgrades expect tables; with no upgrades it is just
        // logged. A mere difference in number does not stop the work: 4 tables against 6 upgrades
        // logs an error and still makes 4 tables.
        if (tables.empty() && upgrades > 0)
            throw std::runtime_error("Tables Template doesn't exist but your upgrade config has entries for tables");
        if (tables.empty())
        {
            GameConsole::Log("No tables in restaurant");
            return;
        }
        if (hasUpgrades && tables.size() != upgrades)
            GameConsole::LogError(
                fmt::format("Tables template [Tables count: {0}] doesn't match upgrades [Tables count: {1}]",
                            tables.size(), upgrades));
        Engine& engine = EngineOf(_contexts);
        for (std::size_t i = 0; i < tables.size(); ++i)
        {
            GameEntity& table = RestaurantExtensions::CreateRestaurantEntity(_game);
            // The id is the table's index in the layout, from 0, so reordering the layout's list
            // changes which table has which id.
            table.AddTableId(int(i));
            // Has to be set before the view is added: TableView::Setup reads it to hide the
            // visuals, and the view listens only for its removal.
            table.isLocked(true);
            // A copy of the template itself: never from a pool.
            const Template own(tables[i].Template, engine.Templates().Find(tables[i].Template));
            SceneObject* view = GameEntityExtensions::AddViewFromTemplate(
                _contexts, table, own, nullptr, {tables[i].Position.x, tables[i].Position.y, 0.0f});
            table.AddPosition(view ? Vector2(view->Position()) : tables[i].Position);

            // The gift entity is made even when the table got no view; only its box is left out
            // then.
            GameEntity& gift = RestaurantExtensions::CreateRestaurantEntity(_game);
            gift.AddAssignedGift(ecs::Retained<GameEntity>(table));
            if (!view)
                continue;
            // The box is given the table's root as its parent, not VisualParent, so it can be seen
            // while the table itself is hidden.
            if (SceneObject* box = GameEntityExtensions::AddViewFromTemplate(_contexts, gift, Template("Gift"), view))
            {
                box->SetLocalPosition(Vector3{0.0f});
                // Visual() is null until TableView::Setup has made VisualParent, so the table's
                // view has to be set up by this point.
                if (TableView* tableView = view->Get<TableView>())
                    if (IGiftContentHolder* holder = box->Get<IGiftContentHolder>())
                        holder->SetGiftContent(tableView->Visual());
            }
        }
    }

    Contexts& _contexts;
    GameContext& _game;
};

// Opening a table's gift box unlocks the table and sends the guests it seats.
class TableGiftSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TableGiftSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Gift().Removed()), _game(contexts.game)
    {}

private:
    // Execute reads the upgrade count without a further check, so tables without one must be held
    // back here.
    bool Filter(const GameEntity& e) const override { return e.hasTableId() && e.hasUpgradeCount(); }

    void Execute(GameEntity& table) override
    {
        table.isClickable(false);
        // Comes after Gift has gone, so TableView::OnLockedRemoved finds neither flag and shows
        // the table.
        table.isLocked(false);
        // An upgrade count of 2 creates two pedestrian requests; 0 creates none and the table is
        // still unlocked.
        for (int i = 0; i < table.upgradeCount().Value; ++i)
        {
            GameEntity& request = RestaurantExtensions::CreateRestaurantEntity(_game);
            request.isSpawnRequest(true);
            request.isPedestrian(true);
        }
    }

    GameContext& _game;
};

} // namespace

TablesFeature::TablesFeature(Contexts& contexts) : ecs::Feature("TablesFeature")
{
    Add<CreateTablesViewSystem>(contexts);
    Add<TableGiftSystem>(contexts);
}

void TableView::Setup()
{
    SceneObject& table = Object();
    // Wraps the children only the first time; a later Setup finds VisualParent in place and leaves
    // the hierarchy alone.
    if (!_parent)
    {
        // Listed before VisualParent is created, or it would be among the children and be made its
        // own parent.
        const std::vector<SceneObject*> children = table.Children();
        SceneObject& parent = table.CreateChild("VisualParent");
        for (SceneObject* child : children)
            child->SetParent(&parent, false);
        _parent = &parent;
    }
    Entity().AddLockedRemovedListener(Weak<ILockedRemovedListener>(this));
    if (Entity().isLocked())
        _parent->SetActive(false);
    else
        OnLockedRemoved(Entity());
}

void TableView::Cleanup()
{
    if (Entity().IsEnabled())
        Entity().RemoveLockedRemovedListener(*this);
    GameEntityView::Cleanup();
}

// Setup calls this too, for a table that starts unlocked. A table that loses Locked while it still
// has Gift stays hidden, and nothing here listens for Gift, so Gift has to go first.
void TableView::OnLockedRemoved(GameEntity& e)
{
    if (SceneObject* parent = _parent.Get())
        parent->SetActive(!e.isLocked() && !e.isGift());
}

} // namespace brindle
