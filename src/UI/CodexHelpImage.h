#pragma once
#include <string>

#include "engine/gui/VBoxContainer.h"

namespace qm {

// The help tab's page of one topic: the tutorial's own content in the book's layout, made anew
// for each topic and released when another is shown.
class CodexHelpImage : public VBoxContainer {
public:
    CodexHelpImage();

    // Shows the topic ("Hoe", ..., "Welcome"); an unknown topic leaves the page empty.
    void show_topic(const std::string& topic);

    const std::string& topic() const { return topic_; }
    Control* content() const { return content_; }

private:
    std::string topic_;
    Control* content_ = nullptr;
};

}  // namespace qm
