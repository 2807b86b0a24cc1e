/*
 * Tests Preferences on a real SQLite file in a temporary folder, through restarts, kills, a full
 * disk, missing permissions and damage to the file. Relaunch stands for a restart: it ends the
 * run's state and points the next run at the same folder, so later reads come from what was
 * stored. FullDisk and Protection change the whole process for as long as they exist, which is why
 * the tests keep them in narrow scopes. The log is watched as well, since some failures show
 * nowhere else.
 */
#include "Engine/Platform/Preferences.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Platform/Folders.h"
#include "Support/Helpers.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Quillmarsh::Testing {
namespace {

namespace fs = std::filesystem;

/// While it exists, no file of this process can grow beyond `bytes`.
class FullDisk {
public:
    // Growing a file past the limit raises SIGXFSZ, which would end the process. With the signal
    // ignored the write fails with an error instead, as on a full disk.
    explicit FullDisk(rlim_t bytes) : _onExcess(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Lowers the soft limit alone. A process without privileges cannot raise its hard limit
        // again, and the destructor has to.
        const rlimit lowered{bytes, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _onExcess);
    }

private:
    sighandler_t _onExcess;
    rlimit _limit{};
};

/// While it exists, a file or folder has these permissions, and they bind even a test run by root.
class Protection {
public:
    // `_path` is declared first and so is initialised first; the permissions are read through it
    // because `path` has been moved from by then.
    Protection(Path path, int mode) : _path(std::move(path)), _before(fs::status(_path).permissions())
    {
        constexpr uid_t Nobody = 65534;
        fs::permissions(_path, fs::perms(mode));
        // Root is not bound by permission bits, so the effective user changes. This comes after
        // the permissions are set, as the new user could not change another's file. The real user
        // stays root, which lets the destructor change back.
        if (getuid() == 0) EXPECT_EQ(seteuid(Nobody), 0);
    }

    ~Protection()
    {
        // The user has to be restored first, for the same reason. Outside root this changes
        // nothing.
        EXPECT_EQ(seteuid(getuid()), 0);
        fs::permissions(_path, _before);
    }

private:
    Path _path;
    fs::perms _before;
};

class StoredPreferences : public testing::Test {
protected:
    StoredPreferences()
    {
        Relaunch();
        // Under root, Protection continues as another user, who must be able to enter and use this
        // folder.
        fs::permissions(data.Root(), fs::perms::all);
    }

    // Runs before the members are destroyed, so the folder and the log are still there if ending
    // the run writes anything.
    ~StoredPreferences() override { ForgetRunState(); }

    // Ending a run makes up for a flush that failed or is still under way, but does not save
    // values for which no flush was asked.
    void Relaunch()
    {
        ForgetRunState();
        Folders::KeepDataIn(data.Root());
    }

    static void Save(std::string_view key, std::string_view value)
    {
        Preferences::SetText(key, value);
        EXPECT_TRUE(Preferences::Flush());
    }

