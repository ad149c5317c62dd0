/*
 * Writes one dump line per open tracking level, in the order OpenLevels lists them, numbering
 * levels from zero.
 */
#include "skin/menus/zel_menu_dump.h"

#include "platform/os/codepage.h"
#include "runtime/Dump.h"
#include "skin/menus/zel_item.h"
#include "skin/menus/zel_item_view.h"

std::string ZelDumpMenuLevels() {
    std::string out;
    int level = 0;
    for (const TZelItemView* view : TZelItemView::OpenLevels()) {
        std::vector<AnsiString> captions;
        int current = -1;
        for (int i = 0; i < view->Root().Count(); ++i) {
            const TZelItem* item = view->Root().Items(i);
            if (!item->Visible()) continue;
            // The position counts only visible items: with A hidden and B, C visible, a current C
            // gives 1.
            if (item == view->Current()) current = int(captions.size());
            // Captions are converted from UTF-16 to the 1251 code page for the dump.
            captions.push_back(plat::utf16ToCp1251(item->Caption()));
        }
        const plat::Rect r = view->ControlScreenRect();
        DumpWriter w;
        w.Word("menu");
        w.Number("level", level++);
        w.Bounds("bounds", r.left, r.top, r.width(), r.height());
        w.Number("current", current);
        w.Items("items", captions);
        out += w.Line() + "\n";
    }
    return out;
}
