/*
 * Starts a program with posix_spawnp, connects its standard input and output to pipes where asked,
 * and lets a test exchange text with it under time limits. Output passes through a buffer that
 * ReadLine cuts into lines. The exit code is kept once the program has been reaped, and Signal,
 * Wait and the destructor consult it before they touch the process id again. RunToEnd joins these
 * steps for programs that need no input.
 */
#pragma once

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The environment of this process, a list of NAME=VALUE strings ended by a null pointer.
extern char** environ;

namespace brindle::testing
{

// A program that a test runs, talks to through its standard input and output, and waits for or stops.
class Process
{
public:
    struct Setup
    {
        std::vector<std::string> Arguments;
        // NAME=VALUE lines added to this process's environment.
        std::vector<std::string> Environment;
        bool PipeInput = true;
        bool PipeOutput = true;
        // Standard error is left to the test's own unless this names a file.
        std::string ErrorFile;
    };

    explicit Process(const Setup& setup)
    {
        // A descriptor of -1 stands for no pipe.
        int input[2] = {-1, -1}, output[2] = {-1, -1};
        // Close-on-exec keeps the pipe ends out of the started program, except for the copies made
        // by dup2 below, which do not inherit the flag. A stray copy of a write end would keep the
        // reader from seeing the end of the stream.
        if (setup.PipeInput && pipe2(input, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        if (setup.PipeOutput && pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (setup.PipeInput)
            posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        if (setup.PipeOutput)
            posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        if (!setup.ErrorFile.empty())
            posix_spawn_file_actions_addopen(&actions, 2, setup.ErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

        std::vector<std::string> environment;
        for (char** line = environ; *line; ++line)
            environment.emplace_back(*line);
        for (const std::string& line : setup.Environment)
        {
            // The name is cut with its equals sign, so A=1 replaces A=0 but leaves AB=2 alone.
            const std::string name = line.substr(0, line.find('=') + 1);
            std::erase_if(environment, [&](const std::string& old) { return old.starts_with(name); });
            environment.push_back(line);
        }
        // These arrays point into the strings of setup and environment, so both must stay
        // unchanged until the spawn call returns. The null pointer marks the end of each array.
        std::vector<char*> argv, envp;
        for (const std::string& argument : setup.Arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (const std::string& line : environment)
            envp.push_back(const_cast<char*>(line.c_str()));
        envp.push_back(nullptr);
        // Looks the program up in PATH and returns an error number instead of setting errno, hence
        // strerror(failed) below.
        const int failed = posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (setup.PipeInput)
        {
            // The program has its own copies of these ends. Keeping output[1] open here would mean
            // that reads never report the end of the output.
            close(input[0]);
            _input = input[1];
        }
        if (setup.PipeOutput)
        {
            close(output[1]);
            _output = output[0];
        }
        if (failed != 0)
        {
            _pid = -1;
            throw std::runtime_error("cannot start " + setup.Arguments.front() + ": " + std::strerror(failed));
        }
    }

    ~Process()
    {
        CloseInput();
        if (_output >= 0)
            close(_output);
        if (_pid > 0 && !_exit)
        {
            // A program still running is killed outright, then waited for so that it does not stay
            // behind as a zombie.
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // A program that has already ended turns the write into an error here, rather than a signal that ends the test.
    void Write(const std::string& text)
    {
        // Applies to the whole test process and stays in force after this call.
        std::signal(SIGPIPE, SIG_IGN);
        std::size_t done = 0;
        while (done < text.size())
        {
            // A pipe may take part of the text, so the loop goes on from the first byte not yet
            // written.
            const ssize_t written = ::write(_input, text.data() + done, text.size() - done);
            if (written <= 0)
                throw std::runtime_error("the program stopped reading");
            done += std::size_t(written);
        }
    }

    void CloseInput()
    {
        if (_input >= 0)
            close(_input);
        // Marks it closed, so a later call or the destructor does not close a descriptor number
        // that may by then belong to something else.
        _input = -1;
    }

    // The next line of its output without the newline, or nothing when it ended or the time ran out.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        // One deadline for the whole call, on a clock that does not jump; output arriving in small
        // pieces does not extend it.
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (true)
        {
            // Looks in the buffer before reading, since one read can bring several lines: after
            // "a\nb\n" the first call returns a and the second returns b without touching the
            // pipe.
            if (const auto end = _buffer.find('\n'); end != std::string::npos)
            {
                std::string line = _buffer.substr(0, end);
                _buffer.erase(0, end + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            // An unfinished line stays in the buffer, so a later call can complete it.
            if (left.count() <= 0)
                return std::nullopt;
            pollfd wait{_output, POLLIN, 0};
            if (poll(&wait, 1, int(left.count())) <= 0)
                continue;
            char chunk[4096];
            const ssize_t got = ::read(_output, chunk, sizeof chunk);
            if (got <= 0)
            {
                // At the end of the output, text without a final newline is still handed out as a
                // last line; the call after that finds the buffer empty and returns nothing.
                if (_buffer.empty())
                    return std::nullopt;
                std::string line;
                line.swap(_buffer);
                return line;
            }
            _buffer.append(chunk, std::size_t(got));
        }
    }

    void Signal(int signal) const
    {
        // Once the program has been reaped, the system may give its id to another process, so no
        // signal is sent.
        if (_pid > 0 && !_exit)
            kill(_pid, signal);
    }

    // Its exit code (128 + the signal when a signal ended it), or nothing when it still runs after the timeout.
    std::optional<int> Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (!_exit)
        {
            int status = 0;
            // Asks without blocking, about every 5 ms. The status can be collected just once, so
            // the result is stored and later calls return it directly.
            const pid_t done = waitpid(_pid, &status, WNOHANG);
            if (done == _pid)
                _exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else if (std::chrono::steady_clock::now() >= until)
                return std::nullopt;
            else
                usleep(5000);
        }
        return _exit;
    }

    pid_t Id() const { return _pid; }

private:
    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    std::string _buffer;
    std::optional<int> _exit;
};

// Runs a program to its end and gives its output and exit code.
inline std::pair<std::string, int> RunToEnd(const std::vector<std::string>& arguments,
                                            std::chrono::milliseconds timeout = std::chrono::seconds(60))
{
    Process process({.Arguments = arguments, .PipeInput = false});
    std::string output;
    // The timeout applies to each line anew. A last line without a newline gains one here.
    while (auto line = process.ReadLine(timeout))
        output += *line + "\n";
    const auto code = process.Wait(timeout);
    // A code of -1 means that the program was still running after the timeout; the destructor then
    // kills it.
    return {output, code.value_or(-1)};
}

} // namespace brindle::testing
