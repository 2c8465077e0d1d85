/*
 * Declares the menus' link settings from build-time macros and filters what is read back or
 * opened. Both address and open rely on is_web_address, so the rule for an acceptable link lives
 * in one place.
 */
#include "UI/WebLinks.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/OsServices.h"
#include "engine/core/ProjectSettings.h"

#ifndef QUILLMOOR_LINK_TWITTER
// The build may define each of these link macros itself; the fallback applies only where it has
// not.
#define QUILLMOOR_LINK_TWITTER ""
#endif
#ifndef QUILLMOOR_LINK_FACEBOOK
#define QUILLMOOR_LINK_FACEBOOK ""
#endif
#ifndef QUILLMOOR_LINK_DISCORD
#define QUILLMOOR_LINK_DISCORD ""
#endif
#ifndef QUILLMOOR_LINK_GAMES
#define QUILLMOOR_LINK_GAMES ""
#endif
#ifndef QUILLMOOR_LINK_TERMS
#define QUILLMOOR_LINK_TERMS ""
#endif
#ifndef QUILLMOOR_LINK_FEEDBACK
#define QUILLMOOR_LINK_FEEDBACK ""
#endif
#ifndef QUILLMOOR_LINK_PRIVACY
#define QUILLMOOR_LINK_PRIVACY ""
#endif

namespace qm {

void WebLinks::declare_settings() {
    ProjectSettings::declare(kTwitter, QUILLMOOR_LINK_TWITTER);
    ProjectSettings::declare(kFacebook, QUILLMOOR_LINK_FACEBOOK);
    ProjectSettings::declare(kDiscord, QUILLMOOR_LINK_DISCORD);
    ProjectSettings::declare(kGames, QUILLMOOR_LINK_GAMES);
    ProjectSettings::declare(kTerms, QUILLMOOR_LINK_TERMS);
    ProjectSettings::declare(kPrivacy, QUILLMOOR_LINK_PRIVACY);
    ProjectSettings::declare(kFeedback, QUILLMOOR_LINK_FEEDBACK);
}

// The scheme is compared in lower case, so "HTTPS" passes as well.
bool WebLinks::is_web_address(const std::string& url) {
    std::string scheme;
    const size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    for (size_t i = 0; i < colon; ++i) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    if (scheme != "http" && scheme != "https") return false;
    // Something after the scheme, and nothing a shell or an opener could read as another word.
    if (url.size() <= colon + 3) return false;
    // Read as unsigned, bytes of 0x80 and above are not mistaken for control characters, so UTF-8
    // text in an address passes.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    return true;
}

std::string WebLinks::address(const char* setting) {
    const std::string url = ProjectSettings::get_string(setting);
    return is_web_address(url) ? url : "";
}

// Checks again because the text need not come from address. An empty one is refused quietly;
// another refused one logs a warning that leaves out its text. Otherwise the result is whatever
// the system's opener reports.
bool WebLinks::open(const std::string& url) {
    if (!is_web_address(url)) {
        if (!url.empty()) Log::warning("a link that is not a web address was not opened");
        return false;
    }
    return OsServices::get().open_link(url);
}

}  // namespace qm
