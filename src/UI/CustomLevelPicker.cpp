/*
 * Lays out a column of fields beside a preview panel and redraws the preview after each change.
 * The constructor builds the children and keeps plain pointers to them, _ready connects their
 * signals, and ui_show puts the defaults and a fresh random seed back. The seed is stored only as
 * the text of its field and parsed whenever it is asked for, while width and height are whole
 * numbers that the selectors' handlers update. Each handler ends in update_preview, which reads
 * all three.
 */
#include "UI/CustomLevelPicker.h"

#include <charconv>

#include "UI/IslandPreview.h"
#include "UI/UiCues.h"
#include "UI/UiSelect.h"
#include "engine/core/Random.h"
#include "engine/gui/Button.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/VBoxContainer.h"

namespace qm {

namespace {
constexpr double kFieldWidth = 240.0;
constexpr double kCaptionWidth = 90.0;
constexpr double kRowSpacing = 14.0;
constexpr double kColumnSpacing = 32.0;
constexpr int kLabelFontSize = 16;

std::unique_ptr<LabelControl> caption(const char* key) {
    auto label = std::make_unique<LabelControl>("Caption");
    label->set_text(key);
    label->set_font_size(kLabelFontSize);
    label->set_valign(VerticalAlignment::Center);
    return label;
}

// The number must fill the whole text: "25" gives 25, while "", "25x", " 25" and a number too
// large for an int all give the fallback.
int whole_number(const std::string& text, int fallback) {
    int value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}
}  // namespace

// Characters other than digits are dropped before parsing, so "-12a3" reads as 123 and the result
// is never negative. The 0 for an overflow comes from the error check: 9223372036854775808 is one
// past the largest int64_t. Eighteen nines, the most the field's limit allows, still fit.
int64_t CustomLevelPicker::seed_from_text(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return 0;
    int64_t seed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    return error == std::errc() && end == digits.data() + digits.size() ? seed : 0;
}

CustomLevelPicker::CustomLevelPicker() : HBoxContainer("CustomLevelPicker") {
    set_separation(kColumnSpacing);
    set_alignment(Alignment::Center);
    auto fields = std::make_unique<VBoxContainer>("Fields");
    fields->set_separation(kRowSpacing);
    fields->set_alignment(Alignment::Center);
    auto seed_row = std::make_unique<HBoxContainer>("SeedRow");
    seed_row->add_child(caption("CUSTOM_LEVEL_SEED"));
    auto field = std::make_unique<LineEdit>("SeedField");
    field->set_max_length(kMaxSeedCharacters);
    field->set_custom_minimum_size({kFieldWidth, 0.0});
    field->set_focus_mode(FocusMode::All);
    seed_ = seed_row->add_child(std::move(field));
    auto new_seed = std::make_unique<Button>("NewSeedButton");
    new_seed->set_text("CUSTOM_LEVEL_NEW_SEED");
    new_seed->set_focus_mode(FocusMode::All);
    new_seed_ = seed_row->add_child(std::move(new_seed));
    fields->add_child(std::move(seed_row));
    // Holds `fields` by reference, so it may run only before `fields` is moved into the tree
    // below. The returned pointer stays valid after the row is moved, because moving a unique_ptr
    // leaves the object where it is.
    auto select = [&fields](const char* name, const char* key) {
        auto row = std::make_unique<HBoxContainer>(std::string(name) + "Row");
        auto label = caption(key);
        label->set_custom_minimum_size({kCaptionWidth, 0.0});
        row->add_child(std::move(label));
        auto made = std::make_unique<UiSelect>(name);
        made->options.assign(kSizeOptions.begin(), kSizeOptions.end());
        made->set_value(std::to_string(kDefaultSize));
        UiSelect* selector = row->add_child(std::move(made));
        fields->add_child(std::move(row));
        return selector;
    };
    width_select_ = select("Width", "CUSTOM_LEVEL_WIDTH");
    height_select_ = select("Height", "CUSTOM_LEVEL_HEIGHT");
    add_child(std::move(fields));
    auto board = std::make_unique<PanelContainer>("Board");
    board->set_v_size_flags(SIZE_SHRINK_CENTER);
    preview_ = board->add_child(std::make_unique<IslandPreview>());
    add_child(std::move(board));
}

// Connected here and not in the constructor, so the default sizes set while the selectors are
// built do not call the handlers, which need preview_ to exist.
void CustomLevelPicker::_ready() {
    seed_->text_changed.connect(this, [this](const std::string&) { update_preview(); });
    new_seed_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    new_seed_->pressed.connect(this, [this] { _on_NewSeedButton_pressed(); });
    width_select_->value_changed.connect(this, [this](const std::string& v) { _on_Width_value_changed(v); });
    height_select_->value_changed.connect(this, [this](const std::string& v) { _on_Height_value_changed(v); });
}

// Changes only the text. Both callers run update_preview themselves afterwards, so the picture
// does not depend on whether set_text emits text_changed.
void CustomLevelPicker::put_random_seed() { seed_->set_text(std::to_string(Random::global().randi())); }

void CustomLevelPicker::ui_show() {
    // The numbers are set directly as well as through the selectors, so the reset holds even if a
    // selector emits nothing for a value it already has. Sizes and seed from an earlier visit are
    // lost.
    width = kDefaultSize;
    height = kDefaultSize;
    width_select_->set_value(std::to_string(kDefaultSize));
    height_select_->set_value(std::to_string(kDefaultSize));
    put_random_seed();
    seed_->grab_focus();
    // Comes last, once the seed and both sizes are in place, so the final picture matches the
    // fields.
    update_preview();
}

int64_t CustomLevelPicker::get_seed() const { return seed_from_text(seed_->get_text()); }

// The cast keeps the value, since seed_from_text never returns a negative number.
void CustomLevelPicker::update_preview() { preview_->update_preview(static_cast<uint64_t>(get_seed()), width, height); }

void CustomLevelPicker::_on_NewSeedButton_pressed() {
    UiCues::play("click");
    put_random_seed();
    update_preview();
}

void CustomLevelPicker::_on_Width_value_changed(const std::string& value) {
    // The current width is the fallback, so a value that is not a whole number leaves the size as
    // it was. The height handler works the same way.
    width = whole_number(value, width);
    update_preview();
}

void CustomLevelPicker::_on_Height_value_changed(const std::string& value) {
    height = whole_number(value, height);
    update_preview();
}

}  // namespace qm
