/*
 * Runs the world picker from opening to result. Focusing a world button records its seed, label
 * and size and scrolls the map to it; the custom view's values are read only when play is pressed.
 * Playing or closing both end in ui_hide, whose pop-out callback unpauses the game and then emits
 * selected if picked is above zero. The active flag guards the handlers that finish the picker, so
 * they do nothing before ui_show or during the pop-out.
 */
#include "UI/LevelPicker.h"

#include "Level/Storyline.h"
#include "UI/CustomLevelPicker.h"
#include "UI/PickMenuScrollContainer.h"
#include "UI/PopPanel.h"
#include "UI/ScreenPlacement.h"
#include "UI/UiCheckButton.h"
#include "UI/UiCues.h"
#include "UI/WorldButton.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Tween.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/TextureRect.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr int kTitleFontSize = 28;
constexpr double kTitleHeight = 44.0;
constexpr double kSpacing = 8.0;
}  // namespace

const std::vector<LevelPicker::PresetWorld>& LevelPicker::preset_worlds() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<PresetWorld> worlds = {
        {kDefaultWorldSeed, "WORLD_VORELLE", {150, 112}, true}, {2158346511, "WORLD_MIRROWEN", {66, 62}, false},
        {2876120459, "WORLD_CALDERHOOK", {178, 40}, false},     {3480194233, "WORLD_OSSKAR", {252, 54}, false},
        {1203958471, "WORLD_TALLOWBY", {262, 152}, false},      {402118857, "WORLD_BRYNMOSS", {62, 158}, false},
    };
    return worlds;
}

LevelPicker::LevelPicker() : CanvasLayer(kName) {
    set_layer(kLayer);
    // The picker pauses the tree while open, so it has to go on processing itself or it could not
    // be closed.
    set_process_mode(ProcessMode::Always);
    auto panel = std::make_unique<PanelContainer>("Panel");
    ScreenPlacement::place(*panel, kPanelSize);
    auto box = std::make_unique<VBoxContainer>("Box");
    box->set_separation(kSpacing);

    auto title = std::make_unique<LabelControl>("Title");
    title->set_font_size(kTitleFontSize);
    // The title is handed finished text, such as the tr() result for the custom view, so the label
    // must not translate it again.
    title->set_translate(false);
    title->set_align(HorizontalAlignment::Center);
    title->set_custom_minimum_size({0.0, kTitleHeight});
    title_ = box->add_child(std::move(title));

    auto map = std::make_unique<PickMenuScrollContainer>("Map");
    map->set_h_scroll_enabled(true);
    map->set_custom_minimum_size(kMapViewSize);
    auto picture = std::make_unique<TextureRect>("Dovedu");
    const TextureRegion map_picture(TextureCache::instance().get(kMapImage));
    picture->set_texture(map_picture);
    picture->set_ignore_texture_size(true);
    picture->set_custom_minimum_size(map_picture.size() * kMapScale);
    for (const PresetWorld& world : preset_worlds()) {
        auto button = std::make_unique<WorldButton>(world.seed, world.name_key, world.is_default);
        button->set_press_focuses_only(true);
        // A world's place is the centre of its button: {150, 112} * 3 = {450, 336} on the enlarged
        // map, less half the button's size to get its top left corner.
        button->set_position(world.place * kMapScale - button->get_size() * 0.5);
        world_buttons_.push_back(picture->add_child(std::move(button)));
    }
    map->add_child(std::move(picture));
    map_ = box->add_child(std::move(map));

    custom_ = box->add_child(std::make_unique<CustomLevelPicker>());

    auto extras = std::make_unique<HBoxContainer>("Extras");
    extras->set_alignment(BoxContainer::Alignment::Center);
    story_checkbox_ = extras->add_child(std::make_unique<UiCheckButton>("DisableStoryCheckBox"));
    auto story_label = std::make_unique<LabelControl>("DisableStoryLabel");
    story_label->set_text("LEVEL_PICKER_NO_STORY");
    story_label->set_valign(VerticalAlignment::Center);
    extras->add_child(std::move(story_label));
    auto random = std::make_unique<Button>("RandomButton");
    random->set_text("LEVEL_PICKER_CUSTOM");
    random->set_focus_mode(FocusMode::All);
    random_ = extras->add_child(std::move(random));
    extras_ = box->add_child(std::move(extras));

    auto buttons = std::make_unique<HBoxContainer>("Buttons");
    buttons->set_alignment(BoxContainer::Alignment::Center);
    // Holds buttons by reference and adds to it, so it may be called only before buttons is moved
    // into the box below.
    auto button = [&buttons](const char* name, const char* text) {
        auto made = std::make_unique<Button>(name);
        made->set_text(text);
        made->set_focus_mode(FocusMode::All);
        made->set_custom_minimum_size(kButtonSize);
        return buttons->add_child(std::move(made));
    };
    close_ = button("CloseButton", "MENU_CLOSE");
    play_ = button("PlayButton", "LEVEL_PICKER_PLAY");
    box->add_child(std::move(buttons));
    panel->add_child(std::move(box));
    panel_ = add_child(std::move(panel));
    panel_->hide();
    // mode starts as MODE_LEVEL_PICK, so this hides the custom view before the panel is first
    // shown.
    update_mode();
}

