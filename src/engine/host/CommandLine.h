#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// A program's options: --help and --version, and those that the host and the game add.
class CommandLine
{
public:
    struct Outcome
    {
        // False when the program should stop at once with ExitCode, after printing Message (to standard output when
        // the code is 0, else to standard error).
        bool Run = true;
        int ExitCode = 0;
        std::string Message;
    };

    // `program` names the executable in messages; `title` and `version` make the --version line.
    CommandLine(std::string program, std::string title, std::string version, std::string summary);

    // An option with a value, as "--name VALUE" or "--name=VALUE". `take` may throw std::exception to refuse it.
    void AddOption(std::string name, std::string valueName, std::string help,
                   std::function<void(std::string_view)> take);
    // An option without a value.
    void AddFlag(std::string name, std::string help, std::function<void()> take);

    // Takes every argument after the program's name. A bad argument gives exit code 2.
    Outcome Parse(const std::vector<std::string_view>& arguments) const;
    Outcome Parse(int argc, const char* const* argv) const;
    std::string Help() const;

private:
    struct Option
    {
        std::string Name;
        std::string ValueName;
        std::string Help;
        std::function<void(std::string_view)> Take;
    };

    const Option* Find(std::string_view name) const;

    std::string _program;
    std::string _title;
    std::string _version;
    std::string _summary;
    std::vector<Option> _options;
};

} // namespace brindle
