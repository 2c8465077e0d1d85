/*
 * Keeps the loaded catalogues and the current locale in one process-wide state, and answers
 * lookups through a short chain of catalogues ordered from most to least specific. Changes to the
 * catalogues or the locale rebuild that chain and raise the revision, so a lookup only walks the
 * chain. Until a catalogue is added the chain is empty and keys come back as they are.
 */
#include "engine/text/TranslationServer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace qm {

namespace {

struct State {
    std::map<std::string, PoCatalog> catalogs;
    std::string locale = TranslationServer::kFallbackLocale;
    // The catalogues to ask, in order, for the current locale.
    std::vector<const PoCatalog*> chain;
    uint64_t revision = 0;
};

State& state() {
    static State s;
    return s;
}

// Without an underscore `find` gives npos and the whole code is returned, so "en" is its own base.
std::string base_language(const std::string& locale) { return locale.substr(0, locale.find('_')); }

// Must run after each change to the catalogues or the locale, as the chain points into the map.
// Map entries keep their address when others are added, but not when the map is cleared.
void rebuild_chain() {
    State& s = state();
    ++s.revision;
    s.chain.clear();
    for (const std::string& code : {s.locale, base_language(s.locale), std::string(TranslationServer::kFallbackLocale)}) {
        const auto it = s.catalogs.find(code);
        if (it == s.catalogs.end()) continue;
        // The three codes can coincide: "en" names the same catalogue three times and is asked
        // once, while "pt_BR" gives up to three.
        if (std::find(s.chain.begin(), s.chain.end(), &it->second) == s.chain.end()) s.chain.push_back(&it->second);
    }
}

}  // namespace

// Everything after the first separator is upper-cased, so "zh-hans" becomes "zh_HANS"; file names
// pass through here too, so both sides match.
std::string TranslationServer::normalize_locale(std::string_view locale) {
    std::string out;
    bool region = false;
    for (char c : locale) {
        if (c == '-' || c == '_') {
            region = true;
            out.push_back('_');
            continue;
        }
        out.push_back(region ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                             : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

int TranslationServer::load_directory(const std::string& dir) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".po") files.push_back(entry.path());
    }
    if (ec) {
        Log::error("translations folder '" + dir + "' cannot be read");
        return 0;
    }
    // Folder order is unspecified. Sorting fixes which file wins when two names mean one locale:
    // "pt_BR.po" comes after "pt-BR.po" and replaces it, though both are counted.
    std::sort(files.begin(), files.end());
    int read = 0;
    for (const auto& path : files) {
        std::optional<PoCatalog> catalog = PoCatalog::load(path.string());
        if (!catalog) continue;
        add_catalog(path.stem().string(), std::move(*catalog));
        ++read;
    }
    return read;
}

int TranslationServer::load_game_translations() {
    return load_directory((std::filesystem::path(Paths::data_dir()) / kDataFolder).string());
}

// Raises the revision but does not emit locale_changed, since the locale stays the same.
void TranslationServer::add_catalog(const std::string& locale, PoCatalog catalog) {
    state().catalogs[normalize_locale(locale)] = std::move(catalog);
    rebuild_chain();
}

std::vector<std::string> TranslationServer::get_loaded_locales() {
    std::vector<std::string> out;
    for (const auto& [code, catalog] : state().catalogs) out.push_back(code);
    return out;
}

bool TranslationServer::has_locale(const std::string& locale) {
    return state().catalogs.count(normalize_locale(locale)) != 0;
}

void TranslationServer::clear() {
    State& s = state();
    s.catalogs.clear();
    s.locale = kFallbackLocale;
    rebuild_chain();
}

// Accepts a locale that has no catalogue; lookups then use its base language or English. Setting
// the current locale again, in any spelling, neither raises the revision nor emits.
void TranslationServer::set_locale(const std::string& locale) {
    std::string code = normalize_locale(locale);
    if (code.empty()) code = kFallbackLocale;
    State& s = state();
    if (code == s.locale) return;
    s.locale = std::move(code);
    rebuild_chain();
    // Emitted last, so listeners that translate at once already read the new chain.
    locale_changed().emit();
}

const std::string& TranslationServer::get_locale() { return state().locale; }

std::string TranslationServer::get_language() { return base_language(state().locale); }

// A catalogue without a text for the key passes it on to the next, so a partly translated language
// is filled in entry by entry.
std::string TranslationServer::translate(std::string_view key) {
    for (const PoCatalog* catalog : state().chain) {
        if (const std::string* text = catalog->find(key)) return *text;
    }
    return std::string(key);
}

std::string TranslationServer::translate(std::string_view key, const std::vector<FormatArg>& args) {
    return TextFormat::format(translate(key), args);
}

uint64_t TranslationServer::get_revision() { return state().revision; }

Signal<>& TranslationServer::locale_changed() {
    static Signal<> signal;
    return signal;
}

}  // namespace qm
