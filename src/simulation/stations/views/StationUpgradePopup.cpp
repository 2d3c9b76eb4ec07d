/*
 * Shows one station's upgrade panel as a canvas in the world that is kept beside the station while
 * the camera scrolls. Linking fills in the dish, places the panel and plays the opening. After
 * that each update places it again and takes a snapshot of the station, and the labels are written
 * only when the snapshot differs from the last one, which also reveals a tier reached while the
 * panel is open. The buttons only set marks on the station and the popup. The function at the end
 * builds the object tree and hands its parts to the view.
 */
#include "simulation/stations/views/StationUpgradePopup.h"

#include "economy/currency/CoinExtension.h"
#include "economy/stats/StatTreeExtensions.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/camera/KeepInView.h"
#include "framework/kit/Kit.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/GameModeContextExtensions.h"
#include "model/IBalancing.h"
#include "model/RestaurantExtensions.h"
#include "model/config/ConfigAssets.h"
#include "model/config/IAudioConfig.h"
#include "model/config/IStationConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/views/ModelIcons.h"
#include "simulation/stations/StationExtensions.h"

#include <algorithm>
#include <fmt/format.h>

namespace brindle
{

namespace
{

// The number of star images that are built. Read limits the configured row to it, since a longer
// row would have no images to light.
constexpr int StarSlots = 5;
// Narrower than a screen's popup, so that the floor around the station stays in sight.
constexpr float PanelWidth = 744.0f;

// Each full row of stars has its own colour. With five stars to a row, tier 7 gives (7 - 1) / 5 =
// 1, the second colour. The clamp keeps tiers beyond the last row on the last colour and tier 0 on
// the first.
Color TierColor(GameContext& game, int tier)
{
    if (!game.hasStationConfig() || game.stationConfig().Value->TierColors().empty())
        return kit::Palette::Cash;
    const IStationConfig& config = *game.stationConfig().Value;
    const int perRow = config.MaxStarCount();
    const int i = perRow > 0 ? (tier - 1) / perRow : 0;
    const auto& colors = config.TierColors();
    return colors[std::size_t(std::clamp(i, 0, int(colors.size()) - 1))];
}

} // namespace

// Gives null when the view is unbound, the popup has no station or the station is gone, so callers
// test the result each time.
GameEntity* StationUpgradePopupView::Station() const
{
    if (!IsBound() || !Entity().hasAssignedStation())
        return nullptr;
    return Entity().assignedStation().Value.Entity();
}

// Gathers what the panel shows into one value that OnUpdate can compare with the last. Missing
// components read as zero or false, so a locked station, which has no Level, shows the sell value
// of the first level.
StationUpgradePopupView::Shown StationUpgradePopupView::Read(GameContext& game, GameEntity& station)
{
    Shown shown;
    shown.Level = station.hasLevel() ? station.level().Value : 0;
    shown.Tier = station.hasTier() ? station.tier().Value : 0;
    shown.Locked = station.isLocked();
    shown.Max = station.isMax();
    shown.Affordable = station.isAffordable();
    shown.Boosted = station.isBoosted();
    shown.Price = station.hasPrice() ? station.price().Value : 0.0;
    shown.Slots = station.hasStationSlots() ? int(station.stationSlots().Value.size()) : 0;
    const int perRow = game.hasStationConfig() ? game.stationConfig().Value->MaxStarCount() : StarSlots;
    shown.StarCount = std::clamp(perRow, 0, StarSlots);
    if (game.hasBalancing() && station.hasItemType())
    {
        const IBalancing& balancing = *game.balancing().Value;
        const int type = station.itemType().Value;
        shown.SellValue = balancing.GetItemValue(type, shown.Level);
        const double speed =
            station.hasStationIdx()
                ? StatTreeExtensions::GetTotalMultiplier(game, StatType::StationCookingSpeedMultiplier,
                                                         StatLayerType::Station, station.stationIdx().Value)
                : 1.0;
        // A speed of zero or below counts as 1, which keeps the division valid. A dish of 12
        // seconds at speed 1.5 is shown as ready in 8.0s.
        shown.ProductionTime = balancing.GetItemPrepTime(type) / (speed > 0 ? speed : 1.0);
    }
    return shown;
}

// A restaurant 8 tiles wide or narrower gives 1, and one of 12 tiles gives 12 / 8 = 1.5, so the
// panel grows along with the floor.
float StationUpgradePopupView::SizeFactor(int restaurantWidth)
{
    return float(std::max(restaurantWidth, 8)) / 8.0f;
}

// Here x is the wished centre and h half the panel's width, both in world units. The framing is
// narrowed by half a unit on either side before the centre is fitted into it.
float StationUpgradePopupView::PanelCentre(float x, float h, float minX, float maxX)
{
    return KeepInView::Centre(x, h, minX + 0.5f, maxX - 0.5f);
}

void StationUpgradePopupView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddGridPositionListener(Weak<IGridPositionListener>(this));
    // Clearing the snapshot leaves its tier below 0, which tells Show that there is nothing to
    // compare with, so opening on a high tier does not announce that tier. Clearing _fitted lets
    // Place measure the panel against the screen afresh.
    _shown = {};
    _below = false;
    _fitted = false;
    GameContext& game = contexts.game;
    if (GameEntity* station = Station())
    {
        if (station->hasItemType() && game.hasRestaurantConfig())
        {
            const ItemConfig& dish = RestaurantConfigExtensions::GetItemConfig(game, station->itemType().Value);
            if (Text* title = Title.Get())
                title->SetText(dish.Name);
            if (UiImage* icon = DishIcon.Get())
            {
                std::shared_ptr<Sprite> picture = ModelIcons::Dish(Object().Engine(), dish);
                icon->SetSprite(picture);
                icon->Object().SetActive(picture != nullptr);
            }
        }
        // Show comes before HoldGemSpawn, which then decides by itself whether the gem icon is
        // visible; without a spawn held, Show leaves the icon alone.
        Show(Read(game, *station));
        HoldGemSpawn(*station);
    }
    if (brindle::Canvas* canvas = Canvas.Get(); canvas && game.hasMainCamera())
        canvas->EventCamera = game.mainCamera().Value;
    _size = 1.0f;
    if (game.hasRestaurantConfig())
    {
        const RestaurantBounds& floor =
            ConfigAssets::Of(contexts).Get(game.restaurantConfig().Value->Layout).RestaurantBounds;
        // Both bounds are tiles that belong to the floor, hence the 1: from 0 to 11 makes 12
        // tiles.
        _size = SizeFactor(floor.Max.x - floor.Min.x + 1);
    }
    SceneObject& object = Object();
    object.SetLocalRotation(Euler(Vector3{-30.0f, 0.0f, 0.0f}));
    // Placing has to follow the choice of _size and come before the opening is built, because
    // Place may shrink _size and the opening grows to that value.
    if (entity.hasGridPosition())
        OnGridPosition(entity, entity.gridPosition().Value);

