/*
 * Parses theme description text into sections of trimmed key and value entries and answers lookups
 * on them. SetText keeps the raw lines for Text and builds two levels of index: sectionIndex_ maps
 * a case-folded section name to its slot in sections_, and each Section maps a case-folded key to
 * its slot in entries. Every lookup folds the name it is given the same way before searching.
 */
#include "skin/themes/theme_msux_ini.h"

#include "runtime/Strings.h"

namespace {

// The one spelling of a name that every spelling differing only in letter case shares, by the
// same mapping that SameText compares with.
AnsiString folded(std::string_view name) { return UpperCase(name); }

}  // namespace

void TZelMemIniFile::Clear() {
    lines_.clear();
    sections_.clear();
    sectionIndex_.clear();
}

void TZelMemIniFile::SetText(std::string_view text) {
    // Clear runs first so that sections and keys from an earlier text never merge with this one,
    // and current stays null until the first header.
    Clear();
    lines_ = SplitTextLines(text);
    Section* current = nullptr;
    for (const AnsiString& line : lines_) {
        const AnsiString entry = Trim(line);
        // Blank lines and lines whose first non-blank character is ';' are skipped, though they
        // stay in lines_ and so come back from Text.
        if (entry.empty() || entry.front() == ';') continue;
        if (entry.front() == '[' && entry.back() == ']' && entry.size() >= 2) {
            // try_emplace takes the next slot of sections_ only for a new folded name, so "[Spin]"
            // after "[spin]" finds the existing slot and its keys continue that section.
            const auto [at, added] =
                sectionIndex_.try_emplace(folded(std::string_view(entry).substr(1, entry.size() - 2)), sections_.size());
            if (added) sections_.emplace_back();
            // current is taken after emplace_back, because a growing sections_ may move its
            // elements.
            current = &sections_[at->second];
            continue;
        }
        const std::size_t equals = entry.find('=');
        // Lines before the first section and lines without a key have nowhere to go.
        if (!current || equals == AnsiString::npos) continue;
        AnsiString key = Trim(std::string_view(entry).substr(0, equals));
        // A key already in the section fails try_emplace and is dropped, so with "Size=1" and then
        // "size=2", ReadString returns "1".
        if (!current->keys.try_emplace(folded(key), current->entries.size()).second) continue;
        current->entries.emplace_back(std::move(key), Trim(std::string_view(entry).substr(equals + 1)));
    }
}

AnsiString TZelMemIniFile::Text() const {
    AnsiString text;
    for (const AnsiString& line : lines_) {
        text += line;
        // Only the split lines are kept, so LF-only line ends come back as CR LF.
        text += "\r\n";
    }
    return text;
}

const TZelMemIniFile::Section* TZelMemIniFile::Find(std::string_view section) const {
    const auto at = sectionIndex_.find(folded(section));
    return at == sectionIndex_.end() ? nullptr : &sections_[at->second];
}

bool TZelMemIniFile::SectionExists(std::string_view section) const { return Find(section) != nullptr; }

const std::vector<TZelMemIniFile::Entry>& TZelMemIniFile::SectionEntries(std::string_view section) const {
    // A shared empty vector lets an absent section be answered by reference without allocating
    // anything.
    static const std::vector<Entry> none;
    const Section* found = Find(section);
    return found ? found->entries : none;
}

AnsiString TZelMemIniFile::ReadString(std::string_view section, std::string_view key,
                                      std::string_view fallback) const {
    const Section* found = Find(section);
    if (!found) return AnsiString(fallback);
    const auto at = found->keys.find(folded(key));
    return at == found->keys.end() ? AnsiString(fallback) : found->entries[at->second].second;
}
