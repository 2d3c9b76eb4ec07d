/*
 * Runs savegames through loading and writing end to end: text goes into an in-memory file store,
 * the load service parses it, migrates it to version 14 and builds the records, and the serializer
 * turns records back into text. LoadRig joins these steps, and EditedSavegame yields a current
 * file changed by a chosen edit, so a refusal or a replaced value can be traced to it. Results are
 * judged by the returned ActionResult, the recorded log and console lines and the copies kept of
 * refused files. Expected dates rest on the rig's clock, which starts at 2026-01-05T12:00:00Z, and
 * its zone, one hour ahead of UTC.
 */
#include "model/time/DateTimeProvider.h"
#include "savegame/SavegameDates.h"
#include "savegame/SavegameJsonSerializer.h"
#include "savegame/SavegameTestKit.h"
#include "savegame/services/SavegameServicesFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace brindle
{
namespace
{

using ::testing::HasSubstr;
using ::testing::StartsWith;

struct LoadRig
{
    testing::SavegameRig Rig;
    // Initialized from Rig.Environment(), so it must stay declared after Rig: members are
    // constructed in declaration order.
    SavegameServicesFactory Services{Rig.Environment()};

    // Puts the text under the name the load service reads and then asks a newly created service
    // for it. A second call on the same rig replaces the file, so one test can load several texts
    // in turn.
    ActionResult<std::shared_ptr<Savegame>> Load(const std::string& text)
    {
        Rig.Files().Write("savegame.json", text);
        return Services.CreateSavegameLoadService()->LoadSavegame();
    }
    std::string Write(const Savegame& savegame)
    {
        // The engine's zone supplies the offset written for local dates, and the console receives
        // the complaints about numbers that JSON cannot hold.
        return SavegameJsonSerializer(&Rig.Engine->TimeZone(), &Rig.Console()).Serialize(savegame).Data();
    }
    std::shared_ptr<Savegame> NewSavegame() { return Services.CreateSavegameFactory()->CreateSavegame(); }
};

// A current savegame as text, with one edit of its game record applied to the tree.
std::string EditedSavegame(LoadRig& rig, const std::function<void(JsonNode& game)>& edit)
{
    const auto tree = JsonNode::Parse(rig.Write(*rig.NewSavegame()));
    // The edit gets a reference into the parsed tree, so its changes show up in the ToText call
    // that follows. It starts inside GameSavegame and cannot reach Id, Version or the other
    // records of Data.
    edit(*tree->Get("Data")->Get("GameSavegame"));
    return tree->ToText();
}

} // namespace

TEST(SavegameFixtures, EveryOldVersionReachesTheCurrentOneWithItsProgress)
{
    struct Expected
    {
        // Picks the fixture file and also decides some expectations below, where a field is set in
        // a single old version.
        int Version;
        int RestaurantId;
        double Cash;
        double Gems;
        double Refunded; // 0: none pending
        int TutorialStep;
        std::size_t Items;
    };
    // The rows with equipment items, versions 2, 4 and 13, are also the ones with a pending
    // refund; version 2, for example, expects 455 gems, a refund of 445 and 4 items. A tutorial
    // step of -1 is the value a new savegame starts with.
    const std::vector<Expected> table{
        {1, 2000, 1500, 12, 0, -1, 0},  {2, 1000, 800, 455, 445, -1, 4}, {3, 1005, 50, 0, 0, -1, 0},
        {4, 1000, 0, 20, 15, -1, 4},    {5, 2006, 250, 1, 0, -1, 0},     {6, 3002, 77.5, 12, 0, -1, 0},
        {7, 1, 0, 12, 0, -1, 0},        {8, 16005, 1500, 12, 0, -1, 0},  {9, 2000, 1500, 12, 0, -1, 0},
        {10, 2000, 1500, 12, 0, -1, 0}, {11, 2001, 1500, 12, 0, -1, 0},  {12, 2002, 1500, 12, 0, -1, 0},
        {13, 2003, 1500, 43, 40, 2, 1},
    };
    for (const auto& expected : table)
    {
        // A new rig for each row keeps the console empty at the start, so the line about Migration
        // 14 checked at the end cannot come from an earlier row.
        LoadRig rig;
        // The number is padded to two digits: 1 gives version-01.json and 13 gives
        // version-13.json.
        const auto name = fmt::format("version-{:02}.json", expected.Version);
        const auto loaded = rig.Load(testing::ReadFixture(name));
        // An ASSERT leaves the whole test, so later rows do not run after a failed load; going on
        // would dereference a result that is not there. The checks below use EXPECT and carry the
        // file name, so one run shows every wrong field of a row.
        ASSERT_TRUE(loaded.Success) << name << ": " << DescribeException(loaded.ErrorMessage->Exception);
        const Savegame& savegame = *loaded.Data();
        const BrindlecourtSavegame& game = testing::GameOf(savegame);
        EXPECT_EQ(savegame.Version, 14) << name;
        EXPECT_EQ(savegame.Id.ToString(), "3f2b9c1e-7a4d-4e8b-9c21-5d6e7f8a9b01") << name;
        EXPECT_EQ(game.RestaurantSavegame->RestaurantId, expected.RestaurantId) << name;
        EXPECT_TRUE(game.RestaurantSavegame->EnteredRestaurant) << name;
        // Compared exactly, without a tolerance. The amounts in the table, such as 77.5, have an
        // exact binary form, so migration has to carry them over unchanged.
        EXPECT_EQ(game.RestaurantSavegame->CashAmount, expected.Cash) << name;
        EXPECT_EQ(game.RestaurantSavegame->StationSavegames.size(), 2u) << name;
        EXPECT_EQ(game.CurrencySavegame->GemAmount, expected.Gems) << name;
        // A null Migration_14 counts as 0.0, which lets the rows without a pending refund share
        // this comparison.
        EXPECT_EQ(game.MigrationsSavegame->Migration_14 ? game.MigrationsSavegame->Migration_14->RefundedGems : 0.0,
                  expected.Refunded)
            << name;
        EXPECT_EQ(game.CharacterSavegame->CharacterTutorialStep, expected.TutorialStep) << name;
        EXPECT_EQ(game.CharacterSavegame->EquipmentItemSavegames.size(), expected.Items) << name;
        EXPECT_EQ(game.EventSavegame, nullptr) << name;
        EXPECT_EQ(game.LastGameMode, GameMode::Normal) << name;
        EXPECT_TRUE(savegame.Data->IapSavegame->BoughtIapIds.Contains(3)) << name;
        EXPECT_EQ(savegame.Data->InstallSavegame->InstallVersion, "0.9.0") << name;
        // This and the next two checks each single out one version: 9 has the rating, 10 has four
        // ad tickets and 12 has one boost. The other rows expect false, 0 and an empty list, which
        // catches a value that turns up where it was not saved.
        EXPECT_EQ(game.RateUsSavegame->HasRated, expected.Version == 9) << name;
        EXPECT_EQ(game.AdTicketSavegame->Amount, expected.Version == 10 ? 4 : 0) << name;
        EXPECT_EQ(game.BoostsSavegame->Boosts.size(), expected.Version == 12 ? 1u : 0u) << name;
        // From version 12 on the expectation depends on the restaurant id. Ids 2002 and 2003 are
        // both above 0, so every row of the present table expects true.
        EXPECT_EQ(game.RestaurantUpgradesSavegame->IsTutorialComplete,
                  expected.Version < 12 || expected.RestaurantId > 0)
            << name;
        EXPECT_TRUE(rig.Rig.Console().Contains("Successfully finished Migration 14")) << name;
    }
}

TEST(SavegameFixtures, ADateOfTheLocalClockKeepsItsZone)
{
    LoadRig rig;
    const auto loaded = rig.Load(testing::ReadFixture("version-11.json"));
    ASSERT_TRUE(loaded.Success);
    const DateTime bought = testing::GameOf(*loaded.Data()).ShopSavegame->LastDailyOfferPurchaseDate;
    EXPECT_EQ(bought.Kind, DateTimeKind::Local);
    // Written with the zone's offset and not converted to UTC, so the clock time the player saw
    // stays in the file.
    EXPECT_THAT(rig.Write(*loaded.Data()), HasSubstr(R"("LastDailyOfferPurchaseDate":"2025-12-31T23:50:00+01:00")"));
    // The same moment written in another zone reads as that zone's clock.
    const auto shifted =
        std::regex_replace(testing::ReadFixture("version-11.json"), std::regex("23:50:00\\+01:00"), "20:50:00-02:00");
    // 20:50 at two hours behind UTC is 22:50 UTC, which is 23:50 again in the rig's zone one hour
    // ahead.
    const auto same = rig.Load(shifted);
    ASSERT_TRUE(same.Success);
    EXPECT_EQ(testing::GameOf(*same.Data()).ShopSavegame->LastDailyOfferPurchaseDate, bought);
}

TEST(SavegameFile, ANewSavegameHasItsStartValuesInTheFileForm)
{
    LoadRig rig;
    const std::string text = rig.Write(*rig.NewSavegame());
    EXPECT_THAT(text, StartsWith(R"({"Id":")"));
    // The id differs from savegame to savegame, so only its UUID version 4 form is checked: the
    // third group starts with 4 and the fourth with 8, 9, a or b. Everything after it is literal,
    // which pins the key order and the fraction in 0.0.
    EXPECT_TRUE(std::regex_search(
        text,
        std::regex(
            R"re(^\{"Id":"[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}","Version":14,"Data":\{"GameSavegame":\{"\$type":"BrindlecourtSavegame, Game","CurrencySavegame":\{"GemAmount":0\.0\})re")))
        << text;
    // The three dates at 12:00 are the rig's start time and end in Z, while a date that was never
    // set is written without a zone.
    for (const char* part :
         {R"("EventSavegame":null)", R"("MigrationsSavegame":{"Migration_14":null})", R"("LastGameMode":0)",
          R"("CharacterTutorialStep":-1)", R"("CharacterInviteSkillSavegame":null)",
          R"("LastDailyOfferPurchaseDate":"0001-01-01T00:00:00")",
          R"("AdBoostSavegame":{"EndDateUtc":"2026-01-05T12:00:00Z"})",
          R"("InstallSavegame":{"FirstOpenUtc":"2026-01-05T12:00:00Z","InstallVersion":"1.4.2"})",
          R"("IapSavegame":{"BoughtIapIds":[]})"})
        EXPECT_THAT(text, HasSubstr(part));
    // Accepts 0 to 9999 without leading zeros: Player0 and Player42 match, Player007 and
    // Player10000 do not. The pattern contains a parenthesis followed by a quote, so the raw
    // string needs its own delimiter.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"re("PlayerCharacterName":"Player(0|[1-9][0-9]{0,3})")re")));
    // The first and last hit being the same means the tag occurs once, and the pattern above
    // already found it on the game record.
    EXPECT_EQ(text.find("$type"), text.rfind("$type"));
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(SavegameFile, ANewGameDatesItselfByTheGameClockAndItsLastOnlineByTheMachine)
{
    LoadRig rig;
    // Read before the override, while the provider still follows the engine's clock at 12:00. The
    // lambda holds a copy, so game time then stands at 13:00.
    const DateTime machine = DateTimeProvider::UtcNow();
    // As the debug options move the game's time.
    DateTimeProvider::SetUtcNow([machine] { return Dates::AddSeconds(machine, 3600.0); });
    const auto savegame = rig.NewSavegame();
    EXPECT_EQ(savegame->Data->InstallSavegame->FirstOpenUtc, Dates::AddSeconds(machine, 3600.0));
    EXPECT_EQ(testing::GameOf(*savegame).AdBoostSavegame->EndDateUtc, Dates::AddSeconds(machine, 3600.0));
    // Still 12:00: the last online date ignores the moved game time, unlike the two dates above,
    // so shifting the game's clock does not shift this record.
    EXPECT_EQ(testing::GameOf(*savegame).TimeSavegame->LastOnlineDateUTC, machine);
}

TEST(SavegameFile, WhatTheGameWroteReadsBackAndWritesTheSameBytes)
{
    LoadRig rig;
    auto savegame = rig.NewSavegame();
    BrindlecourtSavegame& game = testing::GameOf(*savegame);
    // The low digits are not zero, so a writer that rounded the date would change the bytes on the
    // second pass.
    game.ShopSavegame->LastDailyOfferPurchaseDate = DateTime{638'700'000'001'234'567, DateTimeKind::Local};
    // The sum is 0.30000000000000004 as a double and needs all 17 significant digits to read back
    // as the same value.
    game.CurrencySavegame->GemAmount = 0.1 + 0.2;
    // Beyond the range of a 64-bit integer, so the amount has to be read back as a floating-point
    // number.
    game.RestaurantSavegame->CashAmount = 1e21;
    game.RestaurantSavegame->StationSavegames.push_back(std::make_shared<StationSavegame>(StationSavegame{2, 5}));
    // An event carries a restaurant of its own, and a file whose event lacks one is refused, so
    // the record is filled in completely here.
    game.EventSavegame = std::make_shared<EventSavegame>(
        EventSavegame{4, {1, 0}, RestaurantSavegameExtensions::CreateRestaurantSavegame(1, DateTime{5}), {200}});
    // The quote, the backslash and the line break must be escaped in JSON, and the ë is a
    // character outside ASCII.
    game.CharacterSavegame->PlayerCharacterName = "Zoë \"Z\" \\ \n";
    game.CharacterSavegame->EquipmentItemSavegames.push_back(
        std::make_shared<EquipmentItemSavegame>(EquipmentItemSavegame{"EquipmentItems/Hat_Chef", 2, 9, true, false}));
    game.MigrationsSavegame->Migration_14 = std::make_shared<Migration_14_Savegame>(Migration_14_Savegame{12.5});
    savegame->Data->IapSavegame->BoughtIapIds = {10, 3};
    const std::string written = rig.Write(*savegame);

    const auto loaded = rig.Load(written);
    ASSERT_TRUE(loaded.Success) << DescribeException(loaded.ErrorMessage->Exception);
    // Comparing text covers every field the serializer writes without needing an equality for each
    // record type. The date kinds are checked separately below.
    EXPECT_EQ(rig.Write(*loaded.Data()), written);
    EXPECT_EQ(testing::GameOf(*loaded.Data()).ShopSavegame->LastDailyOfferPurchaseDate.Kind, DateTimeKind::Local);
    EXPECT_EQ(testing::GameOf(*loaded.Data()).AdBoostSavegame->EndDateUtc.Kind, DateTimeKind::Utc);
}

TEST(SavegameFile, NumbersThatJsonCannotHoldAreWrittenAsTheNearestItCan)
{
    LoadRig rig;
    auto savegame = rig.NewSavegame();
    BrindlecourtSavegame& game = testing::GameOf(*savegame);
    // JSON has no form for NaN or infinity. NaN is written as 0.0 and negative infinity as the
    // lowest finite double, and each replacement is reported as one console error, hence the count
    // of 2.
    game.CurrencySavegame->GemAmount = std::nan("");
    game.RestaurantSavegame->CashAmount = -INFINITY;
    const std::string text = rig.Write(*savegame);
    EXPECT_THAT(text, HasSubstr(R"("CurrencySavegame":{"GemAmount":0.0})"));
    EXPECT_THAT(text, HasSubstr(R"("CashAmount":-1.7976931348623157e+308)"));
    EXPECT_TRUE(rig.Rig.Console().Contains("Data.GameSavegame.CurrencySavegame.GemAmount was nan"));
    EXPECT_EQ(rig.Rig.Console().ErrorCount(), 2);
    // The replaced numbers are ordinary JSON, so a savegame with a broken amount can still be
    // loaded afterwards.
    EXPECT_TRUE(rig.Load(text).Success);
}

TEST(SavegameFile, ValuesThatDoNotFitTheirFieldRefuseTheFile)
{
    // Each edit leaves well-formed JSON, so the refusal comes from building the records and not
    // from the parser. The oversized amount, 1LL << 40, is 1,099,511,627,776, far above the
    // 2,147,483,647 a 32-bit int can hold.
    const std::vector<std::pair<const char*, std::function<void(JsonNode&)>>> edits{
        {"an undeclared key", [](JsonNode& g) { g.Set("ArtifactsSavegame", JsonNode::Object()); }},
        {"a key with no name", [](JsonNode& g) { g.Get("RestaurantSavegame")->Set("", JsonNode::Integer(0)); }},
        {"a tag on another record", [](JsonNode& g) { g.Get("TimeSavegame")->Set("$type", JsonNode::String("X")); }},
        {"another game record", [](JsonNode& g) { g.Set("$type", JsonNode::String("OtherSavegame, Game")); }},
        {"a whole number too big",
         [](JsonNode& g) { g.Get("AdTicketSavegame")->Set("Amount", JsonNode::Integer(1LL << 40)); }},
        {"a fraction for a count", [](JsonNode& g) { g.Get("AdTicketSavegame")->Set("Amount", JsonNode::Float(2.5)); }},
        {"text for a flag", [](JsonNode& g) { g.Get("RateUsSavegame")->Set("HasRated", JsonNode::String("true")); }},
        {"null for a number", [](JsonNode& g) { g.Get("CurrencySavegame")->Set("GemAmount", JsonNode::Null()); }},
        {"a date that is none",
         [](JsonNode& g) {
             // Correct in form, but February has no 30th day, so checking the pattern of the
             // digits alone would let it through.
             g.Get("TimeSavegame")->Set("LastOnlineDateUTC", JsonNode::String("2026-02-30T00:00:00Z"));
         }},
        {"a list that is a number", [](JsonNode& g) { g.Get("BoostsSavegame")->Set("Boosts", JsonNode::Integer(1)); }},
    };
    for (const auto& [what, edit] : edits)
    {
        LoadRig rig;
        const auto loaded = rig.Load(EditedSavegame(rig, edit));
        ASSERT_FALSE(loaded.Success) << what;
        EXPECT_EQ(loaded.ErrorMessage->Message, "Deserializing failed") << what;
        EXPECT_TRUE(rig.Rig.Logging.Logger->Has('e', "[SAVEGAME ERROR]\n")) << what;
    }
}

TEST(SavegameFile, AGameModeThisVersionDoesNotKnowCostsNothingElse)
{
    LoadRig rig;
    // A whole number is enough for this field, even one without a matching mode. Refusing it, as
    // the mismatched fields of the previous test are refused, would cost the player the entire
    // savegame.
    const auto loaded = rig.Load(EditedSavegame(rig, [](JsonNode& g) { g.Set("LastGameMode", JsonNode::Integer(7)); }));
    ASSERT_TRUE(loaded.Success);
    EXPECT_EQ(int(testing::GameOf(*loaded.Data()).LastGameMode), 7) << "kept as it stands until the game plays on";
}

TEST(SavegameFile, NullRecordsAreRefusedWhereNothingCanStandForThem)
{
    // These three are not replaced by new-game values when null, and the error names the full path
    // of the record, for example Data.GameSavegame.CurrencySavegame.
    const std::vector<std::string> refused{"CurrencySavegame", "RestaurantSavegame", "CharacterSavegame"};
    for (const auto& key : refused)
    {
        LoadRig rig;
        const auto loaded = rig.Load(EditedSavegame(rig, [&](JsonNode& g) { g.Set(key, JsonNode::Null()); }));
        ASSERT_FALSE(loaded.Success) << key;
        EXPECT_EQ(loaded.ErrorMessage->Message, "Deserializing failed");
        EXPECT_THAT(DescribeException(loaded.ErrorMessage->Exception),
                    HasSubstr("Data.GameSavegame." + key + " is missing"));
    }
    const std::vector<std::pair<const char*, std::function<void(JsonNode&)>>> edits{
        {"a list item",
         [](JsonNode& g) { g.Get("RestaurantSavegame")->Get("StationSavegames")->Append(JsonNode::Null()); }},
        {"an event without its restaurant",
         [](JsonNode& g) {
             // The event has an id but no restaurant key at all, so this covers an absent record
             // where the loop above covers null ones.
             auto event = JsonNode::Object();
             event->Set("EventID", JsonNode::Integer(1));
             g.Set("EventSavegame", event);
         }},
        {"the game record", [](JsonNode&) {}},
    };
    for (const auto& [what, edit] : edits)
    {
        LoadRig rig;
        std::string text = EditedSavegame(rig, edit);
        // An edit only works inside the game record and cannot make that record itself null, so
        // this case swaps the whole text. The string_view is needed because comparing two const
        // char pointers would compare addresses.
        if (std::string_view(what) == "the game record")
            text = R"({"Id":"3f2b9c1e-7a4d-4e8b-9c21-5d6e7f8a9b01","Version":14,"Data":{"GameSavegame":null}})";
        EXPECT_FALSE(rig.Load(text).Success) << what;
    }
    LoadRig rig;
    EXPECT_FALSE(rig.Load(R"({"Id":"3f2b9c1e-7a4d-4e8b-9c21-5d6e7f8a9b01","Version":14,"Data":null})").Success);
}

TEST(SavegameFile, OtherMissingRecordsGetTheirNewGameValues)
{
    LoadRig rig;
    const auto text = EditedSavegame(rig, [](JsonNode& g) {
        for (const char* key : {"AdTicketSavegame", "ShopSavegame", "TutorialSavegame", "MigrationsSavegame"})
            g.Set(key, JsonNode::Null());
        // The key is taken out instead of being set to null; both must lead to the same new-game
        // value.
        g.Remove("TimeSavegame");
        g.Get("RestaurantSavegame")->Set("OfflineSavegame", JsonNode::Null());
        g.Get("RestaurantSavegame")->Set("AreaSavegames", JsonNode::Null());
        g.Get("CharacterSavegame")->Set("PlayerCharacterName", JsonNode::Null());
        g.Get("CharacterSavegame")->Set("CharacterInviteSavegame", JsonNode::Null());
    });
    const auto loaded = rig.Load(text);
    ASSERT_TRUE(loaded.Success) << DescribeException(loaded.ErrorMessage->Exception);
    const BrindlecourtSavegame& game = testing::GameOf(*loaded.Data());
    EXPECT_EQ(game.AdTicketSavegame->Amount, 0);
    EXPECT_EQ(game.ShopSavegame->LastDailyOfferPurchaseDate, ZeroDate);
    EXPECT_FALSE(game.TutorialSavegame->ActiveSkillTutorialComplete);
    EXPECT_EQ(game.MigrationsSavegame->Migration_14, nullptr);
    // The replacement date comes from the rig's clock, so a record that was missing counts as last
    // online now and not at the zero date.
    EXPECT_EQ(game.TimeSavegame->LastOnlineDateUTC, ToDateTime(rig.Rig.Clock().Now()));
    EXPECT_EQ(game.RestaurantSavegame->OfflineSavegame->LastOnlineDateUTC, ToDateTime(rig.Rig.Clock().Now()));
    EXPECT_TRUE(game.RestaurantSavegame->AreaSavegames.empty());
    EXPECT_THAT(game.CharacterSavegame->PlayerCharacterName, StartsWith("Player"));
    ASSERT_NE(game.CharacterSavegame->CharacterInviteSavegame, nullptr);
    // Filling stops here: a new savegame also has null for the invite skill, so null is its proper
    // value and not a gap.
    EXPECT_EQ(game.CharacterSavegame->CharacterInviteSavegame->CharacterInviteSkillSavegame, nullptr);
}

TEST(SavegameFile, AnInviteOfNobodyEndsAndTheRestOfTheInvitesStay)
{
    LoadRig rig;
    const auto text = EditedSavegame(rig, [](JsonNode& g) {
        JsonNode& invites = *g.Get("CharacterSavegame")->Get("CharacterInviteSavegame");
        invites.Set("InviteFeatureIsUnlocked", JsonNode::Boolean(true));
        // The end date is an hour after the rig's 12:00, so the invite has not run out. It ends
        // because it names no character, even though IsActive is true.
        invites.Set(
            "CharacterInviteSkillSavegame",
            JsonNode::Parse(R"({"EndDateUtc":"2026-01-05T13:00:00Z","CurrentInviteCharacter":null,"IsActive":true})"));
        invites.Set("CurrentInviteCharacterList", JsonNode::Parse(R"([{"Name":"Bo","Id":2}])"));
        invites.Set("StoredIdleInviteDuration", JsonNode::Integer(40));
    });
    const auto loaded = rig.Load(text);
    ASSERT_TRUE(loaded.Success) << DescribeException(loaded.ErrorMessage->Exception);
    const CharacterInviteSavegame& invites =
        *testing::GameOf(*loaded.Data()).CharacterSavegame->CharacterInviteSavegame;
    // Only the skill record is dropped. The unlock flag, the character list and the stored
    // duration beside it must come through unchanged.
    EXPECT_EQ(invites.CharacterInviteSkillSavegame, nullptr);
    EXPECT_TRUE(invites.InviteFeatureIsUnlocked);
    ASSERT_EQ(invites.CurrentInviteCharacterList.size(), 1u);
    EXPECT_EQ(invites.CurrentInviteCharacterList[0]->Name, "Bo");
    EXPECT_EQ(invites.StoredIdleInviteDuration, 40);
}

TEST(SavegameFile, ASetOfPurchasesKeepsEachIdOnce)
{
    LoadRig rig;
    const auto text = EditedSavegame(rig, [](JsonNode&) {});
    // Relies on a new savegame writing its purchases as an empty list; the repeated 5 is put in by
    // text because the set in memory would not hold it twice.
    const auto twice = std::regex_replace(text, std::regex(R"("BoughtIapIds":\[\])"), R"("BoughtIapIds":[5,3,5])");
    const auto loaded = rig.Load(twice);
    ASSERT_TRUE(loaded.Success);
    // Copied to a vector so that order counts too: ids stay in the order they first appear, where
    // a sorted set would give 3, 5.
    EXPECT_EQ(std::vector<int>(loaded.Data()->Data->IapSavegame->BoughtIapIds.begin(),
                               loaded.Data()->Data->IapSavegame->BoughtIapIds.end()),
              (std::vector<int>{5, 3}));
}

TEST(SavegameLoader, RefusedFilesAreReportedAndKeptBesideThemselves)
{
    struct Case
    {
        // A plain pointer, so the string behind it must outlive the table; the deep text is
        // therefore a named local declared before it.
        const char* Text;
        const char* Message;
    };
    // The brackets are balanced, so it is the nesting of 100,000 levels that gets refused. The
    // loader has to report it like broken text instead of running out of stack.
    const std::string deep = R"({"Version":14,"Data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The cases follow the loader's steps: parsing, reading the version, checking its range, then
    // migrating. A version given as text cannot be read, while null is treated like 0. The last
    // case is refused while migrating from 4 to 5, and its message goes on with the savegame text,
    // which is why messages are matched by their start.
    const std::vector<Case> cases{
        {"", "Couldn't create a JsonObject of jsonstring"},
        {deep.c_str(), "Couldn't create a JsonObject of jsonstring"},
        {R"({"Id":"3f2b9c1e-7a4d-4e8b-9c21-5d6e7f8a9b01","Version":14,"Da)",
         "Couldn't create a JsonObject of jsonstring"},
        {R"({"Version":"14"})", "Couldn't get version"},
        {R"({"Version":null})", "Version below or equal 0 - not allowed"},
        {R"({"Version":0})", "Version below or equal 0 - not allowed"},
        {R"({"Version":15,"Data":{}})", "Version too high"},
        {R"({"Version":14})", "Migration: Can't read Data property from savegame"},
        {R"({"Version":4,"Data":{"GameSavegame":{"RestaurantSavegame":{}}}})", "Migration: 5 broken \n --SAVEGAME-- {"},
    };
    for (const auto& c : cases)
    {
        LoadRig rig;
        const auto loaded = rig.Load(c.Text);
        ASSERT_FALSE(loaded.Success) << c.Text;
        EXPECT_THAT(loaded.ErrorMessage->Message, StartsWith(c.Message));
        const auto& lines = rig.Rig.Logging.Logger->Lines;
        // Exactly two lines: the plain one with the cause, then the error under its heading.
        // Asserted because both are indexed below.
        ASSERT_EQ(lines.size(), 2u) << c.Text;
        EXPECT_EQ(lines[0].Kind, 'l');
        EXPECT_THAT(lines[0].Text, StartsWith(c.Message));
        EXPECT_THAT(lines[1].Text, StartsWith("[SAVEGAME ERROR]\n"));
        // Read returns an optional, so a copy that was not made differs from any text. The kept
        // copy must match the refused file byte for byte.
        EXPECT_EQ(rig.Rig.Files().Read("savegame.refused-1.json"), std::string(c.Text));
    }

    // A refused backup is told apart, and copies never replace one another.
    LoadRig rig;
    rig.Rig.Files().Write("backup_savegame.json", R"({"Version":0})");
    // The first number is already taken by a different text, so the new copy has to move on to 2.
    rig.Rig.Files().Write("backup_savegame.refused-1.json", "older");
    EXPECT_FALSE(rig.Services.CreateSavegameLoadService()->LoadBackupSavegame().Success);
    // Nothing follows the heading here; when reading the file throws, the exception's message is
    // added after it, as the next test shows.
    EXPECT_EQ(rig.Rig.Logging.Logger->Lines.at(1).Text, "[SAVEGAMEBACKUP ERROR]\n");
    EXPECT_EQ(rig.Rig.Files().Read("backup_savegame.refused-1.json"), "older");
    EXPECT_EQ(rig.Rig.Files().Read("backup_savegame.refused-2.json"), R"({"Version":0})");
    // The same refused text is kept once.
    EXPECT_FALSE(rig.Services.CreateSavegameLoadService()->LoadBackupSavegame().Success);
    // The second load finds its text already kept as number 2, so repeated failed starts do not
    // pile up copies.
    EXPECT_FALSE(rig.Rig.Files().Exists("backup_savegame.refused-3.json"));
}

TEST(SavegameLoader, AMissingFileFailsQuietlyAndAnUnreadableOneIsReported)
{
    LoadRig rig;
    // Nothing was written to the store, so the load fails with a message in the result but leaves
    // the log empty.
    auto missing = rig.Services.CreateSavegameLoadService()->LoadSavegame();
    ASSERT_FALSE(missing.Success);
    EXPECT_EQ(missing.ErrorMessage->Message, "Savegame Read doesn't work");
    EXPECT_TRUE(rig.Rig.Logging.Logger->Lines.empty());

    // A folder where the file belongs cannot be read.
    struct Unreadable final : IFileStore
    {
        // Throwing stands for a file that is there but cannot be read, in contrast to an empty
        // optional for one that does not exist.
        std::optional<std::string> Read(std::string_view) const override { throw std::runtime_error("Could not read"); }
        void Write(std::string_view, std::string_view) override {}
        bool Exists(std::string_view) const override { return true; }
        bool Remove(std::string_view) override { return false; }
        std::vector<std::string> List(std::string_view) const override { return {}; }
    } unreadable;
    auto environment = rig.Rig.Environment();
    // The environment is a copy, so the rig keeps its own store while the logger is still the
    // rig's. The pointer does not own the store, which must outlive the load call.
    environment.Files = &unreadable;
    const auto failed = SavegameServicesFactory(environment).CreateSavegameLoadService()->LoadBackupSavegame();
    ASSERT_FALSE(failed.Success);
    EXPECT_EQ(failed.ErrorMessage->Message, "Backup Savegame Read doesn't work");
    EXPECT_TRUE(rig.Rig.Logging.Logger->Has('e', "[SAVEGAMEBACKUP ERROR]\nCould not read"));
}

} // namespace brindle