    auto& engine = Engine();
    auto& tweens = engine.Tweens();
    // The closing animation is kept in _open as well, so this also stops one that is still running
    // when the view is linked again; its last step would otherwise unlink the new popup.
    _open.Kill();
    object.SetLocalScale(Vector3{0.5f});
    auto open = tweens.Sequence();
    open.Append(tweens.Scale(object, _size, 0.1f).SetEase(Ease::OutBack));
    if (CanvasGroup* group = FadeGroup.Get())
    {
        group->SetAlpha(0.0f);
        group->BlocksRaycasts = true;
        open.Join(tweens.Fade(*group, 1.0f, 0.1f));
    }
    if (RectTransform* arrow = ArrowTransform.Get())
    {
        // The arrow starts flat and comes in slightly late: it begins at 0.03 and takes 0.11, so
        // it ends at 0.14, after the panel's own 0.1.
        arrow->Object().SetLocalScale(Vector3{0.0f, 0.0f, 1.0f});
        open.Insert(0.03f, tweens.Scale(arrow->Object(), Vector3{1.0f}, 0.11f));
    }
    open.SetOwner(*this);
    _open = open;
    if (game.hasAudioConfig() && engine.Find<Audio>())
        if (const auto& clip = game.audioConfig().Value->StationPopupSfx(); !clip.Path.empty())
        {
            AudioEntity& sound = contexts.audio.CreateEntity();
            sound.AddAudioClip(GameAssets::Of(engine).Clip(engine, clip));
        }
}

