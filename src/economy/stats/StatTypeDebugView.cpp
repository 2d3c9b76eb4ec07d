/*
 * A debug popup that lists the stat nodes of the restaurant with their total and local factors,
 * one tree after another. The cheat action creates the panel's entity, the build function lays out
 * the empty frame, and Setup fills it by walking each tree from its root. The figures are read
 * once, so an open panel doesn't follow later changes. Closing only clears the open flag; the
 * listener for that then marks the entity destroyed.
 */
#include "economy/stats/StatTypeDebugView.h"

#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/views/EntityViewCreationService.h"
#include "framework/views/EntityViewProxy.h"
#include "generated/Contexts.h"
#include "model/RestaurantExtensions.h"

#include <algorithm>

namespace brindle
{

namespace
{

constexpr float RowHeight = 56.0f;
constexpr float FigureWidth = 110.0f;

std::string Factor(double value)
{
    return CoinExtension::FormatMultiplier(value, MultiplierFormatType::XMultiplier, 2);
}

// Counts direct children only, not the whole tree below the node.
int ChildCount(const GameEntity& node)
{
    return node.hasChildRefs() ? int(node.childRefs().Value.size()) : 0;
}

// A skill's node hangs directly below the restaurant, as an area's does.
int Depth(StatLayerType layer)
{
    // Other layers use their enum value as depth, so reordering StatLayerType would change the
    // indents.
    return layer == StatLayerType::Skill ? 1 : int(layer);
}

} // namespace

// The node must have an id and a total, as CreateStatNode gives it; only a missing local factor is
// allowed for, and leaves its column blank.
void StatTypeEntryView::Show(const GameEntity& node)
{
    StatType->SetText(StatIdExtensions::ToString(node.statId().Value));
    TotalMultiplier->SetText(Factor(node.totalMultiplier().Value));
    LocalMultiplier->SetText(node.hasLocalMultiplier() ? Factor(node.localMultiplier().Value) : "");
    // Deeper layers stand indented from the left by a step each.
    Content->Padding.Left = StatTypeDebugView::LayerIndent * float(Depth(node.statId().Value.LayerType));
}

void StatTypeDebugView::Setup()
{
    Entity().AddGameOpenRemovedListener(Weak<IGameOpenRemovedListener>(this));
    // Both the button in the body and the popup's own close button take the same way out through
    // the open flag.
    for (ViewButton* close : {CloseButton.Get(), &static_cast<ViewButton&>(kit::PopupCloseButton(Object()))})
        close->AddClickListener([this] { Entity().isOpen(false); });
    std::vector<const GameEntity*> roots;
    // Only roots are collected; AddRows reaches the rest through the child refs, so listing them
    // here would show them twice.
    for (const GameEntity& node : LinkedContexts().game.GetGroup(GameMatcher::StatNode()))
        if (node.statId().Value.LayerType == StatLayerType::Restaurant)
            roots.push_back(&node);
    // Small trees come first: a root with no children stands above SkillDuration's with its three
    // skill nodes. The stable sort keeps the group's order among equals.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const GameEntity* a, const GameEntity* b) { return ChildCount(*a) < ChildCount(*b); });
    for (const GameEntity* root : roots)
        AddRows(*root);
    Object().SetAsLastSibling();
}

// Adds the node's row before those of its children, so each subtree follows its parent. All rows
// are siblings in one list, and only the indent shows the depth.
void StatTypeDebugView::AddRows(const GameEntity& node)
{
    SceneObject& row = kit::Part(*Parent, "Row");
    auto& rowSize = row.Add<LayoutElement>();
    rowSize.PreferredHeight = RowHeight;
    // As wide as the list, whatever its texts would like.
    rowSize.MinWidth = rowSize.PreferredWidth = 0.0f;
    auto& entry = row.Add<StatTypeEntryView>();
    SceneObject& content = row;
    auto& line = content.Add<RowLayout>();
    line.ControlChildWidth = line.ControlChildHeight = true;
    line.ExpandChildWidth = true;
    const auto column = [&content](const char* name, TextAlign align, float width) -> Text& {
        SceneObject& cell = kit::Part(content, name);
        auto& size = cell.Add<LayoutElement>();
        size.MinWidth = 0.0f;
        size.PreferredWidth = width;
        // Only the name column, 220 wide, takes up spare width. The figure columns stay at 110, so
        // their numbers line up from row to row.
        size.FlexibleWidth = width > FigureWidth ? 1.0f : 0.0f;
        Text& text = cell.Add<Text>();
        // Long stat names shrink to fit; a debug view may go below the game's smallest text.
        text.SetAutoSize(kit::Size::SmallestText * 0.6f, kit::Size::SmallestText);
        text.SetWrap(false);
        text.SetAlign(align, TextVerticalAlign::Middle);
        kit::SetTextColour(text, kit::Palette::Ink);
        return text;
    };
    entry.StatType = column("StatType", TextAlign::Left, FigureWidth * 2.0f);
    entry.TotalMultiplier = column("TotalMultiplier", TextAlign::Right, FigureWidth);
    entry.LocalMultiplier = column("LocalMultiplier", TextAlign::Right, FigureWidth);
    entry.Content = line;
    // Show writes through all four fields, so it must come after they are set.
    entry.Show(node);
    if (node.hasChildRefs())
        for (const GameEntityRef& child : node.childRefs().Value)
            if (const GameEntity* below = child.Entity())
                AddRows(*below);
}

void StatTypeDebugView::OnOpenRemoved(GameEntity&)
{
    // Marks the entity instead of deleting the view here, while its listener is still being
    // called.
    Entity().isDestroyed(true);
}

StatCheatContainer::StatCheatContainer(Contexts& contexts) : AbstractCheatContainer(contexts)
{
    Action("OpenStatPanel", 0, [this] { OpenStatPanel(); });
}

void StatCheatContainer::OpenStatPanel()
{
    GameContext& game = gameContext();
    // The panel is made as a restaurant entity and lists that restaurant's trees, so nothing opens
    // without one.
    if (!game.hasRestaurantId())
        return;
    GameEntity& panel = RestaurantExtensions::CreateRestaurantEntity(game);
    EntityViewCreationService::AddMainCanvasView(contexts(), panel, std::string(StatTypeDebugView::TemplateName));
    panel.isOpen(true);
}

// Parent and CloseButton must be set here, because Setup uses both without a check.
void BuildStatTypeDebugView(SceneObject& root)
{
    root.Add<GameEntityViewProxy>();
    auto& view = root.Add<StatTypeDebugView>();
    auto& body = kit::Popup(root, "Stats");
    view.Parent = kit::List(body, 1000.0f);
    auto& row = kit::Row(body);
    view.CloseButton = kit::Button(row, "Close", kit::Tone::Plain);
}

} // namespace brindle
