/*
 * Runs the savegame migrations, first by themselves on small hand-written records and then
 * together through the Migrator. A step edits the GameSavegame object in place, so a test builds
 * one with Data, applies one or more steps and compares the resulting text, key order included.
 * Steps that need the time, random numbers or the console get them from the rig's Services, whose
 * clock advances with each reading; how often a step reads the clock therefore shows in the
 * expected dates. The last tests check the order of steps, the version recorded along the way and
 * the refusal of a faulty set.
 */
#include "savegame/SavegameTestKit.h"
#include "savegame/migrations/Migrations.h"
#include "savegame/migrations/Migrator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// Services with a clock that ticks one second a reading, so each reading can be told apart.
struct MigrationRig
{
    testing::SavegameRig Rig;
    int Readings = 0;
    // Services points into Rig and its clock captures this, so Rig has to be declared first and a
    // MigrationRig must stay where it was built: the clock of a copy would go on counting readings
    // in the old one.
    MigrationServices Services{
        [this] { return DateTime{DateTime::UnixEpochTicks + (Readings++) * DateTime::TicksPerSecond}; },
        &Rig.Engine->Random(), &Rig.Console()};

    // Wraps the given text as the GameSavegame of a fresh tree; it must be a complete JSON value,
    // since it is pasted in unescaped.
    JsonObject Data(std::string_view gameSavegame)
    {
        return JsonObject("{\"GameSavegame\":" + std::string(gameSavegame) + "}", {&Rig.Console(), nullptr});
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const auto& line : Rig.Engine->Console().Recent())
            lines.push_back(line.Text);
        return lines;
    }
};

std::string Text(const JsonObject& view)
{
    return view.Token() ? view.Token()->ToText() : "no object";
}

} // namespace

TEST(Migrations, RestaurantIdsMoveAsTheChainGrew)
{
    // An id is a block of a thousand plus a place within it. Place 6 moves to 7 in each block
    // tried here, and place 5 stays.
    const std::vector<std::pair<int, int>> sushi{{5, 5}, {6, 7}, {1005, 1005}, {1006, 1007}, {2006, 2007}};
    for (auto [from, to] : sushi)
        EXPECT_EQ(Migration_03::InsertSushi(from), to) << from;
    // An id one past the end of its block becomes the first of the next: 7 turns into 1000 and
    // 1006 into 2000. The blocks differ in length, since 6 and 2006 still stand where 1006 does
    // not.
    const std::vector<std::pair<int, int>> progression{{6, 6},       {7, 1000},    {1005, 1005},
                                                       {1006, 2000}, {2006, 2006}, {2007, 3000}};
    for (auto [from, to] : progression)
        EXPECT_EQ(Migration_05::MigrateRestaurantProgression(from), to) << from;
    // Points add up across the blocks. The first block ends with 2 at id 6, reaching 1000 brings
    // 3, and the next point comes only at 1003; so 1005 gives 6 and 2000 gives 7.
    const std::vector<std::pair<int, int>> points{{0, 0},       {4, 0},       {5, 1},       {6, 2},      {1000, 3},
                                                  {1002, 3},    {1003, 4},    {1005, 6},    {2000, 7},   {2006, 11},
                                                  {3000, 12},   {16000, 77},  {16005, 80},  {17000, 81}, {31005, 154},
                                                  {32000, 155}, {46005, 228}, {47000, 229}, {59006, 293}};
    for (auto [id, expected] : points)
        EXPECT_EQ(Migration_12::GetSkillPoints(id), expected) << id;
    // 1006 and 16006 lie one past 1005 and 16005, the highest ids listed above for their blocks;
    // they throw rather than give a nearby total.
    for (int id : {1006, 16006, 60000, -1})
        EXPECT_THROW(Migration_12::GetSkillPoints(id), std::out_of_range) << id;
}

