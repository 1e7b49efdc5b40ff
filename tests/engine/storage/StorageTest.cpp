/*
 * Runs the preference store, the save-file store, the atomic writer and the JSON reader against
 * real files in a temporary folder. The fixture makes that folder the app's data folder, so a
 * store built inside a test loads from it, and building a second store shows what reached the
 * disk. Some tests change state of the whole process, such as environment variables, resource
 * limits and a signal handler, and restore it at their end because later tests share it.
 */
#include "engine/log/LogCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFileStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A fresh data folder per test, set as the app's data folder.
class StorageTest : public ::testing::Test {
protected:
    // The process id and the test name keep parallel runs apart. Leftovers under the same name are
    // removed, but the folder is not created here, so a test can watch it being created on demand.
    StorageTest()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("pva-storage-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        DataFolder::SetPath(folder);
    }
    ~StorageTest() override
    {
        // An empty path drops the override, after which the folder follows the environment again.
        DataFolder::SetPath({});
        std::error_code ignored;
        // A folder without write permission could not be emptied, so the rights come back first.
        // Errors go to `ignored` because a failed file operation must not throw out of a
        // destructor.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    // Goes around AtomicFile to plant exact bytes for a store to find. A failed ASSERT_NE leaves
    // only this helper; the calling test goes on.
    static void WriteRaw(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }

    // Everything in the folder but the named file: left-over temporaries show up here.
    std::vector<std::string> Others(const std::string& name) const
    {
        std::vector<std::string> others;
        // The iterator throws if the folder does not exist and gives the entries in no fixed
        // order, so a caller that expects several names sorts them first.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename() != name) {
                others.push_back(entry.path().filename().string());
            }
        }
        return others;
    }

    fs::path folder;
};

