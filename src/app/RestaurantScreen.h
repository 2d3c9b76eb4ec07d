#pragma once

#include "economy/restaurantbuy/OpenButtons.h"
#include "engine/core/Weak.h"
#include "framework/camera/InterfaceRoom.h"
#include "framework/views/EntityViewOld.h"

#include <string_view>
#include <vector>

namespace brindle
{

class CurrencyView;
class SceneObject;

// The restaurant's own screen, made on every entry: the balances at the top centre, the main actions along the
// bottom, and down the sides the places where the shop, the city, the event and the offers put their buttons. The
// middle is left to the restaurant.
class RestaurantUiViewOld final : public EntityViewOld
{
public:
    static constexpr std::string_view TemplateName = "RestaurantUiView";

    // The places that other parts of the game fill, by the names they find them under.
    static constexpr std::string_view OfferBubbles = "OfferBubbleParent";
    static constexpr std::string_view ShopButton = "ShopButtonParent";
    static constexpr std::string_view CityButton = "CityButtonParent";
    static constexpr std::string_view EventButton = "EventButtonParent";
    static constexpr std::string_view ExitButton = "ExitButtonParent";

    Weak<SceneObject> OfferBubbleParent;
    Weak<CurrencyView> Cash;
    Weak<CurrencyView> Gems;
    ProgressionButtons Buttons;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
};

void BuildRestaurantUiView(SceneObject& root);
// Lets a station's panel stand over these buttons of another screen over the restaurant (the top bar's): each steps
// aside while an open panel covers it. Hand in places that nothing else shows and hides.
void StepAsideForStationPopup(SceneObject& screen, std::vector<Weak<SceneObject>> places);
// What the restaurant's screen and the top bar over it keep of the screen's edges, which the camera leaves clear.
InterfaceRoom RestaurantRoom();

} // namespace brindle
