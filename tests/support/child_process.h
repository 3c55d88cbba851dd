#pragma once

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

// One of the project's programs, running until this object kills it without warning.
class ChildProcess {
public:
    // The arguments are read by a shell.
    ChildProcess(const std::string& program, const std::string& arguments) {
        const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
        mOutput = popen(fmt::format("echo $$; exec '{}' {}", path.string(), arguments).c_str(), "r");
        mId = std::stoi(ReadLine().value());
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        Kill();
        pclose(mOutput);
    }

    // Waits for the next line of its output; none once it has ended and all is read.
    std::optional<std::string> ReadLine() {
        std::string line;
        for (int letter = std::fgetc(mOutput); letter != '\n'; letter = std::fgetc(mOutput)) {
            if (letter == EOF) return std::nullopt;
            line += static_cast<char>(letter);
        }
        return line;
    }

    void Kill() const { kill(mId, SIGKILL); }
    pid_t Id() const { return mId; }

private:
    std::FILE* mOutput;
    pid_t mId = 0;
};
