// Draws the contact sheets of the content: every floor plan from above, every dish and every equipment item as the
// game renders its icon, each with its name, tiled into floor-plans.png, dishes.png and equipment.png.
//
//   contact_sheets DIR [--assets DIR]
//
// The icons need a GL context: SDL's offscreen driver gives one without a window.

#include "characters/looks/EquipmentItemConfigReader.h"
#include "characters/screens/CharacterScreenParts.h"
#include "economy/restaurant/RestaurantConfigReader.h"
#include "engine/Engine.h"
#include "engine/io/FileStore.h"
#include "engine/render/GlContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "model/GameAssets.h"
#include "model/config/EquipmentItemConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/views/ModelLibrary.h"
#include "world/authoring/FloorPlan.h"
#include "world/authoring/LayoutBaker.h"
#include "world/authoring/LayoutPicture.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{

using namespace brindle;
namespace fs = std::filesystem;

constexpr Color Backdrop = Color::Hex(0xFFF8EC);
constexpr Color Card = Color::Hex(0xF0E4CF);
constexpr Color Ink = Color::Hex(0x33304A);
// Pixels between neighbouring cards, and between the cards and the sheet's edge.
constexpr int Gap = 24;
constexpr int LabelSize = 26;
// The strip under each picture that holds its name. Sheet puts the baseline 14 rows above the
// strip's lower edge, so 30 rows below the picture.
constexpr int LabelHeight = 44;

// One picture and the name printed under it. Sheet takes the card's size from the picture, so
// pictures of different sizes may share a sheet.
struct Tile
{
    std::string Name;
    Image Picture;
};

// Paints an opaque rectangle, with the right and lower edges left out. The loop bounds are cut to
// the image, so a rectangle that hangs over an edge is painted only where it lies inside.
void Fill(Image& image, int x0, int y0, int w, int h, Color colour)
{
    for (int y = std::max(0, y0); y < std::min(image.Height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(image.Width, x0 + w); ++x)
        {
            std::uint8_t* p = &image.Rgba[std::size_t(y * image.Width + x) * 4];
            // Adding a half before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 =
            // 128.
            p[0] = std::uint8_t(colour.R * 255.0f + 0.5f);
            p[1] = std::uint8_t(colour.G * 255.0f + 0.5f);
            p[2] = std::uint8_t(colour.B * 255.0f + 0.5f);
            p[3] = 255;
        }
}

// Lays one pixel of colour over the image with the coverage given, 0 to 255.
void Blend(Image& image, int x, int y, Color colour, float coverage)
{
    // Glyphs and pictures may reach past the sheet, so pixels outside it are dropped here and the
    // callers need no clipping of their own.
    if (x < 0 || y < 0 || x >= image.Width || y >= image.Height || coverage <= 0.0f)
        return;
    // Only the three colour bytes change. The alpha stays as it was, so the sheet must be filled
    // opaque before anything is blended onto it.
    std::uint8_t* p = &image.Rgba[std::size_t(y * image.Width + x) * 4];
    const float c[3] = {colour.R, colour.G, colour.B};
    for (int i = 0; i < 3; ++i)
        p[i] = std::uint8_t(std::clamp(p[i] * (1.0f - coverage) + c[i] * 255.0f * coverage, 0.0f, 255.0f));
}

// Uses the picture's own alpha as coverage, so the card shows through wherever the picture is
// transparent.
void Paste(Image& sheet, const Image& picture, int x0, int y0)
{
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
        {
            const std::uint8_t* p = &picture.Rgba[std::size_t(y * picture.Width + x) * 4];
            Blend(sheet, x0 + x, y0 + y, Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f}, p[3] / 255.0f);
        }
}

int TextWidth(Font& font, const std::string& text, int size)
{
    int width = 0;
    // The cast through unsigned char matters where char is signed: a byte above 127 would
    // otherwise become a huge code point.
    for (char c : text)
        width += font.Measure(char32_t(static_cast<unsigned char>(c)), size, true).Advance;
    return width;
}

