#include "UiFixture.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace brindle
{
namespace
{

class ToggleTest : public testing::UiTest
{
protected:
    ToggleTest() : UiTest({1080, 1920}) { _group = &Box("Tabs", {900, 200}).Add<ToggleGroup>(); }

    // A tab at x pixels from the screen's middle; what it reports is written to heard.
    Toggle& Tab(float x, std::vector<std::string>& heard, const std::string& name)
    {
        SceneObject& object = Box(name, {200, 200}, &_group->Object());
        object.Require<RectTransform>().SetAnchoredPosition({x, 0});
        object.Add<UiImage>();
        auto& toggle = object.Add<Toggle>();
        SceneObject& mark = Box("Mark", {50, 50}, &object);
        toggle.SetMark(&mark.Add<UiImage>());
        toggle.SetGroup(_group);
        toggle.OnValueChanged.push_back([&heard, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }

    ToggleGroup* _group = nullptr;
};

TEST_F(ToggleTest, TabsInAGroupExcludeEachOtherAndSayWhatChanged)
{
    std::vector<std::string> heard;
    Toggle& items = Tab(-300, heard, "items");
    Toggle& chests = Tab(0, heard, "chests");
    Toggle& looks = Tab(300, heard, "looks");
    items.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(items.Mark()->Enabled());
    EXPECT_FALSE(chests.Mark()->Enabled());

    Tap({540, 960});
    EXPECT_TRUE(chests.IsOn());
    EXPECT_FALSE(items.IsOn());
    EXPECT_FALSE(items.Mark()->Enabled());
    EXPECT_EQ(heard, (std::vector<std::string>{"items off", "chests on"}));
    EXPECT_EQ(_group->Active(), &chests);

    // Tapping the tab that is on keeps it on.
    Tap({540, 960});
    EXPECT_TRUE(chests.IsOn());
    EXPECT_EQ(heard.size(), 2u);

    // A group that may be empty lets it go; a tab that is not interactable ignores taps.
    _group->AllowSwitchOff = true;
    Tap({540, 960});
    EXPECT_EQ(_group->Active(), nullptr);
    looks.Interactable = false;
    Tap({540 + 300, 960});
    EXPECT_FALSE(looks.IsOn());
}

TEST_F(ToggleTest, ADestroyedToggleLeavesItsGroup)
{
    std::vector<std::string> heard;
    Toggle& first = Tab(-300, heard, "first");
    Tab(0, heard, "second").SetIsOn(true);
    first.Object().Destroy();
    Frame();
    ASSERT_EQ(_group->Toggles().size(), 1u);
    EXPECT_EQ(_group->Active()->Object().Name(), "second");
}

} // namespace
} // namespace brindle
