#pragma once
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// Tests that prove real sound comes out play it in a child copy of the test program whose
// OpenAL Soft writes its mix to a wave file: OpenAL reads its configuration once per process.

// The message a child prints when OpenAL Soft cannot start at all.
inline constexpr const char* kOpenALUnavailable = "OpenAL Soft could not be initialised";

struct WaveCapture {
    std::string wavPath;  // where the child's mix was written
    std::string output;   // what the child printed
    int status = -1;      // its wait status
};

inline std::string TestProgramPath() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, n) : std::string();
}

// Runs the tests matching `filter` again in a child with `childVariable`=`childValue` set and
// OpenAL Soft's output going to `dir`/out.wav.
inline WaveCapture RunChildIntoWaveFile(const std::filesystem::path& dir, const std::string& childVariable,
                                        const std::string& childValue, const std::string& filter) {
    WaveCapture capture;
    capture.wavPath = (dir / "out.wav").string();
    const std::string conf = (dir / "alsoft.conf").string();
    std::ofstream(conf) << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\n"
                           "frequency=44100\n[wave]\nfile=" << capture.wavPath << "\n";
    const std::string command = "env ALSOFT_CONF='" + conf + "' ALSOFT_DRIVERS=wave " + childVariable + "='" +
                                childValue + "' '" + TestProgramPath() + "' --gtest_filter=" + filter + " 2>&1";
    FILE* child = popen(command.c_str(), "r");
    if (!child) return capture;
    char line[512];
    while (std::fgets(line, sizeof line, child)) capture.output += line;
    capture.status = pclose(child);
    return capture;
}