// A line of text centred on x, its baseline at y (rows from the top).
void Label(Image& sheet, Font& font, const std::string& text, int x, int y, int size)
{
    // Label steps by the same advances that TextWidth adds up, so starting half the width to the
    // left centres the line.
    int pen = x - TextWidth(font, text, size) / 2;
    for (char c : text)
    {
        const char32_t code = char32_t(static_cast<unsigned char>(c));
        const Font::Picture& glyph = font.Rasterise(code, size, true);
        // A character with no picture, such as a space, draws nothing but still moves the pen on
        // below.
        if (!glyph.Empty)
        {
            const Texture& page = *font.Atlas().Page(glyph.Slot.Page);
            for (int row = 0; row < glyph.Height; ++row)
                for (int column = 0; column < glyph.Width; ++column)
                {
                    // The atlas page holds one byte per pixel, the glyph's coverage. The slot says
                    // where on the page this glyph begins.
                    const std::uint8_t alpha =
                        page.Pixels()[std::size_t((glyph.Slot.Y + row) * page.Width() + glyph.Slot.X + column)];
                    // Top counts upwards from the baseline while rows count downwards, hence the
                    // minus: with the baseline at row 100 and a Top of 18, the first glyph row
                    // lands on 82.
                    Blend(sheet, pen + glyph.Left + column, y - glyph.Top + row, Ink, alpha / 255.0f);
                }
        }
        pen += font.Measure(code, size, true).Advance;
    }
}

// Tiles in rows no wider than the width given, each on a card at least cardWidth wide with its name under it.
Image Sheet(const std::vector<Tile>& tiles, int width, int cardWidth, Font& font)
{
    struct Placed
    {
        int X, Y, W, H;
    };
    // The cards are placed before any pixel is drawn, because the sheet's size is known only once
    // the last row has been laid out.
    std::vector<Placed> places;
    int x = Gap, y = Gap, rowHeight = 0, widest = 0;
    for (const Tile& tile : tiles)
    {
        const int w = std::max(tile.Picture.Width, cardWidth), h = tile.Picture.Height + LabelHeight;
        // The first card of a row never wraps, so a picture wider than the sheet still gets a
        // place. With a width of 2000 and cards of 300, the sixth card starts at 1644 and ends
        // with its gap at 1968; a seventh would pass 2000 and opens a new row.
        if (x > Gap && x + w + Gap > width)
        {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        places.push_back({x, y, w, h});
        x += w + Gap;
        // x already includes the gap after the card, so the widest value is the full width of the
        // sheet. Six cards of 300 give 1968, not the 2000 allowed.
        widest = std::max(widest, x);
        rowHeight = std::max(rowHeight, h);
    }
    Image sheet{widest, y + rowHeight + Gap, {}};
    sheet.Rgba.resize(std::size_t(sheet.Width * sheet.Height) * 4);
    Fill(sheet, 0, 0, sheet.Width, sheet.Height, Backdrop);
    // One size for every name: the largest at which each fits its card.
    int size = LabelSize;
    // The size only goes down from one tile to the next, so the names checked earlier keep
    // fitting. It stops at 12, where a very long name may still be wider than its card.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        while (size > 12 && TextWidth(font, tiles[i].Name, size) > places[i].W - 8)
            --size;
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        const Placed& at = places[i];
        Fill(sheet, at.X, at.Y, at.W, at.H, Card);
        const Image& picture = tiles[i].Picture;
        // A picture narrower than its card is centred on it; the card is never narrower than the
        // picture, so the offset cannot be negative.
        Paste(sheet, picture, at.X + (at.W - picture.Width) / 2, at.Y);
        Label(sheet, font, tiles[i].Name, at.X + at.W / 2, at.Y + picture.Height + LabelHeight - 14, size);
    }
    return sheet;
}

// Lists the folder's files with this ending, sorted by path, so that the order of the tiles does
// not depend on the order in which the assets list them.
std::vector<std::string> Files(const GameAssets& assets, const std::string& folder, const std::string& extension)
{
    std::vector<std::string> files;
    for (const std::string& file : assets.List(folder))
        if (file.ends_with(extension))
            files.push_back(file);
    std::sort(files.begin(), files.end());
    return files;
}

// The file's name without folder and ending: "layouts/a.plan" gives "a".
std::string Stem(const std::string& path)
{
    return fs::path(path).stem().string();
}

Image Icon(Engine& engine, const Model& model, std::shared_ptr<Material> material, const IconStyle& style, int size)
{
    const auto texture = Graphics::Of(engine).RenderIcon(model, size, std::move(material), style);
    return Image{size, size, texture->Pixels()};
}

