/*
 * Takes the player from one city to the next: a button opens a popup, the popup's press flags the
 * restaurant for upgrade, and an overlay listening for that flag flies a plane between the two
 * cities' icons. Another popup welcomes the player to the city. The button, the popup and the
 * overlay do not call each other but pass control through entity flags and listeners. The Build
 * functions near the end create the objects and fill the fields that Setup and Link then use
 * without further checks in several places.
 */
#include "liveops/city/CityViews.h"

#include "economy/restaurant/CityConfigExtensions.h"
#include "economy/restaurant/RestaurantSavegameExtensions.h"
#include "economy/restaurantbuy/RestaurantUnlockSystems.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/lines/UiMeshLine.h"
#include "framework/popups/ShowWhenNotificationView.h"
#include "framework/views/EntityViewCreationService.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "liveops/city/CityDecoration.h"
#include "liveops/city/CityFeature.h"
#include "model/GameAssets.h"
#include "model/RestaurantExtensions.h"
#include "model/config/CityConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/paths/IPath.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/RestaurantSavegame.h"

#include <fmt/format.h>

#include <algorithm>

namespace brindle
{
namespace
{

// Either target may be null and is then skipped. A city without an icon path has its icon object
// switched off, so no empty picture is left standing.
void ShowCity(Engine& engine, const CityConfig& city, UiImage* icon, Text* label)
{
    if (icon)
    {
        const bool has = !city.CityIcon.Path.empty();
        icon->SetSprite(has ? GameAssets::Of(engine).Sprite(city.CityIcon) : nullptr);
        icon->Object().SetActive(has);
    }
    if (label)
        label->SetText(city.Name);
}

using kit::Part;

// Both anchors sit at the parent's middle, so `at` is an offset from there and `size` is the full
// size, whatever the parent measures.
RectTransform& Placed(SceneObject& object, Vector2 size, Vector2 at)
{
    auto& rect = object.Require<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

UiImage& Disc(SceneObject& parent, const char* name, Vector2 size, Vector2 at, const Color& tint)
{
    SceneObject& object = Part(parent, name);
    Placed(object, size, at);
    auto& image = object.Add<UiImage>();
    // Half the shorter side gives a circle for equal sides and a pill otherwise: 220 by 220 gets a
    // radius of 110, 300 by 110 one of 55.
    image.SetRounded(std::min(size.x, size.y) * 0.5f);
    image.SetTint(tint);
    image.SetRaycastTarget(false);
    return image;
}

Text& Label(SceneObject& parent, const char* name, Vector2 size, Vector2 at, float textSize, const Color& colour)
{
    SceneObject& object = Part(parent, name);
    Placed(object, size, at);
    auto& text = object.Add<Text>();
    // The size adapts between the smallest text and `textSize`, so that a long city name can
    // shrink to its box.
    text.SetAutoSize(kit::Size::SmallestText, textSize);
    text.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    kit::SetTextColour(text, colour);
    return text;
}

UiImage& Picture(SceneObject& parent, const char* name, float size, Vector2 at)
{
    SceneObject& object = Part(parent, name);
    Placed(object, {size, size}, at);
    auto& image = object.Add<UiImage>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// A city's badge in a popup: its icon on a round inset, its name below.
void CityColumn(SceneObject& row, const char* name, Weak<UiImage>& icon, Weak<Text>& label)
{
    SceneObject& column = Part(row, name);
    column.Require<RectTransform>().SetSizeDelta({300, 300});
    // The size is given to the row's layout as well as to the rectangle, as the column is a child
    // of a layout row.
    auto& element = column.Add<LayoutElement>();
    element.PreferredWidth = 300;
    element.PreferredHeight = 300;
    Disc(column, "Ground", {220, 220}, {0, 40}, kit::Palette::Inset);
    icon = Picture(column, "Icon", 180, {0, 40});
    label = Label(column, "Name", {300, 60}, {0, -110}, kit::Size::Text, kit::Palette::Ink);
}

} // namespace

void CityUpgradeOpenView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    Button->AddClickListener([this] { Open(); });
    GameEntity* feature = contexts.game.cityFeatureEntity();
    // Update runs again through this callback when the watched feature entity changes; the call at
    // the end of Setup covers the state it is in already.
    _feature.Watch(feature, [this] { Update(); });
    if (brindle::ShowWhenNotificationView* badge = ShowWhenNotificationView.Get())
    {
        if (feature)
            badge->Init(*feature, contexts);
        else
            badge->Object().SetActive(false);
    }
    Update();
}

void CityUpgradeOpenView::Update()
{
    _feature.Show(&Object(), nullptr);
}

void CityUpgradeOpenView::OnDestroyed(GameEntity& entity)
{
    // The badge and the watch are let go before the base class tears down its own part.
    if (brindle::ShowWhenNotificationView* badge = ShowWhenNotificationView.Get())
        badge->Dispose();
    _feature.Release();
    EntityChildView::OnDestroyed(entity);
}

void CityUpgradeOpenView::Open()
{
    GameContext& game = _contexts->game;
    // The press is checked against the feature's state again, so a button still on show does not
    // open the popup by itself.
    if (!_feature.IsOpen())
        return;
    // One popup entity serves repeated presses: the first creates and flags it, later ones find it
    // by that flag and only open it again. It is marked for cleanup on exit, so it does not follow
    // the player into the next restaurant.
    GameEntity* popup = game.cityUpgradeViewEntity();
    if (!popup)
    {
        popup =
            &EntityViewCreationService::CreateMainCanvasViewOld(*_contexts, std::string(CityUpgradeView::TemplateName));
        popup->isCityUpgradeView(true);
        popup->isCleanupOnExit(true);
    }
    popup->isOpen(true);
}

void CityUpgradeView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    Button->AddClickListener([this] { UpgradeCity(); });
    entity.AddGameOpenListener(Weak<IGameOpenListener>(this));
    GameContext& game = contexts.game;
    brindle::Engine& engine = Object().Engine();
    ShowCity(engine, CityConfigExtensions::GetCurrentCityConfig(game), CurrentCityIcon.Get(), CurrentCityLabel.Get());
    // In the last city there is no next one, and the headline and the second column keep what the
    // template gave them.
    if (const CityConfig* next = CityExtensions::NextCity(contexts))
    {
        ShowCity(engine, *next, NextCityIcon.Get(), NextCityLabel.Get());
        HeadlineText->SetText("Fly to " + next->Name);
    }
    if (GameEntity* restaurant = game.restaurantIdEntity())
    {
        // Both directions are listened to, so the popup switches between hint and button even if
        // the restaurant reaches or loses its maximum while it is open.
        restaurant->AddGameMaxListener(Weak<IGameMaxListener>(this));
        restaurant->AddGameMaxRemovedListener(Weak<IGameMaxRemovedListener>(this));
    }
    Update();
}

void CityUpgradeView::Update()
{
    GameContext& game = _contexts->game;
    const GameEntity* restaurant = game.restaurantIdEntity();
    // A missing restaurant counts as not at its maximum, which shows the hint and hides the
    // button.
    const bool max = restaurant && restaurant->isMax();
    UpgradeInfoContainer->SetActive(!max);
    UpgradeButtonContainer->SetActive(max);
    // Without a config the hint falls back to level 0; with a MaxStationLevel of 50 it reads
    // "Bring every station to level 50 first."
    const int level = game.hasRestaurantConfig() ? game.restaurantConfig().Value->MaxStationLevel : 0;
    MaxFirstText->SetText(fmt::format("Bring every station to level {} first.", level));
}

void CityUpgradeView::OnOpen(GameEntity&)
{
    // The popup entity can be opened more than once, so the state is read afresh each time.
    Update();
}
void CityUpgradeView::OnMax(GameEntity&)
{
    Update();
}
void CityUpgradeView::OnMaxRemoved(GameEntity&)
{
    Update();
}

void CityUpgradeView::UpgradeCity()
{
    GameContext& game = _contexts->game;
    GameEntity* restaurant = game.restaurantIdEntity();
    if (!restaurant || !restaurant->isMax())
        return;
    // This flag is the whole request. CityUpgradeRewardSystem answers it with the chests and the
    // new record, and the overlay's OnUpgrade with the flight; the popup itself grants nothing.
    restaurant->isUpgrade(true);
    Entity().isOpen(false);
}

void CityUpgradeOverlayViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    // The overlay is linked well ahead of a press, so its content stays off until OnUpgrade
    // switches it on.
    Content->SetActive(false);
    _flying = false;
    if (GameEntity* restaurant = contexts.game.restaurantIdEntity())
        restaurant->AddUpgradeListener(Weak<IUpgradeListener>(this));
}

