/*
 * Checks how scenery JSON becomes standing models, moving things and falling specks round a
 * restaurant floor. The reader refuses the mistakes it can see in the text alone. The result is
 * then built round a baked plan, where missing models, missing parts and lines too short for that
 * floor come to light. Both stages name the file and the key in their errors, and the tests match
 * on that wording. Built parts are found by name beneath one root object, and motion is seen by
 * stepping the engine's clock.
 */
#include "support/LooksFixture.h"

#include "economy/restaurant/RestaurantConfigReader.h"
#include "engine/render/ParticleSystem.h"
#include "model/config/SceneryConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "world/decorations/RestaurantSceneryView.h"
#include "world/decorations/SceneryLife.h"
#include "world/layout/LayoutAssets.h"

#include <filesystem>
#include <map>
#include <set>

namespace brindle::testing
{
namespace
{

// Sceneries laid round real floor plans on a headless engine, with the shipped models.
class SceneryTest : public LooksFixture
{
protected:
    // Takes the bare name, so "OrchardSteps" is read from "layouts/OrchardSteps.plan". The same
    // path goes along with the text, and the engine's scene is lent for the baking.
    std::shared_ptr<const RestaurantLayoutConfig> Plan(const std::string& name)
    {
        const std::string path = "layouts/" + name + ".plan";
        return LayoutAssets::Read(*GameAssets::Of(engine).Read(path), path, engine.Scene());
    }

    // The path is not opened here; it only tells the reader what to call the text in its errors.
    // That is why tests can name files such as scenery/Broken.json without having them on disk.
    static std::shared_ptr<const SceneryConfig> Read(const std::string& text, const std::string& path = "x.json")
    {
        return RestaurantConfigReader::ReadScenery(text, path);
    }

    // The view gets the scenery as a bare pointer, so each test keeps its own shared pointer to
    // the config while it works with the root. Errors from Build pass straight through to the
    // caller.
    SceneObject& Lay(const RestaurantLayoutConfig& layout, const SceneryConfig* scenery)
    {
        SceneObject& root = engine.Scene().Create("Decoration");
        root.Add<RestaurantSceneryView>().Build(layout, scenery);
        return root;
    }

    // Where the model of that name stands in the world, for the first one laid.
    static std::optional<Vector3> Where(SceneObject& root, const std::string& model)
    {
        // Laid models are children of "Scenery" and carry the last part of their path as a name:
        // "scenery/Boat" is looked up as "Boat".
        for (SceneObject* child : root.Find("Scenery")->Children())
            if (child->Name() == model)
                return child->Position();
        return std::nullopt;
    }