TEST(Migrations, EarlySteps)
{
    MigrationRig m;
    JsonObject two = m.Data(
        R"({"$type":"T","SaleBoostSavegame":{"LastDateUTC":"2021-01-01T00:00:00Z","RemainingSaleBoostTime":120.5},"X":1})");
    Migration_02().Migrate(two);
    EXPECT_EQ(Text(two["GameSavegame"]),
              R"({"$type":"T","X":1,"AdBoostSavegame":{"LastDateUTC":"2021-01-01T00:00:00Z","RemainingTime":120.5},)"
              R"("ArtifactsSavegame":{"ArtifactSavegames":[],"ChestSavegames":[]}})");

    JsonObject three = m.Data(
        R"({"RestaurantSavegame":{"RestaurantId":1006},"ShopSavegame":{"StarterPackageStartDate":"2022-02-02T00:00:00Z"}})");
    // Besides moving the restaurant id, the step puts the starter package date back to the zero
    // date, written without a Z.
    Migration_03().Migrate(three);
    EXPECT_EQ(
        Text(three["GameSavegame"]),
        R"({"RestaurantSavegame":{"RestaurantId":1007},"ShopSavegame":{"StarterPackageStartDate":"0001-01-01T00:00:00"}})");

    JsonObject five =
        m.Data(R"({"RestaurantSavegame":{"RestaurantId":1006},"CurrencySavegame":{"GemAmount":10.0,"CashAmount":250},)"
               R"("IdleSavegame":{"StoredIdleDuration":9},"ArtifactsSavegame":{"ArtifactSavegames":)"
               R"([{"ID":1,"Level":2,"Count":0},{"ID":2,"Level":1,"Count":3,"New":true}]}})");
    // Cash and the idle record move from the shared records into the restaurant, cash turning from
    // 250 into 250.0. New is set to false on both artifacts, including the one that had true.
    Migration_05().Migrate(five);
    EXPECT_EQ(Text(five["GameSavegame"]),
              R"({"RestaurantSavegame":{"RestaurantId":2000,"EnteredRestaurant":true,"CashAmount":250.0,)"
              R"("IdleSavegame":{"StoredIdleDuration":9}},"CurrencySavegame":{"GemAmount":10.0},)"
              R"("ArtifactsSavegame":{"ArtifactSavegames":[{"ID":1,"Level":2,"Count":0,"New":false},)"
              R"({"ID":2,"Level":1,"Count":3,"New":false}]},"EventSavegame":null,)"
              R"("EventCompletionSavegame":{"EventCompletion":[]},"LastGameMode":0})");
}

TEST(Migrations, EventRestaurantsAreMigratedWhereThereAreAny)
{
    MigrationRig m;
    const char* restaurant =
        R"({"RestaurantId":1,"UpgradesUnlocked":true,"IdleSavegame":{"LastDateUTC":"x","StoredIdleDuration":5}})";
    JsonObject alone = m.Data(std::string(R"({"RestaurantSavegame":)") + restaurant + R"(,"EventSavegame":null})");
    // Takes one clock reading, 00:00:00; the null event record costs none and stays null.
    // UpgradesUnlocked is still there because Migration_08 is the step that drops it.
    Migration_06(m.Services).Migrate(alone);
    EXPECT_EQ(Text(alone["GameSavegame"]["RestaurantSavegame"]),
              R"({"RestaurantId":1,"UpgradesUnlocked":true,"IdleSavegame":{"StoredIdleDuration":0},)"
              R"("OfflineSavegame":{"LastOnlineDateUTC":"1970-01-01T00:00:00Z"}})");
    EXPECT_TRUE(alone["GameSavegame"]["EventSavegame"].IsNull());

    JsonObject both = m.Data(std::string(R"({"RestaurantSavegame":)") + restaurant +
                             R"(,"EventSavegame":{"RestaurantSavegame":)" + restaurant + "}}");
    // The rig's clock has been read once already, so the main restaurant gets second 1 and the
    // event restaurant second 2; swapping the two inside the step would fail the checks below.
    Migration_06(m.Services).Migrate(both);
    Migration_08().Migrate(both);
    const JsonObject game = both["GameSavegame"];
    EXPECT_EQ(game["RestaurantSavegame"]["OfflineSavegame"].Get<std::string>("LastOnlineDateUTC"),
              "1970-01-01T00:00:01Z");
    EXPECT_EQ(game["EventSavegame"]["RestaurantSavegame"]["OfflineSavegame"].Get<std::string>("LastOnlineDateUTC"),
              "1970-01-01T00:00:02Z");
    EXPECT_FALSE(game["RestaurantSavegame"].Exists("UpgradesUnlocked"));
    EXPECT_FALSE(game["EventSavegame"]["RestaurantSavegame"].Exists("UpgradesUnlocked"));

    // An event record whose restaurant is null cannot be migrated; one without a restaurant is passed over.
    JsonObject broken = m.Data(std::string(R"({"RestaurantSavegame":)") + restaurant +
                               R"(,"EventSavegame":{"RestaurantSavegame":null}})");
    EXPECT_THROW(Migration_06(m.Services).Migrate(broken), JsonError);
    JsonObject empty = m.Data(std::string(R"({"RestaurantSavegame":)") + restaurant + R"(,"EventSavegame":{}})");
    EXPECT_NO_THROW(Migration_06(m.Services).Migrate(empty));
}