// Reads the curve as evenly spaced samples joined by straight lines. With {0.8, 1.2, 1.35, 1.2,
// 0.8} and t = 0.375, `at` is 1.5, so the result lies halfway between samples 1 and 2: 1.275.
float CityUpgradeOverlayViewOld::Scale(float t) const
{
    if (ScaleCurve.empty())
        return 1.0f;
    // A single sample must leave here, as the size() - 2 below would wrap round for it.
    if (ScaleCurve.size() == 1)
        return ScaleCurve.front();
    const float at = std::clamp(t, 0.0f, 1.0f) * float(ScaleCurve.size() - 1);
    // The cap matters at t = 1: with five samples `at` is 4, i is held to 3 and f becomes 1, which
    // gives the last sample without reading beyond it.
    const std::size_t i = std::min(std::size_t(at), ScaleCurve.size() - 2);
    const float f = at - float(i);
    return ScaleCurve[i] + (ScaleCurve[i + 1] - ScaleCurve[i]) * f;
}

void CityUpgradeOverlayViewOld::PlacePlane(float t)
{
    if (!Plane || !Line)
        return;
    const EvalPoint point = Line->Path()->Evaluate01(t);
    // The path's points can be used as they are because the template centres the route and the
    // plane on the same spot of the same parent.
    Plane->SetAnchoredPosition({point.Position.x, point.Position.y});
    Plane->Object().SetRotation(point.Rotation);
    Plane->Object().SetLocalScale(Vector3(Scale(t)));
}

