// narvil-theme's folder form: a theme unpacked and packed again loads to the same content, objects
// and drawn pixels; a folder with a wrong list or a missing image is refused, naming the file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "skin/themes/theme_msux.h"
#include "skin/themes/theme_msux_sections.h"
#include "temp_folder.h"
#include "theme_folder.h"

namespace {

// The packed theme that the build produces; this test needs that build step to have run first.
const std::string kThemeFile = std::string(NARVIL_BINARY_DIR) + "/generated/themes/Sentinel X.theme";

msux::TPackedContent readContent(TStream& stream) {
    msux::TPackedContent content;
    // Rewinds before reading, since a stream that was just filled sits at its end. A failed read
    // is reported as a test failure, and the content is returned as it stands.
    stream.SetPosition(0);
    EXPECT_TRUE(msux::ReadPackedTheme(stream, content, nullptr));
    return content;
}

// Takes the content by value so that its images can be moved into the bitmap list the writer
// expects, without emptying the caller's copy.
void writeContent(msux::TPackedContent content, TMemoryStream& stream) {
    TZelBitmapList images;
    for (auto& image : content.Images) images.Add(std::move(image));
    msux::WritePackedTheme(stream, content.Name, content.IniText, images);
}

// The window frame, caption button and push button states drawn into one bitmap.
std::vector<zel::Pixel> drawnBy(TZelThemeMsStyles& theme) {
    TZelBitmap canvas;
    canvas.SetSize(320, 240);
    // Cleared to 0 first, so pixels that no part draws compare equal between the two themes.
    canvas.Fill(0);
    TZelWindowInfo window;
    window.Rect = {0, 0, 320, 160};
    window.Active = 1;
    // Only the close button is asked for in the caption.
    window.Buttons = 1 << zelbutton::Close;
    theme.DrawWindow(0, canvas.Canvas(), "default", window);
    // Four caption button states side by side, each 21 × 21 and 24 pixels apart, in the strip
    // below the 160-pixel window.
    for (std::uint8_t state = 0; state < 4; ++state)
        theme.DrawWindowButton(0, canvas.Canvas(), "default", {{10 + state * 24, 170, 31 + state * 24, 191}, 1, state, nullptr});
    // Five push button states, each 55 × 25 and 60 apart; the last spans x 250 to 305, which is
    // inside the 320-pixel width.
    for (std::uint8_t state = 0; state < 5; ++state)
        theme.DrawButton(0, canvas.Canvas(), "default", {{10 + state * 60, 200, 65 + state * 60, 225}, state});
    // Copies all 320 × 240 pixels in the order the bitmap stores them, so two drawings can be
    // compared with one ==.
    return {canvas.Bits(), canvas.Bits() + 320 * 240};
}

}  // namespace

TEST(ThemeFolder, UnpackedAndPackedAgainLoadsTheSame) {
    TFileStream file(kThemeFile, fm::OpenRead);
    TMemoryStream original;
    // The whole file is copied into memory so that the same bytes can be both unpacked and loaded
    // later.
    original.CopyFrom(file, 0);
    TempFolder folder;
    themefolder::Unpack(readContent(original), folder.path());

    TMemoryStream repacked;
    // Pack turns the folder back into content, and writeContent serialises it into a second
    // stream.
    writeContent(themefolder::Pack(folder.path()), repacked);
    TZelThemeMsStyles before, after;
    // Both streams sit wherever the last read or write left them, so each is rewound before
    // loading.
    original.SetPosition(0);
    repacked.SetPosition(0);
    ASSERT_TRUE(before.LoadFromStream(original));
    ASSERT_TRUE(after.LoadFromStream(repacked));

    EXPECT_EQ(after.Name, before.Name);
    EXPECT_EQ(after.IniText(), before.IniText());
    // Asserted so that the paired loop below never indexes past the shorter list.
    ASSERT_EQ(after.ImageCount(), before.ImageCount());
    for (int i = 0; i < before.ImageCount(); ++i) {
        const TZelBitmap& a = *before.Images().Items(i);
        const TZelBitmap& b = *after.Images().Items(i);
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.Transparent, a.Transparent) << a.Name;
        EXPECT_EQ(b.AlphaBlend, a.AlphaBlend) << a.Name;
        // Sizes are asserted first so that the memcmp never reads past the smaller bitmap.
        ASSERT_EQ(b.Width(), a.Width()) << a.Name;
        ASSERT_EQ(b.Height(), a.Height()) << a.Name;
        EXPECT_EQ(std::memcmp(a.Bits(), b.Bits(), std::size_t(a.Width()) * a.Height() * sizeof(zel::Pixel)), 0) << a.Name;
    }
    // Every known section name is compared, whether or not the description defines it.
    for (const char* section : msuxsection::kNames) {
        const TmsuxThemeObject* a = before.Object(section);
        const TmsuxThemeObject* b = after.Object(section);
        ASSERT_TRUE(a && b) << section;
        EXPECT_EQ(b->Properties(), a->Properties()) << section;
        EXPECT_EQ(b->DrawWithFlags(), a->DrawWithFlags()) << section;
        EXPECT_EQ(b->Transparent, a->Transparent) << section;
    }
    // Last, the drawings must match pixel for pixel, which catches differences that the property
    // comparison could miss.
    EXPECT_EQ(drawnBy(after), drawnBy(before));
}

