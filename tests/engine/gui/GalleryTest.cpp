// Every control of the toolkit on one 1280 x 720 screen, in the game's skin, rendered
// headless to gui_gallery.png in the build folder for a person to look at.
#include <filesystem>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/gui/Button.h"
#include "engine/gui/CenterContainer.h"
#include "engine/gui/CheckButton.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/HSlider.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/OptionButton.h"
#include "engine/gui/Panel.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/TabContainer.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureProgress.h"
#include "engine/gui/TextureRect.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/gui/GuiFixture.h"

namespace qm::test {
namespace {

// Each channel is a hex byte over 255.0; the decimal point matters, since whole-number division
// would give 0 for every byte below 255. These colours are both painted and compared with rendered
// pixels: kSea marks what is left uncovered, kOutline and kYellow are what the focus ring is
// expected to show.
constexpr Color kSea{0x31 / 255.0, 0x93 / 255.0, 0xa8 / 255.0};
constexpr Color kCream{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0};
constexpr Color kOutline{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr Color kYellow{0xf3 / 255.0, 0xcf / 255.0, 0x4e / 255.0};
// The tool sheet: the bare hand and five tools in a row.
constexpr int kToolFrames = 6;

// A picture of the skin's sheet, or a plain square where the art is not built.
TextureRegion skin(const std::string& path, int hframes, int frame, const Color& fallback) {
    // With an error code given, exists() answers false on a file system error instead of throwing,
    // so that case ends in the plain square too. The code itself is not read.
    std::error_code ec;
    if (std::filesystem::exists(Paths::resolve_data(path), ec)) {
        auto t = TextureCache::instance().get(path);
        // A texture that comes back null falls through to the square as well. Frames lie in one
        // row and count from zero, so frame 1 of 2 is the right half of the sheet.
        if (t) return {t, t->frame_region(hframes, 1, frame)};
    }
    // The square is 16 x 16 whatever the frame size of the sheet would be, so callers that need a
    // certain size on screen set it themselves.
    return solid_texture(16, 16, fallback);
}

// A backpack cell holding a tool: dragging it shows the tool under the pointer, three times
// as large, as the backpack does.
class ToolSlot : public TextureButton {
public:
    // An empty region is allowed: eleven of the twelve cells built below have one, and _draw then
    // paints only the button.
    explicit ToolSlot(TextureRegion icon) : TextureButton("Cell"), icon_(std::move(icon)) {}
    // The value comes back for any position and for an empty cell too, and its index is 0
    // whichever cell it is. The tests drag only the cell with the axe.
    std::optional<Value> get_drag_data(const Vector2&) override {
        auto preview = std::make_unique<TextureRect>("Preview");
        preview->set_texture(icon_);
        preview->set_scale({3, 3});
        // Ownership of the preview passes on here, so it has to be fully set up before this call.
        set_drag_preview(std::move(preview));
        return Value{{"index", 0}};
    }
    bool can_drop_data(const Vector2&, const Value&) const override { return true; }
    // The base draws first so that the icon lands on top of the cell's texture. An inset of 12
    // centres a 16 x 16 icon in a 40 x 40 cell: 12 + 16 + 12 = 40. Another icon or cell size needs
    // another inset.
    void _draw(Canvas& canvas) override {
        TextureButton::_draw(canvas);
        // The check comes before the dereference because an empty region has no texture to point
        // at.
        if (icon_.is_valid()) canvas.draw_texture_rect_region(*icon_.texture, Rect2({12, 12}, icon_.size()), icon_.region);
    }

private:
    TextureRegion icon_;
};

// Swaps the base fixture's flat theme and renderer for the game skin on a full-size canvas. A test
// calls build() first, since the member pointers stay null and rows_ empty until then. The tree
// owns the controls; the pointers only look at them.
class Gallery : public GuiFixture {
protected:
    void SetUp() override {
        // The base goes first: it sets the flat theme that the last line replaces, and makes the
        // layer that ui() adds to.
        GuiFixture::SetUp();
        ViewportStretch::main().set_base_size(ViewportStretch::kBaseSize);
        // The canvas renderer was made from a plain pointer to the renderer, so it has to go
        // before the renderer it points to is replaced.
        canvas_renderer_.reset();
        // Canvas and picture share one size, so a control's screen position can be used directly
        // as a pixel position in the tests.
        renderer_ = Renderer::create_offscreen(ViewportStretch::kBaseSize.x, ViewportStretch::kBaseSize.y);
        // A fatal failure in SetUp also keeps the test body from running, so nothing goes on to
        // draw with a null renderer.
        ASSERT_NE(renderer_, nullptr);
        canvas_renderer_ = std::make_unique<CanvasRenderer>(renderer_.get());
        // This must follow the base SetUp, which would put the flat theme back. The base TearDown
        // clears it again.
        Theme::set_default(Theme::make_game_skin());
    }

    // Hands the control to its parent and returns it under its own type, so callers can go on
    // setting it up after the move. The pointer lasts as long as the parent keeps the child.
    template <typename T>
    T* put(Node* parent, std::unique_ptr<T> c) {
        return parent->add_child(std::move(c));
    }
    LabelControl* label(Node* parent, const std::string& text) {
        auto l = std::make_unique<LabelControl>();
        // Translation goes off before the text is set, so the literal itself is shown and not
        // looked up as a key.
        l->set_translate(false);
        l->set_text(text);
        return put(parent, std::move(l));
    }
    Button* button(Node* parent, const std::string& text) {
        auto b = std::make_unique<Button>();
        b->set_text(text);
        b->get_label()->set_translate(false);
        return put(parent, std::move(b));
    }
    // Callers may pass a height of 0: a panel container grows to the minimum its content asks for.
    PanelContainer* panel_at(const Rect2& rect) {
        auto* panel = ui(std::make_unique<PanelContainer>(), rect);
        return panel;
    }
    VBoxContainer* column(Node* parent) { return put(parent, std::make_unique<VBoxContainer>()); }

    // Controls are added from back to front, the sea first, so that everything later is drawn over
    // it. The states that come from the pointer, the focus or a drag are left to the tests.
    void build() {
        auto* sea = ui(std::make_unique<ColorRect>(), Rect2(0, 0, 1280, 720));
        sea->set_color(kSea);
        // Anchored to all four sides, the background takes its size from the screen, and the
        // rectangle given above is only a start.
        sea->set_anchors_preset(Control::Preset::FullRect);

        // --- left: texts and buttons ---
        VBoxContainer* left = column(panel_at(Rect2(24, 24, 400, 0)));
        LabelControl* title = label(left, "Quillmoor interface");
        title->set_font_size(24);
        title->set_outline(2, kOutline);
        title->set_font_color(kCream);
        LabelControl* wrapped = label(left, "Labels wrap to their width when asked: the tide comes in twice a day and the "
                                            "mailbox is emptied every morning.");
        wrapped->set_autowrap(true);
        auto centred = label(left, "centred");
        centred->set_align(HorizontalAlignment::Center);
        auto rich = std::make_unique<RichTextLabel>();
        rich->set_translate(false);
        rich->set_text("Rich text: [color=#c24a4a]red berries[/color], [color=#3e7d47]green leaves[/color] and "
                       "[url=codex://fishing]a link to the codex[/url].");
        put(left, std::move(rich));
        HBoxContainer* states = put(left, std::make_unique<HBoxContainer>());
        button(states, "Normal");
        // The names on these buttons are plain text. The looks they announce appear only once the
        // test moves the pointer, presses the toggle and gives the focus, so the pointers are kept
        // for it.
        hovered_ = button(states, "Hover");
        held_ = button(states, "Pressed");
        button(states, "Disabled")->set_disabled(true);
        focused_ = button(left, "Focused button");
        HBoxContainer* checks = put(left, std::make_unique<HBoxContainer>());
        auto* off = put(checks, std::make_unique<CheckButton>());
        off->set_text("Music");
        off->get_label()->set_translate(false);
        auto* on = put(checks, std::make_unique<CheckButton>());
        on->set_text("Sound");
        on->get_label()->set_translate(false);
        on->set_pressed(true);
        auto* locked = put(checks, std::make_unique<CheckButton>());
        locked->set_text("Locked");
        locked->get_label()->set_translate(false);
        // On and disabled together, a combination that neither of the two check buttons before it
        // shows.
        locked->set_pressed(true);
        locked->set_disabled(true);
        auto* slider = put(left, std::make_unique<HSlider>());
        slider->set_value(65);
        auto* bar = put(left, std::make_unique<ProgressBar>());
        bar->set_percent_visible(true);
        bar->set_value(40);
        auto* edit = put(left, std::make_unique<LineEdit>());
        // Accented letters and CJK characters put glyphs of several bytes into the field; the test
        // later selects part of this text by character, not by byte.
        edit->set_text("Fjörd-Ölhus 日本");
        edit_ = edit;
        auto* empty = put(left, std::make_unique<LineEdit>());
        empty->set_placeholder("Island name");
        option_ = put(left, std::make_unique<OptionButton>());
        for (const char* item : {"Window", "Full screen", "Borderless"}) option_->add_item(item);
        option_->get_label()->set_translate(false);

        // --- middle: tabs, grid, pictures ---
        auto* tabs = ui(std::make_unique<TabContainer>(), Rect2(450, 24, 380, 300));
        GridContainer* grid = put(tabs, std::make_unique<GridContainer>("Backpack"));
        grid->set_columns(4);
        // The two frames of one sheet are the plain cell and the focused one. They are fetched
        // once and shared by all the cells.
        const TextureRegion slot = skin("assets/ui/slot.png", 2, 0, {0.9, 0.8, 0.6});
        const TextureRegion slot_selected = skin("assets/ui/slot.png", 2, 1, kYellow);
        const TextureRegion axe = skin("assets/ui/tools.png", kToolFrames, 1, {0.6, 0.4, 0.3});
        // Twelve cells in four columns make three rows. Only the first gets the axe, and it is the
        // one kept for the drag.
        for (int i = 0; i < 12; ++i) {
            auto* cell = put(grid, std::make_unique<ToolSlot>(i == 0 ? axe : TextureRegion{}));
            cell->set_normal_texture(slot);
            cell->set_focused_texture(slot_selected);
            // With the texture's own size ignored, the minimum below decides, so cells measure 40
            // x 40 with the real art and with the 16 x 16 square alike.
            cell->set_ignore_texture_size(true);
            cell->set_custom_minimum_size({40, 40});
            if (i == 0) tool_cell_ = cell;
        }
        // These two pages are bare controls with nothing in them.
        put(tabs, std::make_unique<Control>("Tools"));
        put(tabs, std::make_unique<Control>("Crafts"));

        auto* pictures = ui(std::make_unique<PanelContainer>(), Rect2(450, 350, 380, 0));
        HBoxContainer* row = put(pictures, std::make_unique<HBoxContainer>());
        auto* tools = put(row, std::make_unique<TextureRect>());
        tools->set_texture(skin("assets/ui/tools.png", kToolFrames, 1, {0.6, 0.4, 0.3}));
        tools->set_ignore_texture_size(true);
        tools->set_custom_minimum_size({64, 64});
        tools->set_stretch(TextureRect::Stretch::KeepAspectCentered);
        auto* ring = put(row, std::make_unique<TextureProgress>());
        // Both layers come from one sheet: frame 0 is the ring underneath, frame 1 the part that
        // is filled clockwise up to the value.
        ring->set_under_texture(skin("assets/ui/stamina_ring.png", 2, 0, kOutline));
        ring->set_progress_texture(skin("assets/ui/stamina_ring.png", 2, 1, {0.4, 0.7, 0.3}));
        ring->set_fill_mode(TextureProgress::Fill::Clockwise);
        ring->set_value(70);
        ring->set_custom_minimum_size({64, 64});
        auto* swatch = put(row, std::make_unique<ColorRect>());
        swatch->set_color(kYellow);
        swatch->set_custom_minimum_size({64, 64});
        auto* centre = put(row, std::make_unique<CenterContainer>());
        centre->set_custom_minimum_size({80, 64});
        label(centre, "centre");

        // --- right: a scrolled list inside margins on a plain panel ---
        auto* plain = ui(std::make_unique<Panel>(), Rect2(860, 24, 390, 300));
        // The rectangle is relative to the panel, so 0, 0 and the panel's own 390 x 300 cover it
        // exactly. Change the panel's size and this one has to change with it.
        auto* margins = ui(std::make_unique<MarginContainer>(), Rect2(0, 0, 390, 300), plain);
        margins->set_margins(12);
        auto* scroll = put(margins, std::make_unique<ScrollContainer>());
        // The key test depends on this: without it the focus would walk out of the window while
        // the list stood still.
        scroll->set_follow_focus(true);
        VBoxContainer* list = put(scroll, std::make_unique<VBoxContainer>());
        // Labels count from 1 and rows_ from 0, so rows_[2] reads "Order row 3".
        for (int i = 1; i <= 15; ++i) {
            rows_.push_back(button(list, "Order row " + std::to_string(i)));
            rows_.back()->set_h_size_flags(SIZE_EXPAND_FILL);
        }
        // The offset is set after the rows are in, when there is something to scroll.
        scroll->set_v_scroll(70);
        scroll_ = scroll;
    }
    std::vector<Button*> rows_;
    ScrollContainer* scroll_ = nullptr;
    Button* hovered_ = nullptr;
    Button* held_ = nullptr;
    Button* focused_ = nullptr;
    LineEdit* edit_ = nullptr;
    OptionButton* option_ = nullptr;
    TextureButton* tool_cell_ = nullptr;
};

TEST_F(Gallery, EveryControlOnOneScreen) {
    build();
    // Moving with no button held is what makes the button hovered; it stays so because the pointer
    // is not moved again before the first picture.
    move(center_of(hovered_), false);
    focused_->grab_focus();
    // A toggle that is on looks pressed, as a held button does.
    held_->set_toggle_mode(true);
    // Toggle mode is switched on first, so that the pressed state stays without a pointer holding
    // the button.
    held_->set_pressed(true);
    auto first = render({0, 0, 0, 1});
    // The focus ring runs just outside the focused button: dark, bright, bright, dark.
    const Vector2 left_edge = focused_->get_screen_transform().xform({0, focused_->get_size().y / 2});
    // The band is the same read from either end, so one array serves for the ring outside and the
    // ring inside. Reading at half the button's height keeps clear of the corners.
    const Color ring[] = {kOutline, kYellow, kYellow, kOutline};
    for (int i = 0; i < 4; ++i) {
        // The first pixel outside is one left of the edge, hence the extra 1: i = 0 reads x - 1
        // and i = 3 reads x - 4.
        EXPECT_TRUE(Pixels::near(first->at(left_edge.x - 1 - i, left_edge.y), ring[i])) << "pixel " << i + 1 << " out";
    }
    // Drawn inset, the same ring lies just inside the button and nothing of it outside.
    focused_->set_focus_ring_inset(true);
    auto inset = render({0, 0, 0, 1});
    for (int i = 0; i < 4; ++i) {
        // Inside, the edge's own pixel is the first, so i = 0 reads x itself and i = 3 reads x +
        // 3.
        EXPECT_TRUE(Pixels::near(inset->at(left_edge.x + i, left_edge.y), ring[i])) << "pixel " << i + 1 << " in";
    }
    // Counting starts at 1 here because x - 0 already belongs to the button, where yellow would be
    // right only by chance.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(Pixels::near(inset->at(left_edge.x - i, left_edge.y), kYellow)) << "pixel " << i << " out";
    }
    focused_->set_focus_ring_inset(false);
    const std::string path = std::string(QUILLMOOR_BUILD_DIR) + "/gui_gallery.png";
    ASSERT_TRUE(renderer_->save_png(path));
    EXPECT_TRUE(std::filesystem::exists(path));
    // Panels, buttons and texts cover the sea in every column.
    for (const Rect2& r : {Rect2(40, 40, 360, 300), Rect2(460, 60, 360, 200), Rect2(880, 40, 350, 250)}) {
        // More than a quarter of each area must differ from the sea. The first is 360 x 300 =
        // 108000 pixels, so over 27000 of them; an empty column would give about none.
        EXPECT_GT(first->count_not(kSea, r.position.x, r.position.y, r.size.x, r.size.y), r.size.x * r.size.y / 4);
    }

    // The second picture: the option list open, part of a field selected, the axe being dragged.
    press(center_of(tool_cell_));
    // The press alone starts no drag; it takes a motion with the button still held. No release
    // follows, so the drag is still on when the picture is made.
    move(center_of(tool_cell_) + Vector2{140, 190}, true);
    ASSERT_TRUE(Gui::get().is_dragging());
    option_->open_list();  // by code: a press would end the drag
    ASSERT_TRUE(option_->is_list_open());
    edit_->grab_focus();
    // Columns 5 to 10, the end not included, are "-Ölhu". A field lets go of its selection when it
    // loses the focus, so nothing may take the focus between here and the render.
    edit_->select(5, 10);
    auto second = render({0, 0, 0, 1});
    ASSERT_TRUE(renderer_->save_png(std::string(QUILLMOOR_BUILD_DIR) + "/gui_gallery_open.png"));
    // The open list draws over what lies under it.
    const Vector2 list_at = option_->get_screen_transform().xform({10, option_->get_size().y + 10});
    // The point lies 10 pixels below the option button. The two pictures are compared with each
    // other, so the check needs no list colour, but it does need something of another colour there
    // in the first picture.
    EXPECT_FALSE(Pixels::near(first->at(list_at.x, list_at.y), second->at(list_at.x, list_at.y)));
}

TEST_F(Gallery, TheKeysWalkDownTheOrderList) {
    build();
    rows_[2]->grab_focus();
    // Each action moves the focus one row down: from index 2, nine steps end at index 11, "Order
    // row 12".
    for (int i = 0; i < 9; ++i) action("ui_down");
    Button* row = rows_[11];
    ASSERT_TRUE(row->has_focus());
    auto pixels = render({0, 0, 0, 1});
    ASSERT_TRUE(renderer_->save_png(std::string(QUILLMOOR_BUILD_DIR) + "/gui_gallery_list.png"));
    // The list followed the focus far enough that the whole ring shows inside the window,
    // its band on both long sides.
    const Rect2 window = scroll_->get_screen_rect();
    const Rect2 on_screen = row->get_screen_rect();
    const double middle = on_screen.center().x;
    // Above the row, y - 1 is the ring's dark pixel and y - 2 its first bright one. Below, end().y
    // is already outside and dark, so the bright one is at end().y + 1.
    for (const double y : {on_screen.position.y - 2, on_screen.end().y + 1}) {
        // The point must lie in the scroll window before its colour means anything; a row cut off
        // at the edge stops the test here.
        ASSERT_TRUE(window.has_point({middle, y})) << y;
        EXPECT_TRUE(Pixels::near(pixels->at(middle, y), kYellow)) << y;
    }
}

}  // namespace
}  // namespace qm::test