    // Gives back the message so that a test can search it. Only std::runtime_error and what
    // derives from it is caught; another kind of exception passes through and fails the test.
    static std::string ErrorOf(const std::function<void()>& attempt)
    {
        try
        {
            attempt();
        }
        catch (const std::runtime_error& error)
        {
            return error.what();
        }
        return "";
    }
};

TEST_F(SceneryTest, EveryShippedSceneryLaysRoundAFloorAndTheyAreAllTheirOwn)
{
    const auto floor = Plan("OrchardSteps");
    std::map<std::string, std::shared_ptr<const SceneryConfig>> sceneries;
    // The path is relative, so the test has to run from the directory that holds assets; otherwise
    // the iterator throws.
    for (const auto& entry : std::filesystem::directory_iterator("assets/scenery"))
    {
        // The stem drops the extension and .json is put back below, so an entry of another kind in
        // this folder would be looked up under a name that does not exist.
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const std::string path = "scenery/" + name + ".json";
        std::shared_ptr<const SceneryConfig> scenery;
        // An assertion rather than an expectation, because the lines after it dereference the
        // scenery and must not run when reading failed.
        ASSERT_NO_THROW(scenery = Read(*GameAssets::Of(engine).Read(path), path));
        EXPECT_FALSE(scenery->Theme.empty()) << "says what kind of city it suits";
        for (const AssetRef<Model>& model : scenery->AllModels())
            EXPECT_NO_THROW(ModelLibrary::Of(engine).Get(model));
        EXPECT_NO_THROW(Lay(*floor, scenery.get()));
        sceneries[name] = scenery;
    }
    // The loop above passes over an empty folder without checking a thing; this lower bound makes
    // that fail.
    EXPECT_GE(sceneries.size(), 15u);
    // A scenery copied under a new name would look the same: its ground, street and walls say which it is.
    std::set<std::vector<float>> grounds;
    for (const auto& [name, scenery] : sceneries)
    {
        // Nine numbers in a fixed order: red, green and blue of the lawn, then of the street, then
        // of the walls. The set compares the whole row, so two sceneries may share one or two of
        // these colours but not all three.
        std::vector<float> ground;
        for (const char* part : {"Lawn", "Street", "Wall"})
        {
            const auto found = scenery->Colours.find(part);
            // A part the file leaves out counts as -1, which stands apart from ordinary colour
            // values. Two sceneries that both leave out all three parts therefore still clash.
            const Color colour = found == scenery->Colours.end() ? Color{-1, -1, -1, -1} : found->second;
            ground.insert(ground.end(), {colour.R, colour.G, colour.B});
        }
        EXPECT_TRUE(grounds.insert(ground).second) << name << " has the lawn, street and walls of another";
    }
}

TEST_F(SceneryTest, AMissingModelOrPartNamesTheFileAndTheKey)
{
    const auto floor = Plan("BrindleCorner");
    // Reading succeeds, as the reader does not look for the models; the error comes when the
    // scenery is laid. The sound lamp comes first so that the index in the message, Pieces[1], has
    // to be that of the faulty entry.
    const auto missing = Read(R"({"Pieces": [{"Model": "scenery/Lamp", "At": [0, 0]},
                                             {"Model": "scenery/Nowhere", "At": [0, 0]}]})",
                              "scenery/Broken.json");
    const std::string model = ErrorOf([&] { Lay(*floor, missing.get()); });
    EXPECT_NE(model.find("models/scenery/Nowhere.txt"), std::string::npos) << model;
    EXPECT_NE(model.find("scenery/Broken.json: Pieces[1] (Model)"), std::string::npos) << model;

    // The windmill itself exists but has no part called vanes, so the message must give both the
    // row and the part.
    const auto noPart = Read(R"({"Rows": [{"Model": "scenery/Windmill", "Y": 3, "FromX": 0, "ToX": 2, "Step": 1,
                                           "Motion": {"Kind": "Spin", "Amount": 30, "Part": "vanes"}}]})",
                             "scenery/Still.json");
    const std::string part = ErrorOf([&] { Lay(*floor, noPart.get()); });
    EXPECT_NE(part.find("scenery/Still.json: Rows[0] (Model)"), std::string::npos) << part;
    EXPECT_NE(part.find("vanes"), std::string::npos) << part;

    // FromX and ToX count from the two sides of the floor. The line starts 2 tiles outside the
    // left side and ends 30 tiles in from the right one, so on a floor less than 28 wide the end
    // lies left of the start. Only the floor can show this, so reading lets it through.
    const auto tooShort = Read(R"({"Movers": [{"Kind": "Pass", "Model": "scenery/Gull", "Y": 0, "Speed": 1,
                                               "FromX": -2, "ToX": -30}]})",
                               "scenery/Narrow.json");
    const std::string line = ErrorOf([&] { Lay(*floor, tooShort.get()); });
    EXPECT_NE(line.find("scenery/Narrow.json: Movers[0] (Model): the line from FromX to ToX"), std::string::npos)
        << line;

    const auto missingTree = Read(R"({"Models": {"Tree": "scenery/Baobab"}})", "scenery/Bare.json");
    const std::string tree = ErrorOf([&] { Lay(*floor, missingTree.get()); });
    EXPECT_NE(tree.find("scenery/Bare.json (Models.Tree)"), std::string::npos) << tree;
}