TEST(Migrations, SkillsArriveWithTheirTutorialDoneForPlayersPastTheSecondRestaurant)
{
    // Ids 0 and 1 lie on one side of the limit, 2 and 1000 on the other. The rig is rebuilt for
    // each id, so the expected date is the first reading each time.
    for (auto [id, done] : std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}, {1000, true}})
    {
        MigrationRig m;
        JsonObject data =
            m.Data(R"({"RestaurantSavegame":{"RestaurantId":)" + std::to_string(id) +
                   R"(},"EventSavegame":null,"AdBoostSavegame":{"LastDateUTC":"x","RemainingTime":3.0}})");
        Migration_07(m.Services).Migrate(data);
        const JsonObject game = data["GameSavegame"];
        EXPECT_EQ(game["ActiveSkills"].Get<bool>("IsTutorialComplete"), done) << id;
        // The restaurant's own skill record starts unfinished whatever the id; only the one beside
        // the restaurant depends on it.
        EXPECT_EQ(Text(game["RestaurantSavegame"]["ActiveSkills"]), R"({"Skills":[],"IsTutorialComplete":false})");
        EXPECT_EQ(Text(game["AdBoostSavegame"]), R"({"EndDateUtc":"1970-01-01T00:00:00Z"})");
    }
}

TEST(Migrations, LaterStepsAddTheirRecords)
{
    MigrationRig m;
    JsonObject data =
        m.Data(R"({"RateUsSavegame":{"HasRated":true},"EventSavegame":{"EventID":3,"PurchasedEventOfferIapIds":[3,5]},)"
               R"("ShopSavegame":{"StarterPackageStartDate":"y","LastDailyOfferPurchaseDate":"z"},)"
               R"("RestaurantSavegame":{"RestaurantId":1003,"ActiveSkills":{}},"ActiveSkills":{}})");
    // These run in version order on one tree, as the Migrator would run them on a version 8
    // savegame, so a step sees what the ones before it left.
    Migration_09().Migrate(data);
    Migration_10().Migrate(data);
    Migration_11().Migrate(data);
    Migration_12().Migrate(data);
    Migration_13(m.Services).Migrate(data);
    const JsonObject game = data["GameSavegame"];
    EXPECT_EQ(Text(game["RateUsSavegame"]), R"({"HasRated":false})");
    EXPECT_EQ(Text(game["AdTicketSavegame"]), R"({"Amount":0,"TutorialCompleted":false})");
    EXPECT_EQ(Text(game["EventSavegame"]), R"({"EventID":3,"PurchasedEventOfferIapIds":[]})");
    EXPECT_EQ(Text(game["ShopSavegame"]), R"({"LastDailyOfferPurchaseDate":"0001-01-01T00:00:00"})");
    // Restaurant 1003 is worth 4 points by Migration_12::GetSkillPoints, and both counts start
    // from that.
    EXPECT_EQ(
        Text(game["SkillSavegame"]),
        R"({"SkillPoints":4,"TotalSkillPoints":4,"SkillTreeSavegame":{"Level":0,"Nodes":[],"IsTutorialComplete":false}})");
    EXPECT_EQ(Text(game["RestaurantUpgradesSavegame"]), R"({"IsTutorialComplete":true})");
    // Only the top-level ActiveSkills goes; the restaurant keeps its own.
    EXPECT_FALSE(game.Exists("ActiveSkills"));
    EXPECT_TRUE(game["RestaurantSavegame"].Exists("ActiveSkills"));
    EXPECT_EQ(Text(game["BoostsSavegame"]), R"({"Boosts":[]})");
    // The name ends in a random number, so the pattern accepts 0 to 9999 without leading zeros and
    // fixes everything else.
    EXPECT_THAT(
        Text(game["CharacterSavegame"]),
        MatchesRegex(R"re(\{"EquipmentChestSavegames":\[\],"EquipmentItemSavegames":\[\],"CharacterTutorialStep":-1,)re"
                     R"re("PlayerCharacterName":"Player(0|[1-9][0-9]{0,3})","CharacterInviteSavegame":\{)re"
                     R"re("CharacterInviteSkillSavegame":null,"CurrentInviteCharacterList":\[\],)re"
                     R"re("InviteFeatureIsUnlocked":false,"StoredIdleInviteDuration":0\}\})re"));

    // An event record that is null or has no keys is left alone.
    for (const char* event : {"null", "{}"})
    {
        JsonObject other = m.Data(std::string(R"({"EventSavegame":)") + event + R"(,"ShopSavegame":{}})");
        Migration_11().Migrate(other);
        // The shop record is handled all the same: it had no purchase date and gets the zero date.
        EXPECT_EQ(Text(other["GameSavegame"]),
                  std::string(R"({"EventSavegame":)") + event +
                      R"(,"ShopSavegame":{"LastDailyOfferPurchaseDate":"0001-01-01T00:00:00"}})");
    }
}

