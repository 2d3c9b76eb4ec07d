/*
 * Checks how the shipped configuration files are loaded and how broken ones are refused. Some
 * tests start the whole application on the shipped assets, others give a short JSON text straight
 * to LoadConfig or ConfigReader. A refusal is a runtime_error whose text names the source and the
 * key, and in the whole application it ends the start-up with the configurations after it not
 * loaded.
 */
#include "app/config/AuthoredConfigs.h"
#include "app/config/ConfigLoading.h"
#include "app/config/ConfigReader.h"
#include "economy/currency/CoinExtension.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Text.h"
#include "framework/kit/TextSprites.h"
#include "generated/Contexts.h"
#include "model/config/IMainCanvasConfig.h"
#include "model/config/IServiceConfig.h"
#include "model/config/IStationConfig.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::TestApp;

TEST(Config, AllTwentyShippedAssetsLoadInTheirOrder)
{
    TestApp app;
    app.StartApplication();
    GameContext& game = app.Contexts().game;
    // The expected loading order. An asset that is added or moved in the loading must be added or
    // moved here too.
    const std::vector<GameEntity*> order = {
        game.currencyConfigEntity(),       game.worldConfigEntity(),       game.restaurantRewardsConfigEntity(),
        game.serviceConfigEntity(),        game.eventBadgeConfigEntity(),  game.remoteConfigEntity(),
        game.restaurantIconConfigEntity(), game.customerConfigEntity(),    game.audioConfigEntity(),
        game.shopConfigEntity(),           game.activeSkillConfigEntity(), game.equipmentConfigEntity(),
        game.stationConfigEntity(),        game.carConfigEntity(),         game.rewardedGiftConfigEntity(),
        game.eventFeatureConfigEntity(),   game.adBoostConfigEntity(),     game.idleConfigEntity(),
        game.equipmentChestConfigEntity(), game.mainCanvasConfigEntity(),
    };
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        ASSERT_TRUE(order[i]) << i;
        // Stops at the first missing entity, since the comparison below reads both this one and
        // the one before it.
        if (i > 0)
        {
            // Comparing neighbours is enough to prove the whole order: if each was created before
            // the next, the first came before all the others.
            EXPECT_LT(order[i - 1]->CreationIndex(), order[i]->CreationIndex()) << i;
        }
    }
    // One vector, one choice and one colour are sampled, to show that the entities hold the files'
    // values and do not merely exist.
    EXPECT_EQ(game.mainCanvasConfig().Value->ReferenceResolution(), Vector2(1080, 1920));
    EXPECT_EQ(game.serviceConfig().Value->BannerPosition(), BannerPosition::Bottom);
    EXPECT_EQ(game.stationConfig().Value->TierColors().at(0), Color::Hex(0x3DBE6B));
}

TEST(Config, AMissingAssetStopsTheStartWithItsNameAndTouchesNoSavedFile)
{
    auto assets = TestApp::ShippedAssets();
    assets->Remove("config/WorldConfig.json");
    TestApp app(std::move(assets));
    app.Settings().SetInt("GDPRConsent", 1);
    // Starts without waiting for the game, which never comes up here; five seconds give the
    // start-up time to go on if it wrongly would.
    app.Start();
    app.RunFor(5.0);

    EXPECT_TRUE(app.Engine().Console().Contains("Config not found: WorldConfig"));
    EXPECT_FALSE(app.IsAppRunning()) << "the start-up does not continue";
    EXPECT_TRUE(app.Visible("LoadingScreen/Screen"));
    GameContext& game = app.Contexts().game;
    // The first three of the loading order: the one before the gap is there, the missing one and
    // the one after it are not.
    EXPECT_TRUE(game.hasCurrencyConfig());
    EXPECT_FALSE(game.hasWorldConfig());
    EXPECT_FALSE(game.hasRestaurantRewardsConfig()) << "nothing after the missing one loads";

    // Pausing, resuming and quitting must not save a game that never came up, as an empty record
    // could take the place of a player's own.
    app.Engine().Pause();
    app.Engine().Resume();
    app.Engine().Quit();
    EXPECT_EQ(app.Files().List(), std::vector<std::string>{"settings.json"}) << "no savegame written or moved";
}

// A text that must be refused and a part of the message that must come with it. Only a part is
// compared, so the wording around it may change.
struct BrokenCase
{
    const char* Json;
    const char* Message;
};