void StationUpgradePopupView::OnGridPosition(GameEntity&, const Vector2Int& value)
{
    // The popup's point lies one unit above the station's tile. Place takes that unit off again to
    // find the station, so the two must change together.
    Object().SetPosition({float(value.x), float(value.y) + 1.0f, 0.0f});
    Place(true);
}

// Sets the panel's edge, its sideways shift and the arrow for the present camera. With layOut the
// tree is laid out first, because the panel's height is needed for the measuring; the calls from
// OnUpdate leave that out and reuse the last size.
void StationUpgradePopupView::Place(bool layOut)
{
    RectTransform* panel = PopupParent.Get();
    brindle::Canvas* canvas = Canvas.Get();
    if (!panel || !canvas || !IsBound())
        return;
    if (layOut)
        LayoutTree(canvas->Object().Require<RectTransform>());
    // World units per unit of the panel, at its final size. Using _size and not the object's scale
    // keeps the placing steady while the opening is still growing the panel.
    const float unit = UnitsPerReferenceUnit * _size;
    const Vector2 size = panel->Size();
    const Vector3 at = Object().Position();
    GameContext& game = LinkedContexts().game;

    // Sideways: the panel's centre in the world, within the framing; the arrow stays over the station.
    float shift = 0.0f;
    if (game.hasCameraBounds())
    {
        const Bounds bounds = game.cameraBounds().Value;
        // The difference is found in the world and divided by unit, because anchored positions
        // count in panel units. If unit were 0.01, a panel moved by 1.5 would get a shift of 150.
        shift = (PanelCentre(at.x, size.x * unit * 0.5f, bounds.Min().x, bounds.Max().x) - at.x) / unit;
    }

    // Above the station's machine, else under the station; where neither has room, on the roomier side, slid back
    // onto the screen over the station. The arrow's centre sits on the panel's edge, its tip half its diagonal beyond.
    const float arrowReach = Lift + kit::Size::Step * 4;
    PanelEdge edge{arrowReach, false, false};
    if (const Camera* camera = canvas->ViewCamera())
    {
        const Vector3 point = camera->WorldToScreenPoint(at);
        const Vector3 station = camera->WorldToScreenPoint(at - Vector3{0.0f, 1.0f, 0.0f});
        // Measures how many pixels one panel unit takes on the screen. The step goes along the
        // camera's own up direction, so a tilted camera does not shorten it.
        const Vector3 oneUnitUp = camera->WorldToScreenPoint(at + camera->Object().Rotation() * Vector3{0, unit, 0});
        const float pixels = glm::length(Vector2(oneUnitUp) - Vector2(point));
        // In a window wider than it is tall the floor is framed larger, and so would the panel be: it shrinks until
        // it and its arrow take at most this share of the screen's height.
        const float tallest = camera->PixelRect().Height * MostOfTheHeight;
        const float whole = (arrowReach + size.y) * pixels;
        // The fit is made once after each link, and only when there is a usable scale; until then
        // later calls try again.
        if (!_fitted && pixels > 0.0f)
        {
            _fitted = true;
            if (whole > tallest)
            {
                // With 1200 pixels needed and 900 allowed, _size falls to three quarters.
                // Everything measured above is then out of date, so the placing starts over; as
                // _fitted is already set, it does so only once.
                _size *= tallest / whole;
                Place(false);
                return;
            }
        }
        if (pixels > 0.0f)
        {
            const float height = camera->PixelRect().Height;
            // The distance from the popup's point down to the station, plus a gap of four steps,
            // so that a panel hanging below starts under the station and not on it.
            const float below = (point.y - station.y) / pixels + kit::Size::Step * 4;
            // The top bar's counters keep the upper tenth of the screen.
            edge =
                PlaceEdge(point.y / pixels, size.y, arrowReach, below, height * 0.9f / pixels, height * 0.02f / pixels);
        }
    }
    _below = edge.Below;
    // The pivot goes to the edge nearest the station, upper when hanging and lower when standing,
    // so Offset always names the position of that edge.
    panel->SetPivot({0.5f, edge.Below ? 1.0f : 0.0f});
    panel->SetAnchoredPosition({shift, edge.Offset});
    if (RectTransform* arrow = ArrowTransform.Get())
    {
        arrow->SetAnchoredPosition({0.0f, edge.Offset});
        // A panel slid over its station points at nothing.
        arrow->Object().SetActive(!edge.Slid);
    }
}

