#include <sys/wait.h>
#include <unistd.h>

#include "TempFolderFixture.h"
#include "app/ProgramEnd.h"
#include "app/RunSession.h"

namespace {
class ProgramEnd : public TempFolderFixture {
protected:
    // Ends the program in a child process as `withGame` says, with status 4; the child's
    // exit status.
    int EndInChild(bool withGame, const std::string& trace) {
        const pid_t child = fork();
        if (child == 0) {
            RunOptions options;
            options.headless = true;
            options.tracePath = trace;
            TRunSession session(options);
            std::string error;
            if (!session.Begin(error)) _exit(99);
            if (withGame) session.Observe(game.get());
            EndProgram(withGame ? game.get() : nullptr, &session, 4);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};
}  // namespace

// A run that ends before the application object exists (a start-up that fails early) still
// writes its trace; only a run with the object leaves the good-exit marker, in its folder.
TEST_F(ProgramEnd, TheRunIsFinishedWithOrWithoutTheApplicationObject) {
    for (const bool withGame : {false, true}) {
        const std::string trace = Shared() + (withGame ? "with.trace" : "without.trace");
        std::filesystem::remove(Shared() + "GoodExit.dat");
        EXPECT_EQ(EndInChild(withGame, trace), 4) << withGame;
        const std::string written = Read(trace);
        EXPECT_EQ(written.rfind("frames 0\n", 0), 0u) << withGame << ": " << written;
        EXPECT_EQ(written.find("screen first\n") != std::string::npos, withGame) << written;
        EXPECT_EQ(Exists(Shared() + "GoodExit.dat"), withGame);
    }
}
