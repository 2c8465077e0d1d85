/*
 * Picks the seed, size and biome of an island at random. pick_reandom reseeds the global
 * generator, draws one text entry, has parse turn it into numbers and adds a biome drawn by
 * weight, independent of the entry. Malformed text becomes zeros or a default Preset instead of an
 * exception, so the result has all four keys unless the collection is empty.
 */
#include "Level/LevelsCollection.h"

#include <chrono>

#include "engine/core/Random.h"

namespace qm {

namespace {
// Each entry reads seed, width, height. Seeds such as 4202535822 do not fit a signed 32-bit
// integer, so they are read as 64-bit numbers.
constexpr const char* kPresets[] = {
    "379089197, 26, 24",  "3773273818, 24, 29", "4202535822, 29, 22", "884829047, 21, 23",  "303351211, 28, 26",
    "565417537, 20, 26",  "936322291, 29, 25",  "743484899, 25, 28",  "2735927755, 29, 23", "2638738247, 28, 19",
    "1656904410, 15, 28", "1868063567, 24, 20", "1426856000, 29, 21", "2613627195, 25, 28", "483489407, 24, 15",
    "2310508971, 18, 28", "1385088724, 21, 22", "1745832682, 20, 24", "722059300, 17, 29",  "3872140360, 26, 18",
    "1430898318, 20, 22", "592343608, 21, 22",  "1548439204, 20, 18", "2138909410, 16, 23", "3458920047, 26, 16",
    "1877122051, 20, 16", "3605797050, 22, 22", "1672312823, 22, 18", "2060838730, 20, 23", "3980958617, 29, 18",
    "160603329, 20, 27",  "10939056, 22, 17",   "2195795896, 28, 20", "2966154931, 16, 28", "4070501260, 22, 30",
    "2648530903, 21, 24", "2489158311, 29, 30", "2146282983, 22, 28", "3062965464, 27, 24", "617162125, 29, 22",
    "2383215098, 30, 29", "3945135371, 25, 27", "1188146307, 26, 27", "1232061432, 23, 27", "1377281749, 23, 26",
    "2688887242, 27, 27",
};

std::string trimmed(const std::string& text) {
    const size_t from = text.find_first_not_of(" \t");
    if (from == std::string::npos) return "";
    const size_t to = text.find_last_not_of(" \t");
    return text.substr(from, to - from + 1);
}

int64_t whole(const std::string& text) {
    try {
        // stoll throws on text without a number and on overflow; both give 0. It stops at the
        // first character that is not a digit, so "12x" gives 12.
        return std::stoll(trimmed(text));
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

LevelsCollection::LevelsCollection() : Node(kNodeName), collection(std::begin(kPresets), std::end(kPresets)) {
    // Held as a function so it can be replaced: one that returns a constant makes the picks
    // repeatable.
    clock_seed = [] { return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); };
}

LevelsCollection::Preset LevelsCollection::parse(const std::string& entry) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = entry.find(',', start);
        parts.push_back(entry.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    Preset out;
    // "5, 20, 30" splits into three parts, but a trailing comma makes a fourth, empty one, and the
    // entry then gives the default Preset.
    if (parts.size() != 3) return out;
    out.seed = whole(parts[0]);
    out.width = static_cast<int>(whole(parts[1]));
    out.height = static_cast<int>(whole(parts[2]));
    return out;
}

Biome LevelsCollection::pick_biome() {
    const int total = kGrassWeight + kDarkGrassWeight + kSandWeight + kStoneWeight;
    int roll = static_cast<int>(Random::global().randi_range(0, total - 1));
    for (const auto& [biome, weight] : {std::pair{Biome::GRASS, kGrassWeight}, std::pair{Biome::DARK_GRASS, kDarkGrassWeight},
                                        std::pair{Biome::SAND, kSandWeight}, std::pair{Biome::STONE, kStoneWeight}}) {
        // The roll walks through the weights. Were the first two 5 and 3, a roll of 6 would miss
        // the first, drop to 1 and land in the second.
        if (roll < weight) return biome;
        roll -= weight;
    }
    // Not reached while the weights are positive, since the roll stays below their sum.
    return Biome::GRASS;
}

Value LevelsCollection::pick_reandom() {
    Random& random = Random::global();
    // This reseeds the generator shared by the whole game, so later draws from it follow this seed
    // as well. An empty clock_seed means seed 0, and thus the same pick each time from an
    // unchanged collection.
    random.seed(clock_seed ? clock_seed() : 0);
    Value out = Value::object();
    // Leaves before the range below would become 0 to -1; the caller gets an object without keys.
    if (collection.empty()) return out;
    const Preset preset = parse(collection[static_cast<size_t>(random.randi_range(0, static_cast<int64_t>(collection.size()) - 1))]);
    out["seed"] = preset.seed;
    out["width"] = preset.width;
    out["height"] = preset.height;
    // Drawn after the preset, so swapping the two draws would change the island a given seed
    // yields. The biome is stored as its enum number.
    out["biome"] = static_cast<int>(pick_biome());
    return out;
}

}  // namespace qm