// Finds the edge of the panel relative to point; the arguments are in panel units, counted
// upwards. With height 600, above 50, below 120, top 1000 and bottom 20, a point at 300 leaves
// room above and gives 50. A point at 900 does not, and gives -120, hanging below.
StationUpgradePopupView::PanelEdge StationUpgradePopupView::PlaceEdge(float point, float height, float above,
                                                                      float below, float top, float bottom)
{
    const float overTop = point + above + height - top;
    if (overTop <= 0.0f)
        return {above, false, false};
    const float underBottom = bottom - (point - below - height);
    if (underBottom <= 0.0f)
        return {-below, true, false};
    // Neither side has room, so the one that overshoots less is taken and pushed back by the
    // overshoot. With the numbers above and point 500, the panel is 150 over the top and 240 under
    // the bottom, so it stays above with offset 50 - 150 = -100 and ends exactly at the top. A tie
    // also goes above.
    if (underBottom < overTop)
        return {-below + underBottom, true, true};
    return {above - overTop, false, true};
}

void StationUpgradePopupView::OnUpdate()
{
    if (!IsBound())
        return;
    // The camera scrolls under an open panel; its size is as the last layout left it.
    Place(false);
    if (GameEntity* station = Station())
        if (const Shown now = Read(LinkedContexts().game, *station); !(now == _shown))
            Show(now);
}

