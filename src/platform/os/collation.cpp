/*
 * Picks a collation locale from the environment once and compares Windows-1251 texts through an
 * ICU collator that ignores case, decoding both sides to UTF-16 first. When the collator cannot be
 * opened, comparison falls back to lowered code units, while prefix tests use the code page's own
 * case table.
 */
#include "platform/os/collation.h"

#include <unicode/ucol.h>
#include <unicode/uchar.h>
#include <cstdlib>
#include <memory>

#include "platform/os/codepage.h"

namespace plat {

std::string collationLocaleFrom(const char* lcAll, const char* lcCollate, const char* lang) {
    const char* chosen = nullptr;
    // An empty variable counts as unset, so LC_ALL="" falls through to LC_COLLATE and then LANG.
    for (const char* v : {lcAll, lcCollate, lang}) {
        if (v && *v) {
            chosen = v;
            break;
        }
    }
    std::string name = chosen ? chosen : "";
    // The code set and modifier ("ru_RU.UTF-8@euro") say nothing about the order.
    name = name.substr(0, name.find_first_of(".@"));
    // Example: "C.UTF-8" is cut to "C" and so gives "ru_RU".
    if (name.empty() || name == "C" || name == "POSIX") return "ru_RU";
    return name;
}

std::string collationLocale() {
    static const std::string locale =
        collationLocaleFrom(std::getenv("LC_ALL"), std::getenv("LC_COLLATE"), std::getenv("LANG"));
    return locale;
}

namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};

UCollator* noCaseCollator() {
    static const std::unique_ptr<UCollator, CollatorCloser> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open(collationLocale().c_str(), &status);
        // On failure a null pointer is kept for good, so every later call takes the fallback
        // without retrying.
        if (U_FAILURE(status)) {
            if (c) ucol_close(c);
            return std::unique_ptr<UCollator, CollatorCloser>();
        }
        // Secondary strength tells base letters and accents apart but ignores case, which is a
        // tertiary difference.
        ucol_setStrength(c, UCOL_SECONDARY);
        return std::unique_ptr<UCollator, CollatorCloser>(c);
    }();
    return collator.get();
}

}  // namespace

int collateNoCase(std::string_view a, std::string_view b) {
    std::u16string wa = cp1251ToUtf16(a), wb = cp1251ToUtf16(b);
    if (UCollator* c = noCaseCollator()) {
        // Lengths are passed explicitly, so embedded NUL characters are compared rather than
        // ending the text.
        return int(ucol_strcoll(c, wa.data(), int32_t(wa.size()), wb.data(), int32_t(wb.size())));
    }
    // Without ICU data: compare by character code, letter case ignored.
    for (std::size_t i = 0; i < wa.size() && i < wb.size(); ++i) {
        UChar32 x = u_tolower(wa[i]), y = u_tolower(wb[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // When one text is a proper prefix of the other, the shorter sorts first.
    return wa.size() == wb.size() ? 0 : (wa.size() < wb.size() ? -1 : 1);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lowerCp1251(text[i]) != lowerCp1251(prefix[i])) return false;
    return true;
}

}  // namespace plat
