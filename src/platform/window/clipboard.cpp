/*
 * Converts text to UTF-8, drops every carriage return so CR LF becomes LF, then offers it to the
 * back end.
 */
#include "platform/window/clipboard.h"

#include "platform/backend.h"
#include "platform/os/codepage.h"

namespace plat {

void setClipboardText(std::string_view text) {
    std::string utf8;
    for (const char c : cp1251ToUtf8(text))
        if (c != '\r') utf8 += c;
    backend().offerClipboardText(utf8);
}

}  // namespace plat
