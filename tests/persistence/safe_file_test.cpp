#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "SaveFolderFixture.h"
#include "media/Files.h"
#include "media/Platform.h"
#include "persistence/SafeFile.h"

namespace {

using SafeFile = SaveFolderFixture;

// Runs `work` in a child process as the unprivileged user (root ignores file modes) and
// gives its exit status; -1 when there is no such user to be.
int AsUnprivileged(const std::function<int()>& work) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return -1;
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) _exit(100);
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

TEST_F(SafeFile, LinksPlantedBesideASaveAtTheLogOrAtTheLockAreNeverFollowed) {
    const std::string victim = folder + "victim.txt", missing = folder + "made-elsewhere.txt";
    Write(victim, "precious");
    // The temporary names an older save used, the log, the lock; and a link at the save's
    // own name, which the save replaces instead of writing through.
    for (const char* name : {"game.ini.tmp", ".game.ini.tmp", "ErrorLog.txt", "profile.dat"})
        std::filesystem::create_symlink(victim, folder + name);
    std::filesystem::create_symlink(missing, folder + "Quellmarch.lock");

    EXPECT_TRUE(SaveFileAtomically(folder + "game.ini", "new settings"));
    EXPECT_TRUE(SaveFileAtomically(folder + "profile.dat", "new profile"));
    ErrorLogWrite("an entry");
    const pid_t child = fork();
    if (child == 0) _exit(AcquireSingleInstanceLock(folder + "Quellmarch.lock") ? 0 : 1);
    waitpid(child, nullptr, 0);

    EXPECT_EQ(Read(victim), "precious");
    EXPECT_FALSE(std::filesystem::exists(missing)) << "the lock created a file through a link";
    EXPECT_EQ(Read(folder + "game.ini"), "new settings");
    EXPECT_FALSE(std::filesystem::is_symlink(folder + "profile.dat"));
    EXPECT_EQ(Read(folder + "profile.dat"), "new profile");
    std::filesystem::remove(folder + ".game.ini.tmp");
    EXPECT_EQ(RemoveTemporariesBeside(folder + "game.ini"), 0) << "a temporary file was left";
}

TEST_F(SafeFile, ASaveThatFailsIsCountedAndLoggedWithItsReason) {
    const std::string locked = folder + "locked/";
    std::filesystem::create_directories(locked);
    if (const passwd* nobody = getpwnam("nobody"); nobody && geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ASSERT_EQ(chown(locked.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    chmod(locked.c_str(), 0555);
    // 0 when the save failed and the failure was counted with its reason.
    const auto failsWith = [](const std::string& path, const std::string& bytes, int error) {
        const int before = SaveFailures().count;
        if (SaveFileAtomically(path, bytes)) return 1;
        return SaveFailures().count == before + 1 && SaveFailures().reason == std::strerror(error) ? 0 : 2;
    };
    const int readOnly = AsUnprivileged([&] { return failsWith(locked + "game.ini", "x", EACCES); });
    if (readOnly == -1) GTEST_SKIP() << "no unprivileged user to run as";
    EXPECT_EQ(readOnly, 0);
    EXPECT_NE(Read(folder + "ErrorLog.txt").find("Failed to save file " + locked + "game.ini: " + std::strerror(EACCES)),
              std::string::npos);
    // A file-size limit stands for a full disk (the log cannot grow either).
    EXPECT_EQ(SaveWithFileSizeLimit(4, [&] { return failsWith(folder + "big.dat", "0123456789", EFBIG); }), 0);
    EXPECT_FALSE(std::filesystem::exists(locked + "game.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder + "big.dat"));
}

}  // namespace

// What a save killed half-way leaves behind goes at the next start; everything else stays:
// a temporary young enough to be a save in progress, the saves themselves, names that only
// look alike, and links (never followed, never removed).
TEST_F(SafeFile, StaleTemporariesOfKilledSavesAreRemovedAndNothingElse) {
    namespace fs = std::filesystem;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    auto make = [&](const std::string& name, bool aged) {
        ASSERT_TRUE(SaveFileAtomically(folder + "scratch", "x"));
        fs::rename(folder + "scratch", folder + name);
        if (aged) fs::last_write_time(folder + name, old);
    };
    const std::vector<std::pair<std::string, bool>> stale = {{".quell.dat.Ab12Cd", true}, {".Player.dat.ZZ99zz", true}};
    const std::vector<std::pair<std::string, bool>> kept = {
        {".quell.dat.Fresh1", false},  // a save in progress
        {"quell.dat", true},
        {".quell.dat.short", true},    // five letters after the dot
        {"..Ab12Cd", true},            // no name between the dots
        {".quell.dat.Ab-2Cd", true},   // not what mkostemp writes
    };
    for (const auto& [name, aged] : stale) make(name, aged);
    for (const auto& [name, aged] : kept) make(name, aged);
    fs::create_symlink(folder + "quell.dat", folder + ".link.dat.Ab12Cd");
    EXPECT_EQ(RemoveStaleTemporaries(folder), 2);
    for (const auto& [name, aged] : stale) EXPECT_FALSE(fs::exists(folder + name)) << name;
    for (const auto& [name, aged] : kept) EXPECT_TRUE(fs::exists(folder + name)) << name;
    EXPECT_TRUE(fs::is_symlink(folder + ".link.dat.Ab12Cd"));
    EXPECT_EQ(RemoveStaleTemporaries(folder + "missing"), 0);
}
