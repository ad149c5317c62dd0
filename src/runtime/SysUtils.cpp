/*
 * Implements the program's string helpers over Windows-1251 byte strings: printf-style formatting,
 * the fixed English exception texts, trimming and letter case through the platform's code-page
 * tables, integer parsing and scaled division, and file-name handling that accepts both slash
 * kinds. The file checks pass each name through plat::toNativePath before calling stat or unlink.
 * The open and create error texts are built on ExpandFileName and SystemErrorText, so a relative
 * name is shown with the current folder in front of it.
 */
#include "runtime/SysUtils.h"
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/os/codepage.h"
#include "platform/os/shell.h"

AnsiString Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // A first vsnprintf with no buffer returns the length the output needs. It uses up the copy,
    // so args is still fresh for the real write below.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    AnsiString out;
    // A zero or negative length (an empty result or an encoding error) yields the empty string.
    if (n > 0) {
        // One extra byte for the terminating NUL that vsnprintf writes; the resize back to n then
        // drops it. For example, "%d" with 42 gives n = 2, a 3-byte buffer, and "42".
        out.resize(std::size_t(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(std::size_t(n));
    }
    va_end(args);
    return out;
}

AnsiString ListIndexErrorText(int index) { return Format("List index out of bounds (%d)", index); }

AnsiString InvalidIntegerText(std::string_view text) {
    // Appended piece by piece: g++ 12 warns wrongly (-Wrestrict) about "'" + string.
    AnsiString out = "'";
    out.append(text).append("' is not a valid integer value");
    return out;
}

AnsiString InsertLineErrorText() { return "Unable to insert a line"; }
AnsiString StreamReadErrorText() { return "Stream read error"; }
AnsiString StreamWriteErrorText() { return "Stream write error"; }

AnsiString SystemErrorText(int errorNumber) {
    // The English text whatever the locale, as the messages around it are English.
    const char* text = strerrordesc_np(errorNumber);
    // strerrordesc_np returns null for a number it does not know, which then reads like "Unknown
    // error 9999".
    return text ? AnsiString(text) : Format("Unknown error %d", errorNumber);
}

AnsiString FileOpenErrorText(std::string_view fileName, int errorNumber) {
    return "Cannot open file \"" + ExpandFileName(fileName) + "\". " + SystemErrorText(errorNumber);
}

AnsiString FileCreateErrorText(std::string_view fileName, int errorNumber) {
    return "Cannot create file \"" + ExpandFileName(fileName) + "\". " + SystemErrorText(errorNumber);
}

AnsiString Trim(std::string_view text) {
    // The unsigned cast keeps bytes above 0x7F, such as Cyrillic letters, from counting as blanks.
    // Every byte up to and including space does count.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return AnsiString(text);
}

AnsiString LowerCase(std::string_view text) {
    AnsiString lower(text);
    for (char& c : lower) c = plat::lowerCp1251(c);
    return lower;
}

AnsiString UpperCase(std::string_view text) {
    AnsiString upper(text);
    for (char& c : upper) c = plat::upperCp1251(c);
    return upper;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (plat::upperCp1251(a[i]) != plat::upperCp1251(b[i])) return false;
    return true;
}

AnsiString IntToStr(std::int64_t value) { return std::to_string(value); }

// The accepted form is an optional sign, then an optional "$", then at least one digit. Anything
// else, blanks included, returns false and leaves value untouched.
bool TryStrToInt(std::string_view text, int& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    }
    if (i == text.size()) return false;
    // Decimal allows 2147483647, or 2147483648 after "-" so that "-2147483648" parses. Hex allows
    // 4294967295. Checking after each digit keeps magnitude far below the 64-bit limit.
    const std::int64_t limit = hex ? std::int64_t(UINT32_MAX) : (negative ? -std::int64_t(INT_MIN) : INT_MAX);
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (hex && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (hex && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return false;
        }
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        if (magnitude > limit) return false;
    }
    // Hexadecimal values take the 32 bits as they stand ($FFFFFFFF is -1).
    std::int64_t v = hex ? std::int64_t(std::int32_t(std::uint32_t(magnitude))) : magnitude;
    // Decimal "-5" gives -5. A sign also applies to hex after the 32-bit reinterpretation, so
    // "-$FFFFFFFF" gives -(-1) = 1.
    value = int(negative ? -v : v);
    return true;
}

int StrToInt(std::string_view text) {
    int value = 0;
    if (!TryStrToInt(text, value)) throw EConvertError(InvalidIntegerText(text));
    return value;
}

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    std::int64_t p = std::int64_t(a) * b;
    bool negative = (p < 0) != (c < 0);
    // Working on magnitudes makes rounding symmetric. Adding half of |c| rounds ties away from
    // zero: MulDiv(5, 1, 2) = (5 + 1) / 2 = 3, and MulDiv(-5, 1, 2) = -3.
    std::int64_t ap = p < 0 ? -p : p, ac = c < 0 ? -std::int64_t(c) : c;
    std::int64_t q = (ap + ac / 2) / ac;
    return int(negative ? -q : q);
}

bool IsPathDelimiter(char c) { return c == '\\' || c == '/'; }

// Returns npos when neither separator occurs.
static std::size_t LastDelimiter(std::string_view s) {
    std::size_t pos = s.find_last_of("\\/");
    return pos;
}

AnsiString ExtractFilePath(std::string_view fileName) {
    std::size_t pos = LastDelimiter(fileName);
    // "a\b.txt" gives "a\", keeping the separator; a bare name gives "".
    return pos == std::string_view::npos ? AnsiString() : AnsiString(fileName.substr(0, pos + 1));
}

AnsiString ExtractFileName(std::string_view fileName) {
    std::size_t pos = LastDelimiter(fileName);
    return AnsiString(pos == std::string_view::npos ? fileName : fileName.substr(pos + 1));
}

AnsiString ExtractFileExt(std::string_view fileName) {
    const std::size_t dot = fileName.find_last_of('.');
    // A colon also ends the name part, and a dot before the last separator belongs to a folder. So
    // "dir.x/name" gives "" and "a/b.tar.gz" gives ".gz".
    const std::size_t separator = fileName.find_last_of("\\/:");
    if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) return {};
    return AnsiString(fileName.substr(dot));
}

AnsiString IncludeTrailingBackslash(std::string_view path) {
    AnsiString out(path);
    // An empty path becomes "\" alone.
    if (out.empty() || !IsPathDelimiter(out.back())) out += '\\';
    return out;
}

AnsiString ExpandFileName(std::string_view fileName) {
    // Any name starting with either separator counts as absolute.
    if (!fileName.empty() && IsPathDelimiter(fileName.front())) return AnsiString(fileName);
    AnsiString dir = plat::currentDirectory();
    // Join with the separator the folder already uses.
    std::size_t pos = LastDelimiter(dir);
    // A current folder "/home/u" gives '/', so "x.txt" expands to "/home/u/x.txt". A folder with
    // no separator at all falls back to a backslash.
    char separator = pos == std::string::npos ? '\\' : dir[pos];
    if (dir.empty() || !IsPathDelimiter(dir.back())) dir += separator;
    return dir + AnsiString(fileName);
}

bool FileExists(std::string_view fileName) {
    struct stat st {};
    // stat follows symbolic links, and S_ISREG rejects folders and device nodes.
    return ::stat(plat::toNativePath(fileName).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
    struct stat st {};
    return ::stat(plat::toNativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Only success is reported; the reason stays in errno.
bool DeleteFile(std::string_view fileName) { return ::unlink(plat::toNativePath(fileName).c_str()) == 0; }
