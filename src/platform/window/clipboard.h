// The clipboard: text the program offers other programs to paste. The program's texts are
// Windows-1251 with CR LF line ends; outside it the text is UTF-8 with line feeds.
#pragma once
#include <string_view>

namespace plat {

// Offers the text until another program puts something on the clipboard or this one ends.
void setClipboardText(std::string_view text);

}  // namespace plat
