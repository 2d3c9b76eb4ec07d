#pragma once

#include "engine/Engine.h"
#include "engine/host/CommandLine.h"
#include "engine/math/Rect.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace brindle
{

struct HostOptions
{
    // The window's title, the name in --version, and the name of the user's data folder.
    std::string Title;
    // The executable's name, for messages.
    std::string Program;
    std::string Version;
    // The first line of --help.
    std::string Summary;
    // Where the user's data folder sits, as SDL_GetPrefPath's organisation; empty for none.
    std::string Organisation;
    // The picture's shape; the window starts with it and keeps it, letterboxed.
    Vector2Int Aspect{1080, 1920};
    bool IsDevelopmentBuild = false;
};

// The folders the host settled on before the game starts.
struct HostPaths
{
    std::filesystem::path Assets;
    std::filesystem::path Data;
};

// The asset folder: the one given, else an installed `share/PROGRAM/assets` beside the program's folder, else `assets/`
// beside the program or a few folders above it (a build folder inside the source tree). Throws std::runtime_error
// with one line that says where it looked.
std::filesystem::path FindAssetFolder(const std::optional<std::filesystem::path>& given,
                                      const std::string& program = {});
// The same search from the folder that holds the program.
std::filesystem::path FindAssetFolderFrom(const std::filesystem::path& programFolder, const std::string& program);

// Runs the engine in a desktop window: options, data folder, window and drawing context, the services, and the
// frame loop with its pauses. Minimising pauses and restoring resumes; closing, SIGINT and SIGTERM pause and quit;
// time the machine spent asleep arrives as a pause at the moment it went away and a resume at its return.
class DesktopHost
{
public:
    // Sets up the engine before the first frame: the root object, the renderer, the game's services.
    using Start = std::function<void(Engine&, const HostPaths&)>;

    explicit DesktopHost(HostOptions options);
    ~DesktopHost();

    // --help, --version, --data DIR and --assets DIR are there; the game adds its own before Run.
    CommandLine& Options() { return _commandLine; }
    // Stands in for the machine's wall clock, for tests.
    void SetWallClock(std::function<UtcTime()> wallClock) { _wallClock = std::move(wallClock); }

    // Where the picture goes in the window: the window's size in pixels and the letterbox inside it, in pixels from
    // the window's bottom left. The renderer draws the frame there, straight onto the window. Told before the first
    // frame and after every change, while Run runs.
    using PictureListener = std::function<void(Vector2Int drawable, Rect picture)>;
    void AddPictureListener(PictureListener listener) { _pictureListeners.push_back(std::move(listener)); }

    // Parses the arguments, opens everything, starts the game and runs frames until it quits. Returns the exit code:
    // 0, 2 for a bad argument, 1 when something could not start (after one line on standard error that says why).
    int Run(int argc, const char* const* argv, const Start& start);

    // While running.
    SDL_Window* Window() const { return _window; }

private:
    struct Session;

    void RunFrames(Session& session);
    void TellPicture(Session& session);
    static void ClearWithoutRenderer(Session& session);

    HostOptions _options;
    CommandLine _commandLine;
    std::optional<std::filesystem::path> _dataFolder;
    std::optional<std::filesystem::path> _assetFolder;
    std::function<UtcTime()> _wallClock;
    std::vector<PictureListener> _pictureListeners;
    SDL_Window* _window = nullptr;
};

} // namespace brindle