    TempFolder data;
    LogWatch log;
    const Path file = data / "preferences.sqlite";
};

TEST_F(StoredPreferences, HoldWhatWasFlushedWithItsType)
{
    // The length is given because the text contains a zero byte, where a plain literal would end.
    // The quote and the last byte, which is not valid UTF-8, must come back unchanged too.
    const std::string awkward("'; DROP TABLE preferences; \0 \xff", 30);
    Preferences::SetText("text", awkward);
    Preferences::SetText("digits", "12");
    Preferences::SetText("empty", "");
    Preferences::SetInt("number", -7);
    // Flushed before it is deleted, so that the deletion has to remove a stored value and not just
    // a pending one.
    Save("deleted", "x");
    Preferences::Delete("deleted");
    ASSERT_TRUE(Preferences::Flush());
    Preferences::SetInt("never flushed", 1);
    Relaunch();

    EXPECT_EQ(Preferences::GetText("text"), awkward);
    // An empty text is a value, so the fallback is not used.
    EXPECT_EQ(Preferences::GetText("empty", "fallback"), "");
    EXPECT_EQ(Preferences::GetInt("number"), -7);
    // Nothing is converted between types: the text "12" is no number, and the fallback is
    // returned.
    EXPECT_EQ(Preferences::GetInt("digits", 3), 3);
    EXPECT_EQ(Preferences::GetText("number", "fallback"), "fallback");
    EXPECT_FALSE(Preferences::Has("deleted"));
    EXPECT_FALSE(Preferences::Has("never flushed"));
    EXPECT_TRUE(log.Complaints().empty());
}

/// Several pages long, and different in every byte from one version to the next.
std::string Bulk(int version)
{
    // Version 1 is all "b" and version 2 all "c", so a mixture of two versions cannot equal
    // either. Letters repeat only after 26 versions.
    return std::string(200'000, static_cast<char>('a' + version % 26));
}

/// Saves one version after another, and sends a byte for each that is safe.
[[noreturn]] void WriteUntilKilled(int reports)
{
    for (int version = Preferences::GetInt("version") + 1;; ++version) {
        Preferences::SetInt("version", version);
        Preferences::SetText("bulk", Bulk(version));
        // The byte goes out only after Flush has succeeded, which makes it a promise that this
        // version is stored. _exit leaves without running the exit handlers and destructors copied
        // from the parent.
        if (!Preferences::Flush() || write(reports, "", 1) != 1) _exit(1);
    }
}

/// How many flushes a writer in another process had finished when it was killed, `after` its first.
int KillAWriter(std::chrono::microseconds after)
{
    int reports[2];
    EXPECT_EQ(pipe(reports), 0);
    const pid_t writer = fork();
    // Does not return, so the child never runs the rest of the test.
    if (writer == 0) WriteUntilKilled(reports[1]);
    // While the parent held this end open, its read would not come to an end after the writer's
    // death.
    close(reports[1]);

    int finished = 0;
    for (char report; read(reports[0], &report, 1) == 1;) {
        // Only the first report sets off the kill. Reading goes on until the pipe is empty, so
        // versions finished in the meantime are counted too.
        if (++finished > 1) continue;
        std::this_thread::sleep_for(after);
        kill(writer, SIGKILL);
    }
    waitpid(writer, nullptr, 0);
    close(reports[0]);
    return finished;
}

TEST_F(StoredPreferences, AreWhollyOldOrWhollyNewAfterAKill)
{
    int version = 0;
    for (int round = 0; round < 40; ++round) {
        // The delay grows from 0 to 6630 microseconds over the rounds, so that the kills fall on
        // different moments of a save.
        const int promised = version + KillAWriter(std::chrono::microseconds(round * 170));
        ASSERT_GT(promised, version);
        version = Preferences::GetInt("version");
        // A kill can fall between a finished flush and its report. From version 4, with 3 reports,
        // the file holds 7 or 8, never less than 7.
        ASSERT_TRUE(version == promised || version == promised + 1) << version << " after " << promised;
        ASSERT_TRUE(Preferences::GetText("bulk") == Bulk(version));
        // Drops what this process has read, so the next writer starts from the file.
        Relaunch();
    }
    EXPECT_TRUE(log.Complaints().empty());
}

TEST_F(StoredPreferences, TryAgainAfterAFullDisk)
{
    Save("old", "kept");
    Preferences::SetText("bulk", Bulk(1));
    {
        // Leaves room for 20,000 bytes more, where the bulk text needs 200,000.
        const FullDisk full(fs::file_size(file) + 20'000);
        EXPECT_FALSE(Preferences::Flush());
    }
    EXPECT_EQ(log.Count("could not save"), 1);
    // Nothing has been set since the failure, so the change must have stayed pending.
    EXPECT_TRUE(Preferences::Flush());

    Relaunch();
    EXPECT_EQ(Preferences::GetText("old"), "kept");
    EXPECT_TRUE(Preferences::GetText("bulk") == Bulk(1));
}

TEST_F(StoredPreferences, AFlushInTheBackgroundKeepsItsTurnAndIsMadeUpForWhenItFails)
{
    Preferences::SetText("turn", "first");
    Preferences::FlushInBackground();
    // The background flush still holds "first". If it were written after this one, the older value
    // would win.
    Save("turn", "second");

    Preferences::SetText("bulk", Bulk(1));
    {
        const FullDisk full(fs::file_size(file) + 20'000);
        Preferences::FlushInBackground();
        // Waits inside the scope, so that the write meets the limit before it is lifted.
        TaskPool::WaitUntilIdle();
    }
    const std::string failure = "[Preferences] could not save to " + file.string() + ": ";
    const std::vector<std::string> complaints = log.Complaints();
    ASSERT_EQ(complaints.size(), 1);
    EXPECT_TRUE(complaints[0].starts_with(failure) && complaints[0].size() > failure.size()) << complaints[0];
    Relaunch();
    EXPECT_EQ(log.Count("could not save"), 1);
    EXPECT_EQ(Preferences::GetText("turn"), "second");
    EXPECT_TRUE(Preferences::GetText("bulk") == Bulk(1));

    Preferences::SetText("turn", "last");
    // No wait follows: the relaunch itself must see this flush through.
    Preferences::FlushInBackground();
    Relaunch();
    EXPECT_EQ(Preferences::GetText("turn"), "last");
}

TEST_F(StoredPreferences, AreReadFromAProtectedFolderAndSavedAtTheEndIfItOpens)
{
    Save("key", "old");
    Relaunch();
    {
        // The folder can be read and entered, but nothing can be created in it.
        const Protection readOnly(data.Root(), 0555);
        EXPECT_EQ(Preferences::GetText("key"), "old");
        Preferences::SetText("key", "new");
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_EQ(Preferences::GetText("key"), "new");
    }
    // The folder is writable again, and ending the run saves what the failed flush left.
    Relaunch();
    EXPECT_EQ(Preferences::GetText("key"), "new");
}

TEST_F(StoredPreferences, NeverOverwriteAFileThatCouldNotBeRead)
{
    Save("collection", "a hundred shells");
    Relaunch();
    {
        const Protection unreadable(file, 0);
        EXPECT_FALSE(Preferences::Has("collection"));
    }
    // The key was reported missing while the file could not be read, so a value set now may rest
    // on that answer. The flush must refuse it, although the file is readable again.
    Preferences::SetText("collection", "one shell");
    EXPECT_FALSE(Preferences::Flush());

    Relaunch();
    EXPECT_EQ(Preferences::GetText("collection"), "a hundred shells");
}

TEST_F(StoredPreferences, AreSavedOnceAFileThatCouldNotBeReadAtLaunchCanBe)
{
    Save("collection", "a hundred shells");
    Save("volume", "loud");
    Relaunch();
    {
        const Protection unreadable(file, 0);
        EXPECT_FALSE(Preferences::Has("collection"));
        Preferences::SetText("walked", "a mile");
        EXPECT_FALSE(Preferences::Flush());
    }
    // This key was not asked for during the outage, so a new value for it may replace the stored
    // one.
    Preferences::SetText("volume", "soft");
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::GetText("collection"), "a hundred shells");
    // Reported missing earlier in this run, so the stored collection must outlast this value, even
    // though the flush before it succeeded.
    Preferences::SetText("collection", "two shells");
    Preferences::Flush();

    Relaunch();
    EXPECT_EQ(Preferences::GetText("walked"), "a mile");
    EXPECT_EQ(Preferences::GetText("volume"), "soft");
    EXPECT_EQ(Preferences::GetText("collection"), "a hundred shells");
}

TEST_F(StoredPreferences, SetEveryDamagedFileAsideAndBeginAFreshOne)
{
    Save("bulk", Bulk(1));
    const std::string sound = *Files::ReadText(file);
    // The first is plain text, the second a file cut in half. The third keeps its length and its
    // first 4096 bytes and has the next 8192 overwritten, so its beginning still looks sound.
    const std::pair<std::string, std::string> cases[] = {
        {"no database at all, though long enough to be taken for one", ".damaged"},
        {sound.substr(0, sound.size() / 2), ".damaged-2"},
        {std::string(sound).replace(4096, 8192, 8192, '\x7f'), ".damaged-3"},
    };
    for (const auto& [damaged, suffix] : cases) {
        // Comes before the damage, so that the file is next opened in its damaged state.
        Relaunch();
        ASSERT_TRUE(Files::WriteText(file, damaged));
        EXPECT_FALSE(Preferences::Has("bulk")) << suffix;
        Save("fresh", suffix);
        Relaunch();
        EXPECT_EQ(Preferences::GetText("fresh"), suffix);
    }
    // Checked once all three have been set aside, which shows that none took the place of an
    // earlier one.
    for (const auto& [damaged, suffix] : cases) {
        const Result<std::string> aside = Files::ReadText(file.string() + suffix);
        EXPECT_TRUE(aside && *aside == damaged) << suffix;
    }
}

TEST_F(StoredPreferences, LoseNothingWhenTheFileIsDamagedDuringARun)
{
    Save("earlier", "kept");
    // Nothing of "earlier" is left on disk now, so the next save has to restore it from what the
    // process holds in memory.
    ASSERT_TRUE(Files::WriteText(file, Bulk(1)));
    Save("later", "kept too");

    Relaunch();
    EXPECT_EQ(Preferences::GetText("earlier"), "kept");
    EXPECT_EQ(Preferences::GetText("later"), "kept too");
}

}  // namespace
}  // namespace Quillmarsh::Testing
