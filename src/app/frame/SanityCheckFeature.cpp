#include "app/frame/SanityCheckFeature.h"

#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

#include <fmt/format.h>

namespace brindle
{
namespace
{

// Every frame, after the destroy feature: an entity with no components is a leak. App, Audio, Game, Input and
// Service entities are looked at, in that order.
class EmptyEntityLogSystem final : public ecs::IExecuteSystem
{
public:
    explicit EmptyEntityLogSystem(Contexts& contexts) : _contexts(contexts) {}

    void Execute() override
    {
        Console& console = EngineOf(_contexts).Console();
        DestroyEmpty(_contexts.app, "App", console);
        DestroyEmpty(_contexts.audio, "Audio", console);
        for (GameEntity* e : _contexts.game.GetEntities())
            if (e->ComponentCount() == 0)
            {
                console.LogError(fmt::format("Empty Game Entity: {}", e->CreationIndex()));
                e->isDestroyed(true);
            }
        DestroyEmpty(_contexts.input, "Input", console);
        DestroyEmpty(_contexts.service, "Service", console);
    }

private:
    template <class C>
    static void DestroyEmpty(C& context, std::string_view name, Console& console)
    {
        for (auto* e : context.GetEntities())
            if (e->ComponentCount() == 0)
            {
                console.LogError(fmt::format("Empty {} Entity: {}", name, e->CreationIndex()));
                e->Destroy();
            }
    }

    Contexts& _contexts;
};

} // namespace

SanityCheckFeature::SanityCheckFeature(Contexts& contexts) : Feature("SanityCheckFeature")
{
    if (IsDevelopmentBuild(contexts))
        Add<EmptyEntityLogSystem>(contexts);
}

} // namespace brindle
