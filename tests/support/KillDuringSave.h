#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// What a save left on the disk each time its process was killed in the middle of it.
struct KillRounds {
    std::vector<std::string> contents;  // the file at `path` after each kill
    int temporaryLeft = 0;              // kills that left the temporary file beside it
};

// Forks a child that saves one version after another (save(0), save(1), ...) as fast as
// it can, kills it with SIGKILL after a random delay of up to `maxDelayUs`, and reads what
// is left at `path`; repeated `rounds` times. The delays come from a fixed seed, so a
// failing round can be repeated.
inline KillRounds KillDuringSave(const std::string& path, const std::function<void(unsigned)>& save, int rounds,
                                 int maxDelayUs = 3000) {
    KillRounds result;
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> delay(0, maxDelayUs);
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
        if (std::filesystem::exists(path + ".tmp")) ++result.temporaryLeft;
    }
    return result;
}
