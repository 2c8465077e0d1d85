#pragma once
#include <string>
#include <vector>

#include "engine/gui/Container.h"
#include "engine/text/TextLayout.h"

namespace qm {

// Pages with a row of tabs above them: each child control is a page, shown while its tab is
// the current one. A tab's title is a translation key (the page's name unless set), shown in
// the current language. A press on a tab makes it current.
class TabContainer : public Container {
public:
    explicit TabContainer(std::string name = "TabContainer");

    int get_tab_count() const { return static_cast<int>(pages().size()); }
    int get_current_tab() const { return current_; }
    // Emits `tab_changed` when it changes; out-of-range tabs are ignored.
    void set_current_tab(int tab);
    // One tab on or back, wrapping round.
    void select_next_tab();
    void select_previous_tab();
    Control* get_tab_control(int tab) const;
    void set_tab_title(int tab, std::string key);
    // The title as shown: translated.
    std::string get_tab_title(int tab) const;
    // The tab's rectangle in the row, in the container's coordinates.
    Rect2 get_tab_rect(int tab) const;

    Vector2 get_minimum_size() const override;
    void _gui_input(InputEvent& event) override;
    void _draw(Canvas& canvas) override;

    Signal<int> tab_changed;

protected:
    void child_layout_changed() override;
    void layout_children() override;

private:
    std::vector<Control*> pages() const;
    double header_height() const;
    void show_current();

    // The page's meta entry that holds its tab's title key.
    static constexpr const char* kTitleMeta = "tab_title";

    int current_ = 0;
};

}  // namespace qm
