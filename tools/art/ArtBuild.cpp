/*
 * Gathers the game's art into one list of sheets and writes it out as picture files with a JSON
 * index. The sheets come from pixel map text files, from the painters and from the tables of the
 * game's database, and all of them share one palette, which has to be parsed first. A sheet's path
 * is its identity: the index key, the file name and what find looks for. Call make and check its
 * result before index, write or find, since a failed make can leave the list partly filled.
 */
#include "tools/art/ArtBuild.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "tools/art/AnimalPainter.h"
#include "tools/art/FoliagePainter.h"
#include "tools/art/EggGamePainter.h"
#include "tools/art/ControlsPainter.h"
#include "tools/art/GlyphPainter.h"
#include "tools/art/HousePainter.h"
#include "tools/art/LightsPainter.h"
#include "tools/art/IconPainter.h"
#include "tools/art/PetPainter.h"
#include "tools/art/PictureFile.h"
#include "tools/art/PlantPainter.h"
#include "tools/art/PlayerPainter.h"
#include "tools/art/PixelMapParser.h"
#include "tools/art/ProceduralArt.h"
#include "tools/art/ProductionPainter.h"
#include "tools/art/DialoguePainter.h"
#include "tools/art/OpeningPainter.h"
#include "tools/art/StoryPainter.h"
#include "tools/art/CodexPainter.h"
#include "tools/art/SignPainter.h"
#include "tools/art/ArenaPainter.h"
#include "tools/art/StructurePainter.h"
#include "tools/art/FrontEndPainter.h"
#include "tools/art/TitlePainter.h"
#include "tools/art/TradePainter.h"
#include "tools/art/UiPainter.h"

