#pragma once

namespace qm {

// The codex book as the pause key drives it inside a level: the singleton "CodexMenu" is one.
// While no such singleton is there, the pause key toggles the settings window instead.
class CodexBook {
public:
    static constexpr const char* kName = "CodexMenu";

    virtual ~CodexBook() = default;

    virtual bool is_book_open() const = 0;
    virtual void show_book() = 0;
    virtual void hide_book() = 0;
};

}  // namespace qm
