/*
 * Builds and runs the console panel: its output, command field, item selector and quick buttons.
 * Typed lines go through enter_text, which adds history, while buttons call run_line directly;
 * run_line splits the line, gives it to the command handler and prints the reply. Opening and
 * closing set the active flag at once and start a slide, and the scene tree is paused or released
 * when that slide ends. Most entry points return early while enabled is false. The output is kept
 * twice, as plain lines and as labels of grouped lines, and the two must stay in step.
 */
#include "Utils/DebugConsole.h"

#include <algorithm>

#include "Data/ItemsDb.h"
#include "UI/Settings.h"
#include "Utils/DebugConsoleCommandHandler.h"
#include "Utils/GameConsoleSystems.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/app/Application.h"
#include "engine/core/Await.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/OsServices.h"
#include "engine/core/Paths.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SafeSave.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/core/Utf8.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/OptionButton.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/InputEvent.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/TranslationServer.h"
#include "engine/text/UnicodeCase.h"

namespace qm {

namespace {

// The quick buttons, by number, with their labels and the line each runs (empty: its own work).
struct QuickButton {
    // Used both as the index into buttons_ and as the ending of the node's name, so it has to stay
    // below the size given to buttons_.
    int number;
    const char* label;
    const char* line;
};
// The order here is the order in the two-column grid, after the item selector in its first cell;
// it need not follow the numbers. A label with an empty line needs a case of its own in _ready.
constexpr QuickButton kQuickButtons[] = {
    {1, "Position", "get_player_position"}, {2, "Skip 10 days", "skip_days 10"}, {5, "Skip 20 days", "skip_days 20"},
    {3, "Time", "get_current_time"},        {4, "Time x2", "set_time_scale 2.0"}, {6, "Time stop", "set_time_scale 0.001"},
    {10, "Time 0.06", "set_time_scale 0.06"}, {7, "Random world", ""},          {8, "Next world", ""},
    {9, "Starfall + 1 day", ""},              {11, "Till sand", ""},              {12, "Hoe tilled", ""},
    {13, "Harvest", ""},                      {14, "Close", ""},
};

// Works on code points rather than bytes, so letters outside ASCII are upper-cased too.
std::string upper(const std::string& text) {
    std::string out;
    for (char32_t c : utf8::to_utf32(text)) utf8::append(out, UnicodeCase::upper(c));
    return out;
}

// The pieces of a text between every single separator (two in a row give an empty piece).
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

DebugConsole::DebugConsole(std::unique_ptr<DebugConsoleSystems> systems) : CanvasLayer(kName) {
    set_layer(kLayer);
    // It runs over the paused game.
    set_process_mode(ProcessMode::Always);
    enabled = ProjectSettings::is_debug_build();
    if (!systems) systems = std::make_unique<GameConsoleSystems>(*this);
    // The handler is a child of the console and keeps a reference to it, so it must not outlive
    // the console.
    handler_ = add_child(std::make_unique<DebugConsoleCommandHandler>(*this, std::move(systems)));
    build_scene();
}

DebugConsole::~DebugConsole() = default;

void DebugConsole::build_scene() {
    auto content = std::make_unique<PanelContainer>("Content");
    const Vector2 view = ViewportStretch::main().get_visible_size();
    content->set_position({0.0, view.y - kPanelHeight});
    content->set_size({view.x, kPanelHeight});
    // A dark back, so the replies' colours read as a terminal's.
    auto back = std::make_unique<ColorRect>("Back");
    back->set_color(kBackColor);
    back->set_mouse_filter(MouseFilter::Ignore);
    content->add_child(std::move(back));
    auto row = std::make_unique<HBoxContainer>("Row");
    auto left = std::make_unique<VBoxContainer>("Left");
    left->set_h_size_flags(SIZE_EXPAND_FILL);
    auto scroll = std::make_unique<ScrollContainer>("Scroll");
    scroll->set_v_size_flags(SIZE_EXPAND_FILL);
    // One label per line, so a new line lays out itself alone, not the whole output.
    auto output = std::make_unique<VBoxContainer>("Output");
    output->set_h_size_flags(SIZE_EXPAND_FILL);
    output_ = scroll->add_child(std::move(output));
    scroll_ = left->add_child(std::move(scroll));
    auto input = std::make_unique<LineEdit>("Input");
    input_ = left->add_child(std::move(input));
    row->add_child(std::move(left));
    auto column = std::make_unique<GridContainer>("Buttons");
    column->set_columns(kButtonColumns);
    column->set_custom_minimum_size({kButtonColumnWidth, 0.0});
    auto add_item = std::make_unique<OptionButton>("AddItemOptionButton");
    add_item_ = column->add_child(std::move(add_item));
    // Fifteen slots let the numbers 1 to 14 serve as indices directly. Slot 0 stays null, and
    // quick_button refuses it.
    buttons_.assign(15, nullptr);
    for (const QuickButton& quick : kQuickButtons) {
        auto button = std::make_unique<Button>(quick.number == 1 ? "Button" : "Button" + std::to_string(quick.number));
        button->set_text(quick.label);
        buttons_[static_cast<size_t>(quick.number)] = column->add_child(std::move(button));
    }
    row->add_child(std::move(column));
    content->add_child(std::move(row));
    content_ = add_child(std::move(content));
    // The panel starts hidden; slide shows it when the console opens.
    content_->hide();
}

bool DebugConsole::is_open() {
    const DebugConsole* console = singleton<DebugConsole>();
    return console && console->active;
}

Button* DebugConsole::quick_button(int n) const {
    return n >= 1 && n < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(n)] : nullptr;
}

void DebugConsole::_ready() {
    // _process has work only while the panel is open, so ui_show turns it on and ui_hide turns it
    // off again.
    set_process(false);
    for (const QuickButton& quick : kQuickButtons) {
        Button* button = quick_button(quick.number);
        const std::string line = quick.line;
        const int number = quick.number;
        button->pressed.connect(this, [this, line, number] {
            if (!line.empty()) return run_line(line);
            switch (number) {
                case 7: return press_random_world_button();
                case 8: return press_world_button();
                case 9:
                    // Without day steps the redraw is left out, and the skip_days line then prints
                    // the reason for the refusal.
                    if (handler_->systems().has_day_steps()) handler_->systems().redraw_starfall();
                    return run_line("skip_days 1");
                case 11:
                case 12:
                case 13: {
                    DebugConsoleSystems& s = handler_->systems();
                    // These three buttons bypass the command handler's run, so the check for a
                    // player that it would make is made here.
                    if (!s.has_player()) return println(DebugConsoleCommandHandler::error("Button" + std::to_string(number) + ": no player"));
                    if (number == 11) s.till_all_sand();
                    else if (number == 12) s.hoe_all_tilled();
                    else s.harvest_all_ripe();
                    return;
                }
                // Button 14, Close: it lets the game pause again at once, unlike ui_cancel, which
                // waits.
                default:
                    ui_hide();
                    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = false;
            }
        });
    }
    add_item_->item_selected.connect(this, [this](int index) {
        // Entry 0 is the "ADD ITEM" heading, so entry 2 stands for item_ids[1]. After the command
        // the selector goes back to the heading.
        if (index <= 0 || index > static_cast<int>(item_ids.size())) return;
        run_line("add_item " + item_ids[static_cast<size_t>(index - 1)] + " 1");
        add_item_->select(0);
    });
    input_->text_entered.connect(this, [this](const std::string& text) { enter_text(text); });
    // An edit of the text starts the completion cycle from its first match again.
    input_->text_changed.connect(this, [this](const std::string&) { history_offset = 0; });
    Gui::get().before_input.connect(this, [this](InputEvent& event) { on_gui_input(event); });
    if (Application* app = Application::instance()) {
        app->set_console_handler([this](const std::string& line) { enter_text(line); });
    }
    if (enabled) {
        build_item_selector();
        load_history();
    }
}

// _ready leaves the item selector empty when the console is off, so it is filled here. A second
// call rebuilds the entries instead of doubling them.
void DebugConsole::force_enable() {
    enabled = true;
    build_item_selector();
    if (Settings* settings = singleton<Settings>()) settings->enable_console_button();
}

void DebugConsole::build_item_selector() {
    add_item_->clear();
    item_ids.clear();
    add_item_->add_item(kAddItemEntry);
    std::vector<std::pair<std::string, std::string>> entries;
    if (const ItemsDb* db = singleton<ItemsDb>()) {
        const Value& items = db->items_dict();
        for (auto it = items.begin(); it != items.end(); ++it) {
            // An item without a text name is listed under its id.
            const Value& name = it.value().is_object() ? it.value().value("name", Value()) : Value();
            entries.emplace_back(upper(TranslationServer::translate(name.is_string() ? name.get<std::string>() : it.key())), it.key());
        }
    }
    // Plain code-point order of the upper-cased names (UTF-8 bytes sort the same way).
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Both lists grow in the same loop, which keeps the entry at index i + 1 matched to
    // item_ids[i]; the selection handler relies on that offset.
    for (const auto& [name, id] : entries) {
        add_item_->add_item(name);
        item_ids.push_back(id);
    }
    add_item_->select(0);
}

// A file that cannot be read, is over the size limit or does not parse leaves the history empty
// without a message. Only the first line is parsed, which is the one line that save_history
// writes. Entries that are not text are skipped.
void DebugConsole::load_history() {
    history.clear();
    std::string text;
    if (FileAccess::read_user_file(Paths::user_file(kHistoryFile), kMaxHistoryBytes, text) != FileAccess::UserRead::Ok) return;
    const std::optional<Value> parsed = Json::parse(std::string_view(text).substr(0, text.find('\n')));
    if (!parsed || !parsed->is_object()) return;
    const auto list = parsed->find("history");
    if (list == parsed->end() || !list->is_array()) return;
    for (const Value& entry : *list) {
        if (entry.is_string() && history.size() < kHistoryKept) history.push_back(entry.get<std::string>());
    }
}

void DebugConsole::save_history() const {
    Value list = Json::array(history.size());
    for (const std::string& line : history) list.push_back(line);
    Value record = Json::object(1);
    record["history"] = std::move(list);
    SafeSave::write(Paths::user_file(kHistoryFile), Json::stringify(record) + "\n");
}

void DebugConsole::_process(double) {
    const GameUtils* utils = singleton<GameUtils>();
    // Only mobile play follows the on-screen keyboard, and the panel moves only when the
    // keyboard's height has changed.
    if (!active || !utils || !utils->is_mobile) return;
    const int height = OsServices::get().get_virtual_keyboard_height();
    if (height == virtual_keyboard_height) return;
    virtual_keyboard_height = height;
    // The panel stays above the on-screen keyboard.
    const double margin = std::clamp(static_cast<double>(height), 0.0, kMaxKeyboardMargin);
    content_->set_position({0.0, ViewportStretch::main().get_visible_size().y - kPanelHeight - margin});
}

void DebugConsole::ui_show() {
    if (!enabled) return;
    set_process(true);
    // Set before the slide, because slide_finished reads the flag to decide whether to pause and
    // whether the panel stays visible.
    active = true;
    slide(true);
}

void DebugConsole::ui_hide() {
    if (!enabled) return;
    set_process(false);
    active = false;
    slide(false);
}

// Moves and fades the panel together. In a view 720 high, opening runs from 720 up to 360. Opening
// starts from below the view each time, while closing starts from wherever the panel is, so a
// half-open panel does not jump first.
void DebugConsole::slide(bool open) {
    const Vector2 view = ViewportStretch::main().get_visible_size();
    const double below = view.y;
    const double top = view.y - kPanelHeight;
    if (open) {
        content_->set_position({0.0, below});
        content_->show();
    }
    // An earlier slide may still be running; left alive, it would pull the panel the other way and
    // call slide_finished as well.
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    // The tree is still paused while the panel closes, and slide_finished is what releases it. A
    // tween that stopped with the pause would never get there.
    tween_->set_pause_mode(TweenPauseMode::Process);
    PanelContainer* panel = content_;
    tween_->tween_method<double>([panel](const double& y) { panel->set_position({0.0, y}); },
                                 panel->get_position().y, open ? top : below, kSlideSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    tween_->parallel()
        .tween_property(CanvasProperties::modulate_alpha(panel), open ? 1.0 : 0.0, kSlideSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    tween_->tween_callback([this] { slide_finished(); });
}

// Goes by the flag as it stands now, not by the direction the slide began with. The game thus
// keeps running while the panel slides in and stays paused while it slides out. Focus goes to the
// Close button, and text left in the field is dropped.
void DebugConsole::slide_finished() {
    if (active) quick_button(14)->grab_focus();
    content_->set_visible(active);
    if (SceneTree* tree = get_tree()) tree->set_paused(active);
    input_->set_text("");
}

// ui_console is handled whether the panel is open or not; the other keys count only while it is
// open. The toggle changes pause_disabled together with the panel, while ui_cancel leaves it set
// until unblock_pause_later clears it a second later.
void DebugConsole::on_gui_input(InputEvent& event) {
    if (!enabled) return;
    if (event.is_action_pressed("ui_console")) {
        event.set_handled();
        GameUtils* utils = singleton<GameUtils>();
        if (active) {
            ui_hide();
            if (utils) utils->pause_disabled = false;
        } else {
            ui_show();
            if (utils) utils->pause_disabled = true;
        }
        return;
    }
    if (!active) return;
    if (event.is_action_pressed("ui_cancel")) {
        event.set_handled();
        ui_hide();
        unblock_task_ = unblock_pause_later();
        return;
    }
    if (event.is_action_pressed("ui_console_tab") && input_->has_focus()) {
        event.set_handled();
        complete();
    }
}

// Completes command names only: once the prefix contains an argument, no name starts with it and
// nothing happens. For "set" the matches, in table order, are set_player_position,
// set_current_time and set_time_scale. Offset 0 picks the first and offset 1 the second, and at
// offset 3 the remainder is 0, so the cycle starts over. An empty prefix matches every command.
void DebugConsole::complete() {
    if (history_offset < 0) history_offset = 0;
    const std::u32string text = utf8::to_utf32(input_->get_text());
    // The caret counts characters, not bytes, so the cut is made in UTF-32 and converted back.
    const std::string prefix = utf8::from_utf32(text.substr(0, std::min(text.size(), input_->get_caret_column())));
    std::vector<const char*> candidates;
    for (const auto& command : DebugConsoleCommandHandler::commands()) {
        if (std::string_view(command.name).starts_with(prefix)) candidates.push_back(command.name);
    }
    if (candidates.empty()) return;
    const size_t caret = input_->get_caret_column();
    input_->set_text(candidates[static_cast<size_t>(history_offset) % candidates.size()]);
    // set_text puts the caret at the end; the prefix stays where it was until the next frame.
    input_->set_caret_column(caret);
    ++history_offset;
    caret_task_ = caret_to_end_next_frame();
}

Task DebugConsole::unblock_pause_later() {
    co_await wait_seconds(this, kPauseUnblockSeconds);
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = false;
}

Task DebugConsole::caret_to_end_next_frame() {
    // Waiting a frame leaves the caret at the prefix until then; afterwards typing goes on behind
    // the completed name.
    co_await next_frame(this);
    input_->set_caret_column(input_->get_length());
    input_->grab_focus();
}

// Lines go into the history whether or not the command was known or succeeded, and a repeated line
// is stored again. The newest goes in front, so the resize drops the oldest. The file is rewritten
// after each line.
void DebugConsole::enter_text(const std::string& text) {
    if (!enabled || text.empty()) return;
    run_line(text);
    history.insert(history.begin(), text);
    if (history.size() > kHistoryKept) history.resize(kHistoryKept);
    input_->set_text("");
    save_history();
}

void DebugConsole::run_line(const std::string& text) {
    if (!enabled || text.empty()) return;
    // split gives at least one piece, so words[0] exists. Two spaces in a row make an empty
    // argument: "skip_days  10" has two arguments and is refused for its count.
    const std::vector<std::string> words = split(text, ' ');
    const std::vector<std::string> args(words.begin() + 1, words.end());
    const std::optional<ConsoleReply> reply = handler_->run(words[0], args);
    if (!reply) {
        // The word comes from the player, so its brackets are escaped; otherwise the label would
        // read them as markup.
        println(DebugConsoleCommandHandler::error("Unrecoginzed command: " + DebugConsoleCommandHandler::escape(words[0])));
        return;
    }
    // The reply is printed before the console closes or the scene reloads. An empty text, as exit
    // gives, prints no line.
    if (!reply->text.empty()) println(reply->text);
    if (reply->close) {
        ui_hide();
        if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = false;
    }
    if (reply->reload) {
        if (SceneTree* tree = get_tree()) tree->reload_current_scene();
    }
}

void DebugConsole::press_world_button() {
    // The cursor moves before it is used. From 0 the first press takes the second seed,
    // 3779511346, and the fifth press wraps round to the first, 1039447118.
    world_cursor = (world_cursor + 1) % static_cast<int>(kWorlds.size());
    run_line("generate_world " + std::to_string(kWorlds[static_cast<size_t>(world_cursor)]));
}

void DebugConsole::press_random_world_button() {
    // generate_world without arguments draws its seed from this same generator, so it is reseeded
    // first.
    Random::global().randomize();
    run_line("generate_world");
}

// Adds the text to lines_ and counts its lines into blocks. The sizes in block_sizes_ add up to
// the number of lines, and block i is shown by child i of output_. A full output of 1000 lines in
// 50 blocks that gets one more line opens block 51 and drops the oldest line, which leaves the
// first block with 19.
void DebugConsole::println(const std::string& text) {
    if (!enabled) return;
    for (std::string& piece : split(" > " + text, '\n')) {
        lines_.push_back(std::move(piece));
        if (block_sizes_.empty() || block_sizes_.back() == kLinesPerBlock) {
            auto label = std::make_unique<RichTextLabel>("Lines");
            label->set_translate(false);
            label->set_autowrap(true);
            label->set_font_size(kFontSize);
            label->set_font_color(kTextColor);
            label->set_h_size_flags(SIZE_EXPAND_FILL);
            output_->add_child(std::move(label));
            block_sizes_.push_back(0);
        }
        ++block_sizes_.back();
    }
    bool first_changed = false;
    while (lines_.size() > kOutputLinesKept) {
        lines_.pop_front();
        first_changed = true;
        // The first block shrinks line by line, and its label goes once it is empty. Size and
        // label have to leave together, or each later block would write into the wrong label.
        if (--block_sizes_.front() > 0) continue;
        block_sizes_.pop_front();
        output_->get_child(0)->free();
    }
    if (first_changed && !block_sizes_.empty()) show_block(0);
    show_block(block_sizes_.size() - 1);
    scroll_->set_v_scroll(1e9);
}

void DebugConsole::show_block(size_t block) {
    size_t first = 0;
    for (size_t i = 0; i < block; ++i) first += block_sizes_[i];
    std::string text;
    for (size_t i = first; i < first + block_sizes_[block]; ++i) {
        if (i > first) text += '\n';
        text += lines_[i];
    }
    static_cast<RichTextLabel*>(output_->get_child(block))->set_text(std::move(text));
}

// The text goes in as markup here and in succ, so a caller that passes on foreign text has to
// escape it.
void DebugConsole::info(const std::string& text) { println("Info: [color=" + std::string(kInfoColor) + "]" + text + "[/color]"); }

void DebugConsole::succ(const std::string& text) { println("[color=" + std::string(kSuccessColor) + "]" + text + "[/color]"); }

}  // namespace qm
