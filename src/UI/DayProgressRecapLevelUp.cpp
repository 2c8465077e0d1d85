/*
 * Fills a recap page for one gained level: a heading between two skill pictures, a scrolling list
 * of abilities and a row of recipe icons. The constructor makes the nodes, and the layout is
 * worked out anew on each resize. display may run repeatedly, so it clears the previous event's
 * lines and icons, adds those of the new one, and then starts the timers and the fade.
 */
#include "UI/DayProgressRecapLevelUp.h"

#include "UI/DayProgressRecapLevelRecipe.h"
#include "UI/UiDialogueButton.h"
#include "Utils/RecordReader.h"
#include "engine/core/Timer.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/TextureRect.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

namespace qm {

DayProgressRecapLevelUp::DayProgressRecapLevelUp() : DayProgressRecapPage("LevelUp", kPageSound) {
    for (size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i] = add_child(std::make_unique<TextureRect>(i == 0 ? "PictureLeft" : "PictureRight"));
        pictures_[i]->set_ignore_texture_size(true);
        pictures_[i]->set_stretch(TextureRect::Stretch::KeepAspectCentered);
        pictures_[i]->set_mouse_filter(MouseFilter::Ignore);
    }
    heading_ = add_child(std::make_unique<LabelControl>("RecipesHeading"));
    heading_->set_text(kRecipesKey);
    heading_->set_align(HorizontalAlignment::Center);
    recipes_ = add_child(std::make_unique<HBoxContainer>("Recipes"));
    recipes_->set_alignment(BoxContainer::Alignment::Center);
    recipes_->set_separation(8.0);
    display_timer_ = add_child(std::make_unique<Timer>("DisplayTimer", kDisplaySeconds, true));
    // The focus moves to the button only when this timer, started by display, runs out.
    display_timer_->timeout.connect(this, [this] { ok_->grab_focus(); });
    resized.connect(this, [this] {
        const Vector2 size = get_size();
        // Centres the pictures on the height of the title band.
        const double y = kPadding + (kTitleHeight - kSkillPictureSize) / 2.0;
        pictures_[0]->set_position({kPadding, y});
        pictures_[1]->set_position({size.x - kPadding - kSkillPictureSize, y});
        for (TextureRect* p : pictures_) p->set_size({kSkillPictureSize, kSkillPictureSize});
        const double top = kPadding + kTitleHeight + 24.0;
        // The recipe row is measured up from the bottom and the list down from the top, so the
        // list takes whatever height is left between them.
        const double recipes_top = size.y - kPadding * 2.0 - kOkHeight - kRecipeRowHeight;
        scroll_->set_position({kPadding, top});
        // The 34 leaves room for the heading, which starts 30 above the recipe row and is 26 high:
        // a gap of 4 remains both over and under it.
        scroll_->set_size({size.x - 2.0 * kPadding, recipes_top - top - 34.0});
        list_->set_custom_minimum_size({size.x - 2.0 * kPadding - 12.0, 0.0});
        heading_->set_position({kPadding, recipes_top - 30.0});
        heading_->set_size({size.x - 2.0 * kPadding, 26.0});
        recipes_->set_position({kPadding, recipes_top});
        recipes_->set_size({size.x - 2.0 * kPadding, kRecipeRowHeight});
    });
}

void DayProgressRecapLevelUp::display(const Value& event) {
    play_page_sound();
    // `what` picks the label as well as the frame in the picture sheet, so its upper limit is the
    // last index of `labels`.
    const int what = static_cast<int>(record::get_int(event, "what", 0, 0, static_cast<int64_t>(labels.size()) - 1));
    const int level = static_cast<int>(record::get_int(event, "level", 1, 1, 5));
    std::shared_ptr<Texture> sheet = TextureCache::instance().get(kSkillSheet);
    for (TextureRect* p : pictures_) {
        // Frames stand side by side in one row: a `what` of 2 starts at x = 2 * kSkillFrame. Both
        // pictures show the same frame.
        p->set_texture(TextureRegion(sheet, Rect2(kSkillFrame * what, 0.0, kSkillFrame, kSkillFrame)));
    }
    title_->set_text(TranslationServer::translate(labels[static_cast<size_t>(what)], {level}));
    clear_list();
    // Drops the icons of the event shown before, which would otherwise stay in the row beside the
    // new ones.
    for (Node* child : recipes_->get_children()) child->queue_free();
    if (event.contains("unlock_abilities") && event["unlock_abilities"].is_array()) {
        for (const Value& ability : event["unlock_abilities"]) {
            if (!ability.is_string()) continue;
            auto* line = list_->add_child(std::make_unique<LabelControl>("DayProgressRecapLevelAbility"));
            // The text is translated before the "* " goes in front; the joined string is no longer
            // a key to look up.
            line->set_translate(false);
            line->set_autowrap(true);
            line->set_font_size(kAbilityFontSize);
            line->set_text("* " + tr(ability.get<std::string>()));
        }
    }
    // Set only when an icon is really added, so a missing list, an empty one or one without
    // strings hides the heading. An id unknown to the database still counts, as its icon is added
    // before any lookup.
    bool any_recipe = false;
    if (event.contains("unlock_recipes") && event["unlock_recipes"].is_array()) {
        for (const Value& recipe : event["unlock_recipes"]) {
            if (!recipe.is_string()) continue;
            recipes_->add_child(std::make_unique<DayProgressRecapLevelRecipe>(recipe.get<std::string>()));
            any_recipe = true;
        }
    }
    heading_->set_visible(any_recipe);
    minimum_show_timer_->start();
    display_timer_->start();
    fade_in();
}

}  // namespace qm
