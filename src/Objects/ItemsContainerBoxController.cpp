#include "Objects/ItemsContainerBoxController.h"

#include <charconv>

#include "Level/Storyline.h"
#include "Objects/ItemsContainerBox.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

constexpr const char* kPinkLook = "pink";

}  // namespace

ItemsContainerBox* ItemsContainerBoxController::box() const { return dynamic_cast<ItemsContainerBox*>(get_parent()); }

void ItemsContainerBoxController::_ready() {
    ItemsContainerBox* root = box();
    if (!root) return;
    update_look();
    root->interact.connect(this, [this] { open(); });
    root->loaded.connect(this, [this] { update_look(); });
}

void ItemsContainerBoxController::update_look() {
    ItemsContainerBox* root = box();
    Sprite* sprite = root ? root->get_sprite() : nullptr;
    if (!sprite) return;
    const Value look = root->get_meta(ItemsContainerBox::kLookMeta, kPinkLook);
    sprite->set_frame(look.is_string() && look.get<std::string>() != kPinkLook ? 1 : 0);
}

std::vector<ItemsContainerBoxController::Reward> ItemsContainerBoxController::parse_rewards(
    const std::vector<std::string>& rewards) {
    std::vector<Reward> out;
    for (const std::string& text : rewards) {
        const size_t colon = text.find(':');
        Reward reward;
        reward.id = text.substr(0, colon);
        const std::string rest = colon == std::string::npos ? std::string() : text.substr(colon + 1);
        if (reward.id == kMessagePrefix) {
            reward.message = true;
            reward.id = rest;
        } else if (!rest.empty()) {
            int count = 0;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
            // A count that is not a positive whole number gives one, as a string without one.
            reward.count = error == std::errc() && end == rest.data() + rest.size() && count > 0 ? std::min(count, kMaxCount) : 1;
        }
        if (!reward.id.empty()) out.push_back(std::move(reward));
    }
    return out;
}

void ItemsContainerBoxController::open() {
    ItemsContainerBox* root = box();
    if (!root || opened_) return;
    opened_ = true;
    std::vector<std::string> texts;
    const Value items = root->get_meta(ItemsContainerBox::kItemsMeta, Value::array());
    if (items.is_array()) {
        for (const Value& item : items) {
            if (item.is_string()) texts.push_back(item.get<std::string>());
        }
    }
    GameUtils* utils = singleton<GameUtils>();
    Storyline* story = singleton<Storyline>();
    bool letters = false;
    for (const Reward& reward : parse_rewards(texts)) {
        if (reward.message) {
            if (story) story->append_message(reward.id);
            letters = true;
        } else if (utils) {
            utils->drop_item(reward.id, GameUtils::randv_in_circle(root->get_global_position(), kDropRadius), reward.count);
        }
    }
    if (letters && story) story->check_for_new_message();
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
    root->force_destruct();
}

}  // namespace qm
