#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// The base of the authored tables whose contents are filled from a spreadsheet when they are authored. The game reads
// them like any other asset.
class SheetImportConfig
{
public:
    virtual ~SheetImportConfig() = default;
};

// Where an authoring tool reads the rows of a table: one CSV file per sheet, exported from the spreadsheet into the
// folder of the spreadsheet's id. No account or key is needed.
class SheetImportConnection
{
public:
    SheetImportConnection(std::filesystem::path folder, std::string spreadsheetId)
        : _folder(std::move(folder)), SpreadsheetId(std::move(spreadsheetId))
    {}

    // The rows from the second on (the first holds the column names), columns A to Z, as the sheet's cells read;
    // empty cells at the end of a row and empty rows at the end are left out. A sheet name that would leave the
    // folder, a missing file and a broken quote throw std::runtime_error naming the file.
    std::vector<std::vector<std::string>> GetData(std::string_view sheetName) const;

    // The file that holds a sheet.
    std::filesystem::path SheetFile(std::string_view sheetName) const;

private:
    std::filesystem::path _folder;

public:
    std::string SpreadsheetId;
};

namespace SheetImport
{
// The rows of CSV text: cells split at commas, quoted cells may hold commas, line breaks and doubled quotes.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text, std::string_view source);
} // namespace SheetImport

} // namespace brindle