TEST(Migrations, ArtifactsAreRefundedAsGems)
{
    MigrationRig m;
    JsonObject data = m.Data(
        R"({"CurrencySavegame":{"GemAmount":1.5},"SkillSavegame":null,"EventSavegame":{},"CharacterSavegame":{"EquipmentChestSavegames":)"
        R"([{"ChestId":1,"Count":0,"OpenedCount":0},{"ChestId":0,"Count":1,"OpenedCount":0}],"EquipmentItemSavegames":)"
        R"([{"EquipmentItemId":"Mine","Level":2,"Xp":1,"IsEquipped":true,"HasNotification":false}],"CharacterTutorialStep":-1,)"
        R"("PlayerCharacterName":"Ada","CharacterInviteSavegame":null},"ArtifactsSavegame":{"ArtifactSavegames":)"
        R"([{"ID":1,"Level":3,"Count":2},{"ID":2,"Level":0,"Count":4}],"ChestSavegames":)"
        R"([{"ChestId":0,"Count":2},{"ChestId":1,"Count":1},{"ChestId":2,"Count":5}]}})");
    // The two artifacts come to 19 cards and 70 gems, and at 5 gems a card that is 95 + 70 = 165.
    // Two chests with id 0 at 40 and one with id 1 at 200 make 280, while the five with id 2 count
    // for nothing. 165 + 280 = 445, and the 1.5 already held makes 446.5.
    Migration_14(m.Services).Migrate(data);
    const JsonObject game = data["GameSavegame"];
    EXPECT_EQ(game["CurrencySavegame"].Get<double>("GemAmount"), 446.5);
    EXPECT_EQ(Text(game["MigrationsSavegame"]), R"({"Migration_14":{"RefundedGems":445.0}})");
    EXPECT_EQ(Text(game["TutorialSavegame"]), R"({"ActiveSkillTutorialComplete":false})");
    EXPECT_EQ(Text(game["TimeSavegame"]), R"({"LastOnlineDateUTC":"1970-01-01T00:00:00Z"})");
    EXPECT_FALSE(game.Exists("SkillSavegame"));
    EXPECT_FALSE(game.Exists("EventSavegame"));
    EXPECT_FALSE(game.Exists("ArtifactsSavegame"));
    // With CharacterTutorialStep at -1 the step marks the chest with id 0 as opened once and adds
    // four items after the player's own; the chest with id 1 is left alone.
    EXPECT_EQ(Text(game["CharacterSavegame"]["EquipmentChestSavegames"]),
              R"([{"ChestId":1,"Count":0,"OpenedCount":0},{"ChestId":0,"Count":1,"OpenedCount":1}])");
    const auto items = game["CharacterSavegame"]["EquipmentItemSavegames"].ToList();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(
        Text(items[4]),
        R"({"EquipmentItemId":"EquipmentItems/Tool_Whisk","Level":1,"Xp":0,"IsEquipped":false,"HasNotification":true})");
    EXPECT_EQ(m.Lines(), (std::vector<std::string>{
                             "[Migration_14]: Removed SkillSavegame.",
                             "[Migration_14]: Calculated 19 cards and 70 gems.",
                             "[Migration_14]: Rewarding 165 gems for artifact progress.",
                             "[Migration_14]: 2 small chests found.",
                             "[Migration_14]: 1 big chests found.",
                             "[Migration_14]: Rewarding 280 gems for chests.",
                             "[Migration_14]: Compensated player with a total of 445 gems.",
                             "[Migration_14]: Removed ArtifactsSavegame. Done.",
                         }));
}

