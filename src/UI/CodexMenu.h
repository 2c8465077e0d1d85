#pragma once
#include "UI/CodexBook.h"
#include "UI/PopupControl.h"

namespace qm {

class BookMenu;
class CodexAchievement;
class CodexAchievements;
class CodexCalendar;
class CodexCharacterCounters;
class CodexCharacterExp;
class CodexCharacterInfo;
class CodexHelpImage;
class CodexHelpStickers;
class CodexNotes;
class CodexRescueService;
class CodexSettingsShortcuts;

// The codex book, the pause menu of a running game: a popup over the paused island holding
// the book. Tab 0 the character and the counters, 1 help, 2 achievements, 3 the notes and the
// calendar, 4 the shortcuts and the rescue beside the calendar. The singleton "CodexMenu".
class CodexMenu : public PopupControl, public CodexBook {
public:
    enum Tabs { CHARACTER = 0, HELP = 1, ACHIEVEMENTS = 2, NOTES = 3, SHORTCUTS = 4 };

    CodexMenu();
    ~CodexMenu() override;

    void _ready() override;
    void _input(InputEvent& event) override;
    void _process(double delta) override;

    bool is_book_open() const override { return is_active(); }
    void show_book() override { show(); }
    void hide_book() override { hide(); }

    // Every page that shows the record reads it anew.
    void refresh_pages();

    BookMenu* book() const { return book_; }
    CodexCharacterInfo* character_info() const { return info_; }
    CodexCharacterExp* character_exp() const { return exp_; }
    CodexCharacterCounters* counters() const { return counters_; }
    CodexHelpStickers* stickers() const { return stickers_; }
    CodexHelpImage* help_image() const { return help_; }
    CodexAchievements* achievements() const { return achievements_; }
    CodexAchievement* achievement_detail() const { return detail_; }
    CodexNotes* notes() const { return notes_; }
    CodexCalendar* calendar() const { return calendar_; }
    CodexSettingsShortcuts* shortcuts() const { return shortcuts_; }
    CodexRescueService* rescue() const { return rescue_; }

private:
    void on_shown();
    void on_hidden();
    void focus_first_tab_if_free();

    BookMenu* book_ = nullptr;
    CodexCharacterInfo* info_ = nullptr;
    CodexCharacterExp* exp_ = nullptr;
    CodexCharacterCounters* counters_ = nullptr;
    CodexHelpStickers* stickers_ = nullptr;
    CodexHelpImage* help_ = nullptr;
    CodexAchievements* achievements_ = nullptr;
    CodexAchievement* detail_ = nullptr;
    CodexNotes* notes_ = nullptr;
    CodexCalendar* calendar_ = nullptr;
    CodexSettingsShortcuts* shortcuts_ = nullptr;
    CodexRescueService* rescue_ = nullptr;
    bool scrolling_ = false;
};

}  // namespace qm
