/*
 * Seals a byte string into an encrypted file image and opens it again, using libsodium. Argon2id
 * turns a passphrase and a salt into a key, and XChaCha20-Poly1305 encrypts the contents with the
 * whole header as associated data. Writing goes through seal() and then SafeSave; reading goes
 * through FileAccess and then open(). Both directions share one key cache for the process, so the
 * slow derivation is seldom repeated. open() does its cheap header checks before it derives a key,
 * and gives different failures different statuses.
 */
#include "engine/core/EncryptedFile.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <list>
#include <mutex>

#include "engine/core/FileAccess.h"
#include "engine/core/Log.h"
#include "engine/core/SafeSave.h"

#ifndef QUILLMOOR_SAVE_PASSPHRASE
#error "QUILLMOOR_SAVE_PASSPHRASE must be set by the build"
#endif

namespace qm {

namespace {

constexpr char kMagic[4] = {'Q', 'M', 'E', 'F'};
constexpr uint8_t kVersion = 1;
constexpr uint8_t kKdfArgon2id = 1;
constexpr size_t kSaltBytes = crypto_pwhash_SALTBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Length of both digests in the header, the key check and the header sum.
constexpr size_t kCheckBytes = 16;

// Byte offsets in the header. The magic fills bytes 0 to 3, and bytes 6 and 7 stay zero. Files
// already written depend on these places, so a changed layout needs a new kVersion.
constexpr size_t kOffVersion = 4;
constexpr size_t kOffKdf = 5;
constexpr size_t kOffOps = 8;
constexpr size_t kOffMem = 12;
constexpr size_t kOffSalt = 16;
constexpr size_t kOffNonce = kOffSalt + kSaltBytes;     // 32
constexpr size_t kOffCheck = kOffNonce + kNonceBytes;   // 56
constexpr size_t kOffLength = kOffCheck + kCheckBytes;  // 72
constexpr size_t kOffSum = kOffLength + 8;              // 80
constexpr size_t kHeaderBytes = kOffSum + kCheckBytes;  // 96
static_assert(kHeaderBytes == 96);

// Argon2id work of every file this format has written. Saving must stay quick, so the key is
// derived once per salt and kept for the session; these limits keep that one derivation short
// too. They are the only ones read back: anyone can write a header asking for more.
constexpr uint32_t kOpsLimit = 2;
// In KiB, as the header stores it; key_for multiplies by 1024 because libsodium takes bytes.
constexpr uint32_t kMemLimitKiB = 16 * 1024;
constexpr size_t kMaxCachedKeys = 16;

// Hashed under the key to make the header's key check. With another text here, existing files
// would be reported as having the wrong passphrase.
constexpr std::string_view kKeyCheckText = "quillmoor key check";

std::string_view build_passphrase() { return QUILLMOOR_SAVE_PASSPHRASE; }

// The static runs sodium_init once, even with several threads. It returns 1 when the library was
// already set up, hence the test for 0 or more.
bool crypto_ready() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Lowest byte first on any machine: 16384, which is 0x4000, is stored as 00 40 00 00.
void put_u32(unsigned char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
void put_u64(unsigned char* at, uint64_t v) {
    for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
// Starts from the last byte, which holds the highest bits, and so undoes put_u32.
uint32_t get_u32(const unsigned char* at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
    return v;
}
uint64_t get_u64(const unsigned char* at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | at[i];
    return v;
}

// A derived key, kept in guarded memory that is wiped when it goes.
class SecretKey {
public:
    // sodium_malloc can return null, so ok() has to be asked before the bytes are used. It also
    // needs sodium_init first, which is why seal() and open() call crypto_ready() before they
    // reach the cache.
    SecretKey() : bytes_(static_cast<unsigned char*>(sodium_malloc(kKeyBytes))) {}
    ~SecretKey() { sodium_free(bytes_); }
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;
    unsigned char* data() const { return bytes_; }
    bool ok() const { return bytes_ != nullptr; }

private:
    unsigned char* bytes_;
};

// Holds a SecretKey, which cannot be copied or moved, so entries are built in place in the list
// and stay there.
struct CachedKey {
    std::array<unsigned char, crypto_generichash_BYTES> passphrase_id{};
    std::array<unsigned char, kSaltBytes> salt{};
    uint32_t ops = 0;
    uint32_t mem_kib = 0;
    SecretKey key;
};

// Derived keys by passphrase (as a hash, never the text), salt and work; the most recently
// used first. A session writes every file with the salt of its first derivation, so later
// saves and the next start's reads derive nothing.
class KeyCache {
public:
    // Copies the key for the salt into `out`; false when it cannot be derived.
    bool key_for(std::string_view passphrase, const unsigned char* salt, uint32_t ops, uint32_t mem_kib,
                 unsigned char* out) {
        const auto id = passphrase_id(passphrase);
        // Held during the derivation too: two threads that want the same new key derive it once,
        // while a thread that wants another key has to wait.
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->passphrase_id == id && it->ops == ops && it->mem_kib == mem_kib &&
                std::memcmp(it->salt.data(), salt, kSaltBytes) == 0) {
                // Relinks the list node at the front without copying it, which keeps the order by
                // last use.
                entries_.splice(entries_.begin(), entries_, it);
                std::memcpy(out, entries_.front().key.data(), kKeyBytes);
                return true;
            }
        }
        // The entry joins the list before its key exists, so that the key is derived straight into
        // guarded memory. A failure must therefore take it out again, or the next search would
        // find an entry without a usable key.
        CachedKey& entry = entries_.emplace_front();
        entry.passphrase_id = id;
        std::memcpy(entry.salt.data(), salt, kSaltBytes);
        entry.ops = ops;
        entry.mem_kib = mem_kib;
        if (!entry.key.ok() ||
            crypto_pwhash(entry.key.data(), kKeyBytes, passphrase.data(), passphrase.size(), salt, ops,
                          static_cast<size_t>(mem_kib) * 1024, crypto_pwhash_ALG_ARGON2ID13) != 0) {
            entries_.pop_front();
            return false;
        }
        // The new entry is at the front, so the one dropped from the back is the least recently
        // used.
        if (entries_.size() > kMaxCachedKeys) entries_.pop_back();
        std::memcpy(out, entry.key.data(), kKeyBytes);
        return true;
    }

    // The salt to write new files with for this passphrase: the last one used, or a new one.
    void salt_for_writing(std::string_view passphrase, unsigned char* salt) {
        // Sharing a salt between files lets key_for find the key already derived. As a successful
        // read also moves its entry to the front, writes after it take over the salt of the file
        // just read.
        const auto id = passphrase_id(passphrase);
        std::lock_guard lock(mutex_);
        for (const CachedKey& entry : entries_) {
            if (entry.passphrase_id == id && entry.ops == kOpsLimit && entry.mem_kib == kMemLimitKiB) {
                std::memcpy(salt, entry.salt.data(), kSaltBytes);
                return;
            }
        }
        // The new salt is not stored here; it enters the cache when seal() passes it to key_for.
        randombytes_buf(salt, kSaltBytes);
    }

private:
    static std::array<unsigned char, crypto_generichash_BYTES> passphrase_id(std::string_view passphrase) {
        std::array<unsigned char, crypto_generichash_BYTES> id{};
        crypto_generichash(id.data(), id.size(), reinterpret_cast<const unsigned char*>(passphrase.data()),
                           passphrase.size(), nullptr, 0);
        return id;
    }

    std::mutex mutex_;
    std::list<CachedKey> entries_;
};

KeyCache& key_cache() {
    static KeyCache cache;
    return cache;
}

// A keyed hash of a fixed text. Stored in the header, it lets open() tell a wrong passphrase from
// damaged contents before decrypting.
void key_check(const unsigned char* key, unsigned char* out) {
    crypto_generichash(out, kCheckBytes, reinterpret_cast<const unsigned char*>(kKeyCheckText.data()),
                       kKeyCheckText.size(), key, kKeyBytes);
}

// Covers the 80 bytes before the sum itself. It uses no key, so it can be checked before one is
// derived.
void header_sum(const unsigned char* header, unsigned char* out) {
    crypto_generichash(out, kCheckBytes, header, kOffSum, nullptr, 0);
}

// The derived key on the stack, wiped when the call ends.
struct StackKey {
    unsigned char bytes[kKeyBytes];
    // sodium_memzero, because a plain memset just before the object's life ends may be optimised
    // away.
    ~StackKey() { sodium_memzero(bytes, sizeof bytes); }
};

}  // namespace

std::string_view EncryptedFile::status_text(Status status) {
    switch (status) {
        case Status::Ok: return "ok";
        case Status::NotFound: return "the file does not exist";
        case Status::ReadFailed: return "the file could not be read";
        case Status::WriteFailed: return "the file could not be written";
        case Status::Unavailable: return "encryption is not available";
        case Status::Foreign: return "the file is not an encrypted game file";
        case Status::UnsupportedVersion: return "the file is of a newer format than this game knows";
        case Status::Truncated: return "the file is cut short";
        case Status::Damaged: return "the file is damaged or was altered";
        case Status::WrongPassphrase: return "the passphrase does not match";
        case Status::NotAFile: return "the path is not a regular file";
        case Status::TooLarge: return "the file is larger than such a file can be";
    }
    return "unknown";
}

// Fills the header in place, then encrypts behind it. The result is empty when the library, the
// key derivation or the encryption fails.
std::optional<std::string> EncryptedFile::seal(std::string_view contents, std::string_view passphrase) {
    if (!crypto_ready()) return std::nullopt;
    // Zero-filled, which also sets the unused header bytes. Ten bytes of contents make 96 + 10 +
    // 16 = 122.
    std::string out(kHeaderBytes + contents.size() + kTagBytes, '\0');
    auto* h = reinterpret_cast<unsigned char*>(out.data());
    std::memcpy(h, kMagic, sizeof kMagic);
    h[kOffVersion] = kVersion;
    h[kOffKdf] = kKdfArgon2id;
    put_u32(h + kOffOps, kOpsLimit);
    put_u32(h + kOffMem, kMemLimitKiB);
    // The salt must be in the header before key_for reads it from there.
    key_cache().salt_for_writing(passphrase, h + kOffSalt);
    // Drawn anew for each file, as files share a key and a nonce must not repeat under one key. At
    // 24 bytes it is long enough to pick at random.
    randombytes_buf(h + kOffNonce, kNonceBytes);
    StackKey key;
    if (!key_cache().key_for(passphrase, h + kOffSalt, kOpsLimit, kMemLimitKiB, key.bytes)) return std::nullopt;
    key_check(key.bytes, h + kOffCheck);
    put_u64(h + kOffLength, contents.size());
    // Has to follow the writing of all other header fields, since it sums them, and to precede the
    // encryption, which authenticates the finished header.
    header_sum(h, h + kOffSum);
    unsigned long long sealed_length = 0;
    if (crypto_aead_xchacha20poly1305_ietf_encrypt(h + kHeaderBytes, &sealed_length,
                                                   reinterpret_cast<const unsigned char*>(contents.data()),
                                                   contents.size(), h, kHeaderBytes, nullptr, h + kOffNonce,
                                                   key.bytes) != 0 ||
        sealed_length != contents.size() + kTagBytes) {
        return std::nullopt;
    }
    return out;
}

// Leaves `contents` untouched unless the result is Ok. The order of the checks decides which
// status a file with several faults gets.
EncryptedFile::Status EncryptedFile::open(std::string_view file_bytes, std::string_view passphrase,
                                          std::string& contents) {
    const auto* h = reinterpret_cast<const unsigned char*>(file_bytes.data());
    const size_t size = file_bytes.size();
    if (size < sizeof kMagic) {
        // An empty file, or one that stops inside the magic, is ours cut short.
        return size == 0 || std::memcmp(h, kMagic, size) == 0 ? Status::Truncated : Status::Foreign;
    }
    if (std::memcmp(h, kMagic, sizeof kMagic) != 0) return Status::Foreign;
    if (size < kHeaderBytes) return Status::Truncated;
    unsigned char sum[kCheckBytes];
    header_sum(h, sum);
    // Checked before the version, so a flipped bit in the version byte counts as damage and not as
    // a newer format. A later format has to keep this sum in its place to be recognised as one.
    if (sodium_memcmp(sum, h + kOffSum, kCheckBytes) != 0) return Status::Damaged;
    if (h[kOffVersion] != kVersion) return Status::UnsupportedVersion;
    if (h[kOffKdf] != kKdfArgon2id || get_u32(h + kOffOps) != kOpsLimit || get_u32(h + kOffMem) != kMemLimitKiB) {
        return Status::Damaged;
    }
    // Bounding the length by the file size first also keeps the addition below from overflowing.
    const uint64_t length = get_u64(h + kOffLength);
    if (length > size) return Status::Truncated;  // longer than the file could ever hold
    const uint64_t expected = kHeaderBytes + length + kTagBytes;
    // For a stored length of 10 the file must have exactly 122 bytes: 121 is cut short, 123 is
    // damaged.
    if (size < expected) return Status::Truncated;
    if (size > expected) return Status::Damaged;
    if (!crypto_ready()) return Status::Unavailable;
    StackKey key;
    if (!key_cache().key_for(passphrase, h + kOffSalt, kOpsLimit, kMemLimitKiB, key.bytes)) return Status::Unavailable;
    unsigned char check[kCheckBytes];
    key_check(key.bytes, check);
    if (sodium_memcmp(check, h + kOffCheck, kCheckBytes) != 0) return Status::WrongPassphrase;
    std::string plain(static_cast<size_t>(length), '\0');
    unsigned long long plain_length = 0;
    // Fails if the ciphertext, its tag or a header byte differs from what was sealed. The key
    // check has already passed, so the passphrase is not to blame.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()), &plain_length,
                                                   nullptr, h + kHeaderBytes, size - kHeaderBytes, h, kHeaderBytes,
                                                   h + kOffNonce, key.bytes) != 0) {
        return Status::Damaged;
    }
    contents = std::move(plain);
    return Status::Ok;
}