// Depends on the record having moved already: if this runs before CityUpgradeRewardSystem has
// written it, the press looks refused and nothing flies.
void CityUpgradeOverlayViewOld::OnUpgrade(GameEntity&)
{
    Contexts& contexts = LinkedContexts();
    GameContext& game = contexts.game;
    const CityConfig* next = CityExtensions::NextCity(contexts);
    // The press moves the chain's record on to the next city; a press that was refused moved nothing, and nothing
    // flies.
    const bool granted = game.hasGameSavegame() && !RestaurantSavegameExtensions::IsLiveRestaurantSavegame(game) &&
                         game.hasRestaurantId() &&
                         RestaurantSavegameExtensions::GetCurrentRestaurantSavegame(game).RestaurantId ==
                             RestaurantUnlockExtensions::NextRestaurantId(game, game.restaurantId().Value);
    // A flight under way is not started twice, and the last city has nowhere to fly to.
    if (_flying || !next || !granted)
        return;
    _flying = true;
    brindle::Engine& engine = Object().Engine();
    Object().SetAsLastSibling();
    Content->SetActive(true);
    game.isRestaurantBuy(false);
    // The content is switched on fully transparent and the plane put at its start, so the first
    // frame shows neither a flash nor a misplaced plane.
    Overlay->SetAlpha(0.0f);
    PlacePlane(0.0f);
    ShowCity(engine, CityConfigExtensions::GetCurrentCityConfig(game), CurrentCityIcon.Get(), CurrentCityLabel.Get());
    ShowCity(engine, *next, NextCityIcon.Get(), NextCityLabel.Get());

    // The steps run one after another. Besides FlightSeconds they take 0.3 for fading in, 0.2 of
    // waiting and 0.5 for fading out, one second in all.
    Sequence flight = engine.Tweens().Sequence();
    flight.SetOwner(Object());
    flight.Append(engine.Tweens().Fade(*Overlay, 1.0f, 0.3f));
    // The old restaurant is left only once the overlay has reached full alpha, so its going is
    // hidden.
    flight.AppendCallback([&game] { game.isExitRestaurant(true); });
    flight.Append(
        engine.Tweens().Float(0.0f, 1.0f, FlightSeconds, [this](float t) { PlacePlane(t); }).SetEase(Ease::Linear));
    // The unlock waits for the plane to land, and the short interval after it passes before the
    // overlay starts to clear.
    flight.AppendCallback([&game] { game.isRestaurantUnlock(true); });
    flight.AppendInterval(0.2f);
    flight.Append(engine.Tweens().Float(1.0f, 0.0f, 0.5f, [this](float alpha) {
        // Repeated on each step of the fade, since objects added beside the overlay in the
        // meantime would otherwise come after it.
        Object().SetAsLastSibling();
        Overlay->SetAlpha(alpha);
    }));
    flight.AppendCallback([this] {
        Content->SetActive(false);
        // The entity is asked for only while the view is still bound to one.
        if (IsBound())
            Entity().isDestroyed(true);
    });
    Binding().Play(flight);
}

