/*
 * Checks that files, the data folder and the preferences keep their content through kills, full
 * disks, slow writes and damaged stores. `ReplaceFile` swaps a whole file, `DataFolder` queues
 * changes over it and answers reads from the newest one, and `Prefs` keeps its values in such a
 * folder. `FileSizeLimit` provokes failures inside a real write, and `OnDisk` looks past the queue
 * at what was truly stored.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <future>

#include "platform/log/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Lets no file of this process grow beyond `bytes`, as a full disk would. `onExcess` runs inside the write.
class FileSizeLimit {
public:
    // The handler goes in before the limit and the destructor lifts the limit before the handler.
    // In the other order, a write in between could meet the default action of SIGXFSZ, which ends
    // the process.
    FileSizeLimit(rlim_t bytes, void (*onExcess)(int)) : m_oldHandler(std::signal(SIGXFSZ, onExcess)) {
        getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        // Only the soft limit is lowered; the hard one stays, so the old value can be set again
        // later.
        const rlimit limit{bytes, m_oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    void (*m_oldHandler)(int);
    rlimit m_oldLimit{};
};

class Storage : public testing::Test {
protected:
    std::optional<std::string> OnDisk(const std::string& name) const { return ReadFile(temp.Path() / name); }

    LogCapture log;
    TempFolder temp;
};

TEST_F(Storage, AProcessKilledAtAnyByteOfAWriteLeavesTheOldOrTheNewFile) {
    const std::string next = "new store";
    // The old text is the longer one so that writing in place would show: nine new bytes over it
    // would leave "new storelonger store".
    ReplaceFile(temp.Path() / "store", "the old, longer store");
    // "new store" has 9 bytes, so limits 0 to 8 kill the child and 9 lets it finish. That pass has
    // to come last, as it replaces the old file.
    for (rlim_t written = 0; written <= next.size(); ++written) {
        const pid_t child = fork();
        if (child == 0) {
            const FileSizeLimit limit(written, [](int) { raise(SIGKILL); });
            ReplaceFile(temp.Path() / "store", next);
            // Leaves without running the fixture's destructors, which would clear away the folder
            // the parent still uses.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(WIFSIGNALED(status), written < next.size());
        EXPECT_EQ(OnDisk("store"), written < next.size() ? "the old, longer store" : next);
    }
}

TEST_F(Storage, AFullDiskKeepsTheOldFileIsLoggedOnceAndCatchesUp) {
    DataFolder folder(temp.Path());
    folder.Write("store", "old");
    folder.Flush();
    bool flushed = false;
    {
        // Ignoring the signal makes the write return an error instead of ending the process. Two
        // bytes are too few for either text.
        const FileSizeLimit full(2, SIG_IGN);
        for (const char* content : {"newer", "newest"}) {
            folder.Write("store", content);
            flushed |= folder.Flush();
        }
    }
    EXPECT_FALSE(flushed);
    EXPECT_EQ(OnDisk("store"), "old");
    EXPECT_EQ(folder.Read("store"), "newest");
    EXPECT_EQ(log.Count("Cannot save"), 1);

    // Nothing was written since the failure, so the folder itself must have kept the newest
    // content for another try.
    EXPECT_TRUE(folder.Flush());
    EXPECT_EQ(OnDisk("store"), "newest");
}

TEST_F(Storage, ChangesThatPileUpBehindASlowWriteAreSeenAtOnceAndBecomeOne) {
    ReplaceFile(temp.Path() / "gone", "x");
    // Declared outside the block so that they outlive the folder, whose writer uses them.
    std::promise<void> begun;
    std::promise<void> release;
    {
        DataFolder folder(temp.Path());
        folder.Write("sub/store", [&] {
            begun.set_value();
            release.get_future().wait();
            return std::string("first");
        });
        // Waits until the first write is under way; otherwise the later ones could overtake it and
        // its producer would never run.
        begun.get_future().wait();

        folder.Write("sub/store", [] {
            ADD_FAILURE() << "an overtaken write was produced";
            return std::string();
        });
        folder.Write("sub/store", "last");
        folder.Remove("gone");
        EXPECT_EQ(folder.Read("sub/store"), "last");
        EXPECT_FALSE(folder.Exists("gone"));
        // Has to come before the block ends: closing the folder waits for the writer, which is
        // still held here.
        release.set_value();
    }
    EXPECT_EQ(OnDisk("sub/store"), "last");
    EXPECT_EQ(OnDisk("gone"), std::nullopt);
}

TEST_F(Storage, RefusesAFolderInUseOrUnwritableAndNamesThatLeadOut) {
    DataFolder folder(temp.Path());
    EXPECT_THAT([&] { DataFolder{temp.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    EXPECT_THAT([&] { DataFolder{temp.Path() / ".lock/below"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write to the data folder")));
    for (const char* name : {"", "/etc/passwd", "a/../../b"}) EXPECT_THROW(folder.Read(name), std::invalid_argument);
}

TEST_F(Storage, TheDataFolderIsTheOwnersAloneWhetherMadeOrFound) {
    // Opens the existing folder to everyone first, so the first pass must tighten it and the
    // second must create a new one.
    std::filesystem::permissions(temp.Path(), std::filesystem::perms::all);
    for (const std::filesystem::path& path : {temp.Path(), temp.Path() / "made"}) {
        const DataFolder folder(path);
        EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all) << path;
    }
}

TEST_F(Storage, PrefsKeepTheirValuesAndKindsAcrossRuns) {
    {
        DataFolder folder(temp.Path());
        Prefs prefs(folder);
        prefs.SetInt("count", -3);
        prefs.SetFloat("volume", 1);
        prefs.SetString("quoted \"key\"", "7\n");
        prefs.SetBool("dropped", true);
        prefs.Save();
        // Comes after `Save`, so this last change reaches the disk only through the closing of the
        // preferences and the folder.
        prefs.Delete("dropped");
    }
    DataFolder folder(temp.Path());
    const Prefs prefs(folder);
    EXPECT_EQ(prefs.GetInt("count"), -3);
    EXPECT_EQ(prefs.GetFloat("volume"), 1);
    // The value 1 was stored as a float and is still one after reading, so asking for an integer
    // gives the fallback.
    EXPECT_EQ(prefs.GetInt("volume", 9), 9);
    EXPECT_EQ(prefs.Raw("quoted \"key\""), Json("7\n"));
    EXPECT_FALSE(prefs.Has("dropped"));
}

TEST_F(Storage, EachUnreadableStoreIsSetAsideAndNoneIsOverwritten) {
    // The first text is cut off; the second is valid JSON but holds a list, which is no preference
    // value. Either way the whole store is set aside, its good `coins` included.
    const char* const kDamaged[] = {R"({"coins": 12)", R"({"coins": 12, "odd": []})"};
    for (const char* text : kDamaged) {
        ReplaceFile(temp.Path() / Prefs::kFileName, text);
        DataFolder folder(temp.Path());
        Prefs prefs(folder);
        EXPECT_FALSE(prefs.Has("coins"));
        prefs.SetInt("coins", 1);
    }
    EXPECT_EQ(OnDisk("prefs.json.unreadable"), kDamaged[0]);
    EXPECT_EQ(OnDisk("prefs.json.unreadable-2"), kDamaged[1]);
}

}  // namespace
}  // namespace platform
