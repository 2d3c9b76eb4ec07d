/*
 * Builds the city map popup, opens it and fills it from the current restaurant id and the city's
 * config. MapOpenView finds or makes the map's entity and flags it open; MapView hears that
 * through its open listener and runs UpdateActive. That brings the number of entries in line with
 * the city's restaurants, then places each along the spline and sets its look, icon and name. The
 * Build functions wire up the widgets that these methods use without checking, so a widget left
 * out there fails when the map is filled.
 */
#include "framework/citymap/CityMap.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/lines/UiMeshLine.h"
#include "framework/views/EntityViewCreationService.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/RestaurantExtensions.h"
#include "model/config/CityConfig.h"
#include "model/config/ConfigAssets.h"
#include "model/config/IWorldConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/paths/IPath.h"
#include "model/views/ModelIcons.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brindle
{
namespace
{

constexpr float EntrySpread = 0.9f;
constexpr float EntrySize = 144.0f;

// Throws when no restaurant id is set, and at() throws when the id's city index lies outside the
// configured cities. The world config itself must already be present.
const CityConfig& CurrentCity(GameContext& game)
{
    if (!game.hasRestaurantId())
        throw std::runtime_error("No restaurant id is set");
    const int city = IdHelper::GetCityIdx(game.restaurantId().Value);
    return ConfigAssets::Shared().Get(game.worldConfig().Value->Cities().at(std::size_t(city)));
}

using kit::Part;

// A dash of the route: solid for the first half of its length, clear for the rest, repeating along the curve.
std::shared_ptr<Texture> Dashes()
{
    constexpr int length = 16;
    auto texture = std::make_shared<Texture>(4, length);
    std::vector<std::uint8_t> pixels;
    // Of the 16 rows, 0 to 7 are opaque and 8 to 15 clear. The colour stays white throughout,
    // which leaves the route's colour to the spline's tint.
    for (int y = 0; y < length; ++y)
        for (int x = 0; x < 4; ++x)
            pixels.insert(pixels.end(), {255, 255, 255, std::uint8_t(y < length / 2 ? 255 : 0)});
    texture->SetPixels(std::move(pixels));
    texture->Repeat = true;
    return texture;
}

} // namespace

float CityMapLayout::EntryFraction(int i, int n)
{
    // One restaurant would divide nothing by nothing; it stands at the start of the route.
    if (n <= 1)
        return 0.0f;
    // With seven restaurants the step is 0.15, so index 3 sits at 0.45 and index 6 at 0.9. The
    // division must be done in float, or every entry but the last would fall to 0.
    return float(i) / float(n - 1) * EntrySpread;
}

void MapOpenView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    Button->AddClickListener([this] { OpenMap(); });
}

// The first press makes the map and marks its entity as the map's, which is how later presses find
// it again. The open flag comes last, once the view has been made, because MapView fills itself in
// answer to it.
void MapOpenView::OpenMap()
{
    Contexts& contexts = *_contexts;
    GameEntity* map = contexts.game.mapUiEntity();
    if (!map)
    {
        map = &EntityViewCreationService::CreateMainCanvasViewOld(contexts, std::string(MapViewTemplate));
        map->isMapUi(true);
    }
    map->isOpen(true);
}

// Exactly one of the two looks shows at a time. The order of States is set in BuildMapEntry and
// must match the indices here.
void MapEntry::SetActive(bool active)
{
    States[0]->SetActive(active);
    States[1]->SetActive(!active);
}

void MapEntry::SetPosition(Vector2 position)
{
    Transform->SetAnchoredPosition(position);
}

// A null icon is allowed: the image is hidden and the initial shows in its place. SetName writes
// that letter whether or not it is visible, so the two setters may be called in either order.
void MapEntry::SetIcon(const std::shared_ptr<Sprite>& icon)
{
    Icon->SetSprite(icon);
    Icon->Object().SetActive(icon != nullptr);
    if (Initial)
        Initial->Object().SetActive(icon == nullptr);
}

void MapEntry::SetName(const std::string& name)
{
    Label->SetText(name);
    if (Initial)
        Initial->SetText(name.empty() ? "" : name.substr(0, 1));
}

void MapView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    entity.AddGameOpenListener(Weak<IGameOpenListener>(this));
}

void MapView::OnOpen(GameEntity&)
{
    UpdateActive();
}

