/*
 * Holds the links fixed at build time and composes the support mail link.
 */
#include "game/ui/menu/link_targets.h"

#ifndef TAVRENHOLD_SUPPORT_MAIL
// The fallback definitions let the code compile when the build sets none of these macros.
#define TAVRENHOLD_SUPPORT_MAIL ""
#endif
#ifndef TAVRENHOLD_STORE_PAGE
#define TAVRENHOLD_STORE_PAGE ""
#endif
#ifndef TAVRENHOLD_PRIVACY_POLICY
#define TAVRENHOLD_PRIVACY_POLICY ""
#endif

namespace game {

const LinkTargets& BuildLinkTargets() {
    static const LinkTargets links{
        TAVRENHOLD_SUPPORT_MAIL, TAVRENHOLD_STORE_PAGE, TAVRENHOLD_PRIVACY_POLICY, {}};
    return links;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        // A plain char may be signed, so a byte above 127 could turn negative and spoil the table
        // index below.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // The high four bits give the first digit, the low four the second: a space, 0x20,
            // becomes "%20".
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

// Only the subject is encoded; the address goes in as given.
std::string SupportMailLink(const std::string& address, const std::string& version) {
    return "mailto:" + address + "?subject=" + PercentEncode("Bug report for Tavrenhold v." + version);
}

}  // namespace game
