// The CLIPBOARD selection of the X server, owned by the program: its text is served as UTF-8
// (UTF8_STRING, and TARGETS to say so) while the program runs, until another program takes the
// selection. Without a clipboard manager the text goes with the program.
// Include after the platform's headers: Xlib's macros would break them.
#pragma once
#include <X11/Xlib.h>

#include <string>

namespace plat {

class X11Clipboard {
public:
    explicit X11Clipboard(Display* display);
    ~X11Clipboard();
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;

    // Takes the selection for `utf8`; `time` is the time of the input that asked for it.
    void own(const std::string& utf8, Time time);
    // Answers a request for the selection, or hears that another program took it; false for any
    // other event.
    bool handle(const XEvent& e);

private:
    void answer(const XSelectionRequestEvent& request);

    Display* display_;
    ::Window window_;  // unmapped; it only owns the selection
    Atom clipboard_, targets_, utf8String_;
    std::string text_;
    bool owned_ = false;
};

}  // namespace plat
