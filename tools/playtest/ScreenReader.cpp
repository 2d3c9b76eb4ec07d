/*
 * Finds out what a player could read and press by walking the canvases and asking the interface's
 * own hit test. A Walker goes down each outermost canvas, narrowing a clip rectangle at every
 * mask, and collects texts and buttons with the area that shows; ReadScreen then sorts both into
 * reading order. TapPoint uses the same search for a reachable point on one given object, and
 * TakenByInterface asks the reverse question for one given point. Rectangles and points count from
 * the bottom left, reported pixels from the top left.
 */
#include "ScreenReader.h"

#include "engine/input/Pointer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace brindle::playtest
{

namespace
{

// Alpha below this cannot be seen on a screen of 8-bit colour.
constexpr float Invisible = 1.0f / 255.0f;

Rect Intersect(const Rect& a, const Rect& b)
{
    const Vector2 min = glm::max(a.Min(), b.Min());
    const Vector2 max = glm::min(a.Max(), b.Max());
    // The far corner is never let below the near one, so areas that do not meet give zero size,
    // not a negative one: spans 0..10 and 20..30 give 20..20, which IsEmpty catches.
    return Rect::FromMinMax(min, glm::max(min, max));
}

// What a text shows, less the spaces around it (a picture of a coin and a space before the number).
std::string Shown(const Text& text)
{
    std::string plain = text.PlainText();
    const auto first = plain.find_first_not_of(" \t\n");
    if (first == std::string::npos)
        return {};
    const auto last = plain.find_last_not_of(" \t\n");
    return plain.substr(first, last - first + 1);
}

bool IsEmpty(const Rect& rect)
{
    return rect.Width <= 0.0f || rect.Height <= 0.0f;
}

// Handlers are found by interface, so behaviours of unrelated classes count alike; disabled ones
// are left out.
template <class Handler>
std::vector<Handler*> EnabledHandlers(const SceneObject& object)
{
    std::vector<Handler*> handlers;
    for (int i = 0; i < object.BehaviourCount(); ++i)
    {
        Behaviour& behaviour = object.BehaviourAt(i);
        if (auto* handler = dynamic_cast<Handler*>(&behaviour); handler && behaviour.IsActiveAndEnabled())
            handlers.push_back(handler);
    }
    return handlers;
}

// The object that a click on `hit` goes to: the nearest at or above it with an enabled click handler.
const SceneObject* ClickTarget(const SceneObject* hit)
{
    for (; hit; hit = hit->Parent())
        if (!EnabledHandlers<IPointerClickHandler>(*hit).empty())
            return hit;
    return nullptr;
}

// An entry waiting to be sorted into reading order. Buttons keep their words in their
// VisibleButton and leave Text empty here.
struct Found
{
    // Only the part left after clipping, so a half-scrolled row is sorted by what shows of it.
    Rect Visible;
    std::string Text;
    int Order = 0;
};

struct Walker
{
    brindle::Engine& Game;
    UiSystem& Ui;
    std::vector<Found> Texts;
    std::vector<std::pair<Found, VisibleButton>> Buttons;
    // Shared by texts and buttons, and raised only when one is recorded.
    int Order = 0;

    // Depth first, parent before children. The clip is passed by value, so a mask narrows it for
    // its own object and everything below but not for its siblings.
    void Walk(SceneObject& object, Rect clip)
    {
        if (!object.ActiveInHierarchy())
            return;
        const auto* rect = object.Get<RectTransform>();
        if (rect)
        {
            const Rect area = rect->WorldRect();
            for (const Behaviour* mask :
                 std::initializer_list<const Behaviour*>{object.Get<RectMask>(), object.Get<Mask>()})
                if (mask && mask->IsActiveAndEnabled())
                    clip = Intersect(clip, area);
            const Rect visible = Intersect(clip, area);
            const float alpha = CanvasGroup::AlphaAt(object);
            // An object that fails here is skipped alone: its children are still walked, since a
            // child can lie outside its parent's rectangle and show when the parent does not.
            if (!IsEmpty(visible) && alpha >= Invisible)
            {
                for (Text* text : object.GetAll<Text>())
                    if (text->IsActiveAndEnabled() && text->Tint().A * alpha >= Invisible && !Shown(*text).empty())
                        Texts.push_back({visible, Shown(*text), Order++});
                // Only buttons that some tap reaches are kept, so one wholly under a popup drops
                // out here.
                if (!EnabledHandlers<IPointerClickHandler>(object).empty())
                    if (auto point = Reach(object, visible))
                        Buttons.push_back({{visible, {}, Order++}, Describe(object, *point)});
            }
        }
        for (SceneObject* child : object.Children())
            Walk(*child, clip);
    }

    // Gives the first tried point whose click would go to this very object, not to a child with
    // its own handler or to something on top.
    std::optional<Vector2> Reach(SceneObject& object, const Rect& visible)
    {
        // The centre first, then a grid over what shows of it.
        std::vector<Vector2> points{visible.Center()};
        // The 36 points are the middles of a 6 by 6 grid, so across the width they lie at 1/12,
        // 3/12 and so on up to 11/12. This finds a button whose centre is covered but whose edge
        // is free.
        constexpr int Steps = 6;
        for (int y = 0; y < Steps; ++y)
            for (int x = 0; x < Steps; ++x)
                points.push_back(visible.Min() + visible.Size() * Vector2((x + 0.5f) / Steps, (y + 0.5f) / Steps));
        const Vector2Int size = Game.Screen().Size;
        // Taps land on pixel centres.
        for (Vector2& point : points)
            point = PixelToScreen(ScreenToPixel(point, size), size);
        // One call tests all points, and hits[i] belongs to points[i]; the centre stands first and
        // so wins when it is free.
        std::vector<SceneObject*> hits(points.size());
        Ui.ObjectsAt(points, hits);
        for (std::size_t i = 0; i < points.size(); ++i)
            if (hits[i] && ClickTarget(hits[i]) == &object)
                return points[i];
        return std::nullopt;
    }

    VisibleButton Describe(SceneObject& object, Vector2 point)
    {
        VisibleButton button;
        button.Name = object.Name();
        button.Object = &object;
        const Vector2Int pixel = ScreenToPixel(point, Game.Screen().Size);
        button.X = pixel.x;
        button.Y = pixel.y;
        // One handler that refuses interaction disables the button; with no such handler it counts
        // as enabled.
        for (const IInteractable* interactable : EnabledHandlers<IInteractable>(object))
            button.Enabled = button.Enabled && interactable->IsInteractable();
        std::vector<std::string> words;
        for (Text* text : object.GetAllInChildren<Text>())
            if (text->IsActiveAndEnabled() && !Shown(*text).empty())
                words.push_back(Shown(*text));
        // Words from child texts are joined by single spaces: "Upgrade" with a badge "3" reads
        // "Upgrade 3".
        for (const auto& word : words)
            button.Text += (button.Text.empty() ? "" : " ") + word;
        return button;
    }
};

// Top to bottom, then left to right, then in the order met.
bool ReadsBefore(const Found& a, const Found& b)
{
    // Y grows upwards, so the larger top edge is read first. Tops less than one pixel apart count
    // as one line and are ordered by their left edges.
    const float topA = a.Visible.Y + a.Visible.Height, topB = b.Visible.Y + b.Visible.Height;
    if (std::abs(topA - topB) >= 1.0f)
        return topA > topB;
    if (std::abs(a.Visible.X - b.Visible.X) >= 1.0f)
        return a.Visible.X < b.Visible.X;
    return a.Order < b.Order;
}

} // namespace

// On a screen 960 high, pixel (0, 0) becomes (0.5, 959.5), the middle of the top left pixel.
Vector2 PixelToScreen(Vector2Int pixel, Vector2Int screenSize)
{
    return {float(pixel.x) + 0.5f, float(screenSize.y - pixel.y) - 0.5f};
}

// Undoes PixelToScreen: 960 - 959.5 = 0.5, floored to 0. Points off the screen are clamped to the
// nearest edge pixel.
Vector2Int ScreenToPixel(Vector2 point, Vector2Int screenSize)
{
    const int x = int(std::floor(point.x));
    const int y = int(std::floor(float(screenSize.y) - point.y));
    return {std::clamp(x, 0, std::max(0, screenSize.x - 1)), std::clamp(y, 0, std::max(0, screenSize.y - 1))};
}

VisibleScreen ReadScreen(Engine& engine)
{
    VisibleScreen screen;
    auto* ui = engine.Find<UiSystem>();
    if (!ui)
        return screen;
    Walker walker{engine, *ui};
    const Vector2Int size = engine.Screen().Size;
    for (Canvas* canvas : ui->Canvases())
        // A canvas inside another is walked with it; one in the world behind the camera shows nothing.
        if (canvas->InView() && (!canvas->Object().Parent() || !canvas->Object().Parent()->GetInParent<Canvas>()))
            walker.Walk(canvas->Object(), Rect{0.0f, 0.0f, float(size.x), float(size.y)});

    std::ranges::stable_sort(walker.Texts, ReadsBefore);
    for (auto& text : walker.Texts)
        screen.Texts.push_back(std::move(text.Text));
    std::ranges::stable_sort(walker.Buttons,
                             [](const auto& a, const auto& b) { return ReadsBefore(a.first, b.first); });
    for (auto& [found, button] : walker.Buttons)
        screen.Buttons.push_back(std::move(button));
    return screen;
}

// The area is cut to the screen but not to masks; the hit test in Reach decides what a tap meets.
// An object without an enabled click handler of its own gives no point.
std::optional<Vector2> TapPoint(Engine& engine, SceneObject& object)
{
    auto* ui = engine.Find<UiSystem>();
    const auto* rect = object.Get<RectTransform>();
    if (!ui || !rect || !object.ActiveInHierarchy())
        return std::nullopt;
    const Vector2Int size = engine.Screen().Size;
    Walker walker{engine, *ui};
    const Rect visible = Intersect(rect->WorldRect(), Rect{0.0f, 0.0f, float(size.x), float(size.y)});
    if (IsEmpty(visible))
        return std::nullopt;
    return walker.Reach(object, visible);
}

bool TakenByInterface(Engine& engine, Vector2 point)
{
    auto* ui = engine.Find<UiSystem>();
    if (!ui)
        return false;
    const auto hit = ui->HitTest(point);
    // A hit on a plain picture or panel with no click handler at or above it does not count as
    // taken.
    return hit && ClickTarget(hit->Object.Get()) != nullptr;
}

} // namespace brindle::playtest
