#include "skin/themes/theme_msux_ini.h"

#include "runtime/Strings.h"

void TZelMemIniFile::Clear() {
    lines_.clear();
    sections_.clear();
}

void TZelMemIniFile::SetText(std::string_view text) {
    Clear();
    lines_ = SplitTextLines(text);
    Section* current = nullptr;
    for (const AnsiString& line : lines_) {
        const AnsiString entry = Trim(line);
        if (entry.empty() || entry.front() == ';') continue;
        if (entry.front() == '[' && entry.back() == ']' && entry.size() >= 2) {
            const std::string_view name = std::string_view(entry).substr(1, entry.size() - 2);
            const int index = IndexOf(name);
            current = index >= 0 ? &sections_[std::size_t(index)] : &sections_.emplace_back(Section{AnsiString(name), {}});
            continue;
        }
        const std::size_t equals = entry.find('=');
        // Lines before the first section and lines without a key have nowhere to go.
        if (!current || equals == AnsiString::npos) continue;
        AnsiString key = Trim(std::string_view(entry).substr(0, equals));
        bool known = false;
        for (const Entry& existing : current->entries) known = known || SameText(existing.first, key);
        if (!known) current->entries.emplace_back(std::move(key), Trim(std::string_view(entry).substr(equals + 1)));
    }
}

AnsiString TZelMemIniFile::Text() const {
    AnsiString text;
    for (const AnsiString& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

int TZelMemIniFile::IndexOf(std::string_view section) const {
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (SameText(sections_[i].name, section)) return int(i);
    return -1;
}

bool TZelMemIniFile::SectionExists(std::string_view section) const { return IndexOf(section) >= 0; }

const std::vector<TZelMemIniFile::Entry>& TZelMemIniFile::SectionEntries(std::string_view section) const {
    static const std::vector<Entry> none;
    const int index = IndexOf(section);
    return index >= 0 ? sections_[std::size_t(index)].entries : none;
}

AnsiString TZelMemIniFile::ReadString(std::string_view section, std::string_view key,
                                      std::string_view fallback) const {
    for (const Entry& entry : SectionEntries(section))
        if (SameText(entry.first, key)) return entry.second;
    return AnsiString(fallback);
}
