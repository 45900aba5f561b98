#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// A temporary folder of this test process, ending in "/". ctest runs the tests of one file
// in parallel processes, so fixed folder names would let one test delete another's files.
inline std::string TestTempDir() {
    const std::string dir = ::testing::TempDir() + "/quellmarch-" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(dir);
    return dir;
}
