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
// stays over the station, and opens below the station when there is no room for it above; when it would reach past
// the screen's bottom there, the floor glides up as it opens until it fits. A tap on the floor closes
// it (the station systems destroy the popup entity); so does its close button.
class StationUpgradePopupView final : public EntityViewOld, public IGridPositionListener
{
public:
    // World units per reference unit of the panel's canvas, so that a restaurant framed at the narrowest shows it as
    // large as the screen's popups.
    static constexpr float UnitsPerReferenceUnit = 1.0f / 120.0f;
    // Reference units from the popup's point to the arrow's tip, clearing the station's machine.
    static constexpr float Lift = 48.0f;
    // How long after opening the floor may still move to make room for the panel.
    static constexpr float SettleSeconds = 0.4f;
    // The share of the screen's height that the panel and its arrow may take at most.
    static constexpr float MostOfTheHeight = 0.8f;

    Weak<brindle::Canvas> Canvas;
    Weak<CanvasGroup> FadeGroup;
    Weak<RectTransform> PopupParent, ArrowTransform;
    Weak<Text> Title, LevelLabel, SellValueLabel, ProductionTimeLabel;
    Weak<UiImage> Progress;
    // The dish's picture over the level; hidden for a dish that has none.
    Weak<UiImage> DishIcon;
    std::vector<Weak<UiImage>> Stars;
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

    // What the panel shows, read from the station; the view redraws only when it changes.
    struct Shown
    {
        int Level = -1, Tier = -1, StarCount = 0;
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
    // Asks the camera's scroll to move down the floor by this many tiles, so the floor rises on the screen.
    void Rise(float tiles);

    Shown _shown;
    Tween _open;
    float _size = 1.0f;
    bool _below = false;
    float _settling = 0.0f;
    // Whether the first placing after opening has shrunk the panel to the screen's height where it had to.
    bool _fitted = false;
    // Tiles the floor still has to rise for the panel to fit, as the last placing found.
    float _rise = 0.0f;
};

void BuildStationUpgradePopup(SceneObject& root);

} // namespace brindle
