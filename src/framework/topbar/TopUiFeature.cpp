/*
 * Creates the top bar's view on the main canvas when a Game entity gains EnterRestaurant, and
 * flags the new entity as the bar and for cleanup on exit.
 */
#include "framework/topbar/TopUiFeature.h"

#include "ecs/ReactiveSystem.h"
#include "framework/topbar/TopUiView.h"
#include "framework/views/EntityViewCreationService.h"
#include "generated/Contexts.h"

#include <string>

namespace brindle
{
namespace
{

// One top bar for each restaurant entered, gone with the restaurant.
class TopUiViewCreateSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit TopUiViewCreateSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::EnterRestaurant().Added()), _contexts(contexts)
    {}

private:
    // An entity that has lost EnterRestaurant again by the time the system runs is passed over.
    bool Filter(const GameEntity& e) const override { return e.hasEnterRestaurant(); }

    // Takes the whole batch at once, so several entities entering in one run still give a single
    // bar.
    void Execute(std::span<GameEntity* const>) override
    {
        GameEntity& bar =
            EntityViewCreationService::CreateMainCanvasViewOld(_contexts, std::string(TopUiViewOld::TemplateName));
        bar.isTopUiView(true);
        bar.isCleanupOnExit(true);
    }

    Contexts& _contexts;
};

} // namespace

TopUiFeature::TopUiFeature(Contexts& contexts) : Feature("TopUiFeature")
{
    Add<TopUiViewCreateSystem>(contexts);
}

} // namespace brindle
