#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/text/PoCatalog.h"
#include "engine/text/TextFormat.h"

namespace qm {

// The texts the player reads, by translation key, in the chosen language. Each language is
// one gettext catalogue "<locale>.po" of the translations folder. A key missing in the
// language ("pt_BR") is looked up in its base language ("pt"), then in English, and shown as
// the key itself when no catalogue has it. The locale only ever selects among the
// catalogues read, so a stored setting cannot make the game open any file.
class TranslationServer {
public:
    static constexpr const char* kFallbackLocale = "en";

    // The game's catalogues, inside the data folder.
    static constexpr const char* kDataFolder = "data/translations";

    // Reads every "*.po" file of the folder; returns how many catalogues were read.
    static int load_directory(const std::string& dir);
    // Reads the game's catalogues (kDataFolder of Paths::data_dir()).
    static int load_game_translations();
    // Adds (or replaces) the catalogue of a locale.
    static void add_catalog(const std::string& locale, PoCatalog catalog);
    static std::vector<std::string> get_loaded_locales();
    static bool has_locale(const std::string& locale);
    // Drops every catalogue and goes back to English (tests start from here).
    static void clear();

    // Codes are read case-blind with "-" or "_": "pt-br" is "pt_BR".
    static void set_locale(const std::string& locale);
    static const std::string& get_locale();
    // The language part of the current locale: "pt" of "pt_BR".
    static std::string get_language();
    static std::string normalize_locale(std::string_view locale);

    static std::string translate(std::string_view key);
    // The translation with its placeholders filled (see TextFormat).
    static std::string translate(std::string_view key, const std::vector<FormatArg>& args);

    // Emitted after the locale changed, so shown texts can be translated again.
    static Signal<>& locale_changed();
    // Rises whenever a translation may read differently (locale switched, catalogue added or
    // dropped): texts that keep a translation compare it instead of listening.
    static uint64_t get_revision();
};

inline std::string tr(std::string_view key) { return TranslationServer::translate(key); }

}  // namespace qm
