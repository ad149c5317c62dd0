// narvil-theme: looks into, unpacks and packs the program's .theme files, for theme authors.
//   narvil-theme info FILE.theme          name, description size, every image with size and flags
//   narvil-theme unpack FILE.theme DIR    the description, a PNG per image and the image list
//   narvil-theme pack DIR FILE.theme      the reverse
#include <iostream>

#include "theme_folder.h"

namespace {

int usage() {
    std::cerr << "usage: narvil-theme info FILE.theme\n"
                 "       narvil-theme unpack FILE.theme DIR\n"
                 "       narvil-theme pack DIR FILE.theme\n";
    return 2;
}

msux::TPackedContent readTheme(const std::string& path) {
    const std::string data = themefolder::ReadFile(path);
    TMemoryStream stream;
    stream.WriteBuffer(data.data(), std::int64_t(data.size()));
    stream.SetPosition(0);
    msux::TPackedContent content;
    if (!msux::ReadPackedTheme(stream, content, nullptr)) throw std::runtime_error(path + " is not a packed theme");
    return content;
}

void info(const msux::TPackedContent& content) {
    std::cout << "Name: " << content.Name << "\n"
              << "Description: " << content.IniText.size() << " bytes\n"
              << "Images: " << content.Images.size() << "\n";
    for (const auto& image : content.Images) {
        std::cout << "  " << image->Name << "  " << image->Width() << " x " << image->Height();
        if (image->Transparent) std::cout << "  transparent";
        if (image->AlphaBlend) std::cout << "  alphablend";
        std::cout << "\n";
    }
}

void writeTheme(msux::TPackedContent content, const std::string& path) {
    TZelBitmapList images;
    for (auto& image : content.Images) images.Add(std::move(image));
    themefolder::WriteTheme(path, content.Name, content.IniText, images);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    try {
        if (command == "info" && argc == 3) {
            info(readTheme(argv[2]));
        } else if (command == "unpack" && argc == 4) {
            themefolder::Unpack(readTheme(argv[2]), argv[3]);
        } else if (command == "pack" && argc == 4) {
            writeTheme(themefolder::Pack(argv[2]), argv[3]);
        } else {
            return usage();
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "narvil-theme: " << e.what() << "\n";
        return 1;
    }
}
