#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "Utils/DebugConsoleSystems.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class Button;
class DebugConsoleCommandHandler;

class InputEvent;
class LineEdit;
class OptionButton;
class PanelContainer;
class RichTextLabel;
class VBoxContainer;
class ScrollContainer;
class Tween;

// The developer console: a panel that slides up over the paused game with its output, a
// command field and quick buttons. It is on in debug builds and after `force_enable`; while
// off it does nothing at all. Other parts print their progress into it with `info` and `succ`.
class DebugConsole : public CanvasLayer {
public:
    static constexpr const char* kName = "DebugConsole";
    static constexpr const char* kHistoryFile = "history.sav";
    static constexpr size_t kHistoryKept = 10;
    static constexpr size_t kOutputLinesKept = 1000;
    static constexpr size_t kLinesPerBlock = 20;
    static constexpr size_t kMaxHistoryBytes = size_t{1} << 20;
    static constexpr double kSlideSeconds = 0.25;
    static constexpr double kPauseUnblockSeconds = 1.0;
    static constexpr double kMaxKeyboardMargin = 300.0;
    static constexpr int kLayer = 126;
    static constexpr double kPanelHeight = 360.0;
    static constexpr double kButtonColumnWidth = 360.0;
    static constexpr int kButtonColumns = 2;
    static constexpr Color kBackColor{0.08, 0.07, 0.10, 0.94};
    static constexpr Color kTextColor{0.91, 0.91, 0.89};
    static constexpr int kFontSize = 16;
    static constexpr const char* kInfoColor = "#40a9ff";
    static constexpr const char* kSuccessColor = "#bae637";
    static constexpr const char* kAddItemEntry = "ADD ITEM";
    static constexpr std::array<int64_t, 5> kWorlds = {1039447118, 3779511346, 2940418349, 3856503697, 1711609304};

    // `systems` is what the commands reach; the game's own when none is given.
    explicit DebugConsole(std::unique_ptr<DebugConsoleSystems> systems = nullptr);
    ~DebugConsole() override;

    void _ready() override;
    void _process(double delta) override;

    bool enabled = false;
    bool active = false;
    // Whether the game's console is out (the player's emote keys and fan keep still then).
    static bool is_open();
    // Newest first.
    std::vector<std::string> history;
    int history_offset = 0;
    int world_cursor = 0;
    int virtual_keyboard_height = 0;
    // The item selector's ids, in the order of its entries after "ADD ITEM".
    std::vector<std::string> item_ids;

    Signal<int64_t, int, int> generate_world;

    void force_enable();
    void ui_show();
    void ui_hide();

    void println(const std::string& text);
    void info(const std::string& text);
    void succ(const std::string& text);

    // Runs the field's text as entered by the player (also a script's console line).
    void enter_text(const std::string& text);
    // Runs a command line as the quick buttons do: the same steps, no history.
    void run_line(const std::string& text);
    // Tab completion of the field's text up to the caret.
    void complete();
    // The quick button `Button<n>` (1 is `Button`), or null.
    Button* quick_button(int n) const;
    void press_world_button();
    void press_random_world_button();

    // The output's lines, oldest first, without markup removed.
    const std::deque<std::string>& output_lines() const { return lines_; }
    PanelContainer* content() const { return content_; }
    // The output: rich-text labels of up to kLinesPerBlock lines each.
    VBoxContainer* output() const { return output_; }
    LineEdit* input() const { return input_; }
    OptionButton* add_item_option_button() const { return add_item_; }
    DebugConsoleCommandHandler* command_handler() const { return handler_; }

private:
    void build_scene();
    void build_item_selector();
    void load_history();
    void save_history() const;
    void slide(bool open);
    void slide_finished();
    void on_gui_input(InputEvent& event);
    // Shows the lines of one block of the output again.
    void show_block(size_t block);
    Task unblock_pause_later();
    Task caret_to_end_next_frame();

    DebugConsoleCommandHandler* handler_ = nullptr;
    PanelContainer* content_ = nullptr;
    ScrollContainer* scroll_ = nullptr;
    VBoxContainer* output_ = nullptr;
    LineEdit* input_ = nullptr;
    OptionButton* add_item_ = nullptr;
    std::vector<Button*> buttons_;
    std::shared_ptr<Tween> tween_;
    std::deque<std::string> lines_;
    // The output's labels each hold up to kLinesPerBlock lines: a new line lays out its block
    // alone, and a dropped line only the first block.
    std::deque<size_t> block_sizes_;
    Task unblock_task_;
    Task caret_task_;
};

}  // namespace qm
