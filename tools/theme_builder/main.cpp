// narvil_theme_builder <description.ini> <theme name> <output.theme>
// Draws every image of the theme, checks them against the image paths that the description names,
// and writes the packed theme.
#include <iostream>
#include <set>
#include <sstream>

#include "image_set.h"
#include "theme_folder.h"
#include "runtime/SysUtils.h"
#include "skin/themes/theme_msux_ini.h"
#include "skin/themes/theme_msux_stream.h"
#include "skin/themes/theme_msux_values.h"

namespace {

// The image keys that the description's image keys name, from its lines as written.
std::set<AnsiString> namedImages(const std::string& iniText) {
    static const std::set<AnsiString> kImageKeys{"imagefile", "imagefile1", "imagefile2", "imagefile3", "glyphimagefile"};
    std::set<AnsiString> keys;
    std::istringstream lines(iniText);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || Trim(line).starts_with(";")) continue;
        if (kImageKeys.count(LowerCase(Trim(line.substr(0, eq))))) keys.insert(msux::ImageKey(Trim(line.substr(eq + 1))));
    }
    return keys;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: narvil_theme_builder <description.ini> <theme name> <output.theme>\n";
        return 2;
    }
    try {
        TZelMemIniFile ini;
        ini.SetText(themefolder::ReadFile(argv[1]));
        const AnsiString iniText = ini.Text();

        ImageSet set;
        addWindowImages(set);
        addButtonImages(set);
        addScrollImages(set);
        addBarImages(set);

        TZelBitmapList images;
        std::set<AnsiString> drawn;
        for (ThemeImage& image : set.Images()) {
            image.bitmap->Name = msux::ImageKey(image.path);
            if (!drawn.insert(image.bitmap->Name).second) throw std::runtime_error("drawn twice: " + image.path);
            images.Add(std::move(image.bitmap));
        }
        // Every image is named by the description and every name has its image, so that neither
        // a dead image nor an object without its picture reaches the theme.
        const std::set<AnsiString> named = namedImages(iniText);
        bool consistent = true;
        for (const AnsiString& key : named)
            if (!drawn.count(key)) std::cerr << argv[1] << ": no image is drawn for " << key << "\n", consistent = false;
        for (const AnsiString& key : drawn)
            if (!named.count(key)) std::cerr << argv[1] << ": the image " << key << " is never named\n", consistent = false;
        if (!consistent) return 1;

        themefolder::WriteTheme(argv[3], argv[2], iniText, images);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "narvil_theme_builder: " << e.what() << "\n";
        return 1;
    }
}
