#pragma once

#include "engine/tween/Tween.h"
#include "framework/views/EntityViewOld.h"

#include <string>
#include <vector>

namespace brindle
{

class BeveledViewButton;
class SceneObject;
class Text;
class UiImage;

// The panel of a tapped station, docked at the foot of the screen: the dish, its level and tier stars, the progress
// to the next tier, what a dish sells for and how long it takes, and the button that unlocks or upgrades the station.
// A tap on the floor closes it (the station systems destroy the popup entity); so does its close button.
class StationUpgradePopupView final : public EntityViewOld
{
public:
    Weak<SceneObject> Panel;
    Weak<Text> Title, LevelLabel, SellValueLabel, ProductionTimeLabel;
    Weak<UiImage> Progress;
    std::vector<Weak<UiImage>> Stars;
    Weak<BeveledViewButton> BuyButton, CloseButton;
    Weak<Text> PriceLabel;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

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

private:
    void OnUpdate() override;
    void Show(const Shown& shown);
    GameEntity* Station() const;

    Shown _shown;
    Tween _open;
};

void BuildStationUpgradePopup(SceneObject& root);

} // namespace brindle
