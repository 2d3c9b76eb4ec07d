/*
 * Keeps the pages of debug options and decides which one the panel shows. A container fills its
 * option list through Add and the typed helpers over it, and tells listeners when a property
 * changes. DebugOptions owns the pages: the shown one sits in _activeOwned, the others wait in
 * _pool under their class, and a switch always clears the old page before it adds the new one. The
 * panel is held weakly and gets plain references to pages, so a page has to leave the panel before
 * it is destroyed.
 */
#include "framework/debug/DebugOptions.h"

#include "generated/Contexts.h"
#include "model/Runtime.h"

#include <algorithm>

namespace brindle
{

const DebugOption* AbstractCheatContainer::Find(std::string_view name) const
{
    // With duplicate names the first one added wins. The pointer refers into _options itself, not
    // to a copy.
    for (const DebugOption& option : _options)
        if (option.Name == name)
            return &option;
    return nullptr;
}

int AbstractCheatContainer::AddPropertyChanged(ChangeHandler handler)
{
    // Ids only count up and are not reused, so an old id cannot remove a newer handler.
    _handlers.emplace_back(_nextHandler, std::move(handler));
    return _nextHandler++;
}

void AbstractCheatContainer::RemovePropertyChanged(int id)
{
    // An unknown id matches nothing and changes nothing.
    std::erase_if(_handlers, [id](const auto& handler) { return handler.first == id; });
}

GameContext& AbstractCheatContainer::gameContext() const
{
    return _contexts.game;
}
ServiceContext& AbstractCheatContainer::serviceContext() const
{
    return _contexts.service;
}
AppContext& AbstractCheatContainer::appContext() const
{
    return _contexts.app;
}

UiContext& AbstractCheatContainer::uiContext() const
{
    return _contexts.ui;
}

void AbstractCheatContainer::Reload()
{
    if (Engine* engine = FindEngineOf(_contexts))
        engine->Console().LogError("Reload not implemented");
}

void AbstractCheatContainer::OnPropertyChanged(std::string_view property)
{
    // Calls go over a copy, so a handler may add or remove handlers while it runs. One removed in
    // this round is still called, and one added waits for the next change.
    const auto handlers = _handlers;
    for (const auto& [id, handler] : handlers)
        handler(*this, property);
}

// Fills the fields that all kinds share and returns the stored option, so that the typed helpers
// can set the callbacks of their kind on it.
DebugOption& AbstractCheatContainer::Add(std::string name, int sort, DebugOption::Kind kind)
{
    DebugOption& option = _options.emplace_back();
    option.Name = std::move(name);
    option.Category = std::string(Category());
    option.Sort = sort;
    option.Type = kind;
    return option;
}

void AbstractCheatContainer::Action(std::string name, int sort, std::function<void()> run)
{
    Add(std::move(name), sort, DebugOption::Kind::Action).Run = std::move(run);
}

void AbstractCheatContainer::Toggle(std::string name, int sort, std::function<bool()> get,
                                    std::function<void(bool)> set)
{
    DebugOption& option = Add(std::move(name), sort, DebugOption::Kind::Toggle);
    option.GetToggle = std::move(get);
    option.SetToggle = std::move(set);
}

void AbstractCheatContainer::Integer(std::string name, int sort, std::function<int()> get, std::function<void(int)> set,
                                     std::optional<float> min, std::optional<float> max, float step)
{
    // The limits are only stored here; the panel applies them when a value is edited.
    DebugOption& option = Add(std::move(name), sort, DebugOption::Kind::Integer);
    option.GetInteger = std::move(get);
    option.SetInteger = std::move(set);
    option.Min = min;
    option.Max = max;
    option.Step = step;
}

void AbstractCheatContainer::Number(std::string name, int sort, std::function<float()> get,
                                    std::function<void(float)> set, std::optional<float> min, std::optional<float> max,
                                    float step)
{
    DebugOption& option = Add(std::move(name), sort, DebugOption::Kind::Number);
    option.GetNumber = std::move(get);
    option.SetNumber = std::move(set);
    option.Min = min;
    option.Max = max;
    option.Step = step;
}

void AbstractCheatContainer::Choice(std::string name, int sort, std::vector<std::string> choices,
                                    std::function<int()> get, std::function<void(int)> set)
{
    DebugOption& option = Add(std::move(name), sort, DebugOption::Kind::Choice);
    option.Choices = std::move(choices);
    // A choice is an index into Choices, so it uses the integer callbacks.
    option.GetInteger = std::move(get);
    option.SetInteger = std::move(set);
}

void DebugOptions::Reset()
{
    // The panel must drop its reference while the page still exists; the lines below destroy it.
    if (_activeOwned)
        if (IDebugPanel* panel = _panel.Get())
            panel->RemoveContainer(*_activeOwned);
    _activeOwned.reset();
    _active = nullptr;
    _pool.clear();
    _entries.clear();
    _keyboardCheatsEnabled = true;
}

void DebugOptions::Init(Creator startPage)
{
    if (IDebugPanel* panel = _panel.Get())
        panel->Initialize();
    _initialized = true;
    EnableContainer(typeid(AbstractCheatContainer), startPage);
}

void DebugOptions::EnableContainer(std::type_index page, const Creator& create)
{
    // Clearing comes before the search: when the shown page is chosen again, it goes into the pool
    // here and is found there at once, instead of being made a second time.
    ClearContainer();
    std::unique_ptr<AbstractCheatContainer> container;
    if (auto kept = _pool.find(page); kept != _pool.end())
    {
        // The page moves out of the pool and its empty slot is erased, so a page is either shown
        // or pooled, and a kept page does not run Init again.
        container = std::move(kept->second);
        _pool.erase(kept);
    }
    else
    {
        container = create();
        container->Init();
    }
    AddContainer(std::move(container));
}

bool DebugOptions::Open(std::string_view entry)
{
    // The first entry of that name is used when names repeat.
    for (const Entry& e : _entries)
        if (e.Name == entry)
        {
            EnableContainer(e.Page, e.Create);
            return true;
        }
    return false;
}

void DebugOptions::ClearContainer()
{
    if (!_activeOwned)
        return;
    if (IDebugPanel* panel = _panel.Get())
        panel->RemoveContainer(*_activeOwned);
    // The class is read before the move below, which leaves _activeOwned null. typeid on the
    // object gives its real class, not the base.
    const std::type_index kind = typeid(*_activeOwned);
    _active = nullptr;
    // When the pool already holds a page of this class, that one stays and the reset below
    // destroys this one. After a move into the pool the reset has nothing left to do.
    if (!_pool.contains(kind))
        _pool.emplace(kind, std::move(_activeOwned));
    _activeOwned.reset();
}

void DebugOptions::AddContainer(std::unique_ptr<AbstractCheatContainer> container)
{
    // Call ClearContainer first, as EnableContainer does: this assignment destroys a page that is
    // still owned here.
    _activeOwned = std::move(container);
    _active = _activeOwned.get();
    if (IDebugPanel* panel = _panel.Get())
        panel->AddContainer(*_active);
}

} // namespace brindle
