/*
 * Builds a restaurant scene with an interface over it and hands back pointers through which a test
 * or program can drive it. The shared state sits in a component on a scene object, so the models,
 * the palette, the material and the returned handles outlive the build call. Text files give the
 * palette first and then the models, which are parsed with that palette. The world is built before
 * the interface, and both take their colours from the palette by name. After that the scene runs
 * by itself: one behaviour refits the camera and another moves the hole in the overlay, while
 * clicks update the label and reach the listener.
 */
#include "Showcase.h"

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

namespace brindle::testing
{

namespace
{

// Reads the whole file into one string and throws with the path in the message if it cannot be
// opened, so a wrong assets folder shows up by name.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(path.string() + ": cannot be read");
    std::stringstream text;
    // An empty file inserts no characters, which sets the fail bit on the string stream, but str()
    // still gives back an empty string.
    text << file.rdbuf();
    return text.str();
}

// Holds what the scene shares: the parsed models, the material and the showcase's handles.
class ShowcaseState final : public Behaviour
{
public:
    // BuildShowcase returns a reference to this member and the click handlers capture it, so it
    // must stay inside the component and not be copied out.
    Showcase View;
    Palette Colours;
    std::shared_ptr<Material> World;
    // Keyed by the file name without ".txt". The first use of a name parses its file and later
    // uses share the result.
    std::map<std::string, std::unique_ptr<Model>> Models;
    std::filesystem::path Folder;

    // Puts one instance of a named model under the parent, turned by so many degrees about the z
    // axis. Folder, Colours and World must be set before the first call, since loading and
    // instantiating read them.
    SceneObject& Place(SceneObject& parent, const std::string& name, Vector3 at, float turn = 0.0f)
    {
        // Indexing adds an empty pointer for a new name, and that is what marks the model as not
        // yet loaded. If reading or parsing throws, the entry stays empty and a later call tries
        // again.
        auto& model = Models[name];
        if (!model)
            model = std::make_unique<Model>(Model::Parse(ReadText(Folder / (name + ".txt")), name + ".txt", Colours));
        SceneObject& object = InstantiateModel(parent, *model, World);
        object.SetLocalPosition(at);
        object.SetLocalRotation(Euler(Vector3{0.0f, 0.0f, turn}));
        return object;
    }

