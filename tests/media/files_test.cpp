/*
 * Exercises the file layer against a temporary tree whose folder names clash only in letter case.
 * It covers path resolution that matches each component regardless of case, the file functions
 * that resolve through it, text decoding chosen by byte order mark or by UTF-8 validity, plain
 * path string helpers, and a binary stream with little-endian numbers. FilesTree builds a fresh
 * tree under /tmp for each test and removes it afterwards. At turns a path inside the tree into an
 * absolute string, so expected and resolved paths compare as whole strings.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "media/Files.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders first, so one call can place a file several folders deep; the
// stream closes when the temporary ends with the statement.
void WriteRaw(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Reads the file as raw bytes, with no newline or encoding translation, so tests see exactly what
// was written.
std::string ReadRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small tree whose folders differ from the program's spellings only in case.
class FilesTree : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so pattern holds the new folder's name
        // afterwards; a failed call ends SetUp through the ASSERT.
        char pattern[] = "/tmp/quellmarch-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        WriteRaw(root / "data/Graphics/Pic.png", "picture");
        // Sound and sound can only both exist on a case-sensitive file system, and the resolver's
        // tie-breaking cases need both.
        WriteRaw(root / "Sound/x.wav", "upper");
        WriteRaw(root / "sound/x.wav", "lower");
        fs::create_directories(root / "Mix");
        fs::create_directories(root / "MIX");
    }
    void TearDown() override { fs::remove_all(root); }
    // Joins with a plain slash, giving exactly the string form that ResolvePath's result is
    // compared against.
    std::string At(const std::string& relative) const { return root.string() + "/" + relative; }

    fs::path root;
};

// Components that exist are respelled as on disk. An exact spelling beats other cases, and among
// several case variants the byte-wise first wins: SOUND picks Sound and mix picks MIX, because
// uppercase letters sort before lowercase.
TEST_F(FilesTree, ResolvesEachComponentWithoutRegardToCase) {
    struct Case { std::string given, expected; };
    const Case cases[] = {
        {"data/Graphics/Pic.png", "data/Graphics/Pic.png"},          // exists as spelled
        {"Data/graphics/pic.PNG", "data/Graphics/Pic.png"},
        {"Data\\graphics\\Pic.png", "data/Graphics/Pic.png"},        // backslash separators
        {"Data//GRAPHICS/./Pic.png", "data/Graphics/Pic.png"},       // repeated slash and "."
        {"DATA/graphics/", "data/Graphics/"},                        // trailing slash kept
        {"DATA/graphics/new/Save.dat", "data/Graphics/new/Save.dat"},  // missing tail keeps its spelling
        {"Data/../DATA/graphics", "data/../data/Graphics"},
        {"sound/x.wav", "sound/x.wav"},                              // exact spelling wins
        {"SOUND/x.wav", "Sound/x.wav"},                              // several variants: the byte-wise first
        {"mix", "MIX"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolvePath(At(c.given)), At(c.expected)) << c.given;
}

// Relative input must come back relative, with a leading ./ dropped and an unknown path left as
// given, so the test moves into the tree and back.
TEST_F(FilesTree, ResolvesRelativePaths) {
    const std::string before = CurrentDir();
    ASSERT_EQ(chdir(root.c_str()), 0);
    EXPECT_EQ(ResolvePath("Data/GRAPHICS/pic.png"), "data/Graphics/Pic.png");
    EXPECT_EQ(ResolvePath("./DATA"), "data");
    EXPECT_EQ(ResolvePath("nothing/here.txt"), "nothing/here.txt");
    EXPECT_EQ(FileType("DATA\\Graphics"), FILETYPE_DIR);
    // Restores the working folder so later tests that resolve relative paths start where they
    // expect.
    ASSERT_EQ(chdir(before.c_str()), 0);
}

// Every file function is given a miscased path, and the outcome is checked on disk through
// std::filesystem with the true spelling.
TEST_F(FilesTree, EveryFileFunctionResolvesItsPaths) {
    EXPECT_EQ(FileType(At("DATA/graphics")), FILETYPE_DIR);
    EXPECT_EQ(FileType(At("DATA/graphics/PIC.png")), FILETYPE_FILE);
    EXPECT_EQ(FileType(At("data/nothing")), FILETYPE_NONE);
    EXPECT_EQ(FileSize(At("Data/Graphics/pic.png")), 7);
    EXPECT_EQ(FileSize(At("Data/Graphics/none.png")), -1);
    EXPECT_EQ(LoadText(At("DATA/graphics/pic.png")), "picture");

    const auto entries = ReadDir(At("Data/graphics"));
    ASSERT_TRUE(entries.has_value());
    // The listing includes the . and .. entries and gives the file its on-disk spelling.
    EXPECT_EQ(*entries, (std::vector<std::string>{".", "..", "Pic.png"}));
    EXPECT_FALSE(ReadDir(At("Data/none")).has_value());

    // New folders and files land in the existing folder, not in a case twin.
    EXPECT_TRUE(CreateDir(At("DATA/Profiles/Backup/old"), true));
    EXPECT_TRUE(fs::is_directory(root / "data/Profiles/Backup/old"));
    // Without recurse, a folder whose parent a is missing is refused.
    EXPECT_FALSE(CreateDir(At("DATA/a/b"), false));  // no parents without recurse
    EXPECT_TRUE(CreateFile(At("DATA/Profiles/empty.dat")));
    EXPECT_EQ(fs::file_size(root / "data/Profiles/empty.dat"), 0u);

    EXPECT_TRUE(CopyFile(At("DATA/graphics/pic.png"), At("Data/Profiles/copy.png")));
    EXPECT_EQ(ReadRaw(root / "data/Profiles/copy.png"), "picture");
    EXPECT_FALSE(CopyFile(At("data/none.png"), At("data/Profiles/none.png")));
    EXPECT_FALSE(fs::exists(root / "data/Profiles/none.png"));

    // A save is written aside, then renamed over the old file in one step.
    WriteRaw(root / "data/Profiles/player.tmp", "new save");
    WriteRaw(root / "data/Profiles/player.dat", "old save");
    // Both names are miscased; each resolves to the existing file, the old save is replaced and no
    // .tmp file is left.
    EXPECT_TRUE(RenameFile(At("DATA/profiles/PLAYER.tmp"), At("DATA/profiles/PLAYER.dat")));
    EXPECT_EQ(ReadRaw(root / "data/Profiles/player.dat"), "new save");
    EXPECT_FALSE(fs::exists(root / "data/Profiles/player.tmp"));

    EXPECT_TRUE(DeleteFile(At("DATA/PROFILES/player.dat")));
    EXPECT_FALSE(DeleteFile(At("DATA/PROFILES/player.dat")));
    // False both for a file already deleted and for a folder.
    EXPECT_FALSE(DeleteFile(At("DATA/PROFILES")));  // folders are not files
}

// Each case writes its bytes to the same file. The encoding is detected from the raw bytes and the
// text is loaded from the file, so detection and loading must agree.
TEST_F(FilesTree, LoadTextDecodesByByteOrderMark) {
    struct Case { const char* name; std::string bytes, encoding, text; };
    // Without a mark, text is UTF-8 only if every sequence is well formed; a lone lead byte or an
    // overlong form sends the whole text to Latin-1, where each byte from 0x80 up becomes two
    // UTF-8 bytes. After a mark, bad bytes, unpaired surrogates and an odd trailing UTF-16 byte
    // each become the replacement character instead. Empty input counts as UTF-8.
    const Case cases[] = {
        {"no mark, not UTF-8, is Latin-1", "caf\xE9", "latin1", "caf\xC3\xA9"},
        {"no mark, valid UTF-8, as typed in an editor", "Zo\xC3\xAB", "utf8", "Zo\xC3\xAB"},
        {"no mark, a UTF-8 lead byte without its follower", "Zo\xC3" "e", "latin1", "Zo\xC3\x83" "e"},
        {"no mark, overlong form is not UTF-8", "a\xC0\xAF", "latin1", "a\xC3\x80\xC2\xAF"},
        {"empty", "", "utf8", ""},
        {"utf8 mark dropped", "\xEF\xBB\xBF" "caf\xC3\xA9", "utf8", "caf\xC3\xA9"},
        {"utf8 broken byte", "\xEF\xBB\xBF" "a\xFF", "utf8", "a\xEF\xBF\xBD"},
        {"utf16le with surrogate pair", std::string("\xFF\xFEh\0\x3D\xD8\x00\xDE\xE9\0", 10), "utf16le",
         "h\xF0\x9F\x98\x80\xC3\xA9"},
        {"utf16be with surrogate pair", std::string("\xFE\xFF\0h\xD8\x3D\xDE\x00", 8), "utf16be",
         "h\xF0\x9F\x98\x80"},
        {"utf16le unpaired surrogate and odd byte", std::string("\xFF\xFE\x00\xD8" "a\0z", 7), "utf16le",
         "\xEF\xBF\xBD" "a\xEF\xBF\xBD"},
        {"utf16 line ends kept", std::string("\xFF\xFE" "a\0\r\0\n\0", 8), "utf16le", "a\r\n"},
    };
    for (const Case& c : cases) {
        const fs::path file = root / "text.txt";
        WriteRaw(file, c.bytes);
        EXPECT_EQ(DetectTextEncoding(std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end())), c.encoding) << c.name;
        EXPECT_EQ(LoadText(file.string()), c.text) << c.name;
    }
    // A missing file gives an empty optional rather than an empty string.
    EXPECT_FALSE(LoadText(At("missing.txt")).has_value());
}

// Slash and backslash both separate folders, and a dot marks an extension only in the last
// component, so a.dir/file has none. A trailing dot is stripped yet gives an empty extension, and
// a file at the root keeps / as its folder.
TEST(Files, PathHelpers) {
    struct Case { std::string path, stripExt, ext, stripDir, dir; };
    const Case cases[] = {
        {"a/b.png", "a/b", "png", "b.png", "a"},
        {"Data/graphics/name.tar.gz", "Data/graphics/name.tar", "gz", "name.tar.gz", "Data/graphics"},
        {"a.dir/file", "a.dir/file", "", "file", "a.dir"},
        {"a.dir\\file", "a.dir\\file", "", "file", "a.dir"},
        {"dir\\pic.jpg", "dir\\pic", "jpg", "pic.jpg", "dir"},
        {"noext", "noext", "", "noext", ""},
        {"/top.ini", "/top", "ini", "top.ini", "/"},
        {"trailing.", "trailing", "", "trailing.", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripExt(c.path), c.stripExt) << c.path;
        EXPECT_EQ(ExtractExt(c.path), c.ext) << c.path;
        EXPECT_EQ(StripDir(c.path), c.stripDir) << c.path;
        EXPECT_EQ(ExtractDir(c.path), c.dir) << c.path;
    }
}

// AppFile must name an existing regular file, and AppDir must equal that file's folder.
TEST(Files, AppFileIsThisProgram) {
    EXPECT_EQ(FileType(AppFile()), FILETYPE_FILE);
    EXPECT_EQ(AppDir(), ExtractDir(AppFile()));
    EXPECT_EQ(FileType(CurrentDir()), FILETYPE_DIR);
}

// The littleendian:: prefix on the path selects little-endian numbers. The bytes are checked raw,
// then read back through a second stream.
TEST_F(FilesTree, StreamRoundTripsNumbersAndLines) {
    const std::string path = At("data/stream.bin");
    {
        auto out = TStream::Open("littleendian::" + path, "wb");
        ASSERT_NE(out, nullptr);
        out->WriteInt(0x12345678);
        out->WriteInt(INT_MIN);
        out->WriteFloat(-1.5f);
        out->WriteDouble(6.25e100);
        out->WriteByte(200);
        out->WriteLine("first");
        out->WriteLine("");
        out->WriteString("unix\nlast");
        EXPECT_TRUE(out->Flush());
        EXPECT_TRUE(out->Good());
    }
    const std::string raw = ReadRaw(path);
    // Little-endian on every host.
    EXPECT_EQ(raw.substr(0, 8), std::string("\x78\x56\x34\x12\x00\x00\x00\x80", 8));
    // -1.5f has the bit pattern 0xBFC00000, written low byte first.
    EXPECT_EQ(raw.substr(8, 4), std::string("\x00\x00\xC0\xBF", 4));
    // Offset 21 skips three 4-byte ints and floats, the 8-byte double and the byte (4 + 4 + 4 + 8
    // + 1). WriteLine ends each line with CR LF, while WriteString adds no terminator.
    EXPECT_EQ(raw.substr(21), "first\r\n\r\nunix\nlast");

    auto in = TStream::Open("littleendian::" + path, "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->Size(), static_cast<long long>(raw.size()));
    EXPECT_EQ(in->ReadInt(), 0x12345678);
    EXPECT_EQ(in->ReadInt(), INT_MIN);
    EXPECT_EQ(in->ReadFloat(), -1.5f);
    EXPECT_EQ(in->ReadDouble(), 6.25e100);
    EXPECT_EQ(in->ReadByte(), 200);
    EXPECT_EQ(in->ReadLine(), "first");
    EXPECT_EQ(in->ReadLine(), "");
    // ReadLine also stops at a bare LF, so text written without CR still splits into lines.
    EXPECT_EQ(in->ReadLine(), "unix");
    // Eof stays false while the unterminated last line is unread, and turns true once it has been
    // read.
    EXPECT_FALSE(in->Eof());
    EXPECT_EQ(in->ReadLine(), "last");
    EXPECT_TRUE(in->Eof());
    EXPECT_TRUE(in->Good());
    EXPECT_EQ(in->ReadInt(), 0);  // reading past the end fails visibly
    EXPECT_FALSE(in->Good());
}

// A read-write stream must accept a write straight after a read, and a seek before the next write,
// with each write landing at the current position.
TEST_F(FilesTree, StreamUpdatesInPlaceAndRefusesWhatItCannotOpen) {
    const std::string path = At("data/update.bin");
    WriteRaw(path, std::string("\1\0\0\0\2\0\0\0\3\0\0\0", 12));
    {
        auto both = TStream::Open(At("DATA/UPDATE.bin"), "r+b");
        ASSERT_NE(both, nullptr);
        EXPECT_EQ(both->ReadInt(), 1);
        both->WriteInt(20);  // a write straight after a read
        // The write replaced the second value, so reading continues with the third.
        EXPECT_EQ(both->ReadInt(), 3);
        EXPECT_TRUE(both->Seek(0));
        both->WriteInt(10);
        EXPECT_EQ(both->Pos(), 4);
        EXPECT_TRUE(both->Good());
    }
    // The file now holds 10 at offset 0 and 20 at offset 4, with the third value untouched.
    EXPECT_EQ(ReadRaw(path), std::string("\x0A\0\0\0\x14\0\0\0\3\0\0\0", 12));

    // Open gives null, not a failing stream, for a missing file in either read mode, a folder, a
    // write into a missing folder and an unaccepted mode.
    EXPECT_EQ(TStream::Open(At("data/missing.bin"), "rb"), nullptr);
    EXPECT_EQ(TStream::Open(At("data/missing.bin"), "r+b"), nullptr);
    EXPECT_EQ(TStream::Open(At("data"), "rb"), nullptr);
    EXPECT_EQ(TStream::Open(At("nofolder/new.bin"), "wb"), nullptr);
    EXPECT_EQ(TStream::Open(path, "a"), nullptr);
}

}  // namespace