// Writes a snapshot to the panel and compares it with the previous one to notice a tier reached in
// between. Each part is tested before use, so a missing label or icon is simply left out.
void StationUpgradePopupView::Show(const Shown& shown)
{
    GameContext& game = LinkedContexts().game;
    if (Text* level = LevelLabel.Get())
        level->SetText(shown.Locked ? "Not open yet" : fmt::format("Level {}", shown.Level + 1));
    const Color tierColor = TierColor(game, shown.Tier);
    // Stars: the tiers reached in the current row, in the row's colour.
    const int inRow = shown.StarCount > 0 && shown.Tier > 0 ? ((shown.Tier - 1) % shown.StarCount) + 1 : 0;
    // With five stars to a row, tier 7 lights ((7 - 1) % 5) + 1 = 2 of them, tier 5 the full row
    // and tier 0 none. Stars beyond the configured row are switched off.
    for (std::size_t i = 0; i < Stars.size(); ++i)
        if (UiImage* star = Stars[i].Get())
        {
            star->Object().SetActive(int(i) < shown.StarCount);
            star->SetTint(int(i) < inRow ? tierColor : kit::Palette::Disabled);
        }
    if (UiImage* progress = Progress.Get(); progress && game.hasBalancing())
    {
        const IBalancing& balancing = *game.balancing().Value;
        GameEntity* station = Station();
        // Without a MaxLevel the present level stands in as the highest, which makes both tiers
        // equal and the bar full.
        const int maxLevel = station && station->hasMaxLevel() ? station->maxLevel().Value : shown.Level;
        float fill = 1.0f;
        if (shown.Locked)
            fill = 0.0f;
        else if (balancing.GetTier(shown.Level) != balancing.GetTier(maxLevel))
        {
            const int from = balancing.GetPreviousTierLevel(shown.Level);
            const int to = balancing.GetNextTierLevel(shown.Level);
            // Counts the present level as done: from 10 to 25, level 14 fills (14 + 1 - 10) / 15,
            // a third, and level 24 fills the bar. An empty or reversed span shows as full and
            // avoids a division by zero.
            fill = to > from ? float(double(shown.Level + 1 - from) / double(to - from)) : 1.0f;
        }
        progress->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
        progress->SetTint(tierColor);
    }
    if (Text* sell = SellValueLabel.Get())
        sell->SetText("Sells for " + CoinExtension::FormatValue(shown.SellValue, true, CurrencyType::Cash));
    if (Text* time = ProductionTimeLabel.Get())
    {
        time->SetText(fmt::format("Ready in {:.1f}s", shown.ProductionTime));
        kit::SetTextColour(*time, shown.Boosted ? kit::Palette::Go : kit::Palette::Ink);
    }
    if (Text* price = PriceLabel.Get())
    {
        // At the top the station's price has been removed and the snapshot holds 0, so a text
        // takes the place of the cost.
        if (shown.Max)
            price->SetText("Top level");
        else
            price->SetText(std::string(shown.Locked ? "Open " : "Upgrade ") +
                           CoinExtension::FormatCost(shown.Price, true, CurrencyType::Cash));
    }
    // Only what changes while the panel is open: a panel opened on a station keeps its picture.
    if (_shown.Tier >= 0 && shown.Tier > _shown.Tier)
        ShowTierReached(shown, shown.Slots > _shown.Slots);
    if (UiImage* gem = GemIcon.Get(); gem && _gemSpawn.Entity())
    {
        gem->Object().SetActive(!shown.Max);
        // A tier reached here: the gem has flown, and the next one pops in a moment later.
        if (_shown.Tier >= 0 && shown.Tier > _shown.Tier && !shown.Max)
        {
            _gemPunch.Kill();
            gem->Object().SetLocalScale(Vector3{0.0f});
            auto& tweens = Engine().Tweens();
            auto punch = tweens.Sequence();
            punch.AppendInterval(1.0f);
            // The icon is held at scale 0 during the wait of one second. Its size has to be
            // restored before the punch, which plays around the normal scale.
            punch.AppendCallback([this] {
                if (UiImage* icon = GemIcon.Get())
                    icon->Object().SetLocalScale(Vector3{1.0f});
            });
            punch.Append(tweens.PunchScale(gem->Object(), Vector3{1.1f}, 0.2f));
            punch.SetOwner(*this);
            _gemPunch = punch;
        }
    }
    if (BeveledViewButton* buy = BuyButton.Get())
    {
        // Holding the button buys level after level; an opening is never repeated.
        if (auto* helper = buy->Object().Get<ClickHelperView>())
            helper->SetEnabled(!shown.Locked && !shown.Max);
        const bool possible = !shown.Max && shown.Affordable;
        buy->SetInteractable(possible);
        // A price that cannot be paid yet reads as such, as on every other list of prices.
        if (SceneObject* face = buy->Object().Find("Face"))
            face->Require<UiImage>().SetTint(possible ? kit::FaceColor(kit::Tone::Go) : kit::Palette::Disabled);
    }
    // Stored last, because the tier and slot comparisons above need the previous snapshot.
    _shown = shown;
}

// Serves openings and upgrades alike. It only sets TryBuy; the panel learns of the outcome through
// the snapshot of a later update.
void StationUpgradePopupView::Buy()
{
    if (GameEntity* station = Station(); station && !station->isMax())
        station->isTryBuy(true);
}

