/*
 * Feeds pointer, wheel and key input to a real Engine and checks which handlers run, in what
 * order. Input calls only queue events; a frame asks the hit testers what lies under the pointer,
 * walks from the hit object up its parents to a handler, and calls it. Boxes stands in for a hit
 * tester with plain rectangles, while Listener, ClickOnly and Dragger append a line to a shared
 * log for the events they take. A pointer test therefore queues input, calls Frame() and compares
 * the returned log, where both the order and the absence of entries matter.
 */
#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Objects claim rectangles; the last one claimed on top.
struct Boxes : Behaviour, IPointerHitTester
{
    std::optional<PointerHit> HitTest(Vector2 p) override
    {
        // Walks backwards so that the area registered last wins where rectangles overlap. An entry
        // whose object is gone fails the Weak check and is passed over, so areas need no removal
        // when their object is destroyed.
        for (auto it = Areas.rbegin(); it != Areas.rend(); ++it)
            if (it->second.Contains(p) && it->first)
                return PointerHit{it->first, {p, 0}};
        return std::nullopt;
    }
    std::vector<std::pair<Weak<SceneObject>, Rect>> Areas;
};

// Writes "name:Event" for each event it takes.
struct Listener : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler
{
    Listener(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    void OnPointerDown(const PointerEvent&) override { Log.push_back(Name + ":Down"); }
    void OnPointerUp(const PointerEvent&) override { Log.push_back(Name + ":Up"); }
    void OnPointerClick(const PointerEvent&) override { Log.push_back(Name + ":Click"); }
    void OnPointerEnter(const PointerEvent&) override { Log.push_back(Name + ":Enter"); }
    void OnPointerExit(const PointerEvent&) override { Log.push_back(Name + ":Exit"); }
    std::vector<std::string>& Log;
    std::string Name;
};

// Has no down or up handler, so it shows whether a click still arrives when the press itself had
// no taker on the object.
struct ClickOnly : Behaviour, IPointerClickHandler
{
    ClickOnly(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    void OnPointerClick(const PointerEvent&) override { Log.push_back(Name + ":Click"); }
    std::vector<std::string>& Log;
    std::string Name;
};

// Logs the position at the start of a drag and the vertical delta of each step, which lets a test
// tell the press point from the point where the drag was noticed.
struct Dragger : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler
{
    Dragger(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    void OnBeginDrag(const PointerEvent& e) override
    {
        Log.push_back(fmt::format("{}:BeginDrag {} {}", Name, e.Position.x, e.Position.y));
    }
    void OnDrag(const PointerEvent& e) override
    {
        Log.push_back(fmt::format("{}:Drag {} {} by {}", Name, e.Position.x, e.Position.y, e.Delta.y));
    }
    void OnEndDrag(const PointerEvent&) override { Log.push_back(Name + ":EndDrag"); }
    void OnScroll(const PointerEvent& e) override { Log.push_back(fmt::format("{}:Scroll {}", Name, e.Scroll.y)); }
    std::vector<std::string>& Log;
    std::string Name;
};

struct Pointer : ::testing::Test
{
    // Declared before the engine because members are destroyed in reverse order: the behaviours
    // hold references to this log and must not outlive it.
    std::vector<std::string> log;
    Engine engine{{.EchoConsole = false}};
    Input& input = engine.Input();
    Scene& scene = engine.Scene();
    Boxes& interface = scene.Create("Interface").Add<Boxes>();
    Boxes& world = scene.Create("World").Add<Boxes>();

