/*
 * Builds the service screens in code: the block screen, the house ad, the mediation debugger and
 * the purchase dialog. Small helpers place boxes, fills, labels and buttons, and Overlay gives the
 * provider screens a canvas with a dimming shade. The presenters hold their screens through weak
 * links, since the scene owns them, and pass the player's choice on through callbacks. The block
 * screen is driven by game events instead, through a listener entity that it makes in Setup and
 * flags as destroyed when it goes.
 */
#include "services/screens/ServiceScreens.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "generated/Contexts.h"

#include <cmath>
#include <fmt/format.h>

namespace brindle
{
namespace
{

constexpr Color Ink = Color::Hex(0x33304A);
// Also the text colour on coloured surfaces such as banners, headers and buttons.
constexpr Color Panel = Color::Hex(0xFFF8EC);
constexpr Color Inset = Color::Hex(0xF0E4CF);
constexpr Color Header = Color::Hex(0xF2784B);
constexpr Color Go = Color::Hex(0x3DBE6B);
constexpr Color Ads = Color::Hex(0x3FA7F0);
constexpr Color Plain = Color::Hex(0xB9B4C2);

// Scales the three colour channels and leaves alpha alone: a channel at 0.8 becomes 0.6.
Color Darker(Color c)
{
    return {c.R * 0.75f, c.G * 0.75f, c.B * 0.75f, c.A};
}

// Reuses a rect that the object already has, so calling it twice on one object does not add a
// second.
RectTransform& RectOf(SceneObject& object)
{
    if (auto* rect = object.Get<RectTransform>())
        return *rect;
    return object.Add<RectTransform>();
}

// Both anchors are one point, so size is the box's real size and position runs from the anchor to
// the box's centre. A box 240 high, anchored to the top at y -120, has its upper edge flush with
// the parent's.
SceneObject& Box(SceneObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size)
{
    SceneObject& object = parent.CreateChild(name);
    auto& rect = RectOf(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

UiImage& Fill(SceneObject& object, Color tint, float radius)
{
    auto& image = object.Add<UiImage>();
    image.SetTint(tint);
    if (radius > 0.0f)
        image.SetRounded(radius);
    return image;
}

// The auto-size range runs between 34 and size, so a caller that passes 34 gets a fixed size.
Text& Label(SceneObject& parent, const char* name, const std::string& text, float size, Color tint, Vector2 anchor,
            Vector2 position, Vector2 box)
{
    SceneObject& object = Box(parent, name, anchor, position, box);
    auto& label = object.Add<Text>();
    label.SetText(text);
    label.SetAutoSize(34.0f, size);
    label.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    label.SetTint(tint);
    // Otherwise the text could take the press meant for the button beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// The button's own image is the dark lip, and the face covers all but its lowest 12 units. Face
// and label take no presses, so these land on the object that carries the ServiceButton. The label
// box is 48 narrower and 24 lower than the button: 420 by 130 leaves 372 by 106.
ServiceButton& Button(SceneObject& parent, const char* name, const std::string& text, Color tone, Vector2 position,
                      Vector2 size)
{
    SceneObject& button = Box(parent, name, {0.5f, 0.5f}, position, size);
    Fill(button, Darker(tone), 28.0f);
    SceneObject& face = button.CreateChild("Face");
    auto& faceRect = RectOf(face);
    faceRect.FillParent();
    faceRect.SetOffsetMin({0.0f, 12.0f});
    Fill(face, tone, 28.0f).SetRaycastTarget(false);
    Label(face, "Label", text, 48.0f, Panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {size.x - 48.0f, size.y - 24.0f});
    auto& behaviour = button.Add<ServiceButton>();
    behaviour.Face = &face;
    return behaviour;
}

// A screen of its own above everything: a canvas, and a dimming panel that takes every press.
SceneObject& Overlay(Engine& engine, const char* name, int sortOrder, float dim)
{
    SceneObject& screen = engine.Scene().Create(name);
    screen.Add<Canvas>().SortOrder = sortOrder;
    RectOf(screen);
    SceneObject& shade = screen.CreateChild("Shade");
    RectOf(shade).FillParent();
    // Stays a raycast target, unlike the decorative fills, which is how it stops presses from
    // reaching what lies below.
    Fill(shade, Ink.WithAlpha(dim), 0.0f);
    return screen;
}

// The house ad's countdown, run in real time so that it goes on while the game stands still.
class HouseAdView final : public Behaviour
{
public:
    // Must be set before the first update with time remaining, as OnUpdate does not check it.
    Text* Countdown = nullptr;
    // Seconds left; zero is what counts as watched to the end.
    double Remaining = 0.0;
    std::function<void(bool)> Closed;

    void OnUpdate() override
    {
        if (Remaining <= 0.0)
            return;
        // Clamped to exactly zero, the value that ends the count and switches the text.
        Remaining = std::max(0.0, Remaining - Engine().Time().UnscaledDeltaTime());
        // Rounded up, so 4.2 seconds show as 5 and 0.3 as 1; a zero is not shown while time is
        // left.
        Countdown->SetText(Remaining > 0.0 ? fmt::format("Reward in {}", int(std::ceil(Remaining))) : "Reward earned!");
    }

    void Close()
    {
        // Emptied before the call, so a second press, or one made from inside the callback,
        // reports nothing. The screen itself is taken down by Dismiss, not here.
        if (auto closed = std::exchange(Closed, nullptr))
            closed(Remaining <= 0.0);
    }
};

} // namespace

// The face sits 12 units above its lip, and sinks onto it while pressed.
void ServiceButton::OnPointerDown(const PointerEvent&)
{
    if (!Face)
        return;
    // Both edges move down by 12, so the face keeps its height: on a button 130 high it is 118,
    // pressed or not.
    RectOf(*Face).SetOffsetMin({0.0f, 0.0f});
    RectOf(*Face).SetOffsetMax({0.0f, -12.0f});
}

void ServiceButton::OnPointerUp(const PointerEvent&)
{
    if (!Face)
        return;
    // The resting offsets, which must match those that Button sets.
    RectOf(*Face).SetOffsetMin({0.0f, 12.0f});
    RectOf(*Face).SetOffsetMax({0.0f, 0.0f});
}

void ServiceButton::OnPointerClick(const PointerEvent&)
{
    if (OnClick)
        OnClick();
}

// The view is added before its two pointers are filled; OnEnabled and OnUpdate do nothing while
// theirs is null.
void BuildBlockInputView(SceneObject& root)
{
    auto& rect = RectOf(root);
    rect.FillParent();
    auto& view = root.Add<BlockScreenView>();
    view._fadeGroup = &root.Add<CanvasGroup>();
    Fill(root, Ink.WithAlpha(0.35f), 0.0f);
    SceneObject& icon = Box(root, "LoadingIcon", {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f});
    Fill(icon, Panel, 48.0f).SetRaycastTarget(false);
    // Set off-centre so that the turning shows: 0.85 of 160 puts it 56 units above the icon's
    // centre.
    SceneObject& dot = Box(icon, "Dot", {0.5f, 0.85f}, {0.0f, 0.0f}, {44.0f, 44.0f});
    Fill(dot, Header, 22.0f).SetRaycastTarget(false);
    view._loadingIcon = &icon;
}

// Meant to run once for each view: a second call would make another listener entity and lose the
// reference to the first.
void BlockScreenView::Setup(Contexts& contexts)
{
    _contexts = &contexts;
    GameEntity& listener = contexts.game.CreateEntity();
    _gameEntityListener = GameEntityRef(listener);
    listener.AddAnyRewardedVideoPlayingListener(Weak<IAnyRewardedVideoPlayingListener>(this));
    listener.AddAnyRewardedVideoPlayingRemovedListener(Weak<IAnyRewardedVideoPlayingRemovedListener>(this));
    listener.AddAnyInterstitialVideoPlayingListener(Weak<IAnyInterstitialVideoPlayingListener>(this));
    listener.AddAnyInterstitialVideoPlayingRemovedListener(Weak<IAnyInterstitialVideoPlayingRemovedListener>(this));
    listener.AddAnyIapPurchaseProcessingListener(Weak<IAnyIapPurchaseProcessingListener>(this));
    listener.AddAnyIapPurchaseProcessingRemovedListener(Weak<IAnyIapPurchaseProcessingRemovedListener>(this));
    SetActive(false);
}

void BlockScreenView::SetActive(bool active)
{
    // Moved to the end first, so that it also covers siblings added since it was last shown.
    if (active)
        Object().SetAsLastSibling();
    Object().SetActive(active);
}

void BlockScreenView::OnAnyRewardedVideoPlaying(GameEntity&)
{
    SetActive(true);
}
void BlockScreenView::OnAnyRewardedVideoPlayingRemoved(GameEntity&)
{
    SetActive(false);
}
void BlockScreenView::OnAnyInterstitialVideoPlaying(GameEntity&)
{
    SetActive(true);
}
void BlockScreenView::OnAnyInterstitialVideoPlayingRemoved(GameEntity&)
{
    SetActive(false);
}
void BlockScreenView::OnAnyIapPurchaseProcessing(GameEntity&)
{
    SetActive(true);
}
void BlockScreenView::OnAnyIapPurchaseProcessingRemoved(GameEntity&)
{
    SetActive(false);
}

void BlockScreenView::OnEnabled()
{
    if (!_fadeGroup)
        return;
    // A fade still running from an earlier showing would go on driving the same alpha. Each
    // showing starts from transparent; hiding has no fade.
    _fadeTween.Kill();
    _fadeGroup->SetAlpha(0.0f);
    _fadeTween = Engine().Tweens().Fade(*_fadeGroup, 1.0f, FadeSeconds);
}

void BlockScreenView::OnUpdate()
{
    if (!_loadingIcon)
        return;
    Vector3 angles = _loadingIcon->LocalEulerAngles();
    // At 90 degrees a second a full turn takes 4 seconds. This uses DeltaTime, where the house
    // ad's countdown uses the unscaled time.
    angles.z += _speed * float(Engine().Time().DeltaTime());
    _loadingIcon->SetLocalEulerAngles(angles);
}

void BlockScreenView::OnDestroyed()
{
    // The entity may have gone before the view, in which case there is nothing to flag.
    if (GameEntity* listener = _gameEntityListener.Entity())
        listener->isDestroyed(true);
}

HouseAdPresenter::~HouseAdPresenter()
{
    if (auto* screen = _screen.Get())
        screen->Destroy();
    if (auto* debugger = _debugger.Get())
        debugger->Destroy();
}

void HouseAdPresenter::Show(const AdDisplayInfo& ad, double seconds, std::function<void(bool)> closed)
{
    if (_screen)
        _screen->Destroy();
    SceneObject& screen = Overlay(_engine, "HouseAd", ProviderScreenSortOrder, 0.85f);
    _screen = Weak<SceneObject>(&screen);
    SceneObject& panel = Box(screen, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1200.0f});
    Fill(panel, Panel, 48.0f);
    SceneObject& banner = Box(panel, "Banner", {0.5f, 1.0f}, {0.0f, -120.0f}, {900.0f, 240.0f});
    Fill(banner, Ads, 48.0f).SetRaycastTarget(false);
    Label(banner, "Title", "Brindlecourt Kitchens", 60.0f, Panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 120.0f});
    SceneObject& art = Box(panel, "Art", {0.5f, 0.5f}, {0.0f, 120.0f}, {600.0f, 420.0f});
    Fill(art, Inset, 48.0f).SetRaycastTarget(false);
    Label(art, "Pitch", "Fresh pans, faster cooks.\nOpen a new kitchen today!", 48.0f, Ink, {0.5f, 0.5f}, {0.0f, 0.0f},
          {540.0f, 360.0f});
    auto& view = screen.Add<HouseAdView>();
    view.Remaining = seconds;
    view.Closed = std::move(closed);
    // Rounded up just as in OnUpdate, so the first text agrees with those that follow.
    view.Countdown = &Label(panel, "Countdown", fmt::format("Reward in {}", int(std::ceil(seconds))), 48.0f, Ink,
                            {0.5f, 0.0f}, {0.0f, 330.0f}, {800.0f, 80.0f});
    // Without a placement the line promises no reward; the countdown runs the same either way.
    Label(panel, "Placement", ad.Placement.empty() ? "A word from our house" : "Watch to the end for your reward",
          34.0f, Ink, {0.5f, 0.0f}, {0.0f, 250.0f}, {800.0f, 60.0f});
    auto& close = Button(panel, "Close", "Close", Header, {0.0f, -470.0f}, {420.0f, 130.0f});
    close.OnClick = [weak = Weak<HouseAdView>(&view)] {
        if (weak)
            weak->Close();
    };
    // The flag pairs the hook's calls: a second Show before Dismiss does not suspend again, and
    // Dismiss resumes once.
    if (!_suspended && _suspendGame)
    {
        _suspended = true;
        _suspendGame(true);
    }
}

// Does nothing when no ad is open and the game is not suspended, so a repeated call is harmless.
void HouseAdPresenter::Dismiss()
{
    if (auto* screen = _screen.Get())
        screen->Destroy();
    // Cleared at once, so that IsShown is false from here on.
    _screen = nullptr;
    if (_suspended && _suspendGame)
    {
        _suspended = false;
        _suspendGame(false);
    }
}

// Has a link of its own, apart from the ad's, so the two can be open together; it does not suspend
// the game.
void HouseAdPresenter::ShowDebugger(const std::vector<std::string>& lines)
{
    if (auto* open = _debugger.Get())
        open->Destroy();
    SceneObject& screen = Overlay(_engine, "MediationDebugger", ProviderScreenSortOrder, 0.55f);
    _debugger = Weak<SceneObject>(&screen);
    constexpr float lineHeight = 60.0f;
    // Header, gap, lines, gap, button, gap: five lines give 168 + 48 + 300 + 48 + 130 + 48 = 742.
    // The panel grows with the lines, without a limit.
    const float height = 168.0f + 48.0f + lineHeight * float(lines.size()) + 48.0f + 130.0f + 48.0f;
    SceneObject& panel = Box(screen, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, height});
    Fill(panel, Panel, 48.0f);
    SceneObject& header = Box(panel, "Header", {0.5f, 1.0f}, {0.0f, -84.0f}, {900.0f, 168.0f});
    Fill(header, Ads, 48.0f).SetRaycastTarget(false);
    Label(header, "Title", "Mediation debugger", 60.0f, Panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 120.0f});
    // The centre of the first line, measured from the panel's top: -168 - 48 - 30 = -246, then 60
    // lower for each further line.
    float top = -168.0f - 48.0f - lineHeight * 0.5f;
    for (const std::string& line : lines)
    {
        Label(panel, "Line", line, 36.0f, Ink, {0.5f, 1.0f}, {0.0f, top}, {800.0f, lineHeight});
        top -= lineHeight;
    }
    // Measured from the panel's centre, with 65 as half the button's height: at a height of 742
    // this is -258, which leaves 48 below the button.
    Button(panel, "Close", "Close", Header, {0.0f, -height * 0.5f + 48.0f + 65.0f}, {420.0f, 130.0f}).OnClick =
        [weak = _debugger] {
            if (auto* open = weak.Get())
                open->Destroy();
        };
}