void CityOpenUiView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    const CityConfig& city = CityConfigExtensions::GetCurrentCityConfig(contexts.game);
    CityName->SetText("Welcome to\n" + city.Name);
    // No label is passed, as the name already stands in the welcome text above.
    ShowCity(Object().Engine(), city, Icon.Get(), nullptr);
    OpenButton->AddClickListener([this] {
        // A press that finds the popup's entity gone or no longer enabled does nothing.
        if (_parentEntity && _parentEntity->IsEnabled())
            _parentEntity->isDestroyed(true);
    });
}

namespace
{

void BuildCityUpgradeView(SceneObject& root)
{
    SceneObject& body = kit::GamePopup(root, "Next city");
    auto& view = root.Add<CityUpgradeView>();
    // Left empty here, like the hint below: Setup and Update write the words once the cities and
    // the level are known.
    view.HeadlineText = kit::Heading(body, "");
    SceneObject& cities = kit::Row(body);
    cities.Require<LayoutElement>().PreferredHeight = 300;
    CityColumn(cities, "CurrentCity", view.CurrentCityIcon, view.CurrentCityLabel);
    SceneObject& arrow = Part(cities, "Arrow");
    arrow.Require<RectTransform>().SetSizeDelta({150, 300});
    arrow.Add<LayoutElement>().PreferredWidth = 150;
    // Raised by 40 like the icons in both columns, so that the three stand in one line.
    UiImage& plane = Picture(arrow, "Plane", 120, {0, 40});
    plane.SetSprite(GameAssets::Of(root.Engine()).Sprite("ui/icons/plane.svg"));
    // Heading from this city to the next.
    plane.Object().SetLocalEulerAngles({0, 0, -90});
    CityColumn(cities, "NextCity", view.NextCityIcon, view.NextCityLabel);
    view.UpgradeInfoContainer = Part(body, "UpgradeInfo");
    auto& info = view.UpgradeInfoContainer->Add<ColumnLayout>();
    info.ControlChildWidth = info.ControlChildHeight = info.ExpandChildWidth = true;
    view.MaxFirstText = kit::Paragraph(*view.UpgradeInfoContainer, "");
    SceneObject& fly = kit::Row(body);
    // The hint and this row are both built; Update then shows one and hides the other.
    view.UpgradeButtonContainer = fly;
    view.Button = kit::Button(fly, "Take off", kit::Tone::Go);
}

void BuildCityUpgradeOverlayView(SceneObject& root)
{
    // A root that comes with a RectTransform keeps it; a second one is not added.
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.FillParent();
    auto& view = root.Add<CityUpgradeOverlayViewOld>();
    SceneObject& content = Part(root, "Content");
    content.Require<RectTransform>().FillParent();
    view.Content = content;
    // One group over the whole content lets a single alpha fade sky, land, labels and plane
    // together.
    view.Overlay = content.Add<CanvasGroup>();
    SceneObject& sky = Part(content, "Sky");
    sky.Require<RectTransform>().FillParent();
    // It takes every tap while it flies.
    sky.Add<UiImage>().SetTint(Color::Hex(0x8FD3F5));
    SceneObject& middle = Part(content, "Middle");
    // The sky fills the screen, but the scene is laid out in a fixed frame of 1080 by 1920, with
    // positions counted from its middle.
    Placed(middle, {1080, 1920}, {0, 0});
    const struct
    {
        Vector2 Size, At;
    } clouds[] = {{{300, 110}, {-300, 640}}, {{220, 90}, {-170, 690}},   {{360, 120}, {280, 200}},
                  {{240, 90}, {400, 250}},   {{320, 110}, {-320, -260}}, {{260, 100}, {230, -700}}};
    for (const auto& cloud : clouds)
        Disc(middle, "Cloud", cloud.Size, cloud.At, kit::Palette::White.WithAlpha(0.9f));
    // The coast below the start, the hills below the end.
    Disc(middle, "HomeLand", {620, 420}, {-300, -640}, Color::Hex(0x7CCB7A));
    Disc(middle, "NextLand", {620, 420}, {300, 560}, Color::Hex(0xE8C27A));
    SceneObject& route = Part(middle, "Route");
    Placed(route, {0, 0}, {0, 0});
    auto& line = route.Add<UiSpline>();
    // The route starts 80 above the middle of the current city's icon, at y -560 against -640, and
    // ends 80 below that of the next, at 480 against 560. Moving an icon means moving its land and
    // this end of the line too.
    line.Points = {{-300, -560}, {-120, -200}, {140, 60}, {300, 480}};
    line.Width = 18;
    line.SetTint(kit::Palette::White.WithAlpha(0.8f));
    line.SetRaycastTarget(false);
    view.Line = line;
    view.CurrentCityIcon = Picture(middle, "CurrentCityIcon", 200, {-300, -640});
    view.CurrentCityLabel =
        Label(middle, "CurrentCityLabel", {560, 80}, {-240, -820}, kit::Size::Title, kit::Palette::Ink);
    view.NextCityIcon = Picture(middle, "NextCityIcon", 200, {300, 560});
    view.NextCityLabel = Label(middle, "NextCityLabel", {560, 80}, {240, 760}, kit::Size::Title, kit::Palette::Ink);
    SceneObject& plane = Part(middle, "Plane");
    // The position given here is only a start: PlacePlane sets it from the route before the
    // content is seen.
    view.Plane = Placed(plane, {200, 200}, {0, 0});
    auto& planeImage = plane.Add<UiImage>();
    planeImage.SetSprite(GameAssets::Of(root.Engine()).Sprite("ui/icons/plane.svg"));
    planeImage.SetPreserveAspect(true);
    planeImage.SetRaycastTarget(false);
    // It climbs away from the coast, is largest at the top of its arc and sinks towards the landing.
    view.ScaleCurve = {0.8f, 1.2f, 1.35f, 1.2f, 0.8f};
}

void BuildCityOpenUiView(SceneObject& root)
{
    SceneObject& body = kit::GamePopup(root, "A new city!", {.DestroyOnClose = true});
    auto& view = root.Add<CityOpenUiView>();
    SceneObject& picture = Part(body, "Picture");
    picture.Add<LayoutElement>().PreferredHeight = 260;
    Disc(picture, "Ground", {240, 240}, {0, 0}, kit::Palette::Inset);
    view.Icon = Picture(picture, "Icon", 200, {0, 0});
    SceneObject& name = Part(body, "CityName");
    // Room for three lines at title size; Setup writes two, the greeting and the city's name,
    // which leaves space for a name that wraps.
    name.Add<LayoutElement>().PreferredHeight = kit::Size::Title * 3;
    auto& text = name.Add<Text>();
    text.SetAutoSize(kit::Size::SmallestText, kit::Size::Title);
    text.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    kit::SetTextColour(text, kit::Palette::Ink);
    view.CityName = text;
    kit::Paragraph(body, "New streets, new guests and a kitchen waiting for you.");
    view.OpenButton = kit::Button(kit::Row(body), "Let's cook", kit::Tone::Go);
}

} // namespace

