#pragma once

#include "engine/Engine.h"
#include "engine/core/Weak.h"
#include "framework/debug/CheatContainer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace brindle
{

// What shows the debug pages: the panel, or a test's stand-in.
class IDebugPanel
{
public:
    virtual ~IDebugPanel() = default;
    virtual void Initialize() = 0;
    virtual void AddContainer(AbstractCheatContainer& container) = 0;
    virtual void RemoveContainer(AbstractCheatContainer& container) = 0;
};

// The debug panel's contents in a development build: the page entries, the keyboard-shortcut switch and the one page
// shown at a time. A page, once made, is kept for the run under its class, so it keeps its values while others show.
class DebugOptions final : public IEngineService
{
public:
    static constexpr const char* KCategoryName = "Categories";
    static constexpr const char* KeyboardCategory = "Keyboard Shortcuts";

    using Creator = std::function<std::unique_ptr<AbstractCheatContainer>()>;

    // One entry of the "Categories" list: it opens the page of its class.
    struct Entry
    {
        std::string Name;
        int Sort;
        std::type_index Page;
        Creator Create;
    };

    explicit DebugOptions(Weak<IDebugPanel> panel = {}) : _panel(std::move(panel)) {}

    static DebugOptions* Find(Engine& engine) { return engine.Find<DebugOptions>(); }

    // Opens an entry's page class when chosen.
    template <class Page>
    void AddEntry(std::string name, int sort, Creator create)
    {
        _entries.push_back({std::move(name), sort, typeid(Page), std::move(create)});
    }
    const std::vector<Entry>& Entries() const { return _entries; }

    // Starts the panel and shows the start page, made by the creator under the base class, which no page is pooled
    // under: the start page is made here and, once another is chosen, kept under its own class.
    void Init(Creator startPage);
    // Forgets the entries and pages, which hold the contexts of the run that made them: a new run starts here.
    void Reset();
    bool IsInitialized() const { return _initialized; }

    // Shows the page of that class: the kept one, or a new one from the creator, whose Init then runs.
    void EnableContainer(std::type_index page, const Creator& create);
    // Runs the entry of that name; false when there is none.
    bool Open(std::string_view entry);
    // Takes the shown page out of the panel and keeps it under its class.
    void ClearContainer();
    void AddContainer(std::unique_ptr<AbstractCheatContainer> container);

    AbstractCheatContainer* ActiveContainer() const { return _active; }
    bool KeyboardCheatsEnabled() const { return _keyboardCheatsEnabled; }
    void SetKeyboardCheatsEnabled(bool enabled) { _keyboardCheatsEnabled = enabled; }

private:
    Weak<IDebugPanel> _panel;
    std::vector<Entry> _entries;
    std::map<std::type_index, std::unique_ptr<AbstractCheatContainer>> _pool;
    std::unique_ptr<AbstractCheatContainer> _activeOwned;
    AbstractCheatContainer* _active = nullptr;
    bool _keyboardCheatsEnabled = true;
    bool _initialized = false;
};

} // namespace brindle