EncryptedFile::Status EncryptedFile::write(const std::string& path, std::string_view contents) {
    return write(path, contents, build_passphrase());
}

EncryptedFile::Status EncryptedFile::read(const std::string& path, std::string& contents, size_t max_bytes) {
    return read(path, contents, build_passphrase(), max_bytes);
}

EncryptedFile::Status EncryptedFile::write(const std::string& path, std::string_view contents,
                                           std::string_view passphrase) {
    // Seals in memory before the path is touched, so a failure here leaves an existing file as it
    // was.
    std::optional<std::string> sealed = seal(contents, passphrase);
    if (!sealed) {
        Log::error("encrypted file '" + path + "': " + std::string(status_text(Status::Unavailable)));
        return Status::Unavailable;
    }
    return SafeSave::write(path, *sealed) ? Status::Ok : Status::WriteFailed;
}

EncryptedFile::Status EncryptedFile::read(const std::string& path, std::string& contents,
                                          std::string_view passphrase, size_t max_bytes) {
    std::string bytes;
    // Failures to fetch the bytes return without a log line from here; what open() rejects is
    // logged below.
    switch (FileAccess::read_user_file(path, max_bytes, bytes)) {
        case FileAccess::UserRead::Ok: break;
        case FileAccess::UserRead::NotFound: return Status::NotFound;
        case FileAccess::UserRead::NotRegular: return Status::NotAFile;
        case FileAccess::UserRead::TooLarge: return Status::TooLarge;
        case FileAccess::UserRead::Failed: return Status::ReadFailed;
    }
    const Status status = open(bytes, passphrase, contents);
    if (status != Status::Ok) Log::warning("encrypted file '" + path + "': " + std::string(status_text(status)));
    return status;
}

}  // namespace qm
