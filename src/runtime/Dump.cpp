/*
 * Builds a text dump of the application's windows: one line per form, then one line per control
 * inside it, depth first, then one line per open message box. DumpWriter builds each line from
 * space-separated words and key=value fields. Texts are converted from Windows-1251 to UTF-8 and
 * quoted as JSON strings. An installed DumpExtension can add a first line and extra fields on each
 * form's line.
 */
#include "runtime/Dump.h"
#include <cstdio>
#include "platform/os/codepage.h"
#include "platform/window/user.h"
#include "runtime/Application.h"
#include "runtime/Forms.h"

// Adds a space only between words, so a line never starts with a space, as in "Form1 TForm1
// visible=1".
void DumpWriter::Word(std::string_view word) {
    if (!line_.empty()) line_ += ' ';
    line_ += word;
}

// Writes "key=" so the value appended next follows the equals sign directly.
void DumpWriter::Key(std::string_view key) {
    Word(key);
    line_ += '=';
}

void DumpWriter::Number(std::string_view key, std::int64_t value) {
    Key(key);
    line_ += std::to_string(value);
}

void DumpWriter::Pair(std::string_view key, int a, int b) {
    Key(key);
    line_ += std::to_string(a) + "," + std::to_string(b);
}

void DumpWriter::Bounds(std::string_view key, int x, int y, int w, int h) {
    Key(key);
    line_ += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h);
}

void DumpWriter::Text(std::string_view key, const AnsiString& text) {
    Key(key);
    line_ += JsonString(text);
}

void DumpWriter::Items(std::string_view key, const std::vector<AnsiString>& items) {
    Key(key);
    line_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) line_ += ',';
        line_ += JsonString(items[i]);
    }
    line_ += ']';
}

std::string JsonString(const AnsiString& text) {
    std::string out = "\"";
    for (char c : plat::cp1251ToUtf8(text)) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

namespace {

// "Form1.ZelListBox1": the names from the window down to the component, along the owners (a
// control's own parts, such as a list's scroll bar, are owned by the control).
std::string PathOf(const TComponent& component) {
    std::string path = component.Name();
    // The walk stops at the first owner with an empty name, so that owner and everything above it
    // stay out of the path.
    for (const TComponent* owner = component.Owner(); owner && !owner->Name().empty(); owner = owner->Owner())
        path = owner->Name() + "." + path;
    return path;
}

void DumpControl(const TControl& control, std::string& out) {
    DumpWriter w;
    w.Word(PathOf(control));
    w.Word(control.ClassName());
    w.Number("visible", control.Visible() ? 1 : 0);
    w.Bounds("bounds", control.Left(), control.Top(), control.Width(), control.Height());
    w.Text("text", control.Text());
    // Only windowed controls report focus and have children; graphic controls get neither the
    // focused field nor recursion.
    const auto* windowed = dynamic_cast<const TWinControl*>(&control);
    if (windowed && windowed->Focused()) w.Number("focused", 1);
    control.DumpFields(w);
    out += w.Line() + "\n";
    if (windowed) {
        for (int i = 0; i < windowed->ControlCount(); ++i) DumpControl(*windowed->Controls(i), out);
    }
}

DumpExtension& extension() {
    // A function-local static is created on first use, so it exists whatever order files are
    // initialised in.
    static DumpExtension installed;
    return installed;
}

void DumpForm(const TCustomForm& form, std::string& out) {
    DumpWriter w;
    w.Word(form.Name());
    w.Word(form.ClassName());
    plat::HWnd h = form.WindowHandle();
    // Once the window exists, visibility and bounds come from the platform window (its screen
    // rectangle); before that, the form's own fields are used.
    w.Number("visible", (h ? plat::isVisible(h) : form.Visible()) ? 1 : 0);
    plat::Rect r = h ? plat::windowRect(h) : form.BoundsRect();
    w.Bounds("bounds", r.left, r.top, r.width(), r.height());
    w.Pair("client", form.ClientWidth(), form.ClientHeight());
    w.Text("text", form.Text());
    form.DumpFields(w);
    if (extension().WindowFields) extension().WindowFields(form, w);
    out += w.Line() + "\n";
    for (int i = 0; i < form.ControlCount(); ++i) DumpControl(*form.Controls(i), out);
}

}  // namespace

void SetDumpExtension(DumpExtension added) { extension() = std::move(added); }

std::string DumpWindows() {
    std::string out;
    if (extension().FirstLine) out += extension().FirstLine() + "\n";
    for (const TCustomForm* form : Application->Forms()) DumpForm(*form, out);
    for (const plat::OpenMessageBox& box : plat::openMessageBoxes()) {
        DumpWriter w;
        w.Word("msgbox");
        w.Text("caption", box.caption);
        w.Text("text", box.text);
        out += w.Line() + "\n";
    }
    return out;
}