// Does for this one popup what ClosePopups does after a tap. Click comes off too, because
// OpenStationUpgradeSystem opens an unselected station that still has it. The view goes only
// later, when OnDestroyed has played the closing.
void StationUpgradePopupView::Close()
{
    if (!IsBound())
        return;
    GameEntity& popup = Entity();
    if (GameEntity* station = Station())
    {
        StationExtensions::SetSelected(*station, false);
        station->isClick(false);
    }
    popup.isDestroyed(true);
}

// Lays a short note over the dish's picture, with the profit factor and, if the number of slots
// grew as well, a line about the machine. The picture is hidden meanwhile, since both take the
// same row.
void StationUpgradePopupView::ShowTierReached(const Shown& shown, bool moreMachines)
{
    SceneObject* note = TierNote.Get();
    GameContext& game = LinkedContexts().game;
    if (!note || !game.hasBalancing())
        return;
    const Color colour = TierColor(game, shown.Tier);
    if (Text* profit = TierProfitLabel.Get())
    {
        profit->SetText("Profit " + CoinExtension::FormatMultiplier(game.balancing().Value->TierFactor(),
                                                                    MultiplierFormatType::XMultiplier, 2));
        kit::SetTextColour(*profit, colour);
    }
    if (Text* machine = TierMachineLabel.Get())
    {
        machine->Object().SetActive(moreMachines);
        machine->SetText("One more machine");
    }
    // A second tier reached while the note is up starts it afresh; without the kill, the older
    // sequence would hide the new note too early.
    _tierNote.Kill();
    note->SetActive(true);
    note->SetLocalScale(Vector3{0.5f});
    if (UiImage* icon = DishIcon.Get())
        icon->Object().SetActive(false);
    auto& tweens = Engine().Tweens();
    auto show = tweens.Sequence();
    show.Append(tweens.Scale(*note, 1.0f, 0.2f).SetEase(Ease::OutBack));
    // The note takes 0.2 to appear, stays for 2.8 and shrinks for 0.3, so the picture is back
    // after 3.3 seconds.
    show.AppendInterval(2.8f);
    show.Append(tweens.Scale(*note, 0.5f, 0.3f).SetEase(Ease::InSine));
    show.AppendCallback([this] { HideTierNote(); });
    show.SetOwner(*this);
    _tierNote = show;
    if (game.hasAudioConfig() && Engine().Find<Audio>())
        if (const auto& clip = game.audioConfig().Value->StationTierSfx(); !clip.Path.empty())
            LinkedContexts().audio.CreateEntity().AddAudioClip(GameAssets::Of(Engine()).Clip(Engine(), clip));
}

void StationUpgradePopupView::HideTierNote()
{
    if (SceneObject* note = TierNote.Get())
        note->SetActive(false);
    // A dish without a picture stays hidden here too, as it was on linking.
    if (UiImage* icon = DishIcon.Get())
        icon->Object().SetActive(icon->Sprite() != nullptr);
}

// Gives the station a spawn entity that links to the gem icon; StationUpgradeGemSystem reads it to
// learn where the gem's flight starts. At the top level or outside the normal mode there is
// neither icon nor spawn.
void StationUpgradePopupView::HoldGemSpawn(GameEntity& station)
{
    _gemPunch.Kill();
    UiImage* gem = GemIcon.Get();
    GameContext& game = LinkedContexts().game;
    const bool shown = gem && !station.isMax() && GameModeContextExtensions::IsGameMode(game, GameMode::Normal);
    if (gem)
    {
        gem->Object().SetActive(shown);
        gem->Object().SetLocalScale(Vector3{1.0f});
    }
    if (!shown)
        return;
    GameEntity& spawn = RestaurantExtensions::CreateRestaurantEntity(game);
    spawn.isCurrencySpawn(true);
    spawn.AddCurrencyType(CurrencyType::Gems);
    spawn.AddViewObjectLink(Weak<SceneObject>(&gem->Object()));
    // Replaces the spawn of a panel that may still be closing on the same station, which is why
    // ReleaseGemSpawn compares before it removes.
    station.ReplaceAssignedCurrencySpawn(spawn);
    _gemSpawn = GameEntityRef(spawn);
}

