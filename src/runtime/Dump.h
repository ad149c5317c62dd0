// A text dump of every window and control, for the headless script's `dump` command.
//
// One line per window (every form, in creation order), each followed by its controls (depth first,
// in child order), then one line per open message box. UTF-8, fields separated by one blank:
//
//     <path> <Class> visible=<0|1> bounds=<x>,<y>,<w>,<h> [client=<w>,<h>] text="<text>" [more]
//     msgbox caption="<caption>" text="<text>"
//
// path     the window's name ("Form2"), or the owner's name and the control's name
//          ("Form1.ZelListBox1")
// Class    the registered class name
// visible  whether the window is on the screen, or the control's Visible
// bounds   a window's rectangle on the screen (frame included); a control's position in its
//          parent's client area and its size
// client   the client area's size (windows only)
// text     the caption or text, as a JSON string
// more     fields of particular controls; list-like controls add
//          count=<n> index=<i> items=["a","b"]   (the rows as JSON strings, index -1 for none)
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "runtime/SysUtils.h"

// Collects the fields of one dump line.
class DumpWriter {
public:
    void Number(std::string_view key, std::int64_t value);
    void Pair(std::string_view key, int a, int b);
    void Bounds(std::string_view key, int x, int y, int w, int h);
    void Text(std::string_view key, const AnsiString& text);  // Windows-1251, written as a JSON string
    void Items(std::string_view key, const std::vector<AnsiString>& items);
    void Word(std::string_view word);  // a bare word (path, class)
    const std::string& Line() const { return line_; }

private:
    void Key(std::string_view key);
    std::string line_;
};

// A JSON string literal of a Windows-1251 text, in UTF-8.
std::string JsonString(const AnsiString& text);

class TCustomForm;

// What a higher layer adds to the dump (the skin names the theme that the windows wear): a first
// line, and fields at the end of every window's line.
struct DumpExtension {
    std::function<std::string()> FirstLine;
    std::function<void(const TCustomForm& form, DumpWriter& writer)> WindowFields;
};
void SetDumpExtension(DumpExtension extension);

// The dump of the application's windows and the open message boxes, one line each, '\n' after each.
std::string DumpWindows();