TEST(Migrations, RefundCases)
{
    struct Case
    {
        const char* Artifacts;
        // Follows the artifacts inside the same object, so it has to begin with a comma or be
        // empty.
        const char* Rest;
        const char* Currency;
        const char* Migrations;
    };
    // In the first case the level 10 artifact gives 3695 gems and the three cards of the other one
    // 15, together 3710. In the last, 2147483647 cards at 5 are 10737418235 gems and as many
    // chests at 200 are 429496729400, together 440234147635.
    const std::vector<Case> cases{
        // The highest level, and one above it, which refunds only its cards.
        {R"({"ArtifactSavegames":[{"ID":1,"Level":10,"Count":0},{"ID":3,"Level":11,"Count":3}],"ChestSavegames":[]})",
         R"(,"CurrencySavegame":{"GemAmount":0.0})", R"({"GemAmount":3710.0})",
         R"({"Migration_14":{"RefundedGems":3710.0}})"},
        // Nothing to refund leaves everything as it was.
        {R"({"ArtifactSavegames":[],"ChestSavegames":[{"ChestId":0,"Count":0},{"ChestId":1,"Count":-2}]})",
         R"(,"CurrencySavegame":{"GemAmount":2.0})", R"({"GemAmount":2.0})", "{}"},
        // Lists that are not lists count as empty; a missing currency record starts at zero.
        {R"({"ArtifactSavegames":"many","ChestSavegames":[{"ChestId":0,"Count":1}]})", "", R"({"GemAmount":40.0})",
         R"({"Migration_14":{"RefundedGems":40.0}})"},
        // Sums do not wrap round at 32 bits.
        {R"({"ArtifactSavegames":[{"ID":1,"Level":0,"Count":2147483647}],"ChestSavegames":[{"ChestId":1,"Count":2147483647}]})",
         R"(,"CurrencySavegame":{"GemAmount":0.0})", R"({"GemAmount":440234147635.0})",
         R"({"Migration_14":{"RefundedGems":440234147635.0}})"},
    };
    for (const auto& c : cases)
    {
        MigrationRig m;
        JsonObject data = m.Data(
            std::string(R"({"CharacterSavegame":{"EquipmentChestSavegames":[],"EquipmentItemSavegames":[],)"
                        R"("CharacterTutorialStep":2,"PlayerCharacterName":"Ada","CharacterInviteSavegame":null},)"
                        R"("ArtifactsSavegame":)") +
            c.Artifacts + c.Rest + "}");
        Migration_14(m.Services).Migrate(data);
        const JsonObject game = data["GameSavegame"];
        EXPECT_EQ(game.Exists("CurrencySavegame") ? Text(game["CurrencySavegame"]) : "", std::string(c.Currency))
            << c.Artifacts;
        // An empty object here means the step ran with nothing to refund; the refund entry is
        // written only along with gems.
        EXPECT_EQ(Text(game["MigrationsSavegame"]), c.Migrations) << c.Artifacts;
        // A character past the tutorial's start keeps its record as it was.
        EXPECT_EQ(game["CharacterSavegame"]["EquipmentItemSavegames"].ToList().size(), 0u);
    }

    // Nulls where the refund needs a record stop the step.
    for (const char* game :
         {R"({"ArtifactsSavegame":null})", R"({"ArtifactsSavegame":{"ArtifactSavegames":null}})",
          R"({"ArtifactsSavegame":{"ArtifactSavegames":[null]}})",
          R"({"CurrencySavegame":null,"ArtifactsSavegame":{"ChestSavegames":[{"ChestId":0,"Count":1}]}})",
          R"({"CharacterSavegame":{"EquipmentChestSavegames":null,"CharacterTutorialStep":0},)"
          R"("ArtifactsSavegame":{"ChestSavegames":[{"ChestId":0,"Count":1}]}})"})
    {
        MigrationRig m;
        JsonObject data = m.Data(game);
        // The kind of exception is left open. What is fixed is that a null is not taken for an
        // empty record, unlike the text in place of a list above.
        EXPECT_ANY_THROW(Migration_14(m.Services).Migrate(data)) << game;
    }

    // Without artifacts the step only reshapes.
    MigrationRig m;
    JsonObject data = m.Data(R"({"CurrencySavegame":{"GemAmount":2.0}})");
    Migration_14(m.Services).Migrate(data);
    EXPECT_EQ(Text(data["GameSavegame"]), R"({"CurrencySavegame":{"GemAmount":2.0},"TutorialSavegame":)"
                                          R"({"ActiveSkillTutorialComplete":false},"MigrationsSavegame":{},)"
                                          R"("TimeSavegame":{"LastOnlineDateUTC":"1970-01-01T00:00:00Z"}})");
    EXPECT_EQ(m.Lines().back(), "[Migration_14]: No ArtifactsSavegame found, skipping migration.");
}

