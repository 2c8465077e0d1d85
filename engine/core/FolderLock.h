#pragma once
#include <string>

namespace qm {

// Keeps one program at a time working in a folder. The lock is an advisory lock on a small
// file in the folder, held for the life of the object and released by the system when the
// process ends in any way, so a crash never leaves the folder locked. A refused lock touches
// nothing: the folder, the lock file and everything else in it stay as they were.
class FolderLock {
public:
    // The file the lock is held on; it stays in the folder, empty.
    static constexpr const char* kFileName = ".lock";

    // Takes the lock on `dir`, making the folder when it is missing.
    explicit FolderLock(const std::string& dir);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // True when this object holds the lock.
    bool held() const { return fd_ >= 0; }
    // True when another program (or another lock in this one) holds it.
    bool taken_by_another() const { return taken_; }
    // Why the lock is not held, for a line to the player; empty when it is.
    const std::string& refusal() const { return refusal_; }

private:
    int fd_ = -1;
    bool taken_ = false;
    std::string refusal_;
};

}  // namespace qm