void LevelPicker::_ready() {
    for (WorldButton* b : world_buttons_) {
        // The signal carries no sender, so each connection captures its own button; the handler
        // needs it to centre the map.
        b->focused.connect(this, [this, b](int64_t seed, std::string name, bool is_default) {
            _on_WorldButton_focused(b, seed, name, is_default);
        });
        // Pressing a world button plays the current pick, the same as the play button.
        b->pressed.connect(this, [this] { _on_PlayButton_pressed(); });
    }
    random_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    random_->pressed.connect(this, [this] { _on_RandomButton_pressed(); });
    play_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    play_->pressed.connect(this, [this] { _on_PlayButton_pressed(); });
    close_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    close_->button_down.connect(this, [] { UiCues::play("focus"); });
    close_->pressed.connect(this, [this] { _on_CloseButton_pressed(); });
    story_checkbox_->focus_entered.connect(this, [] { UiCues::play("focus"); });
    story_checkbox_->pressed.connect(this, [this] { _on_DisableStoryCheckBox_pressed(); });
}

bool LevelPicker::extras_shown() const { return extras_->is_visible(); }

void LevelPicker::set_paused(bool paused) {
    // Outside the tree there is nothing to pause, and the call does nothing.
    if (SceneTree* tree = get_tree()) tree->set_paused(paused);
}

void LevelPicker::reset_result() {
    // Zero stands for no pick; ui_hide then closes without emitting selected.
    picked = 0;
    picked_label.clear();
    picked_width = kDefaultSize;
    picked_height = kDefaultSize;
}

void LevelPicker::ui_show() {
    UiCues::play("popup");
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active(kMenuGate);
    active = true;
    reset_result();
    mode = MODE_LEVEL_PICK;
    story_checkbox_->set_pressed(false, false);
    const SaveState* saves = singleton<SaveState>();
    // The extras stay hidden in a release build when there is no SaveState or the game is
    // unfinished.
    extras_->set_visible((saves && saves->game_finished) || ProjectSettings::is_debug_build());
    update_mode();
    pop_ = PopPanel::pop_in(panel_);
    set_paused(true);
    // Comes after reset_result, so the pick made by the focused handler is not wiped again. The
    // first world is thus ready to play as soon as its focus is reported.
    if (!world_buttons_.empty()) world_buttons_.front()->grab_focus();
}

void LevelPicker::ui_hide() {
    UiCues::play("popdown");
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active("");
    // Cleared before the animation, so a second press during the pop-out cannot change the pick or
    // hide the panel again.
    active = false;
    // Unpausing comes before selected, so its listeners run in a tree that is moving again. picked
    // is read when the callback runs, so it must keep its value until then.
    pop_ = PopPanel::pop_out(panel_, [this] {
        set_paused(false);
        if (picked > 0) selected.emit();
    });
}

void LevelPicker::update_mode() {
    // The leaving view goes first: shown side by side for a moment, the two would grow the
    // panel past the screen for good.
    Control* shown = mode == MODE_SEED ? static_cast<Control*>(custom_) : map_;
    // The casts give both branches the common type Control*, as the two views are of different
    // classes.
    Control* hidden = mode == MODE_SEED ? static_cast<Control*>(map_) : custom_;
    hidden->hide();
    shown->show();
}