// Entries destroyed elsewhere are dropped first, since the loop below reaches through front()
// without a check. Going from 7 to 5 then destroys the first two, and going from 5 to 7 appends
// two. Which ones survive does not matter, as UpdateActive refills them all by index.
void MapView::EnsureEntryCount(int length)
{
    std::erase_if(_entries, [](const Weak<MapEntry>& entry) { return !entry; });
    while (int(_entries.size()) > length)
    {
        _entries.front()->Object().Destroy();
        _entries.erase(_entries.begin());
    }
    while (int(_entries.size()) < length)
    {
        SceneObject& object = Engine().Scene().Instantiate(MapEntryTemplate, EntryParent.Get());
        _entries.emplace_back(&object.Require<MapEntry>());
    }
}

void MapView::UpdateActive()
{
    GameContext& game = _contexts->game;
    const CityConfig& city = CurrentCity(game);
    // Safe to read without a test, because CurrentCity has already thrown if there is no id.
    const int id = game.restaurantId().Value;
    const int reached = IdHelper::GetRestaurantIdx(id);
    const int n = int(city.Restaurants.size());
    // Must come before the loop, which indexes the entries by restaurant.
    EnsureEntryCount(n);
    const std::shared_ptr<const IPath> route = Spline->Path();
    GameAssets& assets = GameAssets::Of(Engine());
    for (int i = 0; i < n; ++i)
    {
        const RestaurantConfig& restaurant = ConfigAssets::Shared().Get(city.Restaurants[std::size_t(i)]);
        MapEntry& entry = *_entries[std::size_t(i)];
        const Vector3 at = route->Evaluate01(CityMapLayout::EntryFraction(i, n)).Position;
        // The current restaurant counts as reached: with reached at 2, entries 0 to 2 are bright
        // and 3 onwards are not.
        entry.SetActive(i <= reached);
        entry.SetPosition({at.x, at.y});
        entry.SetIcon(ModelIcons::Restaurant(Engine(), restaurant));
        entry.SetName(restaurant.RestaurantName);
    }
    // An empty path means the city has no icon, so no sprite is looked up and the image is hidden.
    CityIcon->SetSprite(city.CityIcon.Path.empty() ? nullptr : assets.Sprite(city.CityIcon));
    CityIcon->Object().SetActive(!city.CityIcon.Path.empty());
    // City indices start at 0 but are shown from 1.
    CityLabel->SetText(fmt::format("{} - {}", IdHelper::GetCityIdx(id) + 1, city.Name));
    // The marker takes the very end of the route, clear of the last entry at 0.9, and turns with
    // the curve there.
    const EvalPoint end = route->Evaluate01(1.0f);
    Plane->SetAnchoredPosition({end.Position.x, end.Position.y});
    Plane->Object().SetRotation(end.Rotation);
}

void BuildMapEntry(SceneObject& root)
{
    auto& entry = root.Add<MapEntry>();
    // The object may come with a RectTransform already; that one is reused rather than adding a
    // second.
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.SetSizeDelta({EntrySize, EntrySize});
    entry.Transform = rect;
    const std::pair<const char*, Color> looks[] = {{"Reached", kit::Palette::Go}, {"Ahead", kit::Palette::Disabled}};
    // Index 0 is the reached look and index 1 the one ahead, as MapEntry::SetActive expects. Each
    // look is two discs, a lip and a face.
    for (std::size_t i = 0; i < 2; ++i)
    {
        SceneObject& look = Part(root, looks[i].first);
        look.Require<RectTransform>().FillParent();
        auto& lip = look.Add<UiImage>();
        // A corner radius of half the side, 72 of 144, turns the square into a circle.
        lip.SetRounded(EntrySize * 0.5f);
        lip.SetTint(kit::LipColor(i == 0 ? kit::Tone::Go : kit::Tone::Plain));
        lip.SetRaycastTarget(false);
        SceneObject& face = Part(look, "Face");
        auto& faceRect = face.Require<RectTransform>();
        faceRect.FillParent();
        // Raising the face's lower edge leaves a strip of the lip's colour showing beneath it.
        faceRect.SetOffsetMin({0, kit::Size::ButtonLip});
        auto& disc = face.Add<UiImage>();
        disc.SetRounded(EntrySize * 0.5f);
        disc.SetTint(looks[i].second);
        disc.SetRaycastTarget(false);
        entry.States[i] = Weak<SceneObject>(&look);
    }
    SceneObject& icon = Part(root, "Icon");
    icon.Require<RectTransform>().SetSizeDelta({EntrySize * 0.7f, EntrySize * 0.7f});
    auto& image = icon.Add<UiImage>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    entry.Icon = image;
    SceneObject& initial = Part(root, "Initial");
    initial.Require<RectTransform>().FillParent();
    auto& letter = initial.Add<Text>();
    letter.SetSize(kit::Size::Title * 1.2f);
    letter.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    kit::SetTextColour(letter, kit::Palette::White);
    entry.Initial = letter;
    SceneObject& label = Part(root, "Name");
    auto& labelRect = label.Require<RectTransform>();
    // Anchored to the badge's bottom edge with the pivot at the label's own top, so the name hangs
    // below the badge, one step down. It is 2.6 times the badge's width and may overhang on both
    // sides.
    labelRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    labelRect.SetPivot({0.5f, 1});
    labelRect.SetSizeDelta({EntrySize * 2.6f, kit::Size::Text * 1.4f});
    labelRect.SetAnchoredPosition({0, -kit::Size::Step});
    auto& name = label.Add<Text>();
    name.SetAutoSize(kit::Size::SmallestText, kit::Size::Text);
    name.SetAlign(TextAlign::Center, TextVerticalAlign::Top);
    name.SetWrap(false);
    kit::SetTextColour(name, kit::Palette::Ink);
    entry.Label = name;
}

