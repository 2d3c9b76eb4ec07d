/*
 * Runs the real-money products as systems that react to flags and components on the game and
 * service contexts. The service is created first; a start flag then makes it start the store,
 * whose answer sets the initialized flag. That flag leads to the product texts, the purchase
 * permission and the flag for the application. A purchase request goes to the store, and the
 * answer becomes a result on the product and, on success, a bought mark that is copied to the
 * savegame. The store callbacks capture the contexts by reference and not the systems, so the
 * contexts must outlive them.
 */
#include "services/iap/IapFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"
#include "model/savegame/Savegame.h"

#include "services/iap/IapService.h"
#include <fmt/format.h>

namespace brindle
{
namespace
{

IIapService& Service(Contexts& contexts)
{
    return *contexts.service.iapService().Value;
}

Console& Log(Contexts& contexts)
{
    return EngineOf(contexts).Console();
}

class IapFrameworkInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit IapFrameworkInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override { _contexts.service.ReplaceIapService(IapServiceFactory::Create(_contexts)); }

private:
    Contexts& _contexts;
};

// Runs before the store starts, so that a restore request can restart a store that failed.
class RestorePurchaseSystem final : public ecs::ReactiveSystem<ServiceEntity>
{
public:
    explicit RestorePurchaseSystem(Contexts& contexts)
        : ReactiveSystem(contexts.service, ServiceMatcher::TryRestorePurchases().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const ServiceEntity& e) const override { return e.isTryRestorePurchases(); }

    // Restoring needs a started store, so the service is asked only then; otherwise the start flag
    // goes up, which IapServiceInitializeSystem watches.
    void Execute(ServiceEntity&) override
    {
        if (_contexts.game.isIapServiceInitialized())
            Service(_contexts).TryRestoreIosPurchases();
        else
            _contexts.service.isIapStartInitialize(true);
    }

    Contexts& _contexts;
};

// Starts the store when asked to and it has not started yet.
class IapServiceInitializeSystem final : public ecs::ReactiveSystem<ServiceEntity>, public ecs::IInitializeSystem
{
public:
    explicit IapServiceInitializeSystem(Contexts& contexts)
        : ReactiveSystem(contexts.service, ServiceMatcher::IapStartInitialize().AddedOrRemoved()), _contexts(contexts)
    {}

    // Only raises the flag. The store itself starts in Execute, so the first start and a requested
    // one share the same path.
    void Initialize() override { _contexts.service.isIapStartInitialize(true); }

private:
    bool Filter(const ServiceEntity& e) const override
    {
        // Raising and lowering the flag both trigger the system, but only a raised flag with the
        // store not yet started goes on. A failed start stores false in the initialized flag, so
        // this condition still lets a later trigger through.
        return e.isIapStartInitialize() && !_contexts.game.isIapServiceInitialized();
    }

    void Execute(ServiceEntity&) override
    {
        Contexts& contexts = _contexts;
        Service(_contexts).Initialize([&contexts](bool started) { contexts.game.isIapServiceInitialized(started); });
    }

    Contexts& _contexts;
};

// Gives every product the store's texts once the store has started; a later start gives them anew.
class IapMetaDataSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IapMetaDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapServiceInitialized().Added()),
          _contexts(contexts),
          _products(contexts.game.GetGroup(GameMatcher::IapId()))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isIapServiceInitialized(); }

    void Execute(GameEntity&) override
    {
        // The group depends on IapId alone, so replacing the texts doesn't change its members
        // during the loop.
        for (GameEntity& product : _products.GetEntities())
            product.ReplaceIapMetaData(Service(_contexts).GetMetaData(product.iapId().Value));
    }

    Contexts& _contexts;
    ecs::Group<GameEntity>& _products;
};

// A purchase from a view's request to its one-frame result.
class IapPurchaseSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IapPurchaseSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapPurchase().Added()), _contexts(contexts)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isIapPurchase() && e.hasIapId(); }

    void Execute(GameEntity& e) override
    {
        Console& console = Log(_contexts);
        // A refusal leaves before the processing flag is raised, so there is nothing to lower
        // again.
        if (!e.isIapPurchasePossible())
        {
            console.LogError("Purchase isn't possible");
            return;
        }
        console.Log("Starting Purchase");
        // Raised before the store is called, because finish lowers it and can run at once, as it
        // does below when the store has not started. Raised afterwards, it would stay up.
        _contexts.game.isIapPurchaseProcessing(true);
        Contexts& contexts = _contexts;
        // The product may be gone when the store answers. Entity() is then null and the result is
        // dropped, but the processing flag still goes down.
        const GameEntityRef product(e);
        // The answered flag lives behind a shared_ptr so that copies of the callback share it. A
        // bool captured by value would let each copy answer once.
        auto finish = [&contexts, product, answered = std::make_shared<bool>(false)](bool success) {
            // The store answers once; a second answer would grant twice.
            if (*answered)
                return;
            *answered = true;
            EngineOf(contexts).Console().Log(std::string("Purchase Success: ") + (success ? "True" : "False"));
            if (GameEntity* entity = product.Entity())
            {
                entity->ReplaceIapPurchaseResult(success);
                if (success)
                    entity->isIapBought(true);
            }
            contexts.game.isIapPurchaseProcessing(false);
        };
        // The possible flag was worked out earlier by another system and may lag behind, so the
        // store's state is asked again here.
        if (_contexts.game.isIapServiceInitialized())
            Service(_contexts).Purchase(e.iapId().Value, finish);
        else
        {
            console.LogError("Store Controller not initialized");
            finish(false);
        }
    }

    Contexts& _contexts;
};

