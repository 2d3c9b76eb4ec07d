#include "framework/views/AssetFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/EntityViewOld.h"
#include "framework/views/ViewPool.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

namespace brindle
{
namespace
{

// Gives each entity that asked its view: made or pulled from its asset's pool, put under Parent, bound, recorded as
// EntityViewOld, and its child views set up in order.
class LoadAssetSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit LoadAssetSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::AnyOf(GameMatcher::Asset(), GameMatcher::AssetRef()).Added()),
          _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasAsset() || e.hasAssetRef(); }

    void Execute(GameEntity& e) override
    {
        EntityViewOld& view = CreateView(e);
        if (e.hasParent())
            view.SetParent(e.parent().Value.Get());
        view.Link(_contexts, e);
        e.AddEntityViewOld(Weak<EntityViewOld>(&view));
        for (const Weak<EntityChildView>& child : std::vector(view.ChildViews))
            if (EntityChildView* live = child.Get())
                live->Setup(_contexts, e);
    }

    EntityViewOld& CreateView(GameEntity& e)
    {
        // Only a view asked for by Asset can find its way back to the pool: AssetRef is gone after the first frame.
        if (e.isPooled() && e.hasAsset())
            return Pool(e.asset().Value).Get().Require<EntityViewOld>();
        if (e.hasAsset())
            return Copy(Template(e.asset().Value));
        return Copy(e.assetRef().Value);
    }

    // A copy at the top of the scene, placed as its template places it.
    EntityViewOld& Copy(const Template& asset)
    {
        Engine& engine = EngineOf(_contexts);
        if (!asset.Build && !engine.Templates().Contains(asset.Name))
            engine.Console().LogError("Can't find " + asset.Name);
        return engine.Scene().Instantiate(asset).Require<EntityViewOld>();
    }

    ViewPool& Pool(const std::string& key)
    {
        if (GameEntity* pool = ContextsExtensions::GetEntityWithPoolId(_contexts.game, key))
            return *pool->entityViewPool().Value;
        auto pool = std::make_shared<ViewPool>([this, key]() -> SceneObject& { return Copy(Template(key)).Object(); });
        pool->OnGet = [](SceneObject& object) { object.Require<EntityViewOld>().OnPoolExit(); };
        pool->OnReturn = [](SceneObject& object) { object.Require<EntityViewOld>().OnPoolEnter(); };
        GameEntity& holder = _contexts.game.CreateEntity();
        holder.AddPoolId(key);
        holder.AddEntityViewPool(pool);
        return *pool;
    }

    Contexts& _contexts;
};

} // namespace

AssetFeature::AssetFeature(Contexts& contexts) : Feature("AssetFeature")
{
    Add<LoadAssetSystem>(contexts);
}

} // namespace brindle
