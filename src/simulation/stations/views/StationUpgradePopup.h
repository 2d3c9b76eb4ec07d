#pragma once

#include "engine/tween/Tween.h"
#include "framework/views/EntityViewOld.h"

#include <string>
#include <vector>

namespace brindle
{

class BeveledViewButton;
class Canvas;
class CanvasGroup;
class RectTransform;
class SceneObject;
class Text;
class UiImage;

// The panel of a tapped station, standing in the world over it with an arrow that points at it: the dish, its level
// and tier stars, the progress to the next tier, what a dish sells for and how long it takes, and the button that
// unlocks or upgrades the station. The panel slides sideways to stay inside the camera's framing while the arrow
// stays over the station, and opens below the station when there is no room for it above; where neither side has
// room it slides back onto the screen over the station. A tap on the floor closes
// it (the station systems destroy the popup entity); so does its close button.
class StationUpgradePopupView final : public EntityViewOld, public IGridPositionListener
{
public:
    // World units per reference unit of the panel's canvas, so that a restaurant framed at the narrowest shows it as
    // large as the screen's popups.
    static constexpr float UnitsPerReferenceUnit = 1.0f / 120.0f;
    // Reference units from the popup's point to the arrow's tip, clearing the station's machine.
    static constexpr float Lift = 48.0f;
    // The share of the screen's height that the panel and its arrow may take at most.
    static constexpr float MostOfTheHeight = 0.8f;

    Weak<brindle::Canvas> Canvas;
    Weak<CanvasGroup> FadeGroup;
    Weak<RectTransform> PopupParent, ArrowTransform;
    Weak<Text> Title, LevelLabel, SellValueLabel, ProductionTimeLabel;
    Weak<UiImage> Progress;
    // The dish's picture over the level; hidden for a dish that has none.
    Weak<UiImage> DishIcon;
    // In the picture's place for a moment when a tier is reached here: the profit it brings, and the machine it
    // adds when it adds one.
    Weak<SceneObject> TierNote;
    Weak<Text> TierProfitLabel, TierMachineLabel;
    std::vector<Weak<UiImage>> Stars;
    // Beside the stars: the gem that the next tier gives, from which it flies when bought here; shown in the normal
    // game while the station has tiers to go.
    Weak<UiImage> GemIcon;
    Weak<BeveledViewButton> BuyButton, CloseButton;
    Weak<Text> PriceLabel;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnGridPosition(GameEntity& entity, const Vector2Int& value) override;

    // Grows with restaurants wider than eight tiles, as the camera zooms out for them.
    static float SizeFactor(int restaurantWidth);
    // The panel's centre in world x for a station at x, half the panel's width h and the camera's framing: inside it
    // by half a unit on either side where it can be.
    static float PanelCentre(float x, float h, float minX, float maxX);
    // Where the panel's near edge stands, in reference units from the popup's point: up for a panel above the
    // station, down for one that hangs below it, and whether it had to slide over the station to stay on the screen.
    struct PanelEdge
    {
        float Offset = 0.0f;
        bool Below = false, Slid = false;
    };
    // For a popup's point, the panel's height, the gaps it keeps above and below the station and the screen's usable
    // top and bottom, all in reference units up the screen.
    static PanelEdge PlaceEdge(float point, float height, float above, float below, float top, float bottom);

    // What the panel shows, read from the station; the view redraws only when it changes.
    struct Shown
    {
        int Level = -1, Tier = -1, StarCount = 0, Slots = 0;
        bool Locked = false, Max = false, Affordable = false, Boosted = false;
        double Price = 0, SellValue = 0, ProductionTime = 0;
        bool operator==(const Shown&) const = default;
    };
    static Shown Read(GameContext& game, GameEntity& station);

    // The buy button: unlock or upgrade, as for any priced entity.
    void Buy();
    // The close button: as a tap on the floor does.
    void Close();

    // Whether the panel opened below its station for want of room above.
    bool IsBelow() const { return _below; }

private:
    void OnUpdate() override;
    void Show(const Shown& shown);
    // Slides the panel within the framing and turns it below the station when it would leave the top of the screen;
    // lays the panel out first when asked, for a size that the last layout did not see yet.
    void Place(bool layOut);
    GameEntity* Station() const;

    // The station's gem icon for the gem of a tier bought here, while the panel is open.
    void HoldGemSpawn(GameEntity& station);
    void ReleaseGemSpawn();

    Shown _shown;
    Tween _open;
    Tween _gemPunch;
    Tween _tierNote;
    void ShowTierReached(const Shown& shown, bool moreMachines);
    void HideTierNote();
    GameEntityRef _gemSpawn;
    float _size = 1.0f;
    bool _below = false;
    // Whether the first placing after opening has shrunk the panel to the screen's height where it had to.
    bool _fitted = false;
};

void BuildStationUpgradePopup(SceneObject& root);

} // namespace brindle
