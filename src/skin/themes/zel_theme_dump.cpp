/*
 * Hooks the current theme into the runtime dump. One callback writes a header line with the
 * theme's name and image count. A second callback adds the theme's name to each form's line.
 */
#include "skin/themes/zel_theme_dump.h"

#include "runtime/Dump.h"
#include "skin/themes/theme_msux.h"
#include "skin/themes/zel_theme_manager.h"

namespace {

AnsiString currentThemeName() {
    const TZelTheme* theme = ThemeManager().CurrentTheme();
    return theme ? theme->Name : AnsiString();
}

}  // namespace

void InstallThemeDump() {
    SetDumpExtension({
        [] {
            // Any theme of another type, or no theme at all, makes this cast null, and the image
            // count is then written as 0.
            const auto* packed = dynamic_cast<const TZelThemeMsStyles*>(ThemeManager().CurrentTheme());
            DumpWriter w;
            w.Word("theme");
            w.Text("name", currentThemeName());
            w.Number("images", packed ? packed->ImageCount() : 0);
            return w.Line();
        },
        [](const TCustomForm&, DumpWriter& w) { w.Text("theme", currentThemeName()); },
    });
}