TEST(Config, AFileThatIsThereButWrongNamesTheFileAndTheKey)
{
    const BrokenCase cases[] = {
        {R"({"ReferenceResolution": [1080, 1920], "Extra": 1})", "config/MainCanvasConfig.json: Extra: unknown key"},
        {R"({})", "config/MainCanvasConfig.json: ReferenceResolution: missing"},
        {R"({"ReferenceResolution": "wide"})", "config/MainCanvasConfig.json: ReferenceResolution: must be a list"},
        {R"({"ReferenceResolution": [1080]})", "ReferenceResolution: must be a list of two numbers"},
        {R"([1080, 1920])", "config/MainCanvasConfig.json: the file must hold one JSON object"},
        {R"({"ReferenceResolution": [1080, 1920)", "config/MainCanvasConfig.json: not valid JSON"},
    };
    for (const BrokenCase& test : cases)
    {
        // Each case gets its own store and assets, so nothing read for an earlier case can answer
        // for this one.
        auto files = std::make_unique<MemoryFileStore>();
        files->Write("config/MainCanvasConfig.json", test.Json);
        GameAssets assets(std::move(files));
        try
        {
            // Coming past this call means that the text was accepted, which the next line reports.
            // Only a runtime_error is caught; an exception of another type leaves the loop and
            // fails the test.
            LoadConfig<AuthoredMainCanvasConfig>(assets);
            ADD_FAILURE() << test.Json << " was taken";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_NE(std::string(error.what()).find(test.Message), std::string::npos) << error.what();
        }
    }
}

TEST(Config, ValuesAreCheckedAsTheyAreRead)
{
    // The second number is valid JSON and whole, but above 2147483647, the largest 32-bit int. The
    // colour has five digits, and the two paths lead out of the assets folder, one by its parent
    // and one from the root.
    const BrokenCase cases[] = {
        {R"({"Key": 1.5})", "T: Key: must be a whole number"},
        {R"({"Key": 3000000000})", "T: Key: is out of range"},
        {R"({"Colour": "#12345"})", "T: Colour: \"#12345\" is not a colour"},
        {R"({"Icon": "../secrets.svg"})", "T: Icon: \"../secrets.svg\" is not a file under the assets folder"},
        {R"({"Icon": "/etc/passwd"})", "is not a file under the assets folder"},
        {R"({"Side": "Left"})", "T: Side: \"Left\" is none of Top, Bottom"},
    };
    for (const BrokenCase& test : cases)
    {
        // Built outside the try block: these texts are valid JSON, so the error has to come from
        // reading the value and not from opening the text.
        ConfigReader reader("T", test.Json);
        try
        {
            const std::string json = test.Json;
            // The reading method is picked by the first of these words found anywhere in the text,
            // values included: an icon whose path contained "Key" would be read as a number. A new
            // case must avoid that.
            if (json.find("Key") != std::string::npos)
                reader.Int("Key");
            else if (json.find("Colour") != std::string::npos)
                reader.Colour("Colour");
            else if (json.find("Icon") != std::string::npos)
                reader.Asset<Sprite>("Icon");
            else
                reader.Choice("Side", {{"Top", 0}, {"Bottom", 1}});
            ADD_FAILURE() << test.Json << " was taken";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_NE(std::string(error.what()).find(test.Message), std::string::npos) << error.what();
        }
    }

    ConfigReader good("T", R"({"Tint": "#3DBE6B80", "Icon": "icons/cash.svg"})");
    // The last two of the eight digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_EQ(good.Colour("Tint"), Color::Hex(0x3DBE6B, 128.0f / 255.0f));
    const AssetRef<Sprite> icon = good.Asset<Sprite>("Icon");
    EXPECT_EQ(icon.Path, "icons/cash.svg");
    EXPECT_EQ(icon.NamedBy, "T: Icon") << "so that a missing file says who named it";
    // Comes last, when both keys of the text have been read.
    EXPECT_NO_THROW(good.Finish());
}

// Every picture that the game's texts show inline is there: a missing one leaves a blank gap in a button's text.
TEST(Config, EveryInlinePictureOfTheTextsIsInTheSheet)
{
    TestApp app(TestApp::ShippedAssets());
    app.StartApplication();
    const std::shared_ptr<SpriteSheet> sheet = kit::TextSprites::Of(app.Engine());
    ASSERT_TRUE(sheet);
    for (const int picture :
         {InlineSprites::NormalCoin, InlineSprites::EventCoin, InlineSprites::Gem, InlineSprites::SmallChest,
          InlineSprites::BigChest, InlineSprites::AdWatch, InlineSprites::AdTicket})
    {
        // The cast turns a negative index into a huge number, so this bound stops it too. It must
        // hold before the next line indexes the list.
        ASSERT_LT(std::size_t(picture), sheet->Sprites.size()) << picture;
        // Being in range is not enough, since a place in the sheet can still hold no picture.
        EXPECT_TRUE(sheet->Sprites[std::size_t(picture)]) << picture;
    }
}

} // namespace
} // namespace brindle
