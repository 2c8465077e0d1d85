#pragma once
#include <string>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/gui/Button.h"

namespace qm {

class CanvasLayer;

// A button showing one of a list of choices (translation keys); a press opens the list below
// it on a layer above everything, with the chosen item focused, and choosing an item closes
// it and emits `item_selected`. A press outside the list or "ui_cancel" closes it unchanged.
class OptionButton : public Button {
public:
    explicit OptionButton(std::string name = "OptionButton");
    ~OptionButton() override;

    void add_item(std::string key);
    void clear();
    int get_item_count() const { return static_cast<int>(items_.size()); }
    const std::string& get_item_text(int index) const;
    // -1 when the list is empty.
    int get_selected() const { return selected_; }
    // Without `item_selected`, as the settings menu sets it from the stored value.
    void select(int index);
    bool is_list_open() const { return popup_.is_valid(); }
    void open_list();
    void close_list();
    // The choice buttons of the open list, in order (empty while closed).
    std::vector<Button*> get_list_buttons() const;

    Signal<int> item_selected;

private:
    void choose(int index);

    std::vector<std::string> items_;
    int selected_ = -1;
    WeakRef<CanvasLayer> popup_;
};

}  // namespace qm
