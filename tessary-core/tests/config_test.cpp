/*
 * Tests how the three settings are read from and written to config.toml, using real files under a
 * scratch home. The load tests pin an all-or-nothing rule: a text that is refused, or one setting
 * of the wrong type, gives the defaults for all three. The save tests pin the exact bytes written,
 * the wording of failures, and that the file is replaced as a whole with no temporary file left
 * beside it.
 */
#include "config.h"
#include "scratch_home.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <regex>
#include <string>

namespace tessary {

// Readable failures; internal so other test files may print settings their own way.
static void PrintTo(const Config& c, std::ostream* os) {
    *os << "{allow_skipping " << c.allow_skipping << ", show_keyboard " << c.show_keyboard
        << ", show_fingers " << c.show_fingers << "}";
}

namespace {

namespace fs = std::filesystem;

// Each test gets its own home and data folder; the data folder starts missing.
class ConfigFile : public ::testing::Test {
  protected:
    // Creates the parent folders too, as the data folder is missing at first. The stream is a
    // temporary, closed at the end of its statement, so the text is on disk before a test loads
    // it; binary mode keeps CRLF as given.
    static void write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path data() const { return root_ / "data" / "deeper" / "tessary"; }

    // Must stay above root_: members are initialised in order of declaration, and root_ is read
    // from this one.
    test::ScratchHome scratch_{"tessary-config", fs::path("data") / "deeper"};
    fs::path root_ = scratch_.root();
};

// The values stand in the order allow_skipping, show_keyboard, show_fingers, here and in the cases
// below.
const Config DEFAULTS{false, true, true};

TEST_F(ConfigFile, PathIsInTheDataFolder) {
    EXPECT_EQ(Config::path(), data() / "config.toml");
    EXPECT_FALSE(fs::exists(data())); // computing the path creates nothing
}

TEST_F(ConfigFile, MissingFileGivesDefaultsAndFirstSaveCreatesTheFolders) {
    EXPECT_EQ(Config::load(), DEFAULTS);

    const SaveResult result = DEFAULTS.save();
    // The description is read only when the assertion fails, which is when the result holds one.
    ASSERT_FALSE(result) << result->description;
    EXPECT_EQ(read(data() / "config.toml"),
              "allow_skipping = false\nshow_keyboard = true\nshow_fingers = true\n");
    // Loading again shows that the saved text is accepted by the reader, not just that it has the
    // right bytes.
    EXPECT_EQ(Config::load(), DEFAULTS);
}

TEST_F(ConfigFile, LoadReadsTopLevelBooleansOnly) {
    struct Case {
        const char* name;
        std::string text;
        Config expected;
    };
    // Most refused texts also hold a valid setting that differs from its default, usually
    // allow_skipping = true. Expecting DEFAULTS there proves that a bad line discards the good
    // ones as well: with show_keyboard = 0 the result is {false, true, true}, not {true, true,
    // true}. Unknown keys and tables are no error, and allow_skipping inside [window] does not
    // count as the setting.
    const Case cases[] = {
        {"one setting", "allow_skipping = true\n", {true, true, true}},
        {"all three",
         "show_fingers = false\nallow_skipping = true\nshow_keyboard = false\n",
         {true, false, false}},
        {"empty file", "", DEFAULTS},
        {"extra keys, tables and comments",
         "# settings\ntheme = \"dark\"\nshow_keyboard = false # inline\n"
         "[window]\nallow_skipping = true\nwidth = 800\n",
         {false, false, true}},
        {"CRLF lines", "allow_skipping = true\r\nshow_fingers = false\r\n", {true, true, false}},
        {"text \"no\"", "allow_skipping = true\nshow_keyboard = \"no\"\nshow_fingers = false\n",
         DEFAULTS},
        {"number 0", "allow_skipping = true\nshow_keyboard = 0\n", DEFAULTS},
        {"number 1", "allow_skipping = 1\n", DEFAULTS},
        {"text \"true\"", "show_fingers = \"true\"\nallow_skipping = true\n", DEFAULTS},
        {"a table", "allow_skipping = true\n[show_fingers]\nx = false\n", DEFAULTS},
        {"dotted key", "allow_skipping = true\nshow_keyboard.on = false\n", DEFAULTS},
        {"repeated setting", "allow_skipping = true\nallow_skipping = true\n", DEFAULTS},
        {"not TOML", "allow_skipping: true\n", DEFAULTS},
        {"value missing", "allow_skipping = true\nshow_keyboard =\n", DEFAULTS},
        {"invalid UTF-8", "allow_skipping = true # \xff\xfe\n", DEFAULTS},
        {"quoted keys apart only outside ASCII",
         "\"\xC3\xA9\" = 1\n\"\xC3\xA8\" = 2\nallow_skipping = true\n",
         {true, true, true}},
        {"a line-ending backslash before a character outside ASCII",
         "a = \"\"\"x\\ \n  \xC3\xA9\"\"\"\nshow_fingers = false\n",
         {false, true, false}},
        {"a non-ASCII key", "allow_skipping = true\ncaf\xC3\xA9 = 1\n", DEFAULTS},
        {"non-ASCII in strings and comments",
         "# r\xC3\xA9glages\nnom = \"caf\xC3\xA9\" # \xC3\xA7"
         "a\n\"\xC3\x9F\" = 'th\xC3\xA9'\n"
         "allow_skipping = true\n",
         {true, true, true}},
    };
    for (const Case& c : cases) {
        write(Config::path(), c.text);
        // The cases share one path, each overwriting the last, so the name is what tells a failure
        // apart.
        EXPECT_EQ(Config::load(), c.expected) << c.name;
    }
}

TEST_F(ConfigFile, UnreadableFileGivesDefaults) {
    // A folder cannot be read as a file whatever the user's permissions, so this holds even when
    // the tests run as root.
    fs::create_directories(Config::path()); // a folder where the file should be
    EXPECT_EQ(Config::load(), DEFAULTS);
}

TEST_F(ConfigFile, SaveWritesExactlyTheThreeLines) {
    // The comment, the colour key and the [extra] table are there to be lost: a save writes the
    // three settings and carries nothing else over.
    write(Config::path(), "# my settings\nshow_fingers = false\nallow_skipping = true\n"
                          "colour = \"blue\"\n[extra]\nkey = 1\n");
    Config config = Config::load();
    ASSERT_EQ(config, (Config{true, true, false}));

    ASSERT_FALSE(config.save());
    EXPECT_EQ(read(Config::path()),
              "allow_skipping = true\nshow_keyboard = true\nshow_fingers = false\n");

    // Flipping all three values shows that a second save leaves nothing of the first behind.
    config = Config{false, false, true};
    ASSERT_FALSE(config.save());
    EXPECT_EQ(read(Config::path()),
              "allow_skipping = false\nshow_keyboard = false\nshow_fingers = true\n");
    EXPECT_EQ(Config::load(), config);
}

TEST_F(ConfigFile, SaveReplacesAFileThatIsNotToml) {
    write(Config::path(), "[[[ not toml\n");
    // Without this the test could pass on a text the reader accepts, and would then say nothing
    // about replacing a broken file.
    ASSERT_EQ(Config::load(), DEFAULTS);
    const Config config{true, false, false};
    ASSERT_FALSE(config.save());
    EXPECT_EQ(Config::load(), config);
}

TEST_F(ConfigFile, SaveReportsAFolderThatCannotBeCreated) {
    // A file stands where the data folder, or one of its parents, should be.
    struct Case {
        fs::path blocker;
        std::string description;
    };
    // The blocker stands at the data folder itself, then two levels higher. Both descriptions name
    // the full data folder, not the parent that is in the way.
    const Case cases[] = {
        {root_ / "data" / "deeper" / "tessary",
         "creating folder " + (root_ / "data" / "deeper" / "tessary").string() +
             ": Not a directory"},
        {root_ / "data", "creating folder " + (root_ / "data" / "deeper" / "tessary").string() +
                             ": Not a directory"},
    };
    for (const Case& c : cases) {
        // Clears the previous case's blocker; the second one needs a file at a path where the
        // first left a folder.
        fs::remove_all(root_ / "data");
        write(c.blocker, "keep me\n");
        const SaveResult result = Config{true, false, false}.save();
        ASSERT_TRUE(result) << c.blocker;
        EXPECT_EQ(result->description, c.description);
        // The failed save must leave the blocking file as it was, and a later load must still fall
        // back to the defaults.
        EXPECT_EQ(read(c.blocker), "keep me\n");
        EXPECT_EQ(Config::load(), DEFAULTS);
    }
}

TEST_F(ConfigFile, SaveReportsAFileThatCannotBeReplaced) {
    // The entry inside keeps the folder from being empty, so a rename onto it fails.
    fs::create_directories(Config::path() / "inside");
    const SaveResult result = DEFAULTS.save();
    ASSERT_TRUE(result);
    const std::string path = Config::path().string();
    // The temporary name ends in six characters that vary by run, and the system may report either
    // of two errors for this rename, so a pattern is matched rather than a fixed text.
    EXPECT_TRUE(std::regex_match(result->description,
                                 std::regex("renaming config\\.toml\\.tmp-[[:alnum:]]{6} to " +
                                            path + ": (Is a directory|Directory not empty)")))
        << result->description;
    EXPECT_TRUE(fs::is_directory(Config::path() / "inside"));
    // The single entry is the config.toml folder: the temporary file was removed after the rename
    // failed.
    EXPECT_EQ(std::distance(fs::directory_iterator(data()), fs::directory_iterator()), 1);
}

// The new text goes to a file of its own that then takes the name: the old
// file is never cut short, whatever happens in between.
TEST_F(ConfigFile, SaveReplacesTheFileInOneStep) {
    write(Config::path(), "show_fingers = false\n");
    // The hard link is a second name for the same file. Writing in place would change the text
    // seen through old.toml, while a rename gives config.toml a new file and leaves the old text
    // here.
    fs::create_hard_link(Config::path(), data() / "old.toml");
    ASSERT_FALSE(DEFAULTS.save());
    EXPECT_EQ(read(data() / "old.toml"), "show_fingers = false\n");
    EXPECT_EQ(read(Config::path()),
              "allow_skipping = false\nshow_keyboard = true\nshow_fingers = true\n");
    // The two entries are config.toml and old.toml, so no temporary file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(data()), fs::directory_iterator()), 2);

    // A settings file kept elsewhere through a link stays there.
    const fs::path elsewhere = root_ / "dotfiles" / "tessary.toml";
    write(elsewhere, "allow_skipping = true\n");
    // The name has to be free, since creating a symlink fails where something already exists.
    fs::remove(Config::path());
    fs::create_symlink(elsewhere, Config::path());
    ASSERT_EQ(Config::load(), (Config{true, true, true}));
    ASSERT_FALSE((Config{true, false, true}).save());
    // A rename onto the link itself would put a plain file in its place and leave the linked file
    // with its old text; this check and the next rule that out.
    EXPECT_TRUE(fs::is_symlink(Config::path()));
    EXPECT_EQ(read(elsewhere),
              "allow_skipping = true\nshow_keyboard = false\nshow_fingers = true\n");
    // The folder the link points into must be left without a temporary file too.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(elsewhere.parent_path()), fs::directory_iterator()),
        1);
}

} // namespace
} // namespace tessary
