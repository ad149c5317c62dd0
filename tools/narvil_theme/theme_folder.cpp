/*
 * Moves a theme between its packed single-file form and an editable folder, and reads and writes
 * whole files for both. Unpack checks the image names, then writes the description, a PNG per
 * image and the manifest. Pack reads the description and manifest, checks the names before reading
 * any PNG, and builds the images in manifest order. Both name image files through imagePath, so a
 * folder written by Unpack reads back through Pack.
 */
#include "theme_folder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "platform/draw/png.h"
#include "platform/draw/png_reader.h"

namespace fs = std::filesystem;

namespace themefolder {

// The stream's state is checked once, after flush: a file that could not be opened and a short
// write both leave it failed and end in the exception.
void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Reads the whole file as raw bytes; an empty file gives an empty string.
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
    // One trailing '\r' is dropped, so a manifest saved with CRLF line ends reads the same as one
    // with LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

fs::path imagePath(const fs::path& folder, const AnsiString& key) { return folder / (key + ".png"); }

// The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as control characters; only
// 0x00 to 0x1F and 0x7F do.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// The name as a message can show it: control characters as \xNN.
std::string shown(std::string_view name) {
    std::string text;
    for (const char c : name) {
        if (isControl(c)) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            text += escaped;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

void CheckImageNames(const std::vector<std::string_view>& names) {
    // Holds each name upper-cased, so "Logo" after "LOGO" is refused; an empty list passes.
    std::unordered_set<std::string> seen;
    for (const std::string_view name : names) {
        const auto fail = [&](const char* why) {
            throw std::runtime_error("the image name \"" + shown(name) + "\" " + why);
        };
        // Each name becomes a file name and a manifest line.
        if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != name.npos)
            fail("cannot be a file name");
        if (std::any_of(name.begin(), name.end(), isControl)) fail("holds a control character");
        // The theme finds its images ignoring letter case: a second such name could never be reached.
        if (!seen.insert(UpperCase(name)).second) fail("is given to more than one image");
    }
}

void Unpack(const msux::TPackedContent& content, const fs::path& folder) {
    std::vector<std::string_view> names;
    for (const auto& image : content.Images) names.push_back(image->Name);
    // Names are checked before the folder is created, so a bad name leaves nothing written.
    CheckImageNames(names);
    fs::create_directories(folder);
    WriteFile(folder / kDescription, content.IniText);
    std::string manifest = content.Name + "\n";
    for (const auto& image : content.Images) {
        plat::Surface surface(image->Width(), image->Height());
        for (int y = 0; y < image->Height(); ++y)
            std::copy(image->ScanLine(y), image->ScanLine(y) + image->Width(), surface.row(y));
        if (!plat::writePng(imagePath(folder, image->Name).string(), surface, plat::PngAlpha::Keep))
            throw std::runtime_error("cannot write " + imagePath(folder, image->Name).string());
        // A line reads key, a tab, then each flag with a leading blank, such as logo, a tab, "
        // transparent alphablend"; Pack splits flags on whitespace, so the blanks do no harm.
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
    const std::string manifestPath = (folder / kManifest).string();
    std::istringstream manifest(ReadFile(folder / kManifest));
    std::string line;
    // Only a manifest with no line at all is refused; an empty first line gives an empty name.
    if (!std::getline(manifest, line)) throw std::runtime_error(manifestPath + ": the theme name is missing");
    content.Name = withoutLineEnd(line);
    struct Entry {
        int line;
        std::string key, flags;
    };
    std::vector<Entry> entries;
    for (int number = 2; std::getline(manifest, line); ++number) {
        line = withoutLineEnd(line);
        if (line.empty()) continue;
        const std::size_t tab = line.find('\t');
        // Without a tab the whole line is the key and the image has no flags.
        entries.push_back({number, line.substr(0, tab), tab == std::string::npos ? std::string() : line.substr(tab + 1)});
    }
    std::vector<std::string_view> names;
    for (const Entry& entry : entries) names.push_back(entry.key);
    try {
        CheckImageNames(names);
    } catch (const std::runtime_error& error) {
        // The checker's message gets the manifest's path in front, so the author knows which file
        // to edit.
        throw std::runtime_error(manifestPath + ": " + error.what());
    }
    for (const Entry& entry : entries) {
        auto image = std::make_unique<TZelBitmap>();
        std::istringstream flags(entry.flags);
        // Any word other than the two known flags stops the packing, naming the manifest line.
        for (std::string flag; flags >> flag;) {
            if (flag == "transparent") image->Transparent = true;
            else if (flag == "alphablend") image->AlphaBlend = true;
            else throw std::runtime_error(manifestPath + ", line " + std::to_string(entry.line) + ": unknown flag \"" +
                                          flag + "\"");
        }
        const fs::path png = imagePath(folder, entry.key);
        const std::string bytes = ReadFile(png);
        plat::Surface surface;
        std::string error;
        // A PNG that cannot be decoded throws with its path and the decoder's message.
        if (!plat::decodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), surface, error))
            throw std::runtime_error(png.string() + ": " + error);
        image->SetSize(surface.width(), surface.height());
        for (int y = 0; y < surface.height(); ++y)
            std::copy(surface.row(y), surface.row(y) + surface.width(), image->ScanLine(y));
        // The key, not the PNG's file name, becomes the image's name, and images keep the
        // manifest's order.
        image->Name = entry.key;
        content.Images.push_back(std::move(image));
    }
    return content;
}

}  // namespace themefolder