// Keeps every product ever bought in the savegame.
class IapSavegameSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IapSavegameSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapBought().Added()), _contexts(contexts), _game(contexts.game)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isIapBought() && e.hasIapId(); }

    void Execute(GameEntity& e) override
    {
        // Without a savegame the bought mark stays on the entity but is not recorded, so the log
        // line is the only trace of it.
        if (_game.hasIapSavegame())
            _game.iapSavegame().Value->BoughtIapIds.Add(e.iapId().Value);
        else
            EngineOf(_contexts).Console().LogError(
                fmt::format("[IAP] No purchase record to keep product {} in", e.iapId().Value));
    }

    Contexts& _contexts;
    GameContext& _game;
};

// One entity for each product, bought or not as the savegame says.
class IapStoreInitializeSystem final : public ecs::IInitializeSystem
{
public:
    explicit IapStoreInitializeSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override
    {
        // Without a loaded savegame nothing counts as bought; the savegame loads before this runs.
        const IapSavegame* record =
            _contexts.game.hasIapSavegame() ? _contexts.game.iapSavegame().Value.get() : nullptr;
        // With a record that holds only the permanent boost, that product starts as bought and the
        // others as not bought. Without a record they all start as not bought.
        for (int id : Service(_contexts).IapIds())
        {
            GameEntity& product = _contexts.game.CreateEntity();
            product.AddIapId(id);
            product.isIapBought(record && record->BoughtIapIds.Contains(id));
        }
    }

private:
    Contexts& _contexts;
};

// A purchase can start while the device is online and the store has started.
class IapPurchasePossibleSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IapPurchasePossibleSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::ConnectedToInternet().AddedOrRemoved(),
                                         GameMatcher::IapBought().AddedOrRemoved(),
                                         GameMatcher::IapServiceInitialized().AddedOrRemoved()}),
          _game(contexts.game),
          _products(contexts.game.GetGroup(GameMatcher::IapId()))
    {}

private:
    bool Filter(const GameEntity&) const override { return true; }

    // Takes the whole batch at once, since which entities changed doesn't matter: two game-wide
    // flags give one answer for every product. Online with the store not started gives false for
    // all of them; online with it started gives true.
    void Execute(std::span<GameEntity* const>) override
    {
        const bool possible = _game.isConnectedToInternet() && _game.isIapServiceInitialized();
        for (GameEntity& product : _products.GetEntities())
            product.isIapPurchasePossible(possible);
    }

    GameContext& _game;
    ecs::Group<GameEntity>& _products;
};

// Tells the application that the store has started. It reacts to the same flag as
// IapMetaDataSystem and is added after it, so that the products have their texts first. Nothing
// here lowers the application's flag again.
class IapFeatureInitializedSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit IapFeatureInitializedSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::IapServiceInitialized().Added()), _app(contexts.app)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isIapServiceInitialized(); }
    void Execute(GameEntity&) override { _app.isIapFeatureInitialized(true); }

    AppContext& _app;
};

} // namespace

IapFeature::IapFeature(Contexts& contexts) : Feature("IapFeature")
{
    // Has to come first: the other systems reach the service through the context, and
    // IapStoreInitializeSystem reads its product ids already in Initialize.
    Add<IapFrameworkInitializeSystem>(contexts);
    Add<RestorePurchaseSystem>(contexts);
    Add<IapServiceInitializeSystem>(contexts);
    Add<IapMetaDataSystem>(contexts);
    Add<IapPurchaseSystem>(contexts);
    Add<IapSavegameSystem>(contexts);
    Add<IapStoreInitializeSystem>(contexts);
    Add<IapPurchasePossibleSystem>(contexts);
    Add<IapFeatureInitializedSystem>(contexts);
}

} // namespace brindle
