// Bakes a floor plan into the layout the game loads and checks it; a bad plan exits 1 with each problem's file, tile
// and reason, a bad command line 2.
//
//   layout PLAN [--out FILE] [--picture FILE]

#include "engine/Engine.h"
#include "world/authoring/FloorPlan.h"
#include "world/authoring/LayoutBaker.h"
#include "world/authoring/LayoutCheck.h"
#include "world/authoring/LayoutPicture.h"
#include "world/layout/LayoutFile.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{

int Usage(const std::string& problem)
{
    std::cerr << "layout: " << problem << "\nusage: layout PLAN [--out FILE] [--picture FILE]\n";
    return 2;
}

std::string Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Through a file beside it, so that a build never sees half a layout.
void Write(const std::string& path, const std::string& text)
{
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        file.flush();
        if (!file)
            throw std::runtime_error(path + ": cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace brindle;
    std::string plan, out, picture;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if ((argument == "--out" || argument == "--picture") && i + 1 < argc)
            (argument == "--out" ? out : picture) = argv[++i];
        else if (argument.starts_with("--") || !plan.empty())
            return Usage("unknown argument " + argument);
        else
            plan = argument;
    }
    if (plan.empty())
        return Usage("no plan given");

    try
    {
        Engine engine({.EchoConsole = false});
        SceneObject& root = FloorPlan::Build(Read(plan), plan, engine.Scene());
        const RestaurantLayoutConfig layout = LayoutBaker::Bake(root);
        const std::vector<LayoutProblem> problems = LayoutCheck::Check(layout);
        for (const LayoutProblem& problem : problems)
        {
            if (problem.Tile)
                std::cerr << fmt::format("{}: tile ({}, {}): {}\n", plan, problem.Tile->x, problem.Tile->y,
                                         problem.Reason);
            else
                std::cerr << fmt::format("{}: {}\n", plan, problem.Reason);
        }
        if (!picture.empty())
            LayoutPicture::Draw(root, layout).SavePng(picture);
        if (!problems.empty())
            return 1;
        if (!out.empty())
            Write(out, LayoutFile::Write(layout));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
