/*
 * Checks that read_user_file() reads a regular file up to a size bound and refuses other things
 * without changing them. UserFileOddity runs one test over kOddities: make() puts the odd thing at
 * the path, the read must give the listed status and log line, and both the caller's string and
 * the entry on disk must stay as they were. A missing file gives NotFound and logs nothing.
 */
#include "engine/core/FileAccess.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/core/LogCapture.h"

using namespace qm;
using UserRead = FileAccess::UserRead;

namespace {

constexpr size_t kBound = 1 << 20;

// What a player's folder may hold in place of a file, each with the line that refuses it.
struct Oddity {
    const char* what;
    // Makes the oddity at the path and tells whether that worked. The lambdas below capture
    // nothing, so they convert to this plain function pointer.
    bool (*make)(const std::string& path);
    UserRead status;
    const char* line;
};

// GoogleTest finds this by the argument's type and prints the name instead of the object's bytes.
void PrintTo(const Oddity& oddity, std::ostream* os) { *os << oddity.what; }

// truncate() sets a size without writing data, so the 100 GiB file takes next to no room on disk.
// Its size, 100LL << 30 = 107374182400, needs 64 bits, hence the LL.
const Oddity kOddities[] = {
    {"NamedPipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, UserRead::NotRegular,
     "is a named pipe, not a regular file; it is not read"},
    {"LinkToZero", [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }, UserRead::NotRegular,
     "is a character device, not a regular file; it is not read"},
    {"LinkToRandom", [](const std::string& p) { return ::symlink("/dev/urandom", p.c_str()) == 0; },
     UserRead::NotRegular, "is a character device, not a regular file; it is not read"},
    {"Directory", [](const std::string& p) { return ::mkdir(p.c_str(), 0755) == 0; }, UserRead::NotRegular,
     "is a directory, not a regular file; it is not read"},
    {"Sparse100GiB", [](const std::string& p) { return std::ofstream(p).good() && ::truncate(p.c_str(), 100LL << 30) == 0; },
     UserRead::TooLarge, "holds 107374182400 bytes (100 GiB), more than the 1 MiB such a file may hold; it is not read"},
    {"OneBytePastTheBound",
     [](const std::string& p) { return std::ofstream(p).good() && ::truncate(p.c_str(), kBound + 1) == 0; },
     UserRead::TooLarge, "holds 1048577 bytes (1 MiB), more than the 1 MiB such a file may hold"},
};

class UserFileOddity : public ::testing::TestWithParam<Oddity> {};

TEST_P(UserFileOddity, IsRefusedWithWhatItIsAndLeftAsItWas) {
    test::TempDir dir;
    const std::string path = dir.file("settings.cfg");
    ASSERT_TRUE(GetParam().make(path));
    struct stat before {};
    // lstat() looks at a link itself; stat() would follow it to the device.
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);

    // Has to exist before the read to catch its line.
    LogCapture log;
    std::string data = "untouched";
    EXPECT_EQ(FileAccess::read_user_file(path, kBound, data), GetParam().status);
    EXPECT_EQ(data, "untouched");
    EXPECT_TRUE(log.contains(GetParam().line)) << "no line saying what it is";

    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// GoogleTest wants parameter names that differ and hold letters, digits or underscores, which the
// what texts keep to.
INSTANTIATE_TEST_SUITE_P(Folder, UserFileOddity, ::testing::ValuesIn(kOddities),
                         [](const ::testing::TestParamInfo<Oddity>& info) { return std::string(info.param.what); });

TEST(FileAccess, AUserFileUpToItsBoundIsReadWholeAndAMissingOneIsQuiet) {
    test::TempDir dir;
    const std::string path = dir.file("game_flags.sav");
    const std::string bytes(kBound, 'q');
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // it is read.
    std::ofstream(path, std::ios::binary) << bytes;
    std::string data;
    EXPECT_EQ(FileAccess::read_user_file(path, kBound, data), UserRead::Ok);
    EXPECT_EQ(data, bytes);

    // A link to a regular file is read as the file.
    ASSERT_EQ(::symlink(path.c_str(), dir.file("linked.sav").c_str()), 0);
    data.clear();
    EXPECT_EQ(FileAccess::read_user_file(dir.file("linked.sav"), kBound, data), UserRead::Ok);
    EXPECT_EQ(data.size(), kBound);

    // Starts after the successful reads, so the empty log speaks for the missing paths.
    LogCapture log;
    EXPECT_EQ(FileAccess::read_user_file(dir.file("missing.sav"), kBound, data), UserRead::NotFound);
    EXPECT_EQ(FileAccess::read_user_file(dir.file("dangling"), kBound, data), UserRead::NotFound);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