    // The name must be in the palette, because the result of Find is dereferenced directly.
    Color Colour(const char* name) const { return *Colours.Find(name); }
};

// Makes a child of fixed size pinned to one point of its parent. Anchors and pivot are the same
// point, so "at" is the offset between that point on the parent and the same point on the box.
// With anchor {0.5, 1}, size {400, 110} and at {-120, -48}, the top edge lies 48 below the
// parent's top and the box runs from 320 left of the middle to 80 right of it.
SceneObject& Box(SceneObject& parent, const char* name, Vector2 size, Vector2 anchor, Vector2 at)
{
    SceneObject& object = parent.CreateChild(name);
    auto& rect = object.Add<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

// Gives an object a rounded, tinted background. The object should already have its RectTransform,
// as those from Box do.
UiImage& Face(SceneObject& object, float radius, Color tint)
{
    auto& face = object.Add<UiImage>();
    face.SetRounded(radius);
    face.SetTint(tint);
    return face;
}

// Adds centred text that fills its parent less a margin and sizes itself between 34 and the given
// size. Sprites are needed where the markup has sprite tags; without them no sheet is set.
Text& Label(SceneObject& parent, const std::string& text, float size, Color tint,
            const std::shared_ptr<SpriteSheet>& sprites = {})
{
    SceneObject& object = parent.CreateChild("Label");
    auto& rect = object.Add<RectTransform>();
    rect.FillParent();
    // Clear of the rounded corners of what it sits on.
    rect.SetOffsetMin({24, 8});
    // The far corner's offsets are negative because they point inwards. A 400 by 140 button leaves
    // 352 by 124 for its text.
    rect.SetOffsetMax({-24, -8});
    auto& label = object.Add<Text>();
    label.SetText(text);
    label.SetAutoSize(34, size);
    label.SetAlign(TextAlign::Center);
    label.SetTint(tint);
    if (sprites)
        label.SetSprites(sprites);
    return label;
}

// Keeps the restaurant's width in view on tall screens, and at least its height on others.
class FitWidth final : public Behaviour
{
public:
    void OnUpdate() override
    {
        // Read again on each update, so a resized window is followed.
        const Vector2Int screen = Engine().Screen().Size;
        // The two limits meet where height is about 1.71 times width. A 1080 by 1920 screen gives
        // 4.9 * 1.78 = 8.71, while 1920 by 1080 gives 2.76 and so falls back to 8.4. The casts
        // keep the ratio from being cut to a whole number.
        Object().Require<Camera>().OrthographicSize = std::max(8.4f, 4.9f * float(screen.y) / float(screen.x));
    }
};

// Lays out the ground, furniture, people, steam and camera. The ground is the x-y plane and the
// camera looks from negative z, so a smaller z is higher up.
void BuildWorld(Engine& engine, ShowcaseState& state)
{
    SceneObject& world = engine.Scene().Create("World");
    // Each slab gets its own mesh with the palette colour in it, while the material is shared with
    // the models.
    const auto flat = [&](const char* name, Vector3 size, Vector3 at, const char* colour) {
        auto mesh = std::make_shared<Mesh>(shapes::RoundedBox(size, 0.04f, state.Colour(colour)));
        SceneObject& slab = world.CreateChild(name);
        slab.Add<MeshRenderer>(mesh, state.World);
        slab.SetLocalPosition(at);
    };
    // A street and lawn round the restaurant, so that no ground is empty at any screen shape.
    flat("Lawn", {40, 40, 0.1f}, {0, 0, 0.1f}, "grass");
    // Heights are staggered so that surfaces do not coincide: the lawn's top is at z 0.05, the
    // street's at -0.04, the dining floor's at -0.05 and the kerb's at -0.08.
    flat("Street", {40, 3.2f, 0.12f}, {0, -8.2f, 0.02f}, "street");
    flat("Kerb", {40, 0.35f, 0.16f}, {0, -6.45f, 0}, "kerb");
    flat("Dining", {9, 7.4f, 0.1f}, {0, -2.4f, 0}, "floor");
    flat("Kitchen", {9, 4.6f, 0.1f}, {0, 3.6f, 0}, "kitchen");
    // Lays every other square of a 4 by 5 grid, ten tiles in all, so the floor below shows as the
    // second colour. A tile is 0.02 thick and centred at z -0.06, so it rests on the floor's top
    // at -0.05.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            if ((row + column) % 2 == 0)
                flat("Tile", {1.6f, 1.6f, 0.02f}, {-3.6f + column * 1.8f, -4.8f + row * 1.8f, -0.06f}, "floordark");

    state.Place(world, "counter", {0, 1.1f, 0});
    state.Place(world, "counter", {-1.6f, 1.1f, 0});
    state.Place(world, "counter", {1.6f, 1.1f, 0});
    SceneObject& stove = state.Place(world, "stove", {-2.4f, 4.6f, 0});
    state.Place(world, "stove", {-1.2f, 4.6f, 0});
    state.Place(world, "cook", {-1.8f, 3.4f, 0}, 180);
    state.Place(world, "cook", {1.6f, 2.4f, 0}, 200);
    // Each table gets a dish lifted 0.72 onto it and a stool 0.8 to either side.
    for (const Vector3 table : {Vector3{-2.2f, -1.6f, 0}, Vector3{2.2f, -1.6f, 0}, Vector3{0, -4.2f, 0}})
    {
        state.Place(world, "table", table);
        state.Place(world, "dish", table + Vector3{0, 0, -0.72f});
        state.Place(world, "stool", table + Vector3{-0.8f, 0, 0});
        state.Place(world, "stool", table + Vector3{0.8f, 0, 0});
    }
    // Guests share the position of a stool and are raised by 0.3. This one is at the left table's
    // left stool, x -2.2 - 0.8 = -3.0. Moving a table means moving its guest as well.
    state.Place(world, "guest", {-3.0f, -1.6f, -0.3f}, 90);
    state.Place(world, "guest", {3.0f, -1.6f, -0.3f}, -90);
    state.Place(world, "guest", {0.8f, -4.2f, -0.3f}, -90);
    for (const Vector3 corner : {Vector3{-4, -5.6f, 0}, Vector3{4, -5.6f, 0}, Vector3{4, 0.6f, 0}})
        state.Place(world, "plant", corner);
    state.Place(world, "lamp", {-4, 0.6f, 0});

    // Steam over the stove: soft dots that rise, grow and fade.
    SceneObject& steam = stove.CreateChild("Steam");
    steam.SetLocalPosition({0, 0.05f, -1.0f});
    auto& particles = steam.Add<ParticleSystem>();
    particles.Rate = 14;
    particles.Lifetime = {1.2f, 1.8f};
    particles.Speed = {0.5f, 0.8f};
    particles.StartSize = {0.18f, 0.28f};
    particles.StartColor = Color{1, 1, 1, 0.8f};
    particles.StartColorB = Color{0.95f, 0.97f, 1, 0.6f};
    particles.SizeOverLife.Keys = {{0.0f, 0.6f}, {1.0f, 1.8f}};
    particles.ColorOverLife.Keys = {{0.0f, Vector4(1, 1, 1, 1)}, {1.0f, Vector4(1, 1, 1, 0)}};
    particles.ConeAngle = 12;
    // Let the first shot show a plume, not a first puff.
    particles.Simulate(2.0f);

    SceneObject& rig = engine.Scene().Create("Rig");
    rig.SetPosition({0, -0.2f, 0});
    SceneObject& eye = rig.CreateChild("MainCamera");
    eye.SetLocalRotation(Euler(Vector3{-30, 0, 0}));
    // The rotation must be set first, because the position is worked out from it. Backing off 60
    // along the camera's own axis puts it about 30 towards the street and 52 above the rig, with
    // the rig in the middle of the view.
    eye.SetLocalPosition(eye.LocalRotation() * Vector3{0, 0, -60});
    auto& camera = eye.Add<Camera>();
    camera.OrthographicSize = 8.4f;
    camera.NearClip = 1;
    camera.FarClip = 200;
    // The same colour as the lawn, so the lawn's edge would not stand out if it came into view.
    camera.Background = state.Colour("grass");
    eye.Add<FitWidth>();
}

// Builds the canvas from back to front, as later children lie over earlier ones, and fills in the
// handles of the showcase as it goes.
void BuildInterface(Engine& engine, ShowcaseState& state)
{
    Showcase& view = state.View;
    const Color ink = state.Colour("ink"), panel = state.Colour("panel"), inset = state.Colour("inset");
    auto coins = std::make_shared<SpriteSheet>();
    // The order matters: the markup asks for the coin as sprite 0 and the gem as sprite 1.
    coins->Sprites = {Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
        <circle cx="32" cy="32" r="26" fill="#FFC53D" stroke="#33304A" stroke-width="6"/>
        <circle cx="32" cy="32" r="12" fill="none" stroke="#33304A" stroke-width="5"/></svg>)"),
                      Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
        <path d="M32 6 L56 26 L32 58 L8 26 Z" fill="#A066F2" stroke="#33304A" stroke-width="6"
              stroke-linejoin="round"/></svg>)")};

    SceneObject& canvas = engine.Scene().Create("Canvas");
    canvas.Add<Canvas>();
    SceneObject& cash = Box(canvas, "Cash", {400, 110}, {0.5f, 1}, {-120, -48});
    Face(cash, 55, ink.WithAlpha(0.85f));
    Label(cash, "<sprite=0> <b>12.5K</b>", 60, Color::Hex(0xFFFFFF), coins);
    SceneObject& gems = Box(canvas, "Gems", {220, 110}, {0.5f, 1}, {240, -48});
    Face(gems, 55, ink.WithAlpha(0.85f));
    Label(gems, "<sprite=1> 42", 60, Color::Hex(0xFFFFFF), coins);

    SceneObject& special = Box(canvas, "Special", {760, 150}, {0.5f, 1}, {0, -190});
    Face(special, 48, panel);
    Text& line = Label(
        special, "<b>Today</b>: <color=#F2784B>plum tart</color> and <link=\"menu\">the full menu</link>", 44, ink);
    line.SetAutoSize(34, 44);

    SceneObject& menu = Box(canvas, "Menu", {520, 620}, {1, 0}, {-36, 260});
    Face(menu, 48, panel);
    SceneObject& title = Box(menu, "Title", {480, 90}, {0.5f, 1}, {0, -12});
    Label(title, "<b>Menu</b>", 60, state.Colour("header"));
    SceneObject& viewport = Box(menu, "Viewport", {472, 480}, {0.5f, 0}, {0, 24});
    Face(viewport, 28, inset);
    viewport.Add<Mask>();
    auto& scroll = viewport.Add<ScrollView>();
    SceneObject& content = Box(viewport, "Content", {472, 10}, {0.5f, 1}, {0, 0});
    // Now stretched across the top of the viewport, so a width delta of 0 means the viewport's
    // full width. The pivot from Box stays at the top, which makes the list grow downwards.
    content.Require<RectTransform>().SetAnchors({0, 1}, {1, 1});
    content.Require<RectTransform>().SetSizeDelta({0, 10});
    auto& column = content.Add<ColumnLayout>();
    column.Padding = {12, 12, 12, 12};
    column.Spacing = 12;
    column.ControlChildWidth = column.ExpandChildWidth = true;
    // Replaces the height of 10 with what the rows need. Eight rows of 110, seven gaps of 12 and
    // 24 of padding come to 988, about twice the viewport's 480, so there is something to scroll.
    content.Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;
    scroll.Content = content.Require<RectTransform>();
    view.List = &viewport;
    const char* dishes[] = {"Cherry cake", "Plum tart", "Warm bun",     "Lemon pie",
                            "Rice bowl",   "Hot soup",  "Pear crumble", "Bean stew"};
    for (const char* dish : dishes)
    {
        // The width of 0 is left for the column to fill in. The object's name is the dish, and
        // that name is what the listener receives.
        SceneObject& row = Box(content, dish, {0, 110}, {0, 1}, {0, 0});
        Face(row, 28, panel);
        Label(row, dish, 44, ink);
        // Clicked is looked up at the time of the click, so a listener may be set after the scene
        // is built.
        row.Add<ClickCounter>().OnClick = [&view](ClickCounter& counter) {
            if (view.Clicked)
                view.Clicked(counter.Object().Name());
        };
    }

    // The button's darker lip shows below its face.
    SceneObject& lip = Box(canvas, "Lip", {400, 140}, {0.5f, 0}, {-220, 68});
    SceneObject& serve = Box(canvas, "Serve", {400, 140}, {0.5f, 0}, {-220, 80});
    const Color go = state.Colour("go");
    Face(lip, 28, Color{go.R * 0.75f, go.G * 0.75f, go.B * 0.75f, 1.0f});
    Face(serve, 28, go);
    view.ServeLabel = &Label(serve, "<b>Serve</b>", 60, Color::Hex(0xFFFFFF));
    view.Serve = &serve.Add<ClickCounter>();
    view.Serve->OnClick = [&view](ClickCounter& counter) {
        // The counter goes up before this handler is called, so the first click reads "Served 1".
        view.ServeLabel->SetText(fmt::format("<b>Served {}</b>", counter.Count));
        view.Overlay->SetActive(false);
        // Told last, so the listener finds the label changed and the overlay already gone.
        if (view.Clicked)
            view.Clicked(counter.Object().Name());
    };

    // The hint over everything: the screen dimmed but for a hole round the button, and a bubble that points at it.
    SceneObject& overlay = canvas.CreateChild("Overlay");
    overlay.Add<RectTransform>().FillParent();
    auto& dim = overlay.Add<Spotlight>();
    dim.SetTint(ink.WithAlpha(0.6f));
    view.Overlay = &overlay;
    // Centred over the button. Its lower edge at 300 is 80 above the button's top, which is 80 +
    // 140 = 220.
    SceneObject& hint = Box(overlay, "Hint", {560, 130}, {0.5f, 0}, {-220, 300});
    Face(hint, 48, panel);
    Label(hint, "Tap <b>Serve</b> to send out the order", 44, ink).SetAutoSize(34, 44);

    // The hole follows the button wherever the layout puts it.
    class HoleOverButton final : public Behaviour
    {
    public:
        Spotlight* Dim = nullptr;
        RectTransform* Button = nullptr;
        // Both pointers must be set before the first update. The hole is 18 larger than the button
        // on each side: 400 by 140 becomes 436 by 176.
        void OnUpdate() override { Dim->SetHole(Button->WorldRect().Center(), Button->Size() + Vector2(36.0f), 48.0f); }
    };
    auto& follow = overlay.Add<HoleOverButton>();
    follow.Dim = &dim;
    follow.Button = &serve.Require<RectTransform>();
}

} // namespace

// The order of the steps matters: folder, palette and material must be in place before the world
// is built, since placing a model uses all three. The result refers into a component of the scene,
// so it must not be used once that is gone.
Showcase& BuildShowcase(Engine& engine, const std::filesystem::path& models)
{
    auto& state = engine.Scene().Create("Showcase").Add<ShowcaseState>();
    state.Folder = models;
    state.Colours = Palette::Parse(ReadText(models / "palette.txt"), "palette.txt");
    state.World = std::make_shared<Material>("World");
    state.World->SetColor("Cushion", state.Colour("warning"));
    state.World->SetColor("Clothes", state.Colour("ads"));
    BuildWorld(engine, state);
    BuildInterface(engine, state);
    return state.View;
}

} // namespace brindle::testing
