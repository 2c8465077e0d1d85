#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The game's passphrase-encrypted file format, used for the save slots and the global flags.
//
// A file is a 96-byte header followed by the sealed contents:
//   0  "QMEF"                    4  format version (1)     5  key derivation (1: Argon2id)
//   6  reserved (0, 2 bytes)     8  derivation work (u32)  12 derivation memory in KiB (u32)
//   16 salt (16 bytes)           32 nonce (24 bytes)       56 key check (16 bytes)
//   72 contents length (u64)     80 header checksum (BLAKE2b, 16 bytes, of bytes 0..79)
//   96 the contents sealed with XChaCha20-Poly1305 (length + 16 bytes); the whole header is
//      authenticated with them. Numbers are little-endian.
// The key comes from the passphrase and the salt through Argon2id. The key check (a keyed
// hash of a fixed text) tells a wrong passphrase apart from altered contents, and the header
// checksum and the length tell a damaged or cut-short file apart. The checksum is looked at
// before anything it covers, so a damaged header is called damaged, not newer; and since it is
// unkeyed, a file asking for any key derivation other than the one written here is refused
// before a key is derived. Files are written through SafeSave and read only when they are
// regular files of a bounded size (FileAccess::read_user_file). The default passphrase is a
// build setting (QUILLMOOR_SAVE_PASSPHRASE).
class EncryptedFile {
public:
    enum class Status {
        Ok,
        NotFound,
        ReadFailed,
        WriteFailed,
        Unavailable,         // the cipher library could not start
        Foreign,             // not a file of this format
        UnsupportedVersion,  // a format version this build does not know
        Truncated,           // cut short
        Damaged,             // altered or corrupted
        WrongPassphrase,
        NotAFile,            // a named pipe, a device, a directory...
        TooLarge,            // larger than the reader allows
    };
    // What a reader allows when it names no bound of its own.
    static constexpr size_t kDefaultMaxBytes = size_t{64} << 20;
    static std::string_view status_text(Status status);

    // With the build's passphrase.
    static Status write(const std::string& path, std::string_view contents);
    static Status read(const std::string& path, std::string& contents, size_t max_bytes = kDefaultMaxBytes);
    static Status write(const std::string& path, std::string_view contents, std::string_view passphrase);
    static Status read(const std::string& path, std::string& contents, std::string_view passphrase,
                       size_t max_bytes = kDefaultMaxBytes);

    // The same in memory: the file's bytes for `contents`, and the contents of a file's bytes.
    static std::optional<std::string> seal(std::string_view contents, std::string_view passphrase);
    static Status open(std::string_view file_bytes, std::string_view passphrase, std::string& contents);
};

}  // namespace qm
