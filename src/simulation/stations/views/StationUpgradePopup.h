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
// stays over the station, and opens below the station when there is no room for it above. A tap on the floor closes
// it (the station systems destroy the popup entity); so does its close button.
class StationUpgradePopupView final : public EntityViewOld, public IGridPositionListener
{
public:
    // World units per reference unit of the panel's canvas, so that a restaurant framed at the narrowest shows it as
    // large as the screen's popups.
    static constexpr float UnitsPerReferenceUnit = 1.0f / 120.0f;
    // Reference units from the popup's point to the arrow's tip, clearing the station's machine.
    static constexpr float Lift = 48.0f;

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
    // Whether the panel hangs under the station rather than standing over it, for the screen's room above and
    // below the station and the panel's height, all in pixels: only when it fits whole under it and not over it.
    static bool PanelGoesBelow(float roomAbove, float roomBelow, float height);
    // How far a panel over its station that would leave the screen's top slides down over the station, in pixels,
    // at most as far as its foot has room: so that its header and close button stay on the screen.
    static float PanelSlide(float roomAbove, float footRoom, float height);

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

    Shown _shown;
    Tween _open;
    float _size = 1.0f;
    bool _below = false;
};

void BuildStationUpgradePopup(SceneObject& root);

} // namespace brindle