TEST(ThemeFolder, RefusesAFolderItCannotPack) {
    TempFolder folder;
    // The ini is written once; each later write of theme.txt replaces the list, so each step moves
    // Pack one refusal further.
    folder.write("theme.ini", "[SysMetrics]\r\n");
    // Returns the error text, or "packed" when Pack accepted the folder, so that a failed check
    // prints what actually happened.
    const auto failure = [&] {
        try {
            themefolder::Pack(folder.path());
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("packed");
    };
    folder.write("theme.txt", "Name\nBLUE_X_BMP\tshiny\n");
    EXPECT_NE(failure().find("theme.txt, line 2: unknown flag \"shiny\""), std::string::npos) << failure();
    // With a known flag the list passes, and the next refusal is the missing image file, named in
    // the message.
    folder.write("theme.txt", "Name\nBLUE_X_BMP\ttransparent\n");
    EXPECT_NE(failure().find("BLUE_X_BMP.png"), std::string::npos) << failure();
    // A file now exists under that name, but its content is not a PNG.
    folder.write("BLUE_X_BMP.png", "not a picture");
    EXPECT_NE(failure().find("BLUE_X_BMP.png: not a PNG file"), std::string::npos) << failure();
}

// Every name is checked before anything is written: a name that is no file name, holds a control
// character or is given twice (letter case ignored) would lose an image on the way back.
TEST(ThemeFolder, ImageNamesThatCannotComeBackAreRefusedBeforeWriting) {
    const struct {
        std::vector<const char*> names;
        const char* message;
    } cases[] = {
        {{"../ESCAPE"}, "the image name \"../ESCAPE\" cannot be a file name"},
        {{"BLUE_A_BMP", "BLUE_A_BMP"}, "the image name \"BLUE_A_BMP\" is given to more than one image"},
        {{"BLUE_A_BMP", "blue_a_bmp"}, "the image name \"blue_a_bmp\" is given to more than one image"},
        {{"TAB\tHERE"}, "the image name \"TAB\\x09HERE\" holds a control character"},
        {{"BELL\x7F"}, "the image name \"BELL\\x7F\" holds a control character"},
    };
    for (const auto& c : cases) {
        // Each case holds only a name and 1 × 1 images, enough for Unpack to reach its name
        // checks.
        msux::TPackedContent content;
        content.Name = "T";
        for (const char* name : c.names) {
            auto image = std::make_unique<TZelBitmap>();
            image->SetSize(1, 1);
            image->Name = name;
            content.Images.push_back(std::move(image));
        }
        TempFolder folder;
        try {
            // The target is a subfolder that does not exist yet, so its absence afterwards shows
            // that nothing was written.
            themefolder::Unpack(content, folder / "out");
            ADD_FAILURE() << c.message << ": unpacked";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "out")) << c.message;
    }

    TempFolder folder;
    folder.write("theme.ini", "");
    // The same rule holds when packing: two list lines that differ only in letter case are
    // refused, naming the second.
    folder.write("theme.txt", "Name\nBLUE_A_BMP\nBlue_A_Bmp\ttransparent\n");
    try {
        themefolder::Pack(folder.path());
        ADD_FAILURE() << "packed";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("theme.txt: the image name \"Blue_A_Bmp\" is given to more than one image"),
                  std::string::npos)
            << e.what();
    }
}
