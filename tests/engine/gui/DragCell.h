#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/ColorRect.h"

namespace qm::test {

// A cell that can be dragged (its data names it) and takes any drop, noting what landed.
class DragCell : public ColorRect {
public:
    explicit DragCell(std::string name) : ColorRect(std::move(name)) {}
    std::optional<Value> get_drag_data(const Vector2& local) override {
        if (!draggable) return std::nullopt;
        auto preview = std::make_unique<ColorRect>("Preview");
        preview->set_size({8, 8});
        set_drag_preview(std::move(preview));
        return Value{{"source", get_name()}, {"position", {local.x, local.y}}};
    }
    bool can_drop_data(const Vector2&, const Value& data) const override {
        return accepts && data.value("source", "") != get_name();
    }
    void drop_data(const Vector2&, const Value& data) override { dropped.push_back(data["source"].get<std::string>()); }

    bool draggable = true;
    bool accepts = true;
    std::vector<std::string> dropped;
};

}  // namespace qm::test
