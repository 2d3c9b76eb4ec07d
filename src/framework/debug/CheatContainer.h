#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

class AppContext;
class Contexts;
class GameContext;
class ServiceContext;
class UiContext;

// One line of a debug page: a button, or a value that the panel shows and lets the developer change.
struct DebugOption
{
    enum class Kind
    {
        Action,
        Toggle,
        Integer,
        Number,
        Choice,
    };

    std::string Name;
    std::string Category;
    // Smaller first within the category.
    int Sort = 0;
    Kind Type = Kind::Action;

    std::function<void()> Run;
    std::function<bool()> GetToggle;
    std::function<void(bool)> SetToggle;
    // Integers, and the index of a choice.
    std::function<int()> GetInteger;
    std::function<void(int)> SetInteger;
    std::function<float()> GetNumber;
    std::function<void(float)> SetNumber;
    std::vector<std::string> Choices;
    // The allowed range and the step of the increment buttons, where the page gives them.
    std::optional<float> Min, Max;
    float Step = 1.0f;
};

// A page of the debug panel: options and actions listed under one category, made once and kept for the run.
class AbstractCheatContainer
{
public:
    using ChangeHandler = std::function<void(AbstractCheatContainer& sender, std::string_view property)>;

    explicit AbstractCheatContainer(Contexts& contexts) : _contexts(contexts) {}
    virtual ~AbstractCheatContainer() = default;
    AbstractCheatContainer(const AbstractCheatContainer&) = delete;
    AbstractCheatContainer& operator=(const AbstractCheatContainer&) = delete;

    // The panel category of everything on the page.
    virtual std::string_view Category() const = 0;
    // Runs once, right after the page is made.
    virtual void Init() {}

    const std::vector<DebugOption>& Options() const { return _options; }
    const DebugOption* Find(std::string_view name) const;

    // The panel follows these to show a value that the page changed itself.
    int AddPropertyChanged(ChangeHandler handler);
    void RemovePropertyChanged(int id);

protected:
    GameContext& gameContext() const;
    ServiceContext& serviceContext() const;
    AppContext& appContext() const;
    UiContext& uiContext() const;
    Contexts& contexts() const { return _contexts; }

    // A restart of the game is not offered: it is logged as an error and the game goes on.
    void Reload();
    void OnPropertyChanged(std::string_view property);

    void Action(std::string name, int sort, std::function<void()> run);
    void Toggle(std::string name, int sort, std::function<bool()> get, std::function<void(bool)> set);
    void Integer(std::string name, int sort, std::function<int()> get, std::function<void(int)> set,
                 std::optional<float> min = {}, std::optional<float> max = {}, float step = 1.0f);
    void Number(std::string name, int sort, std::function<float()> get, std::function<void(float)> set,
                std::optional<float> min = {}, std::optional<float> max = {}, float step = 1.0f);
    void Choice(std::string name, int sort, std::vector<std::string> choices, std::function<int()> get,
                std::function<void(int)> set);

private:
    DebugOption& Add(std::string name, int sort, DebugOption::Kind kind);

    Contexts& _contexts;
    std::vector<DebugOption> _options;
    std::vector<std::pair<int, ChangeHandler>> _handlers;
    int _nextHandler = 1;
};

} // namespace brindle
