#pragma once

#include "engine/core/Weak.h"
#include "engine/tween/Tween.h"
#include "framework/buttons/FeatureWatcher.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <string_view>
#include <vector>

namespace brindle
{

class CanvasGroup;
class Engine;
class RectTransform;
class ShowWhenNotificationView;
class Text;
class UiImage;
class UiSpline;
class ViewButton;

// The button that opens the flight to the next city: there while the feature of the visit is unlocked, with a red
// badge once every station is at its top, while nothing is open over the restaurant.
class CityUpgradeOpenView final : public EntityChildView
{
public:
    Weak<ViewButton> Button;
    Weak<brindle::ShowWhenNotificationView> ShowWhenNotificationView;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void Open();

private:
    void Update();

    FeatureWatcher _feature;
};

// The popup of the flight: this city and the next, and the fly button once every station is at its top, the hint
// until then.
class CityUpgradeView final : public EntityChildView,
                              public IGameOpenListener,
                              public IGameMaxListener,
                              public IGameMaxRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "CityUpgradeView";

    Weak<ViewButton> Button;
    Weak<SceneObject> UpgradeInfoContainer;
    Weak<SceneObject> UpgradeButtonContainer;
    Weak<Text> MaxFirstText;
    Weak<Text> HeadlineText;
    Weak<UiImage> CurrentCityIcon;
    Weak<UiImage> NextCityIcon;
    Weak<Text> CurrentCityLabel;
    Weak<Text> NextCityLabel;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnOpen(GameEntity& entity) override;
    void OnMax(GameEntity& entity) override;
    void OnMaxRemoved(GameEntity& entity) override;
    void UpgradeCity();

private:
    void Update();
};

// The full-screen flight of the plane from this city to the next. It covers the screen, leaves the restaurant, flies
// for five seconds, enters the next city's first restaurant and uncovers the screen; then it goes.
class CityUpgradeOverlayViewOld final : public EntityViewOld, public IUpgradeListener
{
public:
    static constexpr std::string_view TemplateName = "CityUpgradeOverlayView";
    static constexpr float FlightSeconds = 5.0f;

    Weak<CanvasGroup> Overlay;
    Weak<SceneObject> Content;
    Weak<RectTransform> Plane;
    Weak<UiSpline> Line;
    // The plane's scale over the flight, sampled evenly from its start to its end.
    std::vector<float> ScaleCurve{1.0f, 1.0f};
    Weak<UiImage> CurrentCityIcon;
    Weak<Text> CurrentCityLabel;
    Weak<UiImage> NextCityIcon;
    Weak<Text> NextCityLabel;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnUpgrade(GameEntity& entity) override;

    float Scale(float t) const;

private:
    void PlacePlane(float t);
    bool _flying = false;
};

// The greeting on the first visit of a new city.
class CityOpenUiView final : public EntityChildView
{
public:
    static constexpr std::string_view TemplateName = "CityOpenUiView";

    Weak<ViewButton> OpenButton;
    Weak<UiImage> Icon;
    Weak<Text> CityName;

    void Setup(Contexts& contexts, GameEntity& entity) override;
};

namespace CityViews
{
void RegisterTemplates(Engine& engine);
// The open button, built into a bar of the restaurant screen.
CityUpgradeOpenView& BuildOpenButton(SceneObject& parent);
} // namespace CityViews

} // namespace brindle