TEST(Migrator, RunsEachStepInOrderAndNamesTheOneThatBroke)
{
    MigrationRig m;
    auto migrator = MigrationFactory(m.Services).CreateMigrator();
    JsonObject file(testing::ReadFixture("version-13.json"), {&m.Rig.Console(), nullptr});
    // Starting at 13, only step 14 has to run, which is why the first and last console lines both
    // speak of it.
    const auto migrated = migrator->Migrate(file, 13);
    ASSERT_TRUE(migrated.Success);
    EXPECT_EQ(migrated.Data().Get<int>("Version"), 14);
    EXPECT_EQ(m.Lines().front(), "Running Migration 14...");
    EXPECT_EQ(m.Lines().back(), "Successfully finished Migration 14");

    // Version 12 fails for a restaurant id that never existed: steps 7 to 11 are in the text, with version 11.
    JsonObject broken(testing::ReadFixture("version-06.json"));
    // 60000 has no skill points, so GetSkillPoints throws std::out_of_range inside step 12; the
    // steps before it let the id pass.
    broken["Data"]["GameSavegame"]["RestaurantSavegame"].Set("RestaurantId", 60000);
    const auto failed = migrator->Migrate(broken, 6);
    ASSERT_FALSE(failed.Success);
    EXPECT_THAT(failed.ErrorMessage->Message, ::testing::StartsWith("Migration: 12 broken \n --SAVEGAME-- {"));
    // The version is raised after each finished step, so the text shows 11 when 12 breaks. It is
    // the indented form, hence the space after the colon.
    EXPECT_THAT(failed.ErrorMessage->Message, HasSubstr("\"Version\": 11"));
    EXPECT_THAT(failed.ErrorMessage->Message, HasSubstr("\"RateUsSavegame\""));
    EXPECT_THROW(std::rethrow_exception(failed.ErrorMessage->Exception), std::out_of_range);

    // No step is due at version 14, yet the missing Data is still reported.
    const auto noData = migrator->Migrate(JsonObject(R"({"Version":14})"), 14);
    ASSERT_FALSE(noData.Success);
    EXPECT_EQ(noData.ErrorMessage->Message, "Migration: Can't read Data property from savegame");
}

TEST(Migrator, RefusesASetWithAGapOrTwoOfOneVersion)
{
    MigrationRig m;
    auto provider = std::make_shared<CurrentSavegameVersionProvider>();
    auto gap = MigrationFactory(m.Services).CreateMigrations();
    gap.erase(gap.begin() + 4);
    try
    {
        // The constructor does the checking and consumes the vector, so the second case has to
        // build its own.
        Migrator(std::move(gap), provider, nullptr);
        ADD_FAILURE() << "a gap went unnoticed";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Migration Set incomplete");
    }
    auto twice = MigrationFactory(m.Services).CreateMigrations();
    twice.push_back(std::make_unique<Migration_09>());
    // std::invalid_argument is itself a std::logic_error, so it is the message above, not the type
    // caught there, that tells a gap from a duplicate.
    EXPECT_THROW(Migrator(std::move(twice), provider, nullptr), std::invalid_argument);
}

} // namespace brindle
