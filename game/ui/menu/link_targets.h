#pragma once
// Where the menus' links lead: the support mail, the game's store page, the privacy policy and
// our other games. One place for all of them, filled at build time (CMake's TAVRENHOLD_SUPPORT_MAIL,
// TAVRENHOLD_STORE_PAGE, TAVRENHOLD_PRIVACY_POLICY); a link left empty hides its button, so no
// button ever opens nothing.
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct OtherGame {
    std::string name;
    std::string storePage;
    std::string iconPath;
};

struct LinkTargets {
    std::string supportMail;
    std::string storePage;
    std::string privacyPolicy;
    // Only games of our own; empty, the other-games screen is left out of the menu.
    std::vector<OtherGame> otherGames;
};

// The links of this build.
const LinkTargets& BuildLinkTargets();

// Every byte outside the unreserved set (letters, digits, "-._~") as %XX, UTF-8 bytes included.
std::string PercentEncode(std::string_view text);
// "mailto:<address>?subject=<the bug report's subject with the version>", the subject encoded
// whole.
std::string SupportMailLink(const std::string& address, const std::string& version);

}  // namespace game
