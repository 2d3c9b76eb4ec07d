/*
 * Runs the component table's generator as a separate process and checks its exit status and its
 * messages. The first test gives it the game's own table; the second spoils one line at a time in
 * a copy and expects status 1 with the file, line and reason. CheckTable runs the command and
 * Edited makes the spoilt copy. Paths are relative, so the tests must run in the project's folder
 * with python3 on the path.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace brindle
{
namespace
{

namespace fs = std::filesystem;

std::string Read(const fs::path& path)
{
    // A file that cannot be opened gives an empty string, not an error; the caller checks for
    // that.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct TableCheck
{
    // Stays -1 when the command could not be started or did not exit normally, so it matches
    // neither expected status.
    int Status = -1;
    std::string Output;
};

// The generator's check of a table, as the build runs it: its exit status and what it printed.
TableCheck CheckTable(const fs::path& table)
{
    // Error output is joined to the normal output, because popen reads only the latter. The quotes
    // keep a path with spaces whole, but a path with a single quote would break the command.
    const std::string command = "python3 tools/codegen/generate.py --list '" + table.string() + "' 2>&1";
    TableCheck run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> chunk{};
    // Reads until the output ends before closing, so the generator cannot block on a full pipe.
    while (std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe))
        run.Output.append(chunk.data(), read);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The game's table with the line that starts with `from` written as `to`, and the number of that line.
std::pair<std::string, int> Edited(const std::string& table, const std::string& from, const std::string& to)
{
    std::istringstream lines(table);
    std::string out, line;
    int found = 0;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        // Compares only the start of the line and replaces only the first match. For lines a, b, c
        // with from "b" and to "x" the result is a, x, c and the number 2; with no match the
        // number stays 0.
        if (!found && line.rfind(from, 0) == 0)
        {
            line = to;
            found = number;
        }
        out += line + "\n";
    }
    return {out, found};
}

TEST(ComponentTable, TheGamesTableIsAccepted)
{
    const TableCheck run = CheckTable("src/model/components.table");
    EXPECT_EQ(run.Status, 0) << run.Output;
}

// Each bad line stops the build with the table's name, the line's number and what is wrong with it.
TEST(ComponentTable, ABadLineIsReportedWithItsNumber)
{
    struct Case
    {
        // The start of the line to replace, its new text, and words the error must contain. A
        // trailing space in From keeps "Active " from matching a longer name.
        std::string From, To, Says;
    };
    const Case cases[] = {
        {"17   FinalBarrier", "18   FinalBarrier unique : Value std::shared_ptr<Barrier>", "where 17 comes next"},
        {"174  Cooldown", "174  Cooldown events=self : Value float", "differs from its row in App"},
        {"1    Activate", "1    Activate flag cleanup=remov", "unknown attribute"},
        {"5    ActiveRemovedListener", "5    ActiveRemovedListenr listener", "end in Listener"},
        {"2    Active ", "2    Active flag events=self,self-removed,any", "has no row AnyActiveListener"},
        {"0    AccessPosition", "0    AccessPosition : Value", "a name and a type"},
        {"6    ActiveSkill ", "6    ActiveSkill events=any index=ActiveSkill:Kind : Value ActiveSkillType",
         "is not a field"},
        {"cleanup-order PointerClick", "cleanup-order PointerUp PointerUp", "names a component twice"},
        {"event-order first AnyEquippedRemoved", "event-order first AnyEquippedRemoved Served", "does not declare"},
    };
    const char* temp = std::getenv("TEST_TMPDIR");
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder =
        fs::path(temp ? temp : fs::temp_directory_path().string()) / ("component-table-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string table = Read("src/model/components.table");
    ASSERT_FALSE(table.empty());
    for (const Case& c : cases)
    {
        const auto [text, line] = Edited(table, c.From, c.To);
        ASSERT_NE(line, 0) << "no line starts with " << c.From;
        const fs::path bad = folder / "bad.table";
        // The temporary stream closes at the end of this statement, so the whole table is on disk
        // before the generator reads it.
        std::ofstream(bad) << text;
        const TableCheck run = CheckTable(bad);
        EXPECT_EQ(run.Status, 1) << c.To;
        EXPECT_NE(run.Output.find(bad.string() + ":" + std::to_string(line) + ": "), std::string::npos) << c.To << "\n"
                                                                                                        << run.Output;
        EXPECT_NE(run.Output.find(c.Says), std::string::npos) << c.To << "\n" << run.Output;
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace brindle