void BuildMapView(SceneObject& root)
{
    SceneObject& body = kit::GamePopup(root, "City map");

    SceneObject& heading = Part(body, "Heading");
    heading.Add<LayoutElement>().PreferredHeight = 132;
    auto& headingRow = heading.Add<RowLayout>();
    headingRow.Spacing = kit::Size::Step * 2;
    headingRow.ChildAlignment = {0.5f, 0.5f};
    headingRow.ControlChildWidth = headingRow.ControlChildHeight = true;
    SceneObject& cityIcon = Part(heading, "CityIcon");
    auto& cityIconSize = cityIcon.Add<LayoutElement>();
    cityIconSize.PreferredWidth = cityIconSize.PreferredHeight = 120;
    auto& cityImage = cityIcon.Add<UiImage>();
    cityImage.SetPreserveAspect(true);
    SceneObject& cityName = Part(heading, "CityName");
    cityName.Add<LayoutElement>().PreferredWidth = 640;
    auto& cityLabel = cityName.Add<Text>();
    cityLabel.SetAutoSize(kit::Size::SmallestText, kit::Size::Title);
    cityLabel.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    cityLabel.SetWrap(false);
    kit::SetTextColour(cityLabel, kit::Palette::Ink);

    // The ground the route winds over, and the route through every restaurant of the city.
    SceneObject& ground = Part(body, "Ground");
    ground.Add<LayoutElement>().PreferredHeight = 1080;
    auto& grass = ground.Add<UiImage>();
    grass.SetRounded(kit::Size::ButtonCorner);
    grass.SetTint(kit::Palette::Inset);
    grass.SetRaycastTarget(false);
    SceneObject& route = Part(ground, "Route");
    // Measured straight, the six legs between stops are about 397 long each (380 across, 115 up)
    // and the last about 259, some 2641 in all. Nine tenths of that is 2377, close to the seventh
    // stop at 2382. Moving a point or changing EntrySpread upsets this match, and a city with
    // another number of restaurants has entries between the stops.
    auto& spline = route.Add<UiSpline>();
    // Seven stops zigzagging up the ground an even step apart, then a shorter leg to the marker: the entries spread
    // over the first nine tenths of the route land on the stops.
    spline.Points = {{-190, -380}, {190, -265}, {-190, -150}, {190, -35},
                     {-190, 80},   {190, 195},  {-190, 310},  {40, 430}};
    spline.Width = 22;
    spline.UvScale = 28;
    spline.LineTexture = Dashes();
    spline.SetTint(kit::Palette::Ink.WithAlpha(0.45f));
    spline.SetRaycastTarget(false);
    SceneObject& entries = Part(ground, "Entries");
    auto& map = root.Add<MapView>();
    // Entries are not made here; EnsureEntryCount instantiates this template under Entries when
    // the map is filled.
    map.MapEntryTemplate = Template("MapEntry", BuildMapEntry);
    map.EntryParent = Weak<SceneObject>(&entries);
    map.CityIcon = cityImage;
    map.CityLabel = cityLabel;
    map.Spline = spline;

    // The marker at the end of the route: where the next city lies.
    SceneObject& plane = Part(ground, "Plane");
    // No position is given, since UpdateActive sets it from the route each time.
    plane.Require<RectTransform>().SetSizeDelta({96, 96});
    auto& pin = plane.Add<UiImage>();
    pin.SetRounded(48);
    pin.SetTint(kit::Palette::Header);
    pin.SetRaycastTarget(false);
    // A child of the marker, so it moves and turns with it.
    SceneObject& dot = Part(plane, "Dot");
    dot.Require<RectTransform>().SetSizeDelta({40, 40});
    auto& hole = dot.Add<UiImage>();
    hole.SetRounded(20);
    hole.SetTint(kit::Palette::White);
    hole.SetRaycastTarget(false);
    map.Plane = plane.Require<RectTransform>();
}

} // namespace brindle
