#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

class RectTransform;
class ViewButton;
class Sprite;
class Text;
class UiImage;
class UiSpline;

inline constexpr std::string_view MapViewTemplate = "MapView";

// The button elsewhere in the interface that opens the city map, made once a run and kept when closed.
class MapOpenView final : public EntityChildView
{
public:
    Weak<ViewButton> Button;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OpenMap();
};

// One restaurant on the map: its badge in the look of a restaurant reached or one still ahead, and its name.
class MapEntry final : public Behaviour
{
public:
    // Shown when reached, then when not.
    std::array<Weak<SceneObject>, 2> States;
    Weak<RectTransform> Transform;
    Weak<UiImage> Icon;
    Weak<brindle::Text> Label;
    // The name's first letter, for a restaurant that has no icon of its own.
    Weak<brindle::Text> Initial;

    void SetActive(bool active);
    void SetPosition(Vector2 position);
    void SetIcon(const std::shared_ptr<Sprite>& icon);
    void SetName(const std::string& name);
};

// The restaurants of the current city along a winding route, those reached so far in their bright look, the city's
// number and name above, and a marker at the route's end with the next city's name. Filled anew each time the map
// opens.
class MapView final : public EntityChildView, public IGameOpenListener
{
public:
    Template MapEntryTemplate;
    Weak<SceneObject> EntryParent;
    Weak<UiImage> CityIcon;
    Weak<brindle::Text> CityLabel;
    Weak<UiSpline> Spline;
    Weak<RectTransform> Plane;
    // Beside the marker; empty in the last city.
    Weak<brindle::Text> NextCityLabel;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnOpen(GameEntity& entity) override;
    void UpdateActive();
    void EnsureEntryCount(int length);
    const std::vector<Weak<MapEntry>>& Entries() const { return _entries; }

private:
    std::vector<Weak<MapEntry>> _entries;
};

namespace CityMapLayout
{
// Where along the route the entry of index i of n sits: spread over the first nine tenths, the first at its start.
// A city of one restaurant has it at the start.
float EntryFraction(int i, int n);
} // namespace CityMapLayout

void BuildMapView(SceneObject& root);
void BuildMapEntry(SceneObject& root);

} // namespace brindle