TEST_F(SceneryTest, AMistakeInTheFileNamesTheFileAndTheKey)
{
    // Each pair is a faulty text and the words that must follow "x.json: " in the error. All of
    // these are found by reading alone, with no floor laid. The mover anchored to the plan is one
    // of them: its FromX and ToX are both 3 whatever the floor, so its line has no length.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Pieces": [{"Model": "scenery/Lamp", "At": [0, 0], "Anchor": "Top"}]})", "Pieces[0]: Anchor is Top"},
        {R"({"Rows": [{"Model": "scenery/Lamp", "Anchor": "Left", "Y": 0, "FromX": 0, "ToX": 1, "Step": 1}]})",
         "Rows[0]: a row runs across"},
        {R"({"Pieces": [{"Model": "scenery/Lamp", "At": [0, 0], "Motion": {"Kind": "Wobble", "Amount": 1}}]})",
         "Pieces[0]: Motion: Kind is Wobble"},
        {R"({"Pieces": [{"Model": "scenery/Lamp", "At": [0, 0], "Motion": {"Kind": "Bob", "Amount": 1, "Period": 0}}]})",
         "Pieces[0]: Motion: Period"},
        {R"({"Movers": [{"Kind": "Pass", "Model": "scenery/Gull", "Y": 0, "Speed": 1, "Count": 0}]})",
         "Movers[0]: Count"},
        {R"({"Movers": [{"Kind": "Pass", "Model": "scenery/Gull", "Anchor": "Plan", "Y": 0, "Speed": 1, "FromX": 3,
                         "ToX": 3}]})",
         "Movers[0]: ToX"},
        {R"({"Movers": [{"Kind": "Circle", "Model": "scenery/Gull", "Speed": 1, "Radius": 2}]})",
         "Movers[0]: At is missing"},
        {R"({"Drifts": [{"At": [0, 0], "Area": [4, 4], "Fall": 1, "Rate": 5, "Size": [0.1, 0.2], "Colours": []}]})",
         "Drifts[0]: Colours"},
        {R"({"Models": {"Bush": "scenery/Plant"}})", "Models has no place called Bush"},
        {R"({"Theme": "Hills", "Sky": "#FFFFFF"})", "unknown key Sky"},
    };
    for (const auto& [text, expected] : cases)
    {
        const std::string error = ErrorOf([&] { Read(text); });
        EXPECT_NE(error.find(std::string("x.json: ") + expected), std::string::npos) << text << "\n" << error;
    }
}

TEST_F(SceneryTest, AnAnchoredLandmarkKeepsItsPlaceBehindAnyFloor)
{
    const auto scenery = Read(R"({"Pieces": [{"Model": "scenery/Lighthouse", "Anchor": "Back", "At": [0, 2]},
                                             {"Model": "scenery/Boat", "Anchor": "Front", "At": [0, -6]},
                                             {"Model": "scenery/Crates", "At": [1, 30]}]})");
    // Two different floors, so a landmark put at a fixed spot in the world could not be relied on
    // to pass for both.
    for (const char* name : {"BrindleCorner", "HarbourHall"})
    {
        SCOPED_TRACE(name);
        const auto layout = Plan(name);
        // Each bound starts far beyond the opposite end, so the first walkable tile replaces all
        // four.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const AreaData& area : layout->AreaData)
            for (const Vector2Int t : area.WalkableTiles)
                minX = std::min(minX, float(t.x)), maxX = std::max(maxX, float(t.x)), minY = std::min(minY, float(t.y)),
                maxY = std::max(maxY, float(t.y));
        SceneObject& root = Lay(*layout, scenery.get());
        const Vector3 lighthouse = *Where(root, "Lighthouse");
        // The 2 in At is counted from the back of the floor, so the height asked for here moves
        // with the layout's last row.
        EXPECT_GT(lighthouse.y, maxY + 2.0f) << "behind the back wall";
        EXPECT_GT(lighthouse.x, minX);
        EXPECT_LT(lighthouse.x, maxX);
        const Vector3 boat = *Where(root, "Boat");
        EXPECT_LT(boat.y, minY - 6.0f) << "out on the street";
        EXPECT_EQ(Where(root, "Crates")->y, 30.0f) << "a plan's own tiles stay as they are";
        root.DestroyImmediate();
    }
}

