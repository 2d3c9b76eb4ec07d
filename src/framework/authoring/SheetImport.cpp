/*
 * Reads one exported sheet from disk and turns it into rows of text cells. GetData has SheetFile
 * check the names and build the path, loads the whole file, lets ParseCsv split it, and then trims
 * the result. The parser makes a single pass over the characters, with one flag for being inside
 * quotes.
 */
#include "framework/authoring/SheetImport.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brindle
{
namespace
{

constexpr std::size_t ColumnsAToZ = 26;

// Names become parts of a path, so separators and the two dot names are refused. Only whole names
// are compared: "a..b" passes, ".." does not.
bool IsPlainName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

} // namespace

std::vector<std::vector<std::string>> SheetImport::ParseCsv(std::string_view text, std::string_view source)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    // Whether the current line has begun. It lets a last line without a line break count, while
    // nothing is added after a final break: "a,b" and "a,b" with a break both give one row.
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (quoted)
        {
            // Two quotes inside a quoted cell stand for one: "a""b" reads as a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
            {
                cell.push_back('"');
                ++i;
            }
            else if (c == '"')
                quoted = false;
            else
                cell.push_back(c);
            continue;
        }
        // A quote opens a quoted cell only at the cell's start; in 5"x it is kept as an ordinary
        // character.
        if (c == '"' && cell.empty())
        {
            quoted = true;
            any = true;
        }
        else if (c == ',')
        {
            row.push_back(std::move(cell));
            // A moved-from string has no specified value, so it is cleared before it is filled
            // again.
            cell.clear();
            any = true;
        }
        else if (c == '\n' || c == '\r')
        {
            // A carriage return with its line feed is one break; either of them alone ends a row
            // too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        }
        else
        {
            cell.push_back(c);
            any = true;
        }
    }
    if (quoted)
        throw std::runtime_error(std::string(source) + ": a quoted cell is not closed");
    if (any)
    {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::filesystem::path SheetImportConnection::SheetFile(std::string_view sheetName) const
{
    if (!IsPlainName(SpreadsheetId) || !IsPlainName(sheetName))
        throw std::runtime_error("The sheet \"" + std::string(sheetName) + "\" of \"" + SpreadsheetId +
                                 "\" is not a plain name");
    return _folder / SpreadsheetId / (std::string(sheetName) + ".csv");
}

std::vector<std::vector<std::string>> SheetImportConnection::GetData(std::string_view sheetName) const
{
    const std::filesystem::path file = SheetFile(sheetName);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file.string() + ": the sheet cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::vector<std::string>> rows = SheetImport::ParseCsv(text.str(), file.string());
    if (!rows.empty())
        rows.erase(rows.begin());
    for (auto& row : rows)
    {
        // Cutting comes before trimming: a row filled only in its 27th column becomes empty here
        // and can then be dropped from the end.
        if (row.size() > ColumnsAToZ)
            row.resize(ColumnsAToZ);
        while (!row.empty() && row.back().empty())
            row.pop_back();
    }
    // Empty rows between filled ones stay, so positions still match the sheet: index 0 is its
    // second row.
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    return rows;
}

} // namespace brindle
