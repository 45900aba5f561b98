#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// A temporary folder of this test process, ending in "/". ctest runs the tests of one file
// in parallel processes, so fixed folder names would let one test delete another's files.
// A folder left by an earlier process that had the same id is emptied on first use: tests
// that load what they saved must not find another run's files.
inline std::string TestTempDir() {
    static const std::string dir = [] {
        const std::string d = ::testing::TempDir() + "/quellmarch-" + std::to_string(getpid()) + "/";
        std::error_code ignored;
        std::filesystem::remove_all(d, ignored);
        return d;
    }();
    std::filesystem::create_directories(dir);
    return dir;
}
