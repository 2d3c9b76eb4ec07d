#include "UiFixture.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace brindle
{
namespace
{

using LayoutTest = testing::UiTest;

// Upper left corner of a child in its parent, x right and y down, in units.
Vector2 Corner(SceneObject& child)
{
    auto& rect = child.Require<RectTransform>();
    const Rect parent = rect.ParentRect()->LocalRect();
    const Vector2 local = Vector2(child.LocalPosition()) + Vector2(rect.LocalRect().X, rect.LocalRect().Max().y);
    return {local.x - parent.X, parent.Max().y - local.y};
}

TEST_F(LayoutTest, AColumnStacksItsChildrenWithPaddingAndSpacing)
{
    SceneObject& list = Box("List", {600, 1000});
    auto& column = list.Add<ColumnLayout>();
    column.Padding = {24, 24, 36, 36};
    column.Spacing = 12;
    SceneObject& a = Box("A", {200, 100}, &list);
    SceneObject& hidden = Box("Hidden", {200, 100}, &list);
    hidden.SetActive(false);
    SceneObject& b = Box("B", {300, 150}, &list);
    SceneObject& loose = Box("Loose", {50, 50}, &list);
    loose.Add<LayoutElement>().IgnoreLayout = true;
    Frame();

    EXPECT_EQ(Corner(a), Vector2(24, 36));
    EXPECT_EQ(Corner(b), Vector2(24, 36 + 100 + 12));
    EXPECT_EQ(b.Require<RectTransform>().Size(), Vector2(300, 150));

    // Centred across, and children stretched across when asked.
    column.ChildAlignment = {0.5f, 1};
    Frame();
    EXPECT_FLOAT_EQ(Corner(a).x, 24 + (552 - 200) / 2.0f);
    column.ControlChildWidth = column.ExpandChildWidth = true;
    Frame();
    EXPECT_FLOAT_EQ(a.Require<RectTransform>().Size().x, 552);
    EXPECT_FLOAT_EQ(Corner(a).x, 24);
}

TEST_F(LayoutTest, ARowSharesSpareWidthBetweenFlexibleChildren)
{
    SceneObject& bar = Box("Bar", {1000, 120});
    auto& row = bar.Add<RowLayout>();
    row.Spacing = 20;
    row.ControlChildWidth = true;
    SceneObject& icon = Box("Icon", {0, 100}, &bar);
    icon.Add<LayoutElement>().PreferredWidth = 100;
    SceneObject& label = Box("Label", {0, 100}, &bar);
    auto& grow = label.Add<LayoutElement>();
    grow.PreferredWidth = 100;
    grow.FlexibleWidth = 1;
    SceneObject& price = Box("Price", {0, 100}, &bar);
    price.Add<LayoutElement>().PreferredWidth = 200;
    Frame();

    EXPECT_FLOAT_EQ(icon.Require<RectTransform>().Size().x, 100);
    EXPECT_FLOAT_EQ(label.Require<RectTransform>().Size().x, 1000 - 100 - 200 - 40);
    EXPECT_FLOAT_EQ(Corner(price).x, 800);
}

TEST_F(LayoutTest, AGridFillsRowsAsWideAsItIs)
{
    SceneObject& shelf = Box("Shelf", {1000, 800});
    auto& grid = shelf.Add<GridLayout>();
    grid.CellSize = {200, 250};
    grid.Spacing = 40;
    grid.RowSpacing = 24;
    std::vector<SceneObject*> cards;
    for (int i = 0; i < 7; ++i)
        cards.push_back(&Box("Card", {10, 10}, &shelf));
    Frame();

    // (1000 + 40) / 240 gives four columns.
    EXPECT_EQ(Corner(*cards[3]), Vector2(3 * 240, 0));
    EXPECT_EQ(Corner(*cards[4]), Vector2(0, 274));
    EXPECT_EQ(cards[6]->Require<RectTransform>().Size(), Vector2(200, 250));
    EXPECT_FLOAT_EQ(grid.GetLayoutSizes(1000).Preferred.y, 2 * 250 + 24);

    grid.Columns = 2;
    Frame();
    EXPECT_EQ(Corner(*cards[3]), Vector2(240, 274));
}

TEST_F(LayoutTest, ContentGrowsToFitWrappedTextInAColumn)
{
    SceneObject& content = Box("Content", {500, 10});
    auto& column = content.Add<ColumnLayout>();
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    column.Spacing = 12;
    auto& fitter = content.Add<ContentSizeFitter>();
    fitter.Vertical = ContentSizeFitter::Fit::PreferredSize;

    SceneObject& title = Box("Title", {0, 0}, &content);
    title.Add<Text>().SetText("Upgrades");
    SceneObject& body = Box("Body", {0, 0}, &content);
    auto& text = body.Add<Text>();
    text.SetText("Faster cooks, bigger tips and a second counter for the lunch rush. Every upgrade pays for itself.");
    Frame();

    const float bodyHeight = body.Require<RectTransform>().Size().y;
    EXPECT_GT(bodyHeight, title.Require<RectTransform>().Size().y * 2);
    EXPECT_FLOAT_EQ(content.Require<RectTransform>().Size().y,
                    title.Require<RectTransform>().Size().y + 12 + bodyHeight);
    // Every line of the body fits its width, so nothing is clipped.
    EXPECT_TRUE(text.Layout().Fits);
    EXPECT_LE(text.Layout().Bounds.Width, 500.0f);
}

// A leaf that knows its size and counts how often it is asked.
class Counted final : public Behaviour, public ILayoutElement
{
public:
    int Asked = 0;
    LayoutSizes GetLayoutSizes(float) override
    {
        ++Asked;
        return {{40, 40}, {120, 60}, {0, 0}};
    }
};

TEST_F(LayoutTest, NestedGroupsAskEachChildOnceAWidthInAPass)
{
    // Columns in columns: each asks its children at their natural width and then at the width it gives them, which
    // without keeping the answers within the pass doubles the asking at every level.
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> levels;
    for (int level = 0; level < 6; ++level)
    {
        SceneObject& box = Box("Level", {600, 600}, parent);
        auto& column = box.Add<ColumnLayout>();
        column.ControlChildWidth = column.ControlChildHeight = true;
        column.Padding = {12, 12, 12, 12};
        levels.push_back(parent = &box);
    }
    auto& leaf = Box("Leaf", {10, 10}, parent).Add<Counted>();
    Frame();
    const Vector2 settled = leaf.Object().Require<RectTransform>().Size();

    leaf.Asked = 0;
    Frame();
    EXPECT_LE(leaf.Asked, 2);
    EXPECT_EQ(leaf.Object().Require<RectTransform>().Size(), settled);
    EXPECT_EQ(settled, Vector2(120, 60));
    // The innermost column holds the leaf and its padding.
    EXPECT_EQ(levels.back()->Require<RectTransform>().Size(), Vector2(144, 84));
}

TEST_F(LayoutTest, WhatAChildAsksForIsAskedAgainInTheNextPass)
{
    // Nothing tells the layout that a LayoutElement's field changed: the answers kept within one pass must not
    // outlive it.
    SceneObject& panel = Box("Panel", {800, 100});
    auto& column = panel.Add<ColumnLayout>();
    column.ControlChildHeight = true;
    auto& fitter = panel.Add<ContentSizeFitter>();
    fitter.Vertical = ContentSizeFitter::Fit::PreferredSize;
    SceneObject& row = Box("Row", {300, 50}, &panel);
    auto& element = row.Add<LayoutElement>();
    element.PreferredHeight = 70;
    Frame();
    EXPECT_FLOAT_EQ(panel.Require<RectTransform>().Size().y, 70);

    element.PreferredHeight = 130;
    Frame();
    EXPECT_FLOAT_EQ(row.Require<RectTransform>().Size().y, 130);
    EXPECT_FLOAT_EQ(panel.Require<RectTransform>().Size().y, 130);
}

} // namespace
} // namespace brindle