void LevelPicker::_on_WorldButton_focused(WorldButton* button, int64_t seed, const std::string& name, bool is_default) {
    title_->set_text(name);
    picked_label = name;
    picked = is_default ? kDefaultWorldSeed : seed;
    // Kept apart from picked_width and picked_height, which _on_RandomButton_pressed resets when
    // it changes the view.
    focused_width_ = focused_height_ = is_default ? kDefaultWorldSize : kDefaultSize;
    picked_width = focused_width_;
    picked_height = focused_height_;
    // The button's lower edge comes to the middle of the view.
    const Vector2 view = map_->get_size();
    // In a 900 x 420 view, a 40 x 32 button at (430, 320) gives x = 430 - 450 + 20 = 0 and y = 320
    // - 210 + 32 = 142.
    const Vector2 target{button->get_position().x - view.x / 2.0 + button->get_size().x / 2.0,
                         button->get_position().y - view.y / 2.0 + button->get_size().y};
    // When the focus moves on quickly the earlier scroll must stop, or two tweens would write the
    // scroll position at once. The new one starts from wherever the map is now.
    if (centre_) centre_->kill();
    centre_ = Tween::create(this);
    // The game is paused while the picker is open, and the scroll has to run all the same.
    centre_->set_pause_mode(TweenPauseMode::Process);
    centre_->tween_method<Vector2>([this](const Vector2& s) {
        map_->set_h_scroll(s.x);
        map_->set_v_scroll(s.y);
    }, Vector2(map_->get_h_scroll(), map_->get_v_scroll()), target, kCentreSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
}

void LevelPicker::_on_RandomButton_pressed() {
    UiCues::play("click");
    // The same button enters and leaves the custom view.
    mode = mode == MODE_SEED ? MODE_LEVEL_PICK : MODE_SEED;
    picked_width = kDefaultSize;
    picked_height = kDefaultSize;
    update_mode();
    if (mode == MODE_SEED) {
        custom_->ui_show();
        title_->set_text(tr(kCustomTitleKey));
    } else {
        // Entering the custom view leaves picked and picked_label alone, so both still belong to
        // the last focused world; only the size has to be given back.
        title_->set_text(picked_label);
        random_->grab_focus();
        picked_width = focused_width_;
        picked_height = focused_height_;
    }
}

void LevelPicker::apply_story_switch() {
    if (Storyline* story = singleton<Storyline>()) {
        story->disabled = story_checkbox_->is_pressed();
        // Restarted after disabled is set, so the restart already finds the new choice.
        story->restart();
    }
}

void LevelPicker::_on_PlayButton_pressed() {
    if (!active) return;
    UiCues::play("click");
    if (mode == MODE_SEED) {
        // Read at the press, so the latest seed and size count. In the map view the pick has been
        // in place since the world button took the focus.
        picked = custom_->get_seed();
        picked_label = TranslationServer::translate(kCustomLabelKey, {std::to_string(picked)});
        picked_width = custom_->width;
        picked_height = custom_->height;
    }
    // Done before ui_hide, so the story is already set when selected reaches its listeners.
    apply_story_switch();
    ui_hide();
}

void LevelPicker::_on_CloseButton_pressed() {
    if (!active) return;
    // Focusing a world has already filled picked, so it must go back to zero here, or closing
    // would count as choosing that world.
    reset_result();
    ui_hide();
}

void LevelPicker::_on_DisableStoryCheckBox_pressed() { UiCues::play("switch"); }

void LevelPicker::_on_RowButton_pressed(int64_t level_seed, const std::string& world_label) {
    if (!active) return;
    picked = level_seed;
    picked_label = world_label;
    apply_story_switch();
    ui_hide();
}

void LevelPicker::_input(InputEvent& event) {
    if (!active || !panel_->is_visible()) return;
    const Input& input = Input::get();
    // Reads the held state and not this event, so any input event scrolls the map while a
    // direction is held. Opposite directions cancel: right and left together give 1 - 1 = 0.
    const Vector2 stick{(input.is_action_pressed("ui_aright") ? 1.0 : 0.0) - (input.is_action_pressed("ui_aleft") ? 1.0 : 0.0),
                        (input.is_action_pressed("ui_adown") ? 1.0 : 0.0) - (input.is_action_pressed("ui_aup") ? 1.0 : 0.0)};
    if (stick.x != 0.0 || stick.y != 0.0) {
        map_->set_h_scroll(map_->get_h_scroll() + stick.x * kStickScrollPixels);
        map_->set_v_scroll(map_->get_v_scroll() + stick.y * kStickScrollPixels);
    }
    if (event.is_action_pressed("ui_map_accept")) {
        event.set_handled();
        _on_PlayButton_pressed();
    } else if (event.is_action_pressed("ui_map_custom")) {
        // With the extras hidden the shortcut does nothing, and the event is left unhandled for
        // others.
        if (!random_->is_shown()) return;
        event.set_handled();
        _on_RandomButton_pressed();
    } else if (event.is_action_pressed("ui_cancel")) {
        event.set_handled();
        _on_CloseButton_pressed();
    } else if (event.is_action_pressed("ui_pg_up") || event.is_action_pressed("ui_pg_down")) {
        // The same rule for the story switch: no toggle while it is hidden, and the event passes
        // on. When it is shown, either paging action flips it.
        if (!story_checkbox_->is_shown()) return;
        event.set_handled();
        UiCues::play("switch");
        story_checkbox_->set_pressed(!story_checkbox_->is_pressed());
    }
}

}  // namespace qm
