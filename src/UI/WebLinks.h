#pragma once
#include <string>

namespace qm {

// The web addresses the menus open (the publisher's pages, terms and privacy), taken from the
// build's settings; only http and https addresses are ever opened.
class WebLinks {
public:
    static constexpr const char* kTwitter = "custom/links/twitter";
    static constexpr const char* kFacebook = "custom/links/facebook";
    static constexpr const char* kDiscord = "custom/links/discord";
    static constexpr const char* kGames = "custom/links/games";
    static constexpr const char* kTerms = "custom/links/terms";
    static constexpr const char* kPrivacy = "custom/links/privacy";
    // The codex's feedback page.
    static constexpr const char* kFeedback = "custom/links/feedback";

    // Declares the seven settings with the build's addresses.
    static void declare_settings();
    // The address a setting holds, "" when it holds none or one that is not http(s).
    static std::string address(const char* setting);
    static bool is_web_address(const std::string& url);
    // Opens an http(s) address in the browser; false for anything else.
    static bool open(const std::string& url);
};

}  // namespace qm
