/*
 * Seals text under a passphrase, opens it again, and checks which Status each kind of bad input
 * gets. The tests of altered files take a copy from sealed(), change it with flipped(), put_u32()
 * or rewritten(), and pass it to open(). The answers show the order of the checks: the magic, then
 * the header checksum, then the version and key derivation settings. So flipped() ends in Damaged
 * here, while rewritten() makes the checksum match again to reach the checks behind it.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <functional>

#include "engine/core/EncryptedFile.h"
#include "engine/core/FileAccess.h"
#include "engine/core/LogCapture.h"
#include "TempDir.h"

using namespace qm;
using Status = EncryptedFile::Status;

namespace {
constexpr std::string_view kPassphrase = "a passphrase for tests";
const std::string kSave = R"json({"filename":"src/Level/LevelGenerator","coins":120,"pos":"(3, 4)"})json";

// Byte offsets of the file header.
constexpr size_t kVersionByte = 4;
constexpr size_t kKdfByte = 5;
constexpr size_t kOpsByte = 8;
constexpr size_t kMemByte = 12;
// The checksum covers bytes 0 to 79 and fills the last 16 bytes of the header, 80 to 95.
constexpr size_t kSumByte = 80;
constexpr size_t kSaltByte = 20;
constexpr size_t kLengthByte = 72;
constexpr size_t kHeaderBytes = 96;

// Sealed once and then kept, so its key derivation is paid for once; callers get a copy they may
// change.
std::string sealed() {
    static const std::string bytes = *EncryptedFile::seal(kSave, kPassphrase);
    return bytes;
}

Status open(const std::string& bytes, std::string_view passphrase = kPassphrase) {
    std::string contents = "untouched";
    const Status status = EncryptedFile::open(bytes, passphrase, contents);
    // A refused file never hands anything out.
    if (status != Status::Ok) {
        EXPECT_EQ(contents, "untouched");
    }
    return status;
}

std::string flipped(std::string bytes, size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
}

void put_u32(std::string& bytes, size_t at, uint32_t v) {
    // Lowest byte first: 256 * 1024 = 0x00040000 is stored as 00 00 04 00.
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

// A header changed on purpose, with its checksum made to match again, as anyone can.
std::string rewritten(const std::function<void(std::string&)>& change) {
    std::string bytes = sealed();
    // The change has to come before the hash, which is taken over the changed bytes. The hash uses
    // no key, so no passphrase is needed to match it.
    change(bytes);
    crypto_generichash(reinterpret_cast<unsigned char*>(bytes.data() + kSumByte), 16,
                       reinterpret_cast<const unsigned char*>(bytes.data()), kSumByte, nullptr, 0);
    return bytes;
}
}  // namespace

TEST(EncryptedFile, RoundTripThroughAFile) {
    test::TempDir dir;
    const std::string path = dir.file("save_state.sav");
    ASSERT_EQ(EncryptedFile::write(path, kSave, kPassphrase), Status::Ok);
    const std::optional<std::string> raw = FileAccess::read(path);
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(raw->find("coins"), std::string::npos);  // nothing readable on disk
    std::string back;
    ASSERT_EQ(EncryptedFile::read(path, back, kPassphrase), Status::Ok);
    EXPECT_EQ(back, kSave);

    // The build's own passphrase, and empty contents.
    ASSERT_EQ(EncryptedFile::write(path, ""), Status::Ok);
    // Filled first, so that an empty result must have come from read().
    back = "x";
    EXPECT_EQ(EncryptedFile::read(path, back), Status::Ok);
    EXPECT_EQ(back, "");
    EXPECT_EQ(EncryptedFile::read(dir.file("missing.sav"), back), Status::NotFound);
}

TEST(EncryptedFile, TwoSealsOfTheSameTextDiffer) {
    const std::optional<std::string> again = EncryptedFile::seal(kSave, kPassphrase);
    ASSERT_TRUE(again.has_value());
    EXPECT_NE(*again, sealed());  // a fresh nonce every time
    std::string back;
    EXPECT_EQ(EncryptedFile::open(*again, kPassphrase, back), Status::Ok);
    EXPECT_EQ(back, kSave);
}

TEST(EncryptedFile, AWrongPassphraseIsToldApart) {
    EXPECT_EQ(open(sealed(), "another passphrase"), Status::WrongPassphrase);
    EXPECT_EQ(open(sealed(), ""), Status::WrongPassphrase);
}

TEST(EncryptedFile, EveryCutShortFileIsTruncated) {
    const std::string whole = sealed();
    // Cuts inside the magic, right behind it, within the header, at its very end and in what
    // follows. Even an empty file counts as cut short, not as foreign.
    for (size_t keep : {size_t{0}, size_t{2}, size_t{4}, size_t{5}, size_t{60}, kHeaderBytes - 1, kHeaderBytes,
                        kHeaderBytes + 10, whole.size() - 1}) {
        EXPECT_EQ(open(whole.substr(0, keep)), Status::Truncated) << "kept " << keep << " bytes";
    }
}

TEST(EncryptedFile, AnyAlteredByteIsDamage) {
    const std::string whole = sealed();
    // The checksum is not renewed here, so a changed setting, salt or length byte fails against
    // it. Byte 85 is in the checksum itself, and the places from 96 on lie behind the header. A
    // changed length is therefore Damaged, not Truncated.
    for (size_t at : {size_t{8}, kSaltByte, size_t{40}, size_t{60}, kLengthByte + 1, size_t{85}, kHeaderBytes,
                      whole.size() - 20, whole.size() - 1}) {
        EXPECT_EQ(open(flipped(whole, at)), Status::Damaged) << "byte " << at;
    }
    EXPECT_EQ(open(whole + "x"), Status::Damaged);
}

TEST(EncryptedFile, ForeignFilesAndOtherVersionsAreRefused) {
    EXPECT_EQ(open(kSave), Status::Foreign);
    // As short as the two-byte cut above, yet foreign: the bytes that are there are compared with
    // the magic.
    EXPECT_EQ(open("QX"), Status::Foreign);
    EXPECT_EQ(open(std::string(200, '\0')), Status::Foreign);
    EXPECT_EQ(open(rewritten([](std::string& b) { b[kVersionByte] = 2; })), Status::UnsupportedVersion);
}

TEST(EncryptedFile, AHeaderIsCheckedBeforeItsVersionIsBelieved) {
    // A flipped version bit, or noise after the magic, is damage, not a newer file.
    EXPECT_EQ(open(flipped(sealed(), kVersionByte)), Status::Damaged);
    std::string noise = sealed();
    // Starts at 4 to leave the magic whole; otherwise the answer would be Foreign.
    for (size_t i = 4; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 131) ^ 0x5c);
    EXPECT_EQ(open(noise), Status::Damaged);
}

TEST(EncryptedFile, OnlyTheKeyDerivationItWritesIsAccepted) {
    // Each would cost a long derivation, or more memory than any machine has, if it were tried:
    // all are refused before any key is derived.
    const std::function<void(std::string&)> changes[] = {
        [](std::string& b) { put_u32(b, kOpsByte, 16); },
        [](std::string& b) { put_u32(b, kOpsByte, 0xffffffffu); },
        [](std::string& b) { put_u32(b, kMemByte, 256 * 1024); },
        [](std::string& b) { put_u32(b, kMemByte, 0xffffffffu); },
        [](std::string& b) { put_u32(b, kOpsByte, 1); },
        [](std::string& b) { b[kKdfByte] = 2; },
    };
    // With a matching checksum the refusal comes from the setting itself. A low value such as 1 is
    // refused just as the huge ones are.
    for (size_t i = 0; i < std::size(changes); ++i) EXPECT_EQ(open(rewritten(changes[i])), Status::Damaged) << i;
}

TEST(EncryptedFile, ReadingADamagedFileSaysSo) {
    test::TempDir dir;
    const std::string path = dir.file("game_flags.sav");
    // Byte 100 lies behind the 96-byte header, so the header checks pass and the contents fail.
    ASSERT_TRUE(FileAccess::write(path, flipped(sealed(), 100)));
    LogCapture log;
    std::string back;
    EXPECT_EQ(EncryptedFile::read(path, back, kPassphrase), Status::Damaged);
    EXPECT_TRUE(log.contains("damaged"));
}