TEST_F(StorageTest, DataFolderIsCreatedOnDemandAndCanBeOverridden)
{
    EXPECT_FALSE(fs::exists(folder));
    // Path() itself creates the folder, so the check that nothing exists has to come before it.
    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(StorageTest, DataFolderDefaultsFollowTheEnvironment)
{
    DataFolder::SetPath({});
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The setenv calls below may invalidate the pointers from getenv, so the values are copied
    // first. A nullopt remembers that a variable was unset, which differs from being set to an
    // empty text.
    const std::optional<std::string> savedXdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
    const std::optional<std::string> savedHome = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;

    ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    EXPECT_EQ(DataFolder::Path(), folder / "xdg" / "pva");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", (folder / "home").c_str(), 1);
    // A relative XDG_DATA_HOME is passed over, and the path falls back to the one under HOME.
    EXPECT_EQ(DataFolder::Path(), folder / "home" / ".local" / "share" / "pva");
    EXPECT_TRUE(fs::is_directory(folder / "home" / ".local" / "share" / "pva"));

    savedXdg ? ::setenv("XDG_DATA_HOME", savedXdg->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    savedHome ? ::setenv("HOME", savedHome->c_str(), 1) : ::unsetenv("HOME");
}

TEST_F(StorageTest, PreferencesRoundTripThroughTheFile)
{
    {
        PreferenceStore prefs;
        prefs.SetInt("ConnectedOnce", 1);
        prefs.SetFloat("Scale", 2.0f);
        prefs.SetString("NetworkType", "WiFi");
        prefs.SetString("Gone", "x");
        prefs.DeleteKey("Gone");
        EXPECT_TRUE(prefs.LastWarning().empty());
    }
    PreferenceStore reloaded; // nothing saved explicitly: every change was written
    EXPECT_EQ(reloaded.GetInt("ConnectedOnce"), 1);
    EXPECT_EQ(reloaded.GetFloat("Scale"), 2.0f);
    EXPECT_EQ(reloaded.GetString("NetworkType"), "WiFi");
    EXPECT_FALSE(reloaded.HasKey("Gone"));
    EXPECT_EQ(reloaded.GetInt("InAppNotifications", 1), 1);
    // Read as another type: the default.
    EXPECT_EQ(reloaded.GetInt("NetworkType", -1), -1);
    EXPECT_EQ(reloaded.GetString("ConnectedOnce", "none"), "none");
    // Numbers are not converted between types either: the stored int 1 read as a float gives the
    // default 0.5.
    EXPECT_EQ(reloaded.GetFloat("ConnectedOnce", 0.5f), 0.5f);

    reloaded.DeleteAll();
    // A new store reads the file again, which shows that DeleteAll reached the disk and not just
    // the memory of `reloaded`.
    EXPECT_FALSE(PreferenceStore().HasKey("ConnectedOnce"));
}

TEST_F(StorageTest, SaveFileKeepsKeysUnderRoots)
{
    {
        SaveFileStore store;
        EXPECT_FALSE(store.HasRoot("data"));
        EXPECT_EQ(store.TryReadFloat("data", "FadeTime"), std::nullopt);
        store.WriteFloat("data", "FadeTime", 12.5f);
        store.WriteString("data", "Name", "x");
    }
    SaveFileStore reloaded;
    EXPECT_TRUE(reloaded.HasRoot("data"));
    EXPECT_TRUE(reloaded.HasKey("data", "FadeTime"));
    EXPECT_EQ(reloaded.TryReadFloat("data", "FadeTime"), 12.5f);
    // A value of another type, such as 12.5 read as an int, and a missing root both give nullopt,
    // so a caller cannot take them for a stored zero.
    EXPECT_EQ(reloaded.TryReadFloat("data", "Name"), std::nullopt);
    EXPECT_EQ(reloaded.TryReadInt("data", "FadeTime"), std::nullopt);
    EXPECT_EQ(reloaded.TryReadString("other", "Name"), std::nullopt);
}

bool Logged(const LogCapture& log, const std::string& text)
{
    const auto texts = log.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

TEST_F(StorageTest, CorruptFilesAreMovedAsideLoggedAndTheStoreStartsEmpty)
{
    // The texts fail for different reasons. "[1, 2]" is valid JSON, but a store of keys needs an
    // object at the top. The last text is balanced and valid too, but 10001 levels deep, far past
    // the reader's limit of 128.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{\"ConnectedOnce\": 1"},
        {"empty file", ""},
        {"not an object", "[1, 2]"},
        {"text after the value", "{\"ConnectedOnce\": 1} x"},
        {"nested too deeply", "{\"a\":" + std::string(10000, '[') + std::string(10000, ']') + "}"},
    };
    const fs::path file = folder / PreferenceStore::FileName;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [what, text] = cases[i];
        SCOPED_TRACE(what);
        // Each move-aside keeps the copies before it: "<name>.corrupt", then ".corrupt.1", ...
        const fs::path aside = folder / (i == 0 ? std::string("preferences.json.corrupt") : "preferences.json.corrupt." + std::to_string(i));
        WriteRaw(file, text);

        // Capturing starts before the store exists, so nothing logged while it loads is missed.
        LogCapture log;
        PreferenceStore prefs;
        // The first and fourth texts do contain this key, but nothing is salvaged from a corrupt
        // file.
        EXPECT_FALSE(prefs.HasKey("ConnectedOnce"));
        EXPECT_THAT(prefs.LastWarning(), HasSubstr("corrupt"));
        EXPECT_THAT(prefs.LastWarning(), HasSubstr(aside.string()));
        EXPECT_TRUE(Logged(log, file.string() + " is corrupt"));
        EXPECT_EQ(AtomicFile::Read(aside), text);
        EXPECT_FALSE(fs::exists(file));

        // Saving works again after the move. The file made here is overwritten by WriteRaw in the
        // next turn.
        prefs.SetInt("ConnectedOnce", 1);
        EXPECT_EQ(PreferenceStore().GetInt("ConnectedOnce"), 1);
    }
    // The later copies went to ".corrupt.1" up to ".corrupt.4", so the first one still holds the
    // first text.
    EXPECT_EQ(AtomicFile::Read(folder / "preferences.json.corrupt"), cases[0].second);
}

// A file the store cannot read (a folder in its place: root reads through any permission) is
// never replaced; the store runs on without saving and says so.
TEST_F(StorageTest, UnreadableFileIsNeverOverwritten)
{
    const fs::path file = folder / SaveFileStore::FileName;
    // The inner folder lets the last check see that nothing was cleared away to make room for a
    // file.
    fs::create_directories(file / "kept");
    LogCapture log;
    SaveFileStore store;
    EXPECT_FALSE(store.HasRoot("data"));
    EXPECT_THAT(store.LastWarning(), HasSubstr("Cannot read " + file.string()));
    EXPECT_THAT(store.LastWarning(), HasSubstr("saving nothing"));
    EXPECT_TRUE(Logged(log, "Cannot read " + file.string()));

    store.WriteFloat("data", "FadeTime", 10.0f);
    // The value lives on in memory, so reads still work in this run, while Save() reports that it
    // did not reach the disk.
    EXPECT_EQ(store.TryReadFloat("data", "FadeTime"), 10.0f);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(fs::is_directory(file / "kept"));
}

TEST_F(StorageTest, TemporariesOfAnInterruptedWriteAreRemovedAtStart)
{
    const fs::path file = folder / PreferenceStore::FileName;
    WriteRaw(file, "{\"Kept\": 3}");
    // Of the three planted files only this one goes. The next is named after the other store's
    // file, and the last shares the prefix but has an ending of another form, so both must stay.
    WriteRaw(folder / ".preferences.json.tmpA1b2C3", "{\"half");
    WriteRaw(folder / ".savefile.json.tmpA1b2C3", "other store");
    WriteRaw(folder / ".preferences.json.tmp-not-ours", "x");
    LogCapture log;
    PreferenceStore prefs;
    EXPECT_EQ(prefs.GetInt("Kept"), 3);
    EXPECT_TRUE(Logged(log, (folder / ".preferences.json.tmpA1b2C3").string()));
    auto others = Others(PreferenceStore::FileName);
    std::sort(others.begin(), others.end());
    EXPECT_EQ(others, (std::vector<std::string>{".preferences.json.tmp-not-ours", ".savefile.json.tmpA1b2C3"}));
}

TEST(JsonReaderTest, RefusesDeepNestingAndTextAfterTheValue)
{
    struct Case {
        std::string text;
        std::size_t depth;
        bool accepted;
    };
    // Depth is the largest number of brackets open at once: in the second text {, [, { and [ make
    // 4. Brackets inside strings do not count, and an escaped quote does not end a string, so the
    // third text has depth 1. 128 levels are accepted and 129 are refused. Refused texts have a
    // depth as well, even when they are never closed.
    const std::vector<Case> cases = {
        {"1", 0, true},
        {"{\"a\": [1, {\"b\": []}]}", 4, true},
        {"[\"[[[[\", \"\\\"{{\"]", 1, true},
        {std::string(128, '[') + std::string(128, ']'), 128, true},
        {std::string(129, '[') + std::string(129, ']'), 129, false},
        {std::string(100000, '['), 100000, false},
        {"{} {}", 1, false},
        {"{\"a\": 1", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(JsonReader::NestingDepth(c.text), c.depth);
        std::string problem;
        // A refusal shows in two ways, a discarded value and a text in `problem`, and the two must
        // agree.
        EXPECT_EQ(!JsonReader::Parse(c.text, &problem).is_discarded(), c.accepted);
        EXPECT_EQ(problem.empty(), c.accepted);
    }
    LogCapture log;
    std::string problem;
    // These brackets are never closed, so the text is broken as well as deep; the message names
    // the depth, which shows that this check comes first. It also holds for the JSON type that
    // keeps its keys in order.
    JsonReader::Parse<nlohmann::ordered_json>(std::string(200, '['), &problem);
    EXPECT_THAT(problem, HasSubstr("nested deeper than 128"));
    EXPECT_TRUE(Logged(log, "refused JSON nested 200 levels deep"));
}

TEST_F(StorageTest, AtomicWriteReplacesAndLeavesNoTemporary)
{
    const fs::path file = folder / "sub" / "cache.xml";
    // Neither the data folder nor "sub" exists yet, so the first write has to create both.
    AtomicFile::Write(file, "old");
    AtomicFile::Write(file, "new content");
    EXPECT_EQ(AtomicFile::Read(file), "new content");
    // A temporary left beside the file would make this 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "sub"), fs::directory_iterator()), 1);
    // A missing file gives nullopt, which a caller can tell from an empty file, read as an empty
    // text.
    EXPECT_EQ(AtomicFile::Read(folder / "missing"), std::nullopt);
}

// The write fails part way (the file-size limit stands in for a full disk or a crash).
TEST_F(StorageTest, FailedWriteKeepsTheOldFile)
{
    const fs::path file = folder / "savefile.json";
    AtomicFile::Write(file, "old content");

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. With the
    // signal ignored, the write returns an error instead, which AtomicFile turns into an
    // exception.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again without special rights.
    // The 4096 bytes written below cross 64 part way.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
        AtomicFile::Write(file, std::string(4096, 'x'));
    } catch (const std::system_error& error) {
        failed = true;
        EXPECT_THAT(error.what(), HasSubstr("savefile.json"));
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(failed);
    EXPECT_EQ(AtomicFile::Read(file), "old content");
    EXPECT_TRUE(Others("savefile.json").empty());
}

// While alive, no new file can be made in the folder: its write permission is taken away, or, for
// root (whom permissions do not stop), the process may open no further file.
class RefuseNewFiles {
public:
    explicit RefuseNewFiles(const fs::path& folder) : folder_(folder)
    {
        if (::geteuid() != 0) {
            // Creating or renaming a file needs write permission on its folder, not on the file,
            // so the old file stays readable.
            fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
            return;
        }
        ::getrlimit(RLIMIT_NOFILE, &old_);
        // dup returns the lowest free descriptor number, and the limit is one more than the
        // highest number allowed. With 0 to 6 in use, dup gives 7, and a limit of 7 refuses every
        // new descriptor while the open ones go on working.
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit none = old_;
        none.rlim_cur = static_cast<rlim_t>(lowestFree);
        limited_ = ::setrlimit(RLIMIT_NOFILE, &none) == 0;
    }
    // `limited_` is set only once the descriptor limit was lowered. Otherwise write permission is
    // given back, to the owner alone, which is enough for the fixture to empty the folder.
    ~RefuseNewFiles()
    {
        if (limited_) {
            ::setrlimit(RLIMIT_NOFILE, &old_);
        } else {
            fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
        }
    }

private:
    fs::path folder_;
    rlimit old_{};
    bool limited_ = false;
};

TEST_F(StorageTest, UnwritableFolderKeepsTheOldFileAndReportsIt)
{
    SaveFileStore store;
    store.WriteFloat("data", "FadeTime", 30.0f);
    bool saved = true;
    {
        // The block ends before the checks, because under the descriptor limit the store that
        // reads the file back could not open it either.
        RefuseNewFiles refuse(folder);
        store.WriteFloat("data", "FadeTime", 10.0f);
        saved = store.Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_THAT(store.LastWarning(), HasSubstr("Cannot write"));
    EXPECT_THAT(store.LastWarning(), HasSubstr("savefile.json"));
    // The second store sees 30, the last value that was saved; the 10 exists only in the memory of
    // `store`.
    EXPECT_EQ(SaveFileStore().TryReadFloat("data", "FadeTime"), 30.0f);
    EXPECT_TRUE(Others("savefile.json").empty());
}

} // namespace
} // namespace engine
