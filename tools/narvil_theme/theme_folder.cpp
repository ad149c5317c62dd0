#include "theme_folder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/draw/png.h"
#include "platform/draw/png_reader.h"

namespace fs = std::filesystem;

namespace themefolder {

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteTheme(const fs::path& path, std::string_view name, std::string_view iniText, const TZelBitmapList& images) {
    TMemoryStream packed;
    msux::WritePackedTheme(packed, name, iniText, images);
    WriteFile(path, {reinterpret_cast<const char*>(packed.Memory()), std::size_t(packed.Size())});
}

namespace {

constexpr const char* kDescription = "theme.ini";
constexpr const char* kManifest = "theme.txt";

std::string withoutLineEnd(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

fs::path imagePath(const fs::path& folder, const AnsiString& key) { return folder / (key + ".png"); }

}  // namespace

void Unpack(const msux::TPackedContent& content, const fs::path& folder) {
    fs::create_directories(folder);
    WriteFile(folder / kDescription, content.IniText);
    std::string manifest = content.Name + "\n";
    for (const auto& image : content.Images) {
        // The key becomes a file name: one that could leave the folder is refused.
        if (image->Name.empty() || image->Name.find_first_of("/\\") != std::string::npos || image->Name == "." ||
            image->Name == "..")
            throw std::runtime_error("the image name \"" + image->Name + "\" cannot be a file name");
        plat::Surface surface(image->Width(), image->Height());
        for (int y = 0; y < image->Height(); ++y)
            std::copy(image->ScanLine(y), image->ScanLine(y) + image->Width(), surface.row(y));
        if (!plat::writePng(imagePath(folder, image->Name).string(), surface, plat::PngAlpha::Keep))
            throw std::runtime_error("cannot write " + imagePath(folder, image->Name).string());
        manifest += image->Name + "\t";
        if (image->Transparent) manifest += " transparent";
        if (image->AlphaBlend) manifest += " alphablend";
        manifest += "\n";
    }
    WriteFile(folder / kManifest, manifest);
}

msux::TPackedContent Pack(const fs::path& folder) {
    msux::TPackedContent content;
    content.IniText = ReadFile(folder / kDescription);
    std::istringstream manifest(ReadFile(folder / kManifest));
    std::string line;
    if (!std::getline(manifest, line)) throw std::runtime_error((folder / kManifest).string() + ": the theme name is missing");
    content.Name = withoutLineEnd(line);
    for (int number = 2; std::getline(manifest, line); ++number) {
        line = withoutLineEnd(line);
        if (line.empty()) continue;
        const std::size_t tab = line.find('\t');
        const std::string key = line.substr(0, tab);
        std::istringstream flags(tab == std::string::npos ? std::string() : line.substr(tab + 1));
        auto image = std::make_unique<TZelBitmap>();
        for (std::string flag; flags >> flag;) {
            if (flag == "transparent") image->Transparent = true;
            else if (flag == "alphablend") image->AlphaBlend = true;
            else throw std::runtime_error((folder / kManifest).string() + ", line " + std::to_string(number) +
                                          ": unknown flag \"" + flag + "\"");
        }
        const fs::path png = imagePath(folder, key);
        const std::string bytes = ReadFile(png);
        plat::Surface surface;
        std::string error;
        if (!plat::decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), surface, error))
            throw std::runtime_error(png.string() + ": " + error);
        image->SetSize(surface.width(), surface.height());
        for (int y = 0; y < surface.height(); ++y)
            std::copy(surface.row(y), surface.row(y) + surface.width(), image->ScanLine(y));
        image->Name = key;
        content.Images.push_back(std::move(image));
    }
    return content;
}

}  // namespace themefolder
