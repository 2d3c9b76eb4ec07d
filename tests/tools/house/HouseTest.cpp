/*
 * Checks the layering of the source tree by reading its include lines as text, without a compiler.
 * UpwardIncludes walks a tree, finds the floor of each file from its top folder and reports
 * includes of a higher floor. One test runs it on the real sources, the other on a small tree with
 * a known offence, so that a scanner that finds nothing cannot pass unnoticed. A folder missing
 * from Floors is not checked, either as includer or as target, so a new folder needs an entry.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace brindle
{
namespace
{

namespace fs = std::filesystem;

// The floors of src/: a folder may include its own files and those of lower floors, never a higher one's.
const std::map<std::string, int> Floors = {
    {"app", 6},   {"liveops", 5},  {"simulation", 5}, {"characters", 5}, {"economy", 5},
    {"world", 5}, {"services", 4}, {"framework", 3},  {"savegame", 3},   {"model", 2},
    {"ecs", 1},   {"engine", 1},   {"platform", 1},
};

// "file:line: includes folder/…" for every include in the tree under root that points up the house.
std::vector<std::string> UpwardIncludes(const fs::path& root)
{
    // Captures the first folder of the path, in quotes or angle brackets. An include with no
    // slash, such as <vector>, does not match, nor does one behind a comment sign.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([A-Za-z_]+)/)");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), root);
        // The first part of the path decides: model/records/Record.h belongs to model. A file
        // directly under the root yields its own name, which is no floor, and is skipped.
        const auto own = Floors.find(relative.begin()->string());
        if (own == Floors.end())
            continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number)
        {
            std::smatch match;
            if (!std::regex_search(line, match, include))
                continue;
            const auto target = Floors.find(match[1].str());
            // Strictly higher, so folders on one floor may include each other: economy and world
            // are both 5, while model at 2 may not include economy.
            if (target != Floors.end() && target->second > own->second)
                found.push_back(relative.string() + ":" + std::to_string(number) + ": includes " + match[1].str() +
                                "/");
        }
    }
    return found;
}

TEST(House, NoIncludePointsUp)
{
    // A missing src folder makes the directory iterator throw, so running from the wrong place
    // fails the test.
    const std::vector<std::string> found = UpwardIncludes("src");
    EXPECT_TRUE(found.empty()) << "includes that point up the house:\n"
                               << [&] {
                                      std::string all;
                                      for (const std::string& one : found)
                                          all += "  " + one + "\n";
                                      return all;
                                  }();
}

TEST(House, FindsAnIncludeThatPointsUpAndAllowsTheRest)
{
    const fs::path root = fs::temp_directory_path() / ("house-test-" + std::to_string(getpid()));
    fs::create_directories(root / "model" / "records");
    fs::create_directories(root / "economy");
    std::ofstream(root / "model" / "records" / "Record.h") << "#pragma once\n#include \"ecs/Entity.h\"\n"
                                                           << "  #  include \"economy/currency/Cash.h\"\n";
    std::ofstream(root / "economy" / "Cash.cpp") << "#include \"model/records/Record.h\"\n#include \"world/Grid.h\"\n"
                                                 << "#include <vector>\n";

    const std::vector<std::string> found = UpwardIncludes(root);
    fs::remove_all(root);

    EXPECT_EQ(found, std::vector<std::string>{"model/records/Record.h:3: includes economy/"});
}

} // namespace
} // namespace brindle