void StationUpgradePopupView::ReleaseGemSpawn()
{
    _gemPunch.Kill();
    GameEntity* spawn = _gemSpawn.Entity();
    // The view's own reference is dropped first, so that Show no longer touches the gem icon while
    // the panel closes.
    _gemSpawn = {};
    if (!spawn)
        return;
    // Another station's panel may have taken the station's gem already.
    if (GameEntity* station = Station();
        station && station->hasAssignedCurrencySpawn() && station->assignedCurrencySpawn().Value == *spawn)
        station->RemoveAssignedCurrencySpawn();
    spawn->isDestroyed(true);
}

void StationUpgradePopupView::OnDestroyed(GameEntity& entity)
{
    // A notice about an entity other than the linked one must not close this panel.
    if (_linkedEntity.Get() != &entity)
        return;
    // Has to happen while the view is still bound, because it finds the station through the
    // popup's entity.
    ReleaseGemSpawn();
    _tierNote.Kill();
    // Hides the note directly, without waiting for its sequence, which has just been stopped.
    HideTierNote();
    _open.Kill();
    auto& tweens = Engine().Tweens();
    if (RectTransform* arrow = ArrowTransform.Get())
        arrow->Object().SetLocalScale(Vector3{0.0f, 0.0f, 1.0f});
    // It shrinks and fades, taking no taps, and goes once it has.
    auto close = tweens.Sequence();
    close.Append(tweens.Scale(Object(), 0.5f * _size, 0.2f).SetEase(Ease::OutBack));
    if (CanvasGroup* group = FadeGroup.Get())
    {
        // Taps reach the floor at once, so another station can be picked while this panel is still
        // fading.
        group->BlocksRaycasts = false;
        close.Join(tweens.Fade(*group, 0.0f, 0.2f));
    }
    // The base class is told only now, so the view stays linked until the animation is over. The
    // test covers a view that was unbound in the meantime.
    close.AppendCallback([this] {
        if (IsBound())
            EntityViewOld::OnDestroyed(Entity());
    });
    close.SetOwner(*this);
    // Kept in _open so that a new Link can stop it.
    _open = close;
}

