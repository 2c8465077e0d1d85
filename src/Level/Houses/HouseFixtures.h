#pragma once
#include <memory>
#include <string>

namespace qm {

class Node;
class Sprite;

// Makes the house's fixtures by node name: the bed, the door, the house light, the basement's
// entrance, the plank path before the door, and the chest, mailbox, dresser, order desk and
// crafting bench scenes where they are registered. A fixture
// whose own object is not in the game yet is a plain node of that name holding its place.
class HouseFixtures {
public:
    static constexpr const char* kSheet = "assets/objects/fixtures.png";
    static constexpr int kSheetColumns = 6;
    static constexpr int kSheetRows = 2;
    static constexpr const char* kChestScene = "src/Objects/Chest";
    static constexpr const char* kMailBoxScene = "src/Objects/MailBox";
    static constexpr const char* kDresserScene = "src/Objects/Dresser";
    static constexpr const char* kOrderDeskScene = "src/Objects/OrderDesk";
    static constexpr const char* kCraftingBenchScene = "src/Objects/CraftingBench";
    // The plank path's picture: the path tile of the house sheet.
    static constexpr const char* kPlankSheet = "assets/houses/house_default.png";
    static constexpr int kPlankTile = 25;
    static constexpr int kPlankSheetColumns = 7;

    static std::unique_ptr<Node> make(const std::string& name);
    // A picture of the fixtures sheet standing on its node's cell.
    static std::unique_ptr<Sprite> fixture_sprite(int frame);
};

}  // namespace qm
