/*
 * Swaps the tutorial content shown for a topic, holding one piece at a time.
 */
#include "UI/CodexHelpImage.h"

#include "UI/TutorialTopics.h"

namespace qm {

CodexHelpImage::CodexHelpImage() : VBoxContainer("CodexHelpImage") { set_h_size_flags(SIZE_EXPAND_FILL); }

void CodexHelpImage::show_topic(const std::string& topic) {
    if (content_) content_->free();
    // Cleared at once, so an unknown topic or one without content leaves null, not a freed
    // control.
    content_ = nullptr;
    topic_ = topic;
    const int type = TutorialTopics::type_of_topic(topic);
    if (type < 0) return;
    if (std::unique_ptr<Control> made = TutorialTopics::make_content(static_cast<Tutorial::Types>(type), true)) {
        content_ = add_child(std::move(made));
    }
}

}  // namespace qm
