// The theme description held in memory: the lines as loaded, and their sections and keys for
// reading. Section and key names match ignoring case; a repeated section continues the first one;
// a repeated key keeps its first value.
#pragma once
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/SysUtils.h"

class TZelMemIniFile {
public:
    using Entry = std::pair<AnsiString, AnsiString>;  // trimmed key and value

    // Replaces the content with the lines of text (split at CR and LF).
    void SetText(std::string_view text);
    // The lines as loaded, each followed by CR LF.
    AnsiString Text() const;
    void Clear();

    bool SectionExists(std::string_view section) const;
    // The section's keys in text order, each once with its first value; empty when there is none.
    const std::vector<Entry>& SectionEntries(std::string_view section) const;
    // The first value of the key, or fallback when the section or key is absent.
    AnsiString ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;

private:
    struct Section {
        std::vector<Entry> entries;
        // Case-folded key -> its entry; descriptions of any size read in linear time.
        std::unordered_map<AnsiString, std::size_t> keys;
    };
    const Section* Find(std::string_view section) const;  // null when absent

    std::vector<AnsiString> lines_;
    std::vector<Section> sections_;
    std::unordered_map<AnsiString, std::size_t> sectionIndex_;  // case-folded name -> section
};
