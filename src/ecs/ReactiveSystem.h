#pragma once

#include "ecs/Collector.h"
#include "ecs/Context.h"
#include "ecs/Systems.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace brindle::ecs
{

// Collects what its triggers report from its making on. At its turn it filters the collection on the entities'
// current state, clears it, executes once if anything passed, and releases the batch, also after an exception.
// What the turn itself sets off is collected afresh and handed over at the next turn. With nothing collected a turn
// costs one test.
template <class E>
class ReactiveSystem : public IExecuteSystem
{
public:
    void Execute() final
    {
        if (_collector.Empty())
            return;
        // The collector's retains carry over to the batch; those that fail the filter are released at once, and the
        // rest at the end, also after an exception.
        struct ReleaseBatch
        {
            ReactiveSystem& System;
            std::size_t Unfiltered = 0;
            ~ReleaseBatch()
            {
                for (E* e : System._batch)
                    e->Release();
                System._batch.clear();
                for (std::size_t i = Unfiltered; i < System._taken.size(); ++i)
                    System._taken[i]->Release();
                System._taken.clear();
                // What the turn itself set off stays collected, for the next turn.
            }
        } release{*this};
        _collector.TakeEntities(_taken);
        for (; release.Unfiltered < _taken.size(); ++release.Unfiltered)
        {
            E& e = static_cast<E&>(*_taken[release.Unfiltered]);
            if (Filter(e))
                _batch.push_back(&e);
            else
                e.Release();
        }
        if (!_batch.empty())
            Execute(std::span<E* const>(_batch));
    }

    void Activate() { _collector.Activate(); }
    void Deactivate() { _collector.Deactivate(); }

protected:
    ReactiveSystem(Context<E>& context, std::initializer_list<Trigger> triggers)
        : _collector(Watches(context, triggers))
    {}
    ReactiveSystem(Context<E>& context, Trigger trigger) : ReactiveSystem(context, {std::move(trigger)}) {}

    virtual bool Filter(const E& e) const = 0;
    // The whole batch, in order of first collection; by default each entity in turn.
    virtual void Execute(std::span<E* const> entities)
    {
        for (E* e : entities)
            Execute(*e);
    }
    virtual void Execute(E&) {}

private:
    static std::vector<CollectorBase::Watch> Watches(Context<E>& context, std::initializer_list<Trigger> triggers)
    {
        std::vector<CollectorBase::Watch> watches;
        for (const Trigger& trigger : triggers)
            watches.push_back({&context.GetGroup(trigger.Match), trigger.Event});
        return watches;
    }

    CollectorBase _collector;
    std::vector<Entity*> _taken;
    std::vector<E*> _batch;
};

// A reactive system over several contexts whose entity classes share the interface E.
template <class E>
class MultiReactiveSystem : public IExecuteSystem
{
public:
    struct Source
    {
        ContextBase& Context;
        Trigger When;
    };

    void Execute() final
    {
        struct ReleaseBatch
        {
            MultiReactiveSystem& System;
            // Once every collector has been emptied, what the turn sets off stays collected for the next turn.
            bool Emptied = false;
            ~ReleaseBatch()
            {
                for (auto& [entity, e] : System._batch)
                    entity->Release();
                System._batch.clear();
                System._typed.clear();
                if (!Emptied)
                    for (auto& collector : System._collectors)
                        collector->Clear();
            }
        } release{*this};
        for (auto& collector : _collectors)
        {
            for (Entity* entity : collector->Entities())
            {
                E* e = dynamic_cast<E*>(entity);
                if (e && Filter(*e))
                {
                    entity->Retain();
                    _batch.push_back({entity, e});
                }
            }
            collector->Clear();
        }
        release.Emptied = true;
        for (auto& [entity, e] : _batch)
            _typed.push_back(e);
        if (!_typed.empty())
            Execute(std::span<E* const>(_typed));
    }

protected:
    explicit MultiReactiveSystem(std::initializer_list<Source> sources)
    {
        _collectors.reserve(sources.size());
        for (const Source& source : sources)
            _collectors.push_back(std::make_unique<CollectorBase>(std::vector<CollectorBase::Watch>{
                {&source.Context.GetGroupBase(source.When.Match), source.When.Event}}));
    }

    virtual bool Filter(const E& e) const = 0;
    virtual void Execute(std::span<E* const> entities)
    {
        for (E* e : entities)
            Execute(*e);
    }
    virtual void Execute(E&) {}

private:
    std::vector<std::unique_ptr<CollectorBase>> _collectors;
    std::vector<std::pair<Entity*, E*>> _batch;
    std::vector<E*> _typed;
};

} // namespace brindle::ecs
