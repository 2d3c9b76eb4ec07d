#include "app/threads/ThreadsFeature.h"

#include "generated/Contexts.h"
#include "model/Dispatcher.h"

namespace brindle
{
namespace
{

// Owns the dispatcher, publishes it in the App context for code that has only the contexts, and drains it each
// frame unless the app is paused: what was queued during a pause runs in the first frame after it.
class MainThreadDispatcherSystem final : public ecs::IInitializeSystem,
                                         public ecs::IExecuteSystem,
                                         public ecs::ITearDownSystem
{
public:
    explicit MainThreadDispatcherSystem(Contexts& contexts)
        : _contexts(contexts), _dispatcher(std::make_shared<Dispatcher>())
    {}

    void Initialize() override { _contexts.app.SetMainThreadDispatcher(_dispatcher); }

    void Execute() override
    {
        if (!_contexts.app.isAppPaused())
            _dispatcher->Run();
    }

    void TearDown() override
    {
        if (_contexts.app.hasMainThreadDispatcher())
            _contexts.app.RemoveMainThreadDispatcher();
    }

private:
    Contexts& _contexts;
    std::shared_ptr<Dispatcher> _dispatcher;
};

} // namespace

ThreadsFeature::ThreadsFeature(Contexts& contexts) : Feature("ThreadsFeature")
{
    Add<MainThreadDispatcherSystem>(contexts);
}

} // namespace brindle