PurchaseDialogPresenter::~PurchaseDialogPresenter()
{
    if (auto* screen = _screen.Get())
        screen->Destroy();
}

void PurchaseDialogPresenter::Ask(const ProductMetadata& product, std::function<void(bool buy)> answer)
{
    if (_screen)
        _screen->Destroy();
    SceneObject& screen = Overlay(_engine, "PurchaseDialog", ProviderScreenSortOrder, 0.55f);
    _screen = Weak<SceneObject>(&screen);
    SceneObject& panel = Box(screen, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 860.0f});
    Fill(panel, Panel, 48.0f);
    SceneObject& header = Box(panel, "Header", {0.5f, 1.0f}, {0.0f, -84.0f}, {900.0f, 168.0f});
    Fill(header, Header, 48.0f).SetRaycastTarget(false);
    Label(header, "Title", product.LocalizedTitle, 60.0f, Panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 120.0f});
    Label(panel, "Description", product.LocalizedDescription, 40.0f, Ink, {0.5f, 0.5f}, {0.0f, 150.0f},
          {800.0f, 140.0f});
    Label(panel, "Price", product.LocalizedPriceString, 60.0f, Ink, {0.5f, 0.5f}, {0.0f, 30.0f}, {800.0f, 90.0f});
    Label(panel, "Note", "A test store: no money is taken.", 34.0f, Ink, {0.5f, 0.5f}, {0.0f, -70.0f}, {800.0f, 70.0f});
    // Both buttons hold copies of reply, so the answer sits in one shared slot: once either has
    // used it, the other finds it empty.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
    // Closes the dialog before answering, so the answer may open another one. The link is to this
    // dialog's screen, not to whatever _screen holds later.
    const auto reply = [shared, weak = _screen](bool buy) {
        if (auto* open = weak.Get())
            open->Destroy();
        // One answer only, however often the buttons are pressed before the dialog goes.
        if (auto answer = std::exchange(*shared, nullptr))
            answer(buy);
    };
    // Each button is 380 wide and centred 215 from the middle, which leaves 50 between the two and
    // 45 to the panel's edges.
    Button(panel, "Cancel", "Cancel", Plain, {-215.0f, -290.0f}, {380.0f, 130.0f}).OnClick = [reply] { reply(false); };
    Button(panel, "Buy", "Buy", Go, {215.0f, -290.0f}, {380.0f, 130.0f}).OnClick = [reply] { reply(true); };
}

} // namespace brindle
