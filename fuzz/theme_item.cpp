// The stored data of a theme list's item, as the window description hands it over: an empty item,
// a packed theme with its name, or a theme object for the registered theme classes to take.
// Input: the item data. Data that reads must write back to data that reads the same.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "property.h"
#include "skin/themes/zel_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TZelThemeCollection themes;
    TZelThemeStream& item = *themes.AddItem();
    try {
        item.SetThemeStream(std::vector<std::uint8_t>(data, data + size));
    } catch (const EReadError&) {
        return 0;
    }
    item.MakeTheme();
    if (item.Data().Bytes().empty()) return 0;  // an item without data is stored empty, without its name

    TMemoryStream written;
    item.WriteData(written);
    TZelThemeStream& again = *themes.AddItem();
    again.SetThemeStream(written.Bytes());
    Require(again.ThemeStore() == item.ThemeStore() && again.Data().Bytes() == item.Data().Bytes(),
            "written item data reads back the same");
    return 0;
}
