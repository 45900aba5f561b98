/*
 * Gives each test a fresh folder tree. SetUp builds shared and program/data folders under a unique
 * temporary root, then points the game's paths and error log at them. TearDown releases them and
 * deletes the tree. Static helpers write, read and check files and make short WAVE tones.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameFixture.h"
#include "app/IniFile.h"
#include "media/SoundData.h"

// The headless application object with its shared data folder, data folder and error log in
// a fresh temporary folder.
class TempFolderFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The process id and a running counter keep the folders of parallel test processes and of
        // successive tests apart.
        root = std::filesystem::temp_directory_path() /
               ("quellmarch-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears anything left by an earlier run that had the same process id.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "shared");
        std::filesystem::create_directories(root / "program" / "data");
        // Shared and Program end in '/', so file names can be appended directly.
        game->Paths.SubPath = Shared();
        game->Paths.SetDataPrefix(Program());
        SetErrorLogFolder(Shared());
    }
    void TearDown() override {
        // The error log is moved off the tree before the tree is removed.
        SetErrorLogFolder("");
        GameFixture::TearDown();
        std::filesystem::remove_all(root);
    }
    std::string Shared() const { return (root / "shared").string() + "/"; }
    std::string Program() const { return (root / "program").string() + "/"; }

public:
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    // A quiet mono tone of `ms` milliseconds as a WAVE file.
    static void WriteTone(const std::string& path, int ms) {
        SoundData data;
        data.sampleRate = 8000;
        // 8000 samples a second is 8 per millisecond, so 250 ms gives 2000 samples, all at level
        // 1000.
        data.samples.assign(static_cast<std::size_t>(8 * ms), 1000);
        SaveWav(data, path);
    }

protected:
    std::filesystem::path root;
    static inline int counter = 0;
};
