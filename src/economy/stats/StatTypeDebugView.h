#pragma once

#include "engine/core/Weak.h"
#include "framework/debug/CheatContainer.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"

#include <string_view>

namespace brindle
{

class RowLayout;
class SceneObject;
class Text;
class ViewButton;

// One node of a stat tree in the debug view: its name, its total and its own factor, indented by its layer.
class StatTypeEntryView final : public Behaviour
{
public:
    Weak<Text> StatType;
    Weak<Text> TotalMultiplier;
    Weak<Text> LocalMultiplier;
    // The row's line of texts, padded on the left by the node's depth.
    Weak<RowLayout> Content;

    void Show(const GameEntity& node);
};

// Every stat tree of the live restaurant, node by node, as it stands when the view is opened. Closing it destroys it.
class StatTypeDebugView final : public GameEntityView, public IGameOpenRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "StatTypeDebugView";
    // How much narrower each layer's rows are than the restaurant's.
    static constexpr float LayerIndent = 70.0f;

    Weak<SceneObject> Parent;
    Weak<ViewButton> CloseButton;

    void OnOpenRemoved(GameEntity& entity) override;

protected:
    void Setup() override;

private:
    void AddRows(const GameEntity& node);
};

// The debug panel's page of the stat trees.
class StatCheatContainer final : public AbstractCheatContainer
{
public:
    static constexpr std::string_view KCategoryName = "StatCheats";

    explicit StatCheatContainer(Contexts& contexts);
    std::string_view Category() const override { return KCategoryName; }

    // Shows the trees of the live restaurant.
    void OpenStatPanel();
};

void BuildStatTypeDebugView(SceneObject& root);

} // namespace brindle