CityUpgradeOpenView& CityViews::BuildOpenButton(SceneObject& parent)
{
    BeveledViewButton& button =
        kit::IconButton(parent, "FlyToNextCity", "ui/icons/plane.svg", kit::Tone::Info, kit::Size::ButtonHeight);
    auto& rect = button.Object().Require<RectTransform>();
    // Anchors and pivot at the top middle make the button hang from its parent's upper edge; a
    // position set on the returned view's rectangle counts from there.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    auto& view = button.Object().Add<CityUpgradeOpenView>();
    view.Button = button;
    Text& badge = kit::Badge(button.Object());
    badge.SetText("!");
    // The badge call returns the text, while its parent is the dot round it. Hiding and showing
    // the dot takes both along, so the notification view goes on the dot.
    SceneObject& dot = *badge.Object().Parent();
    dot.SetActive(false);
    view.ShowWhenNotificationView = dot.Add<ShowWhenNotificationView>();
    return view;
}

// Has to run before a restaurant is entered: CityUpgradeOverlayViewSetupSystem and
// LoadCityDecorationSystem look their templates up by name and quietly make nothing when they are
// not registered.
void CityViews::RegisterTemplates(Engine& engine)
{
    RegisterTemplate(engine, CityUpgradeView::TemplateName, BuildCityUpgradeView);
    RegisterTemplate(engine, CityUpgradeOverlayViewOld::TemplateName, BuildCityUpgradeOverlayView);
    RegisterTemplate(engine, CityOpenUiView::TemplateName, BuildCityOpenUiView);
    CityDecorations::RegisterTemplates(engine);
}

} // namespace brindle
