/*
 * Checks that stored preferences survive relaunches, kills, damaged files and a full disk. Each
 * test works in its own temporary folder, and opening the store again stands for a new launch of
 * the game. Changes are made first and stored by Commit, which marks the end of a frame. The tests
 * of damage rely on a second file, a copy from the last good start, which replaces the main file
 * when that one cannot be read. The kill test runs a writer in a child process and learns through
 * a pipe how far it got.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/storage/Pref.h"
#include "platform/storage/PrefFolder.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageError.h"
#include "support/TemporaryFolder.h"

namespace qv {
namespace {

class PrefsTest : public testing::Test {
protected:
    // Runs before the folder member is destroyed, so the store is closed while its files still
    // exist.
    ~PrefsTest() override { Prefs::Close(); }

    void Launch() { Prefs::Open(folder.path()); }

    // Leaves 1 in the copy of the last good start, and 2 in the file itself.
    void PlayTwice() {
        // The second launch copies the file while it still holds 1, and only then is 2 stored.
        for (const int gold : {1, 2}) {
            Launch();
            Prefs::SetInt("Gold", gold);
            Prefs::Commit();
            Prefs::Close();
        }
    }

    TemporaryFolder folder;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossALaunch) {
    // The length is given because the text has a zero byte inside: 24 characters, the zero, and
    // three Cyrillic letters of two bytes each. Without it the string would end at the zero.
    const std::string awkward("'); DROP TABLE prefs; --\0кот", 31);
    Launch();
    Prefs::SetInt("int", -2147483647);
    Prefs::SetFloat("float", -0.16f);
    Prefs::SetFloat("whole float", 3);
    Prefs::SetString("digits", "007");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("deleted", 1);
    Prefs::Commit();
    Prefs::Delete("deleted");
    Prefs::Commit();

    Launch();
    EXPECT_EQ(Prefs::GetInt("int"), -2147483647);
    EXPECT_EQ(Prefs::GetFloat("float"), -0.16f);
    EXPECT_EQ(Prefs::GetFloat("whole float"), 3);
    EXPECT_EQ(Prefs::GetString("digits"), "007");
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_FALSE(Prefs::Has("deleted"));

    // Reading under another type gives the fallback and never converts, even for "007" or a float
    // of 3.
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs::GetInt("whole float", 5), 5);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
}

TEST_F(PrefsTest, APrefActsAsItsValue) {
    Pref<int> gold{"Gold", 10};
    Pref<int> best{"Best"};
    gold += 5;
    // Copies the value 15 and not the link to the key, so the later increment leaves "Best" alone.
    best = gold;
    ++gold;
    EXPECT_EQ(Prefs::GetInt("Gold"), 16);
    EXPECT_EQ(Prefs::GetInt("Best"), 15);

    const KeyedPref<std::string> stamp{"Stamp_", "-1"};
    stamp[7] = "today";
    EXPECT_TRUE(stamp["7"] == "today");
    // Reading a missing key gives the default without storing it.
    EXPECT_TRUE(stamp["8"] == "-1");
    EXPECT_FALSE(Prefs::Has("Stamp_8"));
}

// Buys one thing a frame without end, reporting each finished frame.
[[noreturn]] void KeepBuying(const std::string& folder, int report) {
    Prefs::Open(folder);
    for (;;) {
        const int bought = Prefs::GetInt("Bought") + 1;
        Prefs::SetInt("Bought", bought);
        // The long text makes each purchase a large write between two small ones, which gives a
        // kill more chance to land in the middle.
        Prefs::SetString("Receipt", std::string(9000, 'x') + std::to_string(bought));
        Prefs::SetInt("Spent", bought * 100);
        Prefs::Commit();
        // Reported only after Commit, so a number in the pipe stands for a stored purchase. _exit
        // leaves without running the exit handlers inherited from the test process.
        if (write(report, &bought, sizeof bought) < 0) _exit(1);
    }
}

// Returns the last purchase that the writer reported as finished.
int KillWriter(const std::string& folder, int afterFrames, int afterMicroseconds) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    if (writer == 0) KeepBuying(folder, ends[1]);
    // While the parent held a write end, the last read loop would never see the end of the pipe
    // and would hang.
    close(ends[1]);

    int finished = 0;
    for (int i = 0; i < afterFrames && read(ends[0], &finished, sizeof finished) > 0;) ++i;
    usleep(afterMicroseconds);
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, because its folder is opened again next. The reports
    // still in the pipe are then drained to find the last one.
    waitpid(writer, nullptr, 0);
    while (read(ends[0], &finished, sizeof finished) > 0) continue;
    close(ends[0]);
    return finished;
}

TEST_F(PrefsTest, AKillLosesNoFinishedFrameAndLeavesNoneHalfDone) {
    int finished = 0;
    for (int round = 0; round < 24; ++round) {
        // Every other kill comes while the store is still being opened.
        finished = std::max(finished, KillWriter(folder.path(), round % 2 * round * 15, round * 170));
        Launch();
        const int bought = Prefs::GetInt("Bought");
        // May be one ahead, as the kill can fall between the commit and the report.
        ASSERT_GE(bought, finished);
        ASSERT_EQ(Prefs::GetInt("Spent"), bought * 100);
        // The "x" stops a receipt for 12 from passing as one for 2.
        ASSERT_TRUE(bought == 0 || Prefs::GetString("Receipt").ends_with("x" + std::to_string(bought)));
        Prefs::Close();
    }
    EXPECT_GT(finished, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.damaged-1"));
}

TEST_F(PrefsTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
    PlayTwice();
    const std::string good = folder.Read("prefs.db");
    // The last two keep the first 4096 bytes intact, so the damage cannot be found by looking at
    // the head of the file alone.
    const std::string damaged[] = {"not a database", "", good.substr(0, 4200),
                                   std::string(good).replace(4096, 64, 64, '\x7f')};
    for (const std::string& bytes : damaged) {
        folder.Write("prefs.db", bytes);
        Launch();
        // The copy must outlast repeated rescues, as each round depends on it again.
        EXPECT_EQ(Prefs::GetInt("Gold"), 1);
        Prefs::Close();
    }
    for (int i = 0; i < std::ssize(damaged); ++i) {
        EXPECT_TRUE(folder.Read("prefs.db.damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
    }
}

TEST_F(PrefsTest, WithBothFilesDamagedTheGameStartsAfreshAndSavesAgain) {
    PlayTwice();
    folder.Write("prefs.db", "one");
    folder.Write("prefs.good.db", "the other");
    Launch();
    EXPECT_FALSE(Prefs::Has("Gold"));
    Prefs::SetInt("Gold", 3);
    Prefs::Commit();
    Launch();
    EXPECT_EQ(Prefs::GetInt("Gold"), 3);
    // The copy is set aside under its own name, just like the main file.
    EXPECT_EQ(folder.Read("prefs.good.db.damaged-1"), "the other");
}

TEST_F(PrefsTest, WritesThatTheDiskRefusedAreStoredOnceItHasRoom) {
    Launch();
    rlimit roomy;
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 0. The hard one stays, so the process may raise the limit
    // again.
    const rlimit full{0, roomy.rlim_max};
    // Writing past the limit raises this signal, which would end the process. When it is ignored,
    // the write just fails.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("Gold", 7);
    Prefs::Commit();
    setrlimit(RLIMIT_FSIZE, &roomy);
    // Nothing was set since the failed commit, so this one must still hold the refused value and
    // store it.
    Prefs::Commit();

    Launch();
    EXPECT_EQ(Prefs::GetInt("Gold"), 7);
}

TEST_F(PrefsTest, AFolderThatIsTakenOrCannotBeWrittenIsRefused) {
    // Holds the folder for the rest of the test, as a second running game would.
    const PrefFolder otherInstance(folder.path());
    EXPECT_THROW(Launch(), StorageError);
    // The parent of this path is a plain file, so the folder cannot be made.
    EXPECT_THROW(Prefs::Open(folder.Write("file", "") + "/data"), StorageError);
}

}  // namespace
}  // namespace qv
