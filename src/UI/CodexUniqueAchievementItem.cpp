/*
 * Lays out one achievement as an icon beside a name and an explanation, and fills it from the item
 * database. The constructor leaves both texts empty, so update_progress() must run before the item
 * says anything. That call looks up the record, fades or restores the icon and writes the
 * translated texts, and it can be repeated as progress changes.
 */
#include "UI/CodexUniqueAchievementItem.h"

#include "Data/ItemsDb.h"
#include "Level/StoryAchievements.h"
#include "Level/Storyline.h"
#include "UI/CodexAchievement.h"
#include "UI/CodexText.h"
#include "Utils/Singleton.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/text/TranslationServer.h"

namespace qm {

CodexUniqueAchievementItem::CodexUniqueAchievementItem(std::string id, int icon_frame)
    : HBoxContainer("CodexUniqueAchievementItem"), achievement_id(std::move(id)) {
    icon_ = add_child(std::make_unique<TextureRect>("Icon"));
    icon_->set_texture(CodexAchievement::picture_of(icon_frame));
    icon_->set_ignore_texture_size(true);
    icon_->set_stretch(TextureRect::Stretch::KeepAspectCentered);
    icon_->set_custom_minimum_size({kIconSize, kIconSize});
    auto* texts = add_child(std::make_unique<VBoxContainer>("Texts"));
    texts->set_h_size_flags(SIZE_EXPAND_FILL);
    auto name = CodexText::label("Name", "");
    name->set_translate(false);
    name_ = texts->add_child(std::move(name));
    auto explanation = CodexText::label("Explanation", "", CodexText::kSmallSize);
    explanation->set_translate(false);
    explanation->set_autowrap(true);
    explanation_ = texts->add_child(std::move(explanation));
}

void CodexUniqueAchievementItem::update_progress() {
    ItemsDb* db = singleton<ItemsDb>();
    const Value* record = db ? db->get_achievement(achievement_id) : nullptr;
    // An unknown id leaves the icon and the texts as they were.
    if (!record || !record->is_object()) return;
    const Storyline* story = singleton<Storyline>();
    const bool earned = story && story->achievements() && story->achievements()->has_achievement(achievement_id);
    // Only the alpha is replaced, 1.0 when earned and 0.3 when not, so a tint on the icon
    // survives.
    icon_->set_modulate(icon_->get_modulate().with_alpha(earned ? 1.0 : kUnearnedAlpha));
    // A field that is missing or not a string gives an empty label.
    auto text_of = [record](const char* field) {
        return record->contains(field) && (*record)[field].is_string() ? tr((*record)[field].get<std::string>()) : std::string();
    };
    name_->set_text(text_of("name"));
    explanation_->set_text(text_of("description"));
}

}  // namespace qm