    void SetUp() override
    {
        // The second argument ranks the testers. The interface at 100 is asked ahead of the world
        // at 0, so a hit there hides whatever the world has at the same point.
        input.AddHitTester(world, 0);
        input.AddHitTester(interface, 100);
    }
    // Registers the new object's rectangle with the tester. Call order is stacking order: a later
    // area of the same tester lies on top of an earlier one.
    SceneObject& Area(Boxes& tester, std::string name, Rect rect, SceneObject* parent = nullptr)
    {
        auto& object = scene.Create(std::move(name), parent);
        tester.Areas.emplace_back(object, rect);
        return object;
    }
    // Runs one frame and hands back the log while emptying it, so each expectation sees just the
    // events since the previous call.
    std::vector<std::string> Frame()
    {
        engine.Frame(1.0 / 60);
        return std::exchange(log, {});
    }
    // Queues press and release together; both are handed out in the same following frame.
    void Tap(Vector2 at, bool touch = false)
    {
        input.PointerDown(at, PointerButton::Primary, touch);
        input.PointerUp(at, PointerButton::Primary, touch);
    }
};

TEST_F(Pointer, EventsWaitForTheNextFrame)
{
    Area(interface, "Button", {0, 0, 100, 100}).Add<Listener>(log, "button");
    input.PointerDown({50, 50});
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(input.HasQueuedEvents());
    EXPECT_THAT(Frame(), ElementsAre("button:Enter", "button:Down"));
}

// A secondary press does not count as primary. The tap at 900, 900 hits no area and is released
// within the same frame, yet the flag holds for that frame and is gone in the next.
TEST_F(Pointer, APrimaryPressIsSeenForTheFrameItWasHandedOutInWhoeverTookIt)
{
    input.PointerDown({50, 50}, PointerButton::Secondary);
    Frame();
    EXPECT_FALSE(input.WasPrimaryPressed());
    input.PointerUp({50, 50}, PointerButton::Secondary);
    Tap({900, 900}, true);
    Frame();
    EXPECT_TRUE(input.WasPrimaryPressed()) << "nothing is under the finger, and it counts";
    Frame();
    EXPECT_FALSE(input.WasPrimaryPressed());
}

TEST_F(Pointer, MouseAndTouchClickAlike)
{
    Area(interface, "Button", {0, 0, 100, 100}).Add<Listener>(log, "button");
    Tap({50, 50});
    EXPECT_THAT(Frame(), ElementsAre("button:Enter", "button:Down", "button:Up", "button:Click"));
    // After a mouse click the pointer still hovers over the button. Moving it away, with that
    // frame's log thrown away, lets the touch tap start with a fresh Enter.
    input.PointerMove({500, 500});
    Frame();
    Tap({50, 50}, true);
    // A lifted finger also leaves the button.
    EXPECT_THAT(Frame(), ElementsAre("button:Enter", "button:Down", "button:Up", "button:Click", "button:Exit"));
}

TEST_F(Pointer, UpGoesToThePressedObjectButClickOnlyWhenReleasedOverIt)
{
    Area(interface, "Button", {0, 0, 100, 100}).Add<Listener>(log, "button");
    Area(interface, "Other", {200, 0, 100, 100}).Add<Listener>(log, "other");
    input.PointerDown({50, 50}, PointerButton::Primary, true);
    input.PointerMove({250, 50}, true);
    input.PointerUp({250, 50}, PointerButton::Primary, true);
    // The release happens at 250, 50 over the other object, yet Up goes to the button that took
    // the press. Nobody gets a Click, and the lifted finger then leaves the object it was over.
    EXPECT_THAT(Frame(),
                ElementsAre("button:Enter", "button:Down", "button:Exit", "other:Enter", "button:Up", "other:Exit"));

    // Back over the button before letting go still clicks.
    input.PointerDown({50, 50}, PointerButton::Primary, true);
    input.PointerMove({250, 50}, true);
    input.PointerMove({60, 50}, true);
    input.PointerUp({60, 50}, PointerButton::Primary, true);
    EXPECT_THAT(Frame(), ElementsAre("button:Enter", "button:Down", "button:Exit", "other:Enter", "other:Exit",
                                     "button:Enter", "button:Up", "button:Click", "button:Exit"));
}

// The label is hit but handles nothing, and its parent row has only a disabled listener, so the
// search goes on to the card. Both of the card's listeners are called for each event, in the order
// they were added.
TEST_F(Pointer, TheNearestObjectWithAnEnabledHandlerTakesTheEventWithAllOfThem)
{
    auto& card = scene.Create("Card");
    card.Add<Listener>(log, "card.first");
    card.Add<Listener>(log, "card.second");
    auto& row = card.CreateChild("Row");
    row.Add<Listener>(log, "row").SetEnabled(false);
    Area(interface, "Label", {0, 0, 100, 100}, &row);

    input.PointerDown({10, 10});
    input.PointerUp({10, 10});
    EXPECT_THAT(Frame(), ElementsAre("card.first:Enter", "card.second:Enter", "card.first:Down", "card.second:Down",
                                     "card.first:Up", "card.second:Up", "card.first:Click", "card.second:Click"));
}

TEST_F(Pointer, TheTopmostHitTakesThePointerAndTheInterfaceShieldsTheFloor)
{
    Area(world, "Floor", {0, 0, 1000, 1000}).Add<Listener>(log, "floor");
    auto& under = Area(interface, "Under", {0, 0, 200, 200});
    under.Add<ClickOnly>(log, "under");
    // An invisible panel on top still takes the press, though it handles nothing.
    Area(interface, "Veil", {0, 0, 100, 100});

    // The veil has neither a handler nor a parent with one, so this tap ends there and reaches
    // neither the object below it nor the floor.
    Tap({50, 50});
    EXPECT_THAT(Frame(), IsEmpty());
    // Outside the veil, the press lands on an object that only handles clicks. The floor gets no
    // Down in its place, because the hit in the interface already settled who is under the
    // pointer.
    Tap({150, 150});
    EXPECT_THAT(Frame(), ElementsAre("under:Click"));
    Tap({500, 500});
    EXPECT_THAT(Frame(), ElementsAre("floor:Enter", "floor:Down", "floor:Up", "floor:Click"));
}

TEST_F(Pointer, AScrollDragTakesThePressFromAButtonAndCancelsItsClick)
{
    auto& list = Area(interface, "List", {0, 0, 500, 1000});
    list.Add<Dragger>(log, "list");
    Area(interface, "Item", {0, 0, 500, 100}, &list).Add<Listener>(log, "item");
    input.SetDragThreshold(10);

    input.PointerDown({50, 50}, PointerButton::Primary, true);
    // Moves 5 from the press, below the threshold of 10, so the item keeps the press for now.
    input.PointerMove({50, 55}, true);
    EXPECT_THAT(Frame(), ElementsAre("item:Enter", "item:Down"));

    input.PointerMove({50, 70}, true);
    input.PointerMove({50, 90}, true);
    input.PointerUp({50, 90}, PointerButton::Primary, true);
    // At 70 the pointer is 20 from the press and the drag begins, reported at the press point 50,
    // 50. The item gets its Up at once. The first delta is 70 - 55 = 15, counted from the last
    // move and not from the press. The release at 50, 90 is still inside the item, so the missing
    // Click comes from the drag and not from leaving.
    EXPECT_THAT(Frame(), ElementsAre("list:BeginDrag 50 50", "item:Up", "list:Drag 50 70 by 15",
                                     "list:Drag 50 90 by 20", "list:EndDrag", "item:Exit"));
}

// Here the drag handler sits on the pressed object itself, so starting the drag takes the press
// from nobody: Up and Click still come at the release, ahead of EndDrag.
TEST_F(Pointer, AnObjectThatDragsAndClicksKeepsItsClick)
{
    auto& floor = Area(world, "Floor", {0, 0, 1000, 1000});
    floor.Add<Listener>(log, "floor");
    floor.Add<Dragger>(log, "floor");
    input.PointerDown({100, 100});
    input.PointerMove({100, 200});
    input.PointerUp({100, 200});
    EXPECT_THAT(Frame(), ElementsAre("floor:Enter", "floor:Down", "floor:BeginDrag 100 100",
                                     "floor:Drag 100 200 by 100", "floor:Up", "floor:Click", "floor:EndDrag"));
}

TEST_F(Pointer, LosingFocusReleasesWithoutAClick)
{
    Area(interface, "Button", {0, 0, 100, 100}).Add<Listener>(log, "button");
    input.PointerDown({50, 50});
    Frame();
    // Pausing with the button held ends the press: the next frame delivers Up and Exit but no
    // Click. The real release that follows finds no press to end and logs nothing.
    engine.Pause();
    EXPECT_THAT(Frame(), ElementsAre("button:Up", "button:Exit"));
    EXPECT_FALSE(input.IsPointerDown());
    input.PointerUp({50, 50});
    EXPECT_THAT(Frame(), IsEmpty());
}

// While the first finger is down, a second press elsewhere is ignored, and so is a release of a
// button that did not start the press. Only the matching release finishes the click on the first
// object.
TEST_F(Pointer, OnePointerAtATime)
{
    Area(interface, "A", {0, 0, 100, 100}).Add<Listener>(log, "a");
    Area(interface, "B", {200, 0, 100, 100}).Add<Listener>(log, "b");
    input.PointerDown({50, 50}, PointerButton::Primary, true);
    input.PointerDown({250, 50}, PointerButton::Primary, true);
    input.PointerUp({250, 50}, PointerButton::Secondary, true);
    input.PointerUp({50, 50}, PointerButton::Primary, true);
    EXPECT_THAT(Frame(), ElementsAre("a:Enter", "a:Down", "a:Up", "a:Click", "a:Exit"));
}

// The wheel event carries its own position, so no move is needed first. The item under 10, 10 has
// no scroll handler and the event climbs to the list; 700 lies beyond the list's width of 500 and
// scrolls nothing.
TEST_F(Pointer, TheWheelScrollsWhatIsUnderThePointer)
{
    auto& list = Area(interface, "List", {0, 0, 500, 1000});
    list.Add<Dragger>(log, "list");
    Area(interface, "Item", {0, 0, 500, 100}, &list);
    input.Wheel({0, -2}, {10, 10});
    input.Wheel({0, 1}, {700, 10});
    EXPECT_THAT(Frame(), ElementsAre("list:Scroll -2"));
}

TEST_F(Pointer, AHandlerThatDestroysItsObjectEndsThePressQuietly)
{
    struct Vanish : Behaviour, IPointerDownHandler, IPointerClickHandler
    {
        // Destroys the object in the middle of its own dispatch, so the queued release must cope
        // with a pressed object that no longer exists.
        void OnPointerDown(const PointerEvent&) override { Object().DestroyImmediate(); }
        void OnPointerClick(const PointerEvent&) override { FAIL(); }
    };
    Area(interface, "Bubble", {0, 0, 100, 100}).Add<Vanish>();
    Tap({50, 50});
    Frame();
    EXPECT_EQ(scene.Find("Bubble"), nullptr);
    // The release must also pass without an error on the console, not merely without a Click.
    EXPECT_EQ(engine.Console().ErrorCount(), 0);
}

// Takes each key except Escape, for which it returns false to let the key travel on. The same type
// serves as focused field and as listener, so the two logs show how far a key got.
struct Field : Behaviour, IKeyHandler
{
    bool OnKeyDown(const KeyEvent& e) override
    {
        Keys.push_back(std::string(KeyName(e.Code)));
        return e.Code != Key::Escape;
    }
    bool OnTextInput(std::string_view text) override
    {
        Text += text;
        return true;
    }
    std::vector<std::string> Keys;
    std::string Text;
};

TEST_F(Pointer, KeysGoToTheFocusFirstAndThenToTheListeners)
{
    auto& field = scene.Create("Field").Add<Field>();
    auto& back = scene.Create("Popup").Add<Field>();
    input.AddKeyListener(back);
    input.SetFocus(field);
    EXPECT_TRUE(input.WantsTextInput());

    input.KeyDown(Key::Backspace);
    input.TextInput("crêpe");
    input.KeyDown(Key::Escape);
    engine.Frame(0.1);
    // The field takes Backspace, so the listener never sees it; it refuses Escape, which then
    // reaches both.
    EXPECT_THAT(field.Keys, ElementsAre("Backspace", "Escape"));
    EXPECT_EQ(field.Text, "crêpe");
    EXPECT_THAT(back.Keys, ElementsAre("Escape"));
    // Key state is tracked apart from handling: a key counts as pressed or held even when a
    // handler took it.
    EXPECT_TRUE(input.WasKeyPressed(Key::Escape));
    EXPECT_TRUE(input.IsKeyDown(Key::Backspace));

    input.KeyUp(Key::Backspace);
    input.ClearFocus();
    input.TextInput("x");
    engine.Frame(0.1);
    // Escape was never released, but WasKeyPressed covers only the frame of the press.
    EXPECT_FALSE(input.WasKeyPressed(Key::Escape));
    EXPECT_FALSE(input.IsKeyDown(Key::Backspace));
    // With the focus cleared, text goes to the listener.
    EXPECT_EQ(back.Text, "x");
}

// Reading a name ignores case and accepts an alias such as Return, while writing gives one fixed
// name per key. A name that is not known reads as Key::Unknown instead of failing.
TEST(Keys, NamesReadBothWays)
{
    EXPECT_EQ(KeyFromName("enter"), Key::Enter);
    EXPECT_EQ(KeyFromName("Return"), Key::Enter);
    EXPECT_EQ(KeyFromName("F12"), Key::F12);
    EXPECT_EQ(KeyFromName("7"), Key::Digit7);
    EXPECT_EQ(KeyFromName("Hyper"), Key::Unknown);
    EXPECT_EQ(KeyName(Key::Enter), "Enter");
    EXPECT_EQ(KeyName(Key::Back), "Back");
}

} // namespace
} // namespace brindle
