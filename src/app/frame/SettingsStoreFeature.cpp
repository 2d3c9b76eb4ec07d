/*
 * Saves the settings store whenever the App context's paused flag is added; resuming triggers
 * nothing here.
 */
#include "app/frame/SettingsStoreFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/io/SettingsStore.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

namespace brindle
{
namespace
{

class SettingsStoreSaveSystem final : public ecs::ReactiveSystem<AppEntity>
{
public:
    explicit SettingsStoreSaveSystem(Contexts& contexts)
        : ReactiveSystem(contexts.app, AppMatcher::AppPaused().Added()), _contexts(contexts)
    {}

private:
    // A pause that is already over when this pass runs causes no write.
    bool Filter(const AppEntity& e) const override { return e.isAppPaused(); }
    // The entity is unused: the store is found through the contexts and saved whole.
    void Execute(AppEntity&) override { EngineOf(_contexts).Get<SettingsStore>().Save(); }

    Contexts& _contexts;
};

} // namespace

SettingsStoreFeature::SettingsStoreFeature(Contexts& contexts) : Feature("SettingsStoreFeature")
{
    Add<SettingsStoreSaveSystem>(contexts);
}

} // namespace brindle
