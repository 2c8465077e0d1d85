/*
 * Turns hand-kept lists of ids and translation keys into the two vectors that a ContentCheck is
 * constructed with. The lists are string constants with spaces between the entries, split again on
 * each call, so nothing is cached and no call order matters. Required ids come from two sources:
 * the constants in ItemIds, accepted in any searched table, and the grouped lists here, each tied
 * to one table. Nothing is looked up in the content here; an entry only states what must exist and
 * how a fault should describe it.
 */
#include "tools/content_check/ContentReferences.h"

#include <sstream>

#include "src/Utils/ItemIds.h"

namespace qm {

namespace {

// The cheapest an offer of the travelling merchant may be: a price of "buy" x 0.6 rounds to the
// nearest ten, so anything lower can cost nothing.
constexpr double kMerchantLeastBuy = 10.0;

// Ids that parts of the game name by value, by the table that must hold them and what names them.
struct Group {
    // Becomes RequiredId::table, so a record with the same id in another table does not satisfy
    // the entry. Must not be null, since a std::string is built from it.
    const char* table;
    // Becomes RequiredId::what for every id of the row. It need not be unique: "house style"
    // labels two rows.
    const char* what;
    const char* ids;  // separated by spaces
    // The least "buy" each must have (0: any).
    double min_buy = 0.0;
};

// Adjacent literals join with nothing between them, so a piece that is followed by another must
// end in a space: without it "v6P5G" and "gg_Id" would become the single id "v6P5Ggg_Id". Rows
// that leave out the last value get a min_buy of 0.
constexpr Group GROUPS[] = {
    {"items", "surprise egg",
     "EkMKC PaUMo q3YrC lHQMB Fhh5h"},
    {"items", "surprise egg reward",
     "8c-jn Hy8Ni zT7L7 CpIGU O5P8T wEjhx l_qFj HgWvv VhUF9 3Blua HWFzx ks33A v6P5G "
     "gg_Id IEhhV J5SPX u83a7 dsy9t hJnvE 2nJG6 XArCo W3Ut9 sMrY8 2aJgV eaAIT Ex72O "
     "b9ArP 085nz tFoU0 OSj9y BdJI0 L4-kF OIa3q jVrHI"},
    {"items", "hat",
     "hu4WQ IpA58 QcxN7 TYef0 pYd3t Ppnfz aB5II dJupK oEkZr dMdCj AvNOo jPdsw bZWHA "
     "6krR3 8hQyw FQ15M"},
    {"items", "starting chest",
     "HgWvv etz9U pBjFh wEjhx 2nJG6 0MPiR hu4WQ"},
    {"items", "debug kit",
     "O5P8T wEjhx l_qFj XeL0A HgWvv rl5FJ etz9U pBjFh gg_Id 9eQwQ 8Sewf MVioi 2fv1f "
     "VhUF9 N3gzL XArCo A30Mj 2nJG6 NgHbD iknA6 MBdE9 hMZuU Zhydx gegCs IQQyJ 2aJgV"},
    {"items", "seasonal gift",
     "rC3BP LZglk sRMch yuiUf i6wfx flfZq 8hQyw FQ15M SnSMq VhUF9 XArCo TuF4w jBhzQ "
     "Ix18F xPB3b sMrY8 4BZIX HCIko Bcjz5 sgVUs 6mKLS 9O0q1 yCBaN dH08F 1t1tT aB5II "
     "B1O89 N3gzL A8Jp9 jCkaZ MBdE9 IQQyJ"},
    {"items", "pet",
     "0MPiR u1nQK w6cus qP4hJ Rx7XB Z8mxQ re63b DrTZ4 grmGq Opdau sy1dS AFHO5 QE2nw "
     "DvPVB e7NUM OLN0D u9luu hVq-m SnSMq uzSdQ Q9uUg A8Jp9 Kqklp zKwXj"},
    {"items", "fish",
     "u6ylP Tv5s9 oAy56 5rH2Y ERs8V ANLk3 SQlme z-C0f 4RDdy v_YGq -B_4p OwiJY SRYef "
     "sVQCw nY00z yXL8l Y_YAz ZRjf0 4UOzi h_bmT FXHY2 wMAiR UudQE _x-GZ OWtX6 B1O89 "
     "F1f_Q 7zJCQ jHRwq WsjTN fXDSF vjF3F LCnUo SICmL W9Ely zm5B3"},
    {"items", "mushroom",
     "F66Pg"},
    {"items", "failed oven dish",
     "jxeie"},
    {"items", "travelling merchant offer",
     "gg_Id etz9U 8Sewf 2fv1f VhUF9 7QSqf x2GOM IEhhV u83a7 b9ArP VCMBK 2aJgV SRYef "
     "UudQE sVQCw 81dLO 2ocAS 7KDsO sy1dS AFHO5 QE2nw DvPVB e7NUM OLN0D hVq-m IpA58 "
     "QcxN7 TYef0 pYd3t Ppnfz aB5II dJupK oEkZr dMdCj AvNOo jPdsw bZWHA 6krR3 rC3BP "
     "LZglk sRMch yuiUf i6wfx flfZq uzSdQ Q9uUg A8Jp9 Kqklp zKwXj",
     kMerchantLeastBuy},
    {"items", "arcade reward",
     "O5P8T wEjhx l_qFj XeL0A 2fv1f HgWvv 9eQwQ 8c-jn Hy8Ni gg_Id 3Blua CpIGU ghhyl "
     "oHiUn rW-1F c5hQT HWFzx ks33A v6P5G sMrY8 yXL8l NNFKY cp6Ff JUTPY 1IyQP 1ESUH "
     "bbsdO ABVMh 81dLO 2ocAS Tqbxy g4lAx RJUQ6 3H4fF Oyk-I UoSUh DtV7R CSl-t OE0cg "
     "vjF3F LCnUo VhUF9 IsjvA 085nz tFoU0 7KDsO b9ArP OIa3q L4-kF HGiv7 jVrHI"},
    {"items", "house style",
     "7eF2- Z5Q1- kJto6 nIFZF wJ76c M38OG"},
    {"houses", "house style",
     "7eF2- Z5Q1- kJto6 nIFZF wJ76c M38OG"},
    {"trees", "fruit tree",
     "aPteM RskEl H3B0O zpBTQ"},
    {"supply_bundles", "supply crate",
     "xZZuw 03evL jy39s m_WR1 3x56w hidww 1VF3i v0sXr HTxwB"},
    {"achievements", "achievement",
     "a6clz rC2tJ t_JKX dquQR i8FAf NWQGB 6GrfP pCsHV qmXDU PINlh mhEq5 DQ7kH MUjm3 "
     "TXMcW hkEyo h_iFo zO2Fh LcBux V1BC2 EKwst PKRY6 ZxaCK B1bss nPnHO OhVjO 3O5an"},
};

// The same joining rule holds here, also across the comment between the pieces, which does not
// separate them.
constexpr const char* TEXT_KEYS =
    "UI_LOADING UI_SAVING MENU_OK ABOUT_TEXT CREDITS_TEXT CREDITS_THANK_YOU SAVE_SLOT SAVE_DAYS "
    "CUSTOM_LEVEL_NAME SETTINGS_TAB_GAMEPLAY SETTINGS_TAB_GRAPHICS SETTINGS_TAB_INTERFACE SETTINGS_TAB_SOUND "
    "SETTINGS_EXIT_CONFIRM SETTINGS_REMOVE_SAVE_CONFIRM SETTINGS_RESCUE_CONFIRM CONTROLS_REMAP "
    "ORDER_HOUSE_NOT_ENOUGH SHIPPING_TOTAL SHIPPING_DISCOUNT CALENDAR_YEAR DRESSER_HEAD_TOOLTIP "
    "DRESSER_BODY_TOOLTIP DRESSER_PET_TOOLTIP CRAFTING_ALL CRAFTING_MATERIALS CRAFTING_ACCESSORIES "
    "CRAFTING_PATHS CRAFTING_FURNITURE CRAFTING_DECORATIONS CRAFTING_LIGHTS CRAFTING_SIGNS ACHIEVEMENT_NEXT "
    "ACHIEVEMENT_COMPLETED ACHIEVEMENT_NOT_AVAILABLE LEVEL_X_FARMING LEVEL_X_MINING LEVEL_X_FORAGING "
    "LEVEL_X_CRAFTING LEVEL_X_FISHING BUFF_SPEED BUFF_ENERGY BUFF_LUCK BUFF_TRAVEL MINIGAME_DIFFICULTY_1 "
    "MINIGAME_DIFFICULTY_2 MINIGAME_DIFFICULTY_3 MINIGAME_WAVE_AMOUNT MINIGAME_LEVEL_AMOUNT WELCOME_1 "
    "WELCOME_2 WELCOME_4 WELCOME_6 WELCOME_8 WELCOME_10 NOTES_ARRIVE NOTES_MET_ZURI NOTES_RAINING NOTES_FOG "
    "NOTES_CRAFTING NOTES_RESCUE NOTES_STARFALL NOTES_STARFALL_CALL NOTES_ZURO_MET NOTES_BASEMENT_SETUP "
    // Crafting and trade.
    "CRAFTING_EMPTY CRAFTING_HINT SHOP_TAB_SEEDS SHOP_TAB_SUPPLIES SHOP_TAB_MACHINES SHOP_TAB_FURNITURE "
    "SHOP_TAB_HOUSES SHOP_TAB_CART SHOP_EMPTY SHOP_CART_EMPTY SHOP_FUNDS SHOP_HOUSE_OWNED SHOP_HOUSE_ORDERED "
    "SHOP_HOUSE_CANCELLED";

// Splits at whitespace, keeping order and duplicates. Runs of spaces give no empty words, and an
// empty text gives an empty vector; `text` must not be null.
std::vector<std::string> words(const char* text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

std::vector<std::string> ContentReferences::texts() { return words(TEXT_KEYS); }

// The result holds the constants first, then the groups in table order.
std::vector<ContentCheck::RequiredId> ContentReferences::game() {
    std::vector<ContentCheck::RequiredId> required;
    // The empty table lets the id be found in any table that by_id searches, and min_buy stays 0.
    for (const auto& constant : ItemIds::all)
        required.push_back({std::string(constant.id), "", "the constant " + std::string(constant.name)});
    for (const Group& group : GROUPS) {
        // Repeats are kept, because each entry carries its own table, label and least price.
        // "gg_Id" stands in four groups and gives four entries, of which only the merchant's asks
        // for a "buy" of at least 10; the six house style ids give twelve, six for "items" and six
        // for "houses".
        for (const std::string& id : words(group.ids)) required.push_back({id, group.table, group.what, group.min_buy});
    }
    return required;
}

}  // namespace qm