// Builds each plan as objects in the engine's scene, bakes its layout and draws both from above.
// The number in the caption is the count of stations over all areas of the layout.
std::vector<Tile> FloorPlans(Engine& engine, GameAssets& assets)
{
    std::vector<Tile> tiles;
    for (const std::string& file : Files(assets, "layouts", ".plan"))
    {
        SceneObject& root = FloorPlan::Build(*assets.Read(file), file, engine.Scene());
        const RestaurantLayoutConfig layout = LayoutBaker::Bake(root);
        std::size_t stations = 0;
        for (const AreaData& area : layout.AreaData)
            stations += area.Stations.size();
        tiles.push_back({fmt::format("{} ({} dishes)", Stem(file), stations), LayoutPicture::Draw(root, layout, 12)});
        // The picture is drawn from the plan's objects, so they may go only after it is taken.
        // Removing them here keeps the plans from piling up in the scene.
        root.Destroy();
    }
    return tiles;
}

std::vector<Tile> Dishes(Engine& engine, GameAssets& assets)
{
    ModelLibrary& models = ModelLibrary::Of(engine);
    // As the order bubbles and the station signs show them.
    IconStyle style;
    style.Tilt = -42.0f;
    style.Turn = 20.0f;
    style.Margin = 0.06f;
    std::vector<Tile> tiles;
    for (const std::string& file : Files(assets, "items", ".json"))
    {
        const auto item = RestaurantConfigReader::ReadItem(*assets.Read(file), file);
        // A dish without a model ends the whole run with the name of its file, instead of leaving
        // a gap in the sheet that is easily overlooked.
        if (item->Model.Path.empty())
            throw std::runtime_error(file + ": Model: the dish has no model");
        tiles.push_back({item->Name + " / " + item->MachineTemplate.Name,
                         Icon(engine, models.Get(item->Model), models.World(), style, 200)});
    }
    return tiles;
}

// Works as Dishes does, but finds the model by the item's view template and renders it with the
// character material instead of the world's.
std::vector<Tile> Equipment(Engine& engine, GameAssets& assets)
{
    ModelLibrary& models = ModelLibrary::Of(engine);
    // As the equipment screen shows them.
    const IconStyle style = CharacterScreenParts::ItemIconStyle();
    std::vector<Tile> tiles;
    for (const std::string& file : Files(assets, "EquipmentItems", ".json"))
    {
        const auto item = EquipmentItemConfigReader::Read(*assets.Read(file), file);
        tiles.push_back(
            {item->DisplayName, Icon(engine, models.Get(item->ViewTemplate.Name), models.Character(), style, 160)});
    }
    return tiles;
}

// Returns the exit code so that main can return it directly: 2 for a wrong command line, against 1
// for a failure while drawing.
int Usage(const std::string& problem)
{
    std::cerr << "contact_sheets: " << problem << "\nusage: contact_sheets DIR [--assets DIR]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out, assetFolder = "assets";
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        // An --assets with nothing after it falls through to the next branch and is reported as
        // unknown, as is a second output folder.
        if (argument == "--assets" && i + 1 < argc)
            assetFolder = argv[++i];
        else if (argument.starts_with("--") || !out.empty())
            return Usage("unknown argument " + argument);
        else
            out = argument;
    }
    if (out.empty())
        return Usage("no folder given");
    try
    {
        // Must come before the context is made, since SDL picks its video driver when video
        // starts. The final 0 keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Declared first so that it is destroyed last, after the font, the renderer and the
        // engine.
        const auto context = GlContext::Offscreen();
        Engine engine({.EchoConsole = false});
        auto& assets = engine.Install(std::make_unique<GameAssets>(std::make_unique<DirectoryFileStore>(assetFolder)));
        Renderer renderer(engine);
        Font font;
        fs::create_directories(out);
        struct Kind
        {
            const char* Name;
            std::vector<Tile> Tiles;
            int Width, CardWidth;
        };
        // All tiles of all three sheets are made before the first file is saved, so a content file
        // that fails to load leaves no sheet written by this run.
        const Kind sheets[] = {{"floor-plans", FloorPlans(engine, assets), 2400, 220},
                               {"dishes", Dishes(engine, assets), 2000, 300},
                               {"equipment", Equipment(engine, assets), 1800, 190}};
        for (const auto& [name, tiles, width, cardWidth] : sheets)
        {
            const std::string path = (fs::path(out) / (std::string(name) + ".png")).string();
            Sheet(tiles, width, cardWidth, font).SavePng(path);
            std::cout << fmt::format("{}: {} pictures\n", path, tiles.size());
        }
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
