#pragma once

#include "engine/io/FileStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/buttons/ViewButton.h"
#include "generated/Contexts.h"
#include "support/InterfaceShot.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace brindle::testing
{

// Kettle Bay of six small restaurants, so that its last one is far enough along the chain to open the weekly events,
// and quick to bring to its top: it promises a chest on flying on. Fernwick, the shipped second city, follows.
inline std::unique_ptr<MemoryFileStore> SmallBay()
{
    auto assets = TestApp::ShippedAssets();
    assets->Write("cities/KettleBay.json", R"({"Name": "Kettle Bay", "CityIcon": "ui/cities/kettle-bay.svg",
        "CityDecoration": "KettleBayDecoration", "Restaurants": ["restaurants/BrindleCorner", "restaurants/Second",
        "restaurants/Second", "restaurants/Second", "restaurants/Second", "restaurants/Second"]})");
    assets->Write("restaurants/Second.json", R"({"RestaurantName": "Harbour Grill", "Items": ["items/Pancakes"],
        "MaxStationLevel": 25, "Layout": "layouts/BrindleCorner.plan"})");
    return assets;
}

// Whole-game screens: the interface at the app's screen size, and what is shown of it.
class ChainScreens : public ScreenLookTest
{
protected:
    // The last restaurant of SmallBay's Kettle Bay.
    static constexpr int LastOfKettleBay = 5;

    // A game whose record stands in the last restaurant of SmallBay's Kettle Bay, started and open for business.
    static void StartInLastRestaurant(TestApp& app)
    {
        app.StartAndWaitForGame();
        app.Engine().Pause();
        app.Engine().Resume();
        app.Stop();
        app.Frame();
        std::string text = *app.Files().Read("savegame.json");
        const std::string saved = "\"RestaurantSavegame\":{\"RestaurantId\":0";
        const auto at = text.find(saved);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, saved.size(), "\"RestaurantSavegame\":{\"RestaurantId\":" + std::to_string(LastOfKettleBay));
        app.Files().Write("savegame.json", text);
        app.StartAndWaitForGame();
        app.RunFor(0.5);
        ASSERT_EQ(app.Contexts().game.restaurantId().Value, LastOfKettleBay);
        // So far along the chain the shop is open, and the day's offer greets the player first: it is closed as a
        // player does.
        if (SceneObject* offer = Shown(app, "OfferPopupView"))
        {
            for (BeveledViewButton* button : offer->GetAllInChildren<BeveledViewButton>())
                if (button->Object().Name() == "Close" && button->Object().ActiveInHierarchy())
                {
                    app.Tap(button->Object());
                    break;
                }
            app.RunFor(0.5);
            ASSERT_FALSE(Shown(app, "OfferPopupView"));
        }
    }

    // No exception reached the frame loop; the console's errors say which did.
    static void ExpectNoExceptions(TestApp& app)
    {
        EXPECT_EQ(app.Engine().ExceptionCount(), 0);
        if (app.Engine().ExceptionCount() == 0)
            return;
        for (const auto& line : app.Engine().Console().Recent())
            if (line.Level == LogLevel::Error)
                ADD_FAILURE() << line.Text;
    }

    // Every shown text below the view fits its box; hidden ones may hold anything.
    static void CheckTexts(SceneObject& view)
    {
        for (Text* text : view.GetAllInChildren<Text>())
        {
            if (!text->Object().ActiveInHierarchy())
                continue;
            EXPECT_TRUE(text->Layout().Fits) << text->Object().Path() << ": " << text->Value();
        }
    }
};

} // namespace brindle::testing