TEST_F(SceneryTest, StreetLifeMovesOnAndComesRound)
{
    // The expectations below are worked out from these numbers: the walker's speed of -1.5, the
    // circle's radius of 3 and height of 5, and the two gulls sharing that circle. Changing one
    // here means changing its check too.
    const auto scenery = Read(R"({
        "Pieces": [{"Model": "scenery/Windmill", "Anchor": "Back", "At": [0, 3],
                    "Motion": {"Kind": "Spin", "Amount": 90, "Part": "sails", "Axis": "Along"}},
                   {"Model": "scenery/Boat", "Anchor": "Front", "At": [0, -6],
                    "Motion": {"Kind": "Bob", "Amount": 0.1, "Rock": 5, "Period": 2}}],
        "Movers": [{"Kind": "Pass", "Model": "scenery/Stroller", "Y": -10, "Speed": -1.5, "Count": 3,
                    "FromX": -2, "ToX": 2, "Hop": 0.1},
                   {"Kind": "Circle", "Model": "scenery/Gull", "Anchor": "Back", "At": [0, 4], "Radius": 3,
                    "Speed": 60, "Count": 2, "Height": 5}],
        "Drifts": [{"At": [0, 0], "Area": [10, 10], "Height": 6, "Fall": 1, "Rate": 20, "Lifetime": 6,
                    "Size": [0.1, 0.2], "Colours": ["#FFFFFF"]}]})");
    // The layout's pointer lasts only to the end of this statement, while the scenery is held
    // until the test ends.
    SceneObject& root = Lay(*Plan("BrindleCorner"), scenery.get());
    std::vector<SceneryMoversView*> movers = root.GetAllInChildren<SceneryMoversView>();
    ASSERT_EQ(movers.size(), 2u);
    // The second of three, a third of the way along, so that its first steps do not come round.
    SceneObject& walker = *movers[0]->Object().Children()[1];
    // Movers come in the order of the file, so the first is the strollers' line and the second the
    // gulls' circle.
    const std::vector<SceneObject*> gulls = movers[1]->Object().Children();
    SceneObject& sails = *root.Find("Scenery/Windmill/sails");
    const Quaternion sailsAtFirst = sails.LocalRotation();
    const Vector3 walkerAtFirst = walker.Position();
    Step(0.2);
    Step(0.2);
    EXPECT_LT(walker.Position().x, walkerAtFirst.x) << "walks left at a speed below 0";
    // A model faces its local +y: the walker looks the way it goes, and each gull along its circle.
    EXPECT_LT((walker.Rotation() * Vector3{0, 1, 0}).x, -0.99f);
    // Two steps of 0.2 have brought the clock to 0.4. The places just before and just after that
    // moment give the direction of flight along the circle.
    const Vector3 gullWay = glm::normalize(movers[1]->PositionAt(0, 0.41f) - movers[1]->PositionAt(0, 0.39f));
    EXPECT_GT(glm::dot(gulls[0]->Rotation() * Vector3{0, 1, 0}, gullWay), 0.99f);
    // A quaternion and its negative are the same turn, so an unturned part gives a dot product of
    // 1 or -1. Taking the absolute value first makes both count as not having moved.
    EXPECT_GT(std::abs(std::abs(glm::dot(sails.LocalRotation(), sailsAtFirst)) - 1.0f), 1e-4f) << "the sails turn";

    float lowest = 1e9f, highest = -1e9f;
    // 600 steps of 0.05 make 30 seconds. At 1.5 tiles a second the walker covers 45 tiles, several
    // times the length of its line, so both ends are sure to be seen.
    for (int i = 0; i < 600; ++i)
    {
        Step(0.05);
        lowest = std::min(lowest, walker.Position().x);
        highest = std::max(highest, walker.Position().x);
        // Two gulls on one circle fly on opposite sides of it.
        EXPECT_NEAR(glm::length(Vector2(gulls[0]->Position() - gulls[1]->Position())), 6.0f, 1e-3f);
    }
    EXPECT_GT(highest - lowest, 12.0f) << "came round to the far end of a line that runs 2 tiles past each side";
    EXPECT_LT(highest - lowest, 15.0f) << "and no further";
    // Up is towards negative z, so a Height of 5 is a z of -5, and the specks below fall with a
    // positive z velocity.
    EXPECT_NEAR(gulls[0]->Position().z, -5.0f, 1e-3f) << "flies at its height";
    ParticleSystem* snow = root.GetInChildren<ParticleSystem>();
    ASSERT_NE(snow, nullptr);
    EXPECT_GT(snow->Count(), 50);
    for (const ParticleSystem::Particle& speck : snow->Live())
        EXPECT_GT(speck.Velocity.z, 0.0f) << "falls";
}

} // namespace
} // namespace brindle::testing