// Builds the tree once and stores its parts in the view; the texts that depend on a station are
// written later by Link and Show. The names Dim, Face and Panel/Header/Title are paths into what
// the kit builds, so a renaming there has to be followed here and in Show.
void BuildStationUpgradePopup(SceneObject& root)
{
    auto& view = root.Add<StationUpgradePopupView>();
    SceneObject& canvasObject = root.CreateChild("Canvas");
    // The rectangle first: inside a template the canvas's own hooks wait until the template is built.
    auto& canvasRect = canvasObject.Add<RectTransform>();
    auto& canvas = canvasObject.Add<Canvas>(CanvasSpace::World);
    canvas.FacesCamera = true;
    // Over the labels of the floor, nearer ones included.
    canvas.SortOrder = 1;
    canvasObject.SetLocalScale(Vector3{StationUpgradePopupView::UnitsPerReferenceUnit});
    // No height of its own: the panel stands above its lower edge (or hangs below it), at the popup's point.
    canvasRect.SetPivot({0.5f, 0.0f});
    canvasRect.SetSizeDelta({PanelWidth, 0.0f});
    view.Canvas = canvas;

    SceneObject& frame = canvasObject.CreateChild("Frame");
    frame.Add<RectTransform>().FillParent();
    // The arrow is a panel-coloured diamond half under the panel, drawn first so the panel covers its upper half.
    SceneObject& arrow = frame.CreateChild("Arrow");
    auto& arrowRect = arrow.Add<RectTransform>();
    arrowRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    arrowRect.SetSizeDelta(Vector2{kit::Size::Step * 6});
    arrow.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    auto& tip = arrow.Add<UiImage>();
    tip.SetRounded(kit::Size::Step);
    tip.SetTint(kit::Palette::Panel);
    view.ArrowTransform = arrowRect;

    SceneObject& body = kit::Popup(frame, "Station");
    // The floor stays in play around the panel: a tap there closes it or picks another station.
    frame.Find("Dim")->SetActive(false);
    view.FadeGroup = frame.Require<CanvasGroup>();
    SceneObject& panel = kit::PopupPanel(frame);
    auto& panelRect = panel.Require<RectTransform>();
    // The same anchors as the arrow's, at the middle of the lower edge, so that one offset in
    // Place puts the panel's edge and the arrow at the same height.
    panelRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    panelRect.SetPivot({0.5f, 0.0f});
    // Only the width is changed; the height stays as the kit set it.
    panelRect.SetSizeDelta({PanelWidth, panelRect.SizeDelta().y});
    view.PopupParent = panelRect;
    view.Title = frame.Find("Panel/Header/Title")->GetInChildren<Text>(true);

    // The dish over the station's level, drawn as the sign over the station shows it.
    SceneObject& dish = kit::Row(body);
    dish.Require<LayoutElement>().PreferredHeight = kit::Size::Step * 12;
    view.DishIcon = kit::Icon(dish, nullptr, kit::Size::Step * 12);
    SceneObject& note = dish.CreateChild("TierNote");
    // Fills the dish's row but takes no part in its layout, so showing the note does not push the
    // picture aside or change the panel's height.
    note.Add<RectTransform>().FillParent();
    note.Add<LayoutElement>().IgnoreLayout = true;
    auto& lines = note.Add<ColumnLayout>();
    lines.ChildAlignment = {0.5f, 0.5f};
    lines.ControlChildWidth = lines.ControlChildHeight = lines.ExpandChildWidth = true;
    view.TierProfitLabel = kit::Title(note, "");
    view.TierMachineLabel = kit::Paragraph(note, "");
    view.TierNote = note;
    note.SetActive(false);
    view.LevelLabel = kit::Title(body, "Level 1");
    SceneObject& stars = kit::Row(body);
    std::shared_ptr<Sprite> star = GameAssets::Of(root.Engine()).Sprite("ui/icons/star.svg");
    for (int i = 0; i < StarSlots; ++i)
        view.Stars.emplace_back(&kit::Icon(stars, star, 64.0f));
    view.GemIcon = &kit::Icon(stars, GameAssets::Of(root.Engine()).Sprite("icons/currency/gem.svg"), 64.0f);
    view.Progress = kit::Bar(body, kit::Tone::Cash);
    SceneObject& stats = kit::Inset(body);
    view.SellValueLabel = kit::Paragraph(stats, "");
    view.ProductionTimeLabel = kit::Paragraph(stats, "");
    BeveledViewButton& buy = kit::Button(kit::Row(body), "Upgrade", kit::Tone::Go);
    view.BuyButton = buy;
    view.PriceLabel = buy.Object().GetInChildren<Text>(true);
    // Show looks this helper up on the button's object to switch repeated buying on and off.
    buy.Object().Add<ClickHelperView>().Button = buy;
    BeveledViewButton& close = kit::PopupCloseButton(frame);
    view.CloseButton = close;
    // The listeners hold a weak handle, so a click that comes after the view is gone does nothing.
    Weak<StationUpgradePopupView> handle(&view);
    buy.AddClickListener([handle] {
        if (StationUpgradePopupView* live = handle.Get())
            live->Buy();
    });
    close.AddClickListener([handle] {
        if (StationUpgradePopupView* live = handle.Get())
            live->Close();
    });
}

} // namespace brindle