namespace qm::art {

namespace {

// Reads in binary mode, so line endings arrive unchanged. An empty file succeeds with an empty
// string; if the file cannot be opened, out keeps its old contents.
bool read_text(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    out = all.str();
    return true;
}

}  // namespace

bool ArtBuild::make(const std::string& source_dir, const std::string& data_dir) {
    namespace fs = std::filesystem;
    // Without this a second call would add every sheet again and fail the check for equal paths at
    // the end.
    sheets_.clear();
    std::string text;
    if (!read_text(fs::path(source_dir) / "palette.txt", text)) {
        Log::error("art: no palette.txt in '" + source_dir + "'");
        return false;
    }
    if (!palette_.parse(text)) {
        Log::error("art: " + palette_.error());
        return false;
    }
    std::vector<fs::path> sources;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(source_dir, ec); !ec && it != fs::end(it); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".txt" && it->path().filename() != "palette.txt")
            sources.push_back(it->path());
    // Directory iteration promises no order. Sorting keeps the order of the sheets, and with it
    // the index, the same from one machine to the next.
    std::sort(sources.begin(), sources.end());
    // One parser reads all the files and collects their sheets, which are taken from it after the
    // last one.
    PixelMapParser parser(palette_);
    for (const auto& path : sources) {
        if (!read_text(path, text)) {
            Log::error("art: cannot read '" + path.string() + "'");
            return false;
        }
        if (!parser.parse(text, fs::relative(path, source_dir).string())) {
            Log::error("art: " + parser.error());
            return false;
        }
    }
    // This assignment replaces the whole list, so it has to stay ahead of the painters, which
    // append to it.
    sheets_ = std::move(parser.sheets());
    for (auto& sheet : ProceduralArt(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : FoliagePainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : StructurePainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    sheets_.push_back(SignPainter(palette_).paint());
    for (auto& sheet : PlayerPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : HousePainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : LightsPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : UiPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : DialoguePainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : AnimalPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : PetPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    sheets_.push_back(GlyphPainter(palette_).paint());
    for (auto& sheet : ControlsPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : StoryPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : OpeningPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    // This painter and the next are also given the sheets made so far, so a sheet pushed further
    // down is not there for them. Keep that in mind when moving these lines.
    for (auto& sheet : TitlePainter(palette_, sheets_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : CodexPainter(palette_, sheets_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : FrontEndPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : ProductionPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : EggGamePainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    // The arena minigame.
    for (auto& sheet : ArenaPainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    for (auto& sheet : TradePainter(palette_).paint_all()) sheets_.push_back(std::move(sheet));
    // The default climbs two levels: a/b/c leads to a/data. A slash at the end of source_dir would
    // count as a level, so a/b/c/ leads to a/b/data.
    const fs::path data = data_dir.empty() ? fs::path(source_dir).parent_path().parent_path() / "data" : fs::path(data_dir);
    const fs::path database = data / "Quillmoor DB.json";
    std::string error;
    // A file that cannot be read leaves error empty, so the message below adds a reason only when
    // the parser gave one.
    const auto db = read_text(database, text) ? Json::parse(text, &error) : std::nullopt;
    if (!db || !db->is_array() || db->empty()) {
        Log::error("art: cannot read the items table of '" + database.string() + "'" + (error.empty() ? "" : ": " + error));
        return false;
    }
    Sheet items;
    // The first table holds the items; the check above makes sure it exists. If a painter returns
    // false here, make stops without a message of its own.
    if (!IconPainter(palette_).paint((*db)[0], items)) return false;
    sheets_.push_back(std::move(items));
    Sheet constructions;
    if (!IconPainter(palette_).paint_constructions((*db)[0], constructions)) return false;
    sheets_.push_back(std::move(constructions));
    Sheet plants;
    // The size is tested first so that the second table is not touched when there is only one.
    if (db->size() < 2 || !PlantPainter(palette_).paint((*db)[0], (*db)[1], plants)) return false;
    sheets_.push_back(std::move(plants));
    // Compares each pair once, after the last sheet is in. Two sheets with one path would write to
    // the same file and give the index the same key twice.
    for (size_t i = 0; i < sheets_.size(); ++i)
        for (size_t j = i + 1; j < sheets_.size(); ++j)
            if (sheets_[i].path == sheets_[j].path) {
                Log::error("art: two sources make '" + sheets_[i].path + "'");
                return false;
            }
    return true;
}

// Builds the JSON by hand and puts paths in as they are, so they must not contain quotes or
// backslashes. The arena's player sheet gives frame 16, 24, grid 4, 5 and anchor 8, 18. With no
// sheets the result is an empty object.
std::string ArtBuild::index() const {
    std::string out = "{\n";
    for (size_t i = 0; i < sheets_.size(); ++i) {
        const Sheet& s = sheets_[i];
        // Every entry but the last ends in a comma, since JSON allows none before the closing
        // brace.
        out += "  \"" + s.path + "\": { \"frame\": [" + std::to_string(s.frame_width) + ", " +
               std::to_string(s.frame_height) + "], \"grid\": [" + std::to_string(s.columns) + ", " +
               std::to_string(s.rows) + "], \"anchor\": [" + std::to_string(s.anchor_x) + ", " +
               std::to_string(s.anchor_y) + "] }" + (i + 1 < sheets_.size() ? ",\n" : "\n");
    }
    return out + "}\n";
}

// Carries on after a failure, so one run reports every file that went wrong, and returns false if
// there was one.
bool ArtBuild::write(const std::string& assets_dir) const {
    namespace fs = std::filesystem;
    bool ok = true;
    {
        std::error_code ec;
        fs::create_directories(assets_dir, ec);
        std::ofstream out(fs::path(assets_dir) / "sheets.json", std::ios::binary);
        out << index();
        // A stream that did not open stays failed, so this one test covers both opening and
        // writing, as well as a folder that could not be created.
        if (!out) {
            Log::error("art: cannot write the sheet index in '" + assets_dir + "'");
            ok = false;
        }
    }
    for (const auto& sheet : sheets_) {
        const fs::path path = fs::path(assets_dir) / sheet.path;
        // The call stands left of the && so that it still runs once ok is false; swapped round,
        // the first failure would skip all later pictures.
        ok = PictureFile::write(path.string(), sheet.image) && ok;
        if (!sheet.descriptor.empty()) {
            // The descriptor lands beside its picture under the same name, so a.png gets a.json.
            fs::path json = path;
            json.replace_extension(".json");
            std::ofstream out(json, std::ios::binary);
            out << sheet.descriptor;
            if (!out) {
                Log::error("art: cannot write '" + json.string() + "'");
                ok = false;
            }
        }
    }
    return ok;
}

// Returns a pointer into the list, or null when no sheet has that path. The next make clears the
// list, so don't keep the pointer beyond it.
const Sheet* ArtBuild::find(const std::string& path) const {
    for (const auto& sheet : sheets_)
        if (sheet.path == path) return &sheet;
    return nullptr;
}

}  // namespace qm::art
