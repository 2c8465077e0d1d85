#pragma once
#include <string>
#include <vector>

namespace qm {

// Checks the game's content in a data folder: "Quillmoor DB.json", "Far Reaches Crafts.json" and
// "translations/en.po". It finds malformed tables, record fields of the wrong type or out of
// their range, ids referred to (by the code or by another record) that have no record,
// translation keys without English text, sprite frames outside their sheet, and recipes whose
// product or ingredients do not exist. Each fault is one line naming the file, the table, the
// record and what is wrong.
class ContentCheck {
public:
    // An id some part of the game refers to. `table` names the table that must hold it
    // ("items", "trees", "houses", ...); empty means any table that by_id searches.
    struct RequiredId {
        std::string id;
        std::string table;
        std::string what;
        // Above 0: the item's "buy" must be at least this (what a price is worked out from).
        double min_buy = 0.0;
    };

    // `texts` are translation keys the code shows, each of which needs its English text.
    explicit ContentCheck(std::vector<RequiredId> required, std::vector<std::string> texts = {});

    // The faults of the content in `data_dir`; empty when it is sound.
    std::vector<std::string> run(const std::string& data_dir) const;

private:
    std::vector<RequiredId> required_;
    std::vector<std::string> texts_;
};

}  // namespace qm
