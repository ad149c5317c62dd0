/*
 * Serves the CLIPBOARD selection as UTF-8 from an unmapped 1×1 window that exists only to own it.
 * own stores the text and claims the selection, then reads ownership back. The caller's event loop
 * passes each event to handle. SelectionClear drops the text and ownership; SelectionRequest goes
 * to answer, which writes a property on the requestor's window and replies with SelectionNotify.
 * text_ and owned_ are the state shared between these steps.
 */
#include "platform/x11/x11_clipboard.h"

#include <X11/Xatom.h>

namespace plat {

X11Clipboard::X11Clipboard(Display* display)
    : display_(display),
      window_(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)),
      clipboard_(XInternAtom(display, "CLIPBOARD", False)),
      targets_(XInternAtom(display, "TARGETS", False)),
      utf8String_(XInternAtom(display, "UTF8_STRING", False)) {}

X11Clipboard::~X11Clipboard() { XDestroyWindow(display_, window_); }

void X11Clipboard::own(const std::string& utf8, Time time) {
    text_ = utf8;
    XSetSelectionOwner(display_, clipboard_, window_, time);
    // XSetSelectionOwner reports no failure, and the server ignores a claim whose time is older
    // than the selection's last change, so ownership is read back.
    owned_ = XGetSelectionOwner(display_, clipboard_) == window_;
}

bool X11Clipboard::handle(const XEvent& e) {
    if (e.type == SelectionClear && e.xselectionclear.window == window_ &&
        e.xselectionclear.selection == clipboard_) {
        // Another client took the selection, so the stored text is dropped and no longer served.
        owned_ = false;
        text_.clear();
        return true;
    }
    if (e.type == SelectionRequest && e.xselectionrequest.owner == window_) {
        answer(e.xselectionrequest);
        return true;
    }
    return false;
}

void X11Clipboard::answer(const XSelectionRequestEvent& request) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = display_;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = None;  // refused, unless answered below
    // Clients older than the conventions name no property: the target serves as one.
    const Atom property = request.property != None ? request.property : request.target;
    // A text too long for one request would need the incremental protocol; meanings never are.
    const bool fits = long(text_.size()) < XMaxRequestSize(display_) * 4 - 256;
    // A request that arrives after ownership is lost, or that names another selection, keeps
    // property None and so is refused.
    if (owned_ && request.selection == clipboard_) {
        if (request.target == targets_) {
            const Atom offered[] = {targets_, utf8String_};
            // Format 32 data goes to Xlib as an array of long, and Atom is unsigned long, so the
            // two atoms pass as they are.
            XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 2);
            reply.property = property;
        } else if (request.target == utf8String_ && fits) {
            XChangeProperty(display_, request.requestor, property, utf8String_, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text_.data()), int(text_.size()));
            reply.property = property;
        }
    }
    // A reply is sent even for a refusal so the requestor is not left waiting, and the flush sends
    // it without waiting for further requests.
    XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display_);
}

}  // namespace plat
