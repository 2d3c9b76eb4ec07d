/*
 * Writes small CSV files into a temporary folder and reads them back through the import
 * connection. The first test fixes how cells and rows are read, the second which names and files
 * are refused with an exception.
 */
#include "framework/authoring/SheetImport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace brindle
{
namespace
{

using Rows = std::vector<std::vector<std::string>>;

class Sheets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = std::filesystem::path(::testing::TempDir()) / "sheets";
        std::filesystem::create_directories(_folder / "upgrades");
    }
    void Write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the line ends as written, so both \r\n and \n are tested on any
        // platform.
        std::ofstream(_folder / "upgrades" / (name + ".csv"), std::ios::binary) << text;
    }
    SheetImportConnection Connection() const { return {_folder, "upgrades"}; }

    std::filesystem::path _folder;
};

TEST_F(Sheets, GiveTheRowsAfterTheHeaderAsTheCellsRead)
{
    std::string wide = "h\r\n";
    for (int c = 0; c < 30; ++c)
        wide += std::to_string(c) + (c < 29 ? "," : "\r\n");
    Write("Wide", wide);
    // Covers a comma, a doubled quote and a line break inside quotes. The empty cells after 3 are
    // dropped, and the blank last line gives no row.
    Write("Stations", "Level,Cost,Note\n1,10,\"first, cheap\"\n2,25,\"says \"\"hi\"\"\nthere\"\n3,,\n\n");

    EXPECT_EQ(Connection().GetData("Stations"),
              (Rows{{"1", "10", "first, cheap"}, {"2", "25", "says \"hi\"\nthere"}, {"3"}}));
    const Rows wideRows = Connection().GetData("Wide");
    ASSERT_EQ(wideRows.size(), 1u);
    EXPECT_EQ(wideRows[0].size(), 26u) << "columns A to Z";
    EXPECT_EQ(wideRows[0].back(), "25");
}

TEST_F(Sheets, RefuseNamesThatLeaveTheFolderMissingSheetsAndOpenQuotes)
{
    Write("Broken", "a\n\"never closed\n");
    // The empty name is refused like those with path parts.
    for (const char* name : {"../secret", "a/b", "..", ""})
        EXPECT_THROW(Connection().GetData(name), std::runtime_error) << name;
    EXPECT_THROW(Connection().GetData("Missing"), std::runtime_error);
    EXPECT_THROW(Connection().GetData("Broken"), std::runtime_error);
    EXPECT_THROW((SheetImportConnection{_folder, "../elsewhere"}.GetData("Stations")), std::runtime_error);
}

} // namespace
} // namespace brindle
