// String lists loaded from a stream, and the code page conversions of their text. Input: the bytes
// of a text file (Windows-1251, or UTF-8 for the conversions from UTF-8).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include "platform/os/codepage.h"
#include "platform/os/collation.h"
#include "property.h"
#include "runtime/Streams.h"
#include "runtime/Strings.h"

namespace {

void checkLoading(std::string_view text) {
    TStringStream stream(text);
    TStringList plain;
    plain.LoadFromStream(stream);
    const std::vector<AnsiString> lines = plain.ToVector();
    Require(SplitTextLines(plain.Text()) == lines, "saved lines load back unchanged");

    for (TDuplicates duplicates : {TDuplicates::dupAccept, TDuplicates::dupIgnore}) {
        TStringList sorted;
        sorted.SetDuplicates(duplicates);
        sorted.SetSorted(true);
        stream.SetPosition(0);
        sorted.LoadFromStream(stream);
        const std::vector<AnsiString> kept = sorted.ToVector();
        for (std::size_t i = 1; i < kept.size(); ++i) {
            const int order = plat::collateNoCase(kept[i - 1], kept[i]);
            Require(duplicates == TDuplicates::dupAccept ? order <= 0 : order < 0, "sorted, duplicates as asked");
        }
        if (duplicates == TDuplicates::dupAccept) Require(kept.size() == lines.size(), "every line kept");
        for (const AnsiString& line : lines) {
            int index = -1;
            Require(sorted.Find(line, index) && plat::collateNoCase(kept.at(std::size_t(index)), line) == 0,
                    "every line found");
        }
    }
}

void checkCodePage(std::string_view bytes) {
    // Every byte but the one without a character comes back from UTF-8 and UTF-16.
    std::string expected(bytes);
    std::replace(expected.begin(), expected.end(), '\x98', '?');
    const std::string utf8 = plat::cp1251ToUtf8(bytes);
    const std::u16string utf16 = plat::cp1251ToUtf16(bytes);
    Require(plat::utf8ToCp1251(utf8) == expected, "Windows-1251 through UTF-8");
    Require(plat::utf16ToCp1251(utf16) == expected, "Windows-1251 through UTF-16");
    Require(plat::utf8ToUtf16(utf8) == utf16 && plat::utf16ToUtf8(utf16) == utf8, "UTF-8 and UTF-16 agree");

    // From arbitrary UTF-8: what cannot be carried becomes '?' (or U+FFFD), and a second pass
    // changes nothing; without replacements the text comes back unchanged.
    const std::string narrow = plat::utf8ToCp1251(bytes);
    const std::string once = plat::cp1251ToUtf8(narrow);
    Require(plat::cp1251ToUtf8(plat::utf8ToCp1251(once)) == once, "UTF-8 through Windows-1251 settles");
    if (std::count(narrow.begin(), narrow.end(), '?') == std::count(bytes.begin(), bytes.end(), '?'))
        Require(once == bytes, "UTF-8 without replacements comes back unchanged");
    const std::string unicode = plat::utf16ToUtf8(plat::utf8ToUtf16(bytes));
    Require(plat::utf16ToUtf8(plat::utf8ToUtf16(unicode)) == unicode, "UTF-8 through UTF-16 settles");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkLoading(text);
    checkCodePage(text);
    return 0;
}
