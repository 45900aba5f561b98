#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Removes the temporary files a save of `path` left beside it (".NAME.XXXXXX"); how many.
inline int RemoveTemporariesBeside(const std::string& path) {
    const std::filesystem::path target(path);
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    int found = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        ++found;
        std::filesystem::remove(entry.path(), error);
    }
    return found;
}

// What a save left on the disk each time its process was killed in the middle of it.
struct KillRounds {
    std::vector<std::string> contents;  // the file at `path` after each kill
    int temporaryLeft = 0;              // kills that left the temporary file beside it
};

// Forks a child that saves one version after another (save(0), save(1), ...) as fast as
// it can, kills it with SIGKILL after a random delay, and reads what is left at `path`;
// repeated `rounds` times. The delays reach up to `maxDelayUs`, or to the time of a save of
// each version where the disk makes saves slower than that, so that kills land in saves of
// either version on any machine. The delays come from a fixed seed, so a failing round
// can be repeated.
inline KillRounds KillDuringSave(const std::string& path, const std::function<void(unsigned)>& save, int rounds,
                                 int maxDelayUs = 3000) {
    // Four saves ending with version 0, as the caller left the file.
    const auto started = std::chrono::steady_clock::now();
    for (unsigned i = 1; i <= 4; ++i) save(i % 2);
    const auto spent = std::chrono::steady_clock::now() - started;
    const long long fourSavesUs = std::chrono::duration_cast<std::chrono::microseconds>(spent).count();
    const int longest = static_cast<int>(std::min<long long>(std::max<long long>(maxDelayUs, fourSavesUs / 2), 1000000));

    KillRounds result;
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> delay(0, longest);
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = fork();
        if (child < 0) break;
        if (child == 0) {
            for (unsigned i = 0;; ++i) save(i);
        }
        usleep(static_cast<useconds_t>(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::ifstream in(path, std::ios::binary);
        result.contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (RemoveTemporariesBeside(path) > 0) ++result.temporaryLeft;
    }
    return result;
}
