#pragma once
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "../support/KillDuringSave.h"
#include "../support/TestTempDir.h"
#include "media/Clock.h"
#include "persistence/ErrorMessage.h"

// A fresh folder for save files and the error log, on a manual clock so that retries do not
// wait for real.
class SaveFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TestTempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        UseManualClock(&clock);
        SetErrorLogFolder(folder);
    }
    void TearDown() override {
        SetErrorLogFolder("");
        UseManualClock(nullptr);
        std::filesystem::remove_all(folder);
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int LogEntries() const {
        const std::string log = Read(folder + "ErrorLog.txt");
        int n = 0;
        for (std::size_t at = log.find("Date:"); at != std::string::npos; at = log.find("Date:", at + 1)) ++n;
        return n;
    }
    // Runs `save` in a child process whose files may not grow past `limit` bytes, so that a
    // write breaks off part-way; the child's exit status is what `save` returned.
    static int SaveWithFileSizeLimit(long limit, const std::function<int()>& save) {
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit r{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            setrlimit(RLIMIT_FSIZE, &r);
            _exit(save());
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string folder;
    ManualClock clock{1000};
};
