// The packed theme's byte form: what is written, what is read back, and what is refused.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "packed_theme_fixture.h"
#include "runtime/Graphics.h"
#include "skin/themes/theme_msux_stream.h"
#include "skin/themes/zel_engine.h"
#include "skin/themes/zel_theme_manager.h"
#include "temp_folder.h"

namespace {

// The description text is kept as a constant so the round trip can compare IniText against it
// exactly.
constexpr const char* kButtonText = "[Button.Pushbutton]\r\nImageFile=Blue\\BUTTON.bmp\r\nImageCount=2\r\n";

// One gradient image and one half-alpha image with AlphaBlend set, so the flag round-trips in both
// states. The third argument becomes the theme's Name.
std::unique_ptr<TZelThemeMsStyles> TwoImageTheme() {
    std::vector<std::unique_ptr<TZelBitmap>> images;
    images.push_back(MakeImage("BLUE_BUTTON_BMP", 3, 4, [](int x, int y) { return MakePixel(x * 40, y * 30, 7, 255); }));
    images.push_back(SolidImage("BLUE_GLYPH_BMP", 2, 1, 0x80102030));
    images.back()->AlphaBlend = true;
    return MakeTheme(kButtonText, std::move(images), "Sentinel");
}

// A packed theme made from inflated content.
std::vector<std::uint8_t> PackedFrom(const std::vector<std::uint8_t>& content) {
    // Compresses at level 1 and prefixes the seven magic bytes, so tests can pack content the
    // writer would never produce.
    std::vector<std::uint8_t> packed(compressBound(uLong(content.size())));
    uLongf size = uLongf(packed.size());
    EXPECT_EQ(compress2(packed.data(), &size, content.data(), uLong(content.size()), 1), Z_OK);
    packed.resize(size);
    packed.insert(packed.begin(), {'Z', 'L', 'M', 'S', 'S', 'T', 'L'});
    return packed;
}

// Writes little-endian, low byte first: 5000 becomes 88 13 00 00.
void Int32(std::vector<std::uint8_t>& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
}
// A length as Int32 followed by the raw bytes, with no terminator.
void String(std::vector<std::uint8_t>& out, std::string_view s) {
    Int32(out, std::int32_t(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

// Inflated content with one image entry whose record and second name are given.
std::vector<std::uint8_t> OneImageContent(std::string_view recordName, int width, int height, std::string_view name) {
    std::vector<std::uint8_t> c;
    String(c, "T");
    String(c, kButtonText);
    Int32(c, 1);
    String(c, recordName);
    Int32(c, width);
    Int32(c, height);
    for (long long i = 0; i < std::llabs(static_cast<long long>(width) * height); ++i) Int32(c, 0xFF112233);
    String(c, name);
    c.push_back(1);
    c.push_back(0);
    return c;
}

// Returns the exception message, after checking that a failed load leaves no images and no
// description. Returns "(loaded)" when no exception is thrown.
std::string LoadError(const std::vector<std::uint8_t>& bytes) {
    TZelThemeMsStyles theme;
    TMemoryStream stream = StreamOf(bytes);
    try {
        theme.LoadFromStream(stream);
    } catch (const Exception& e) {
        EXPECT_EQ(theme.ImageCount(), 0) << "a failed load leaves no images";
        EXPECT_EQ(theme.IniText(), "");
        return e.Message;
    }
    return "(loaded)";
}

}  // namespace

TEST(ThemeMsStylesStream, WritesMagicAndLevelOneZlibAndReadsBackTheSameContent) {
    auto theme = TwoImageTheme();
    const auto bytes = Packed(*theme);
    ASSERT_GT(bytes.size(), 9u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 7), "ZLMSSTL");
    EXPECT_EQ(bytes[7], 0x78);  // zlib header of the fastest level
    EXPECT_EQ(bytes[8], 0x01);

    TZelThemeMsStyles again;
    TMemoryStream stream = StreamOf(bytes);
    ASSERT_TRUE(TZelThemeMsStyles::CanLoadFromStream(stream));
    stream.SetPosition(0);
    ASSERT_TRUE(again.LoadFromStream(stream));
    EXPECT_EQ(again.Name, "Sentinel");
    EXPECT_EQ(again.IniText(), kButtonText);
    ASSERT_EQ(again.ImageCount(), 2);
    // The lower-case lookup finds the upper-case name. Pixel (2, 3) is (2 * 40, 3 * 30, 7).
    const TZelBitmap& button = *again.FindImage("blue_button_bmp");
    EXPECT_EQ(button.Width(), 3);
    EXPECT_EQ(button.Height(), 4);
    EXPECT_EQ(button.GetPixel(2, 3), MakePixel(80, 90, 7, 255));
    EXPECT_TRUE(again.FindImage("BLUE_GLYPH_BMP")->AlphaBlend);
    EXPECT_FALSE(button.AlphaBlend);
    EXPECT_EQ(Packed(again), bytes) << "what was read writes back byte for byte";
}

TEST(ThemeMsStylesStream, ZeroImagesAndTheSecondImageName) {
    // A theme with an empty description and no images still loads.
    std::vector<std::uint8_t> none;
    String(none, "Empty");
    String(none, "");
    Int32(none, 0);
    TZelThemeMsStyles theme;
    TMemoryStream stream = StreamOf(PackedFrom(none));
    ASSERT_TRUE(theme.LoadFromStream(stream));
    EXPECT_EQ(theme.Name, "Empty");
    EXPECT_EQ(theme.ImageCount(), 0);

    // Of the two names, the second one becomes the image's name and the first is not findable.
    stream = StreamOf(PackedFrom(OneImageContent("FIRST", 1, -2, "SECOND")));
    ASSERT_TRUE(theme.LoadFromStream(stream));
    EXPECT_EQ(theme.Images().Items(0)->Name, "SECOND");
    EXPECT_FALSE(theme.FindImage("FIRST"));
    EXPECT_TRUE(theme.Images().Items(0)->Transparent);
}

TEST(ThemeMsStylesStream, BytesAfterTheZlibStreamAreIgnored) {
    auto bytes = Packed(*TwoImageTheme());
    const std::size_t end = bytes.size();
    bytes.insert(bytes.end(), {'t', 'a', 'i', 'l'});
    TZelThemeMsStyles theme;
    TMemoryStream stream = StreamOf(bytes);
    ASSERT_TRUE(theme.LoadFromStream(stream));
    EXPECT_EQ(theme.ImageCount(), 2);
    // Reading stops at the end of the zlib stream, leaving the stream positioned before the
    // appended bytes.
    EXPECT_EQ(stream.Position(), std::int64_t(end));
}

TEST(ThemeMsStylesStream, MalformedDataIsRefusedWithWhatWasWrong) {
    const auto good = Packed(*TwoImageTheme());
    auto damaged = good;
    // Bytes 20 and 21 lie inside the compressed data. The final byte belongs to zlib's checksum
    // trailer, so flipping it also reads as damage.
    damaged[20] ^= 0x5A;
    damaged[21] ^= 0xA5;
    auto badChecksum = good;
    badChecksum.back() ^= 1;
    const auto cut = std::vector<std::uint8_t>(good.begin(), good.end() - 10);

    // The counts and lengths below claim more data than follows: a million images with no records,
    // a 5000-byte description with none, a length of -1, and a 4 x 4 record short by 30 bytes.
    std::vector<std::uint8_t> million;
    String(million, "T");
    String(million, "");
    Int32(million, 1000000);
    std::vector<std::uint8_t> longName;
    String(longName, "T");
    Int32(longName, 5000);
    auto shortRecord = OneImageContent("IMG", 4, 4, "IMG");
    shortRecord.resize(shortRecord.size() - 30);
    auto noFlags = OneImageContent("IMG", 1, 1, "IMG");
    noFlags.pop_back();

    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"damaged zlib", damaged, "damaged"},
        {"bad checksum", badChecksum, "damaged"},
        {"truncated zlib", cut, "ends early"},
        {"million images", PackedFrom(million), "1000000 images cannot fit"},
        {"length beyond the content", PackedFrom(longName), "description (5000 bytes) is longer"},
        {"negative length", PackedFrom([] { std::vector<std::uint8_t> c; Int32(c, -1); return c; }()), "negative length"},
        {"truncated record", PackedFrom(shortRecord), "image 1 (\"IMG\", 4 x 4) is longer"},
        {"zero width", PackedFrom(OneImageContent("IMG", 0, 3, "IMG")), "has the size 0 x 3"},
        {"zero height", PackedFrom(OneImageContent("IMG", 3, 0, "IMG")), "has the size 3 x 0"},
        {"missing flag", PackedFrom(noFlags), "ends before the alpha flag"},
    };
    for (const auto& c : cases) {
        const std::string message = LoadError(c.bytes);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        // Each of these messages begins with the "Packed theme: " prefix.
        EXPECT_EQ(message.rfind("Packed theme: ", 0), 0u) << c.what;
    }
}

// A small file may inflate to any size: content past the ceiling is refused before it is held.
TEST(ThemeMsStylesStream, ContentInflatingPastTheCeilingIsRefused) {
    // Zero padding compresses to under 1 MiB yet inflates past the ceiling. Content exactly at the
    // ceiling still loads, and its padding after the parsed fields is ignored.
    std::vector<std::uint8_t> content;
    String(content, "T");
    String(content, "");
    Int32(content, 0);
    content.resize(std::size_t(msux::kInflatedCeiling) + 1);
    const auto bytes = PackedFrom(content);
    EXPECT_LT(bytes.size(), 1u << 20);
    EXPECT_EQ(LoadError(bytes), "Packed theme: the content inflates to more than 64 MiB");
    content.resize(std::size_t(msux::kInflatedCeiling));
    EXPECT_EQ(LoadError(PackedFrom(content)), "(loaded)") << "the ceiling itself is allowed";
}

TEST(ThemeMsStylesStream, ABadNumberInTheDescriptionFailsTheLoadNamingTheKey) {
    auto theme = MakeTheme("[Window]\r\nBorderSize=1\r\n", ImageList(SolidImage("X", 1, 1, 0)));
    // Replacing the description after building lets a bad value be packed. The resulting message
    // names the section and key and has no "Packed theme: " prefix.
    theme->SetIniText("[Window.Caption]\r\nFillColor=12 ab 3\r\n");
    const auto bytes = Packed(*theme);
    const std::string message = LoadError(bytes);
    EXPECT_EQ(message, "[Window.Caption] FillColor: 'ab' is not a valid integer value");
    TMemoryStream stream = StreamOf(bytes);
    EXPECT_FALSE(ThemeManager().LoadThemeFromStream(stream)) << "the manager yields no theme";
}

TEST(ThemeMsStylesStream, AWrongMagicEmptiesTheTheme) {
    auto theme = TwoImageTheme();
    const auto good = Packed(*theme);
    // XOR with 0x20 flips the case of each ASCII magic byte, so every byte is compared
    // case-sensitively.
    for (std::size_t at = 0; at < 7; ++at) {
        auto wrong = good;
        wrong[at] ^= 0x20;
        TMemoryStream stream = StreamOf(wrong);
        EXPECT_FALSE(TZelThemeMsStyles::CanLoadFromStream(stream)) << "byte " << at;
    }
    auto bytes = good;
    bytes[0] = 'z';
    TMemoryStream stream = StreamOf(bytes);
    // A failed load also clears a theme that already held images and a description.
    EXPECT_FALSE(theme->LoadFromStream(stream));
    EXPECT_EQ(theme->ImageCount(), 0);
    EXPECT_EQ(theme->IniText(), "");
    stream.SetPosition(0);
    EXPECT_FALSE(ThemeManager().LoadThemeFromStream(stream));
}

TEST(ThemeMsStylesStream, FilesAreWrittenOnlyAsThemeFiles) {
    TempFolder folder;
    auto theme = TwoImageTheme();
    // The ".THEME" extension is accepted whatever its case; a ".msstyles" path is refused and no
    // file is created.
    const AnsiString capitals = (folder / "Look.THEME").string();
    const AnsiString module = (folder / "Look.msstyles").string();
    EXPECT_TRUE(theme->SaveToFile(capitals));
    EXPECT_FALSE(theme->SaveToFile(module));
    EXPECT_FALSE(FileExists(module));

    TZelThemeMsStyles loaded;
    ASSERT_TRUE(loaded.LoadFromFile(capitals));
    EXPECT_EQ(loaded.ImageCount(), 2);
    const auto fromManager = ThemeManager().LoadThemeFromFile(capitals);
    ASSERT_TRUE(fromManager);
    EXPECT_EQ(fromManager->Name, "Sentinel");
    EXPECT_EQ(fromManager->FileName, capitals);
}

TEST(ThemeMsStylesStream, ShiftsStartFromTheUnshiftedImagesAndAssignCopiesTheContent) {
    // Loaded, as a theme list item's theme is: the bytes read are the unshifted copy.
    auto theme = std::make_unique<TZelThemeMsStyles>();
    TMemoryStream packed = StreamOf(Packed(*TwoImageTheme()));
    ASSERT_TRUE(theme->LoadFromStream(packed));
    const zel::Pixel original = theme->FindImage("BLUE_BUTTON_BMP")->GetPixel(2, 1);
    // Each Rebuild recomputes the hue shift from the unshifted images, so repeating it gives the
    // same pixel and a shift of 0 restores the original.
    theme->DeltaHue = 120;
    theme->Rebuild();
    const zel::Pixel shifted = theme->FindImage("BLUE_BUTTON_BMP")->GetPixel(2, 1);
    EXPECT_NE(shifted, original);
    theme->Rebuild();
    EXPECT_EQ(theme->FindImage("BLUE_BUTTON_BMP")->GetPixel(2, 1), shifted) << "shifts never accumulate";
    theme->DeltaHue = 0;
    theme->Rebuild();
    EXPECT_EQ(theme->FindImage("BLUE_BUTTON_BMP")->GetPixel(2, 1), original);

    TZelThemeMsStyles copy;
    // Assign copies the name, the description and the images, and the copied description is
    // parsed: its object is defined.
    copy.Assign(*theme);
    EXPECT_EQ(copy.Name, "Sentinel");
    EXPECT_EQ(copy.IniText(), kButtonText);
    EXPECT_EQ(copy.ImageCount(), 2);
    EXPECT_TRUE(copy.Object("button.pushbutton")->Defined());
}

TEST(ThemeMsStylesStream, AnItemOfKindTwoMakesThePackedTheme) {
    auto theme = TwoImageTheme();
    const auto packed = Packed(*theme);
    // Item layout: a kind byte of 2, the name, the packed length, a four-byte value, then the
    // packed bytes. The stored name is reported by ThemeStore.
    std::vector<std::uint8_t> item{2};
    String(item, "Sentinel");
    Int32(item, std::int32_t(packed.size()));
    Int32(item, 0x12345678);
    item.insert(item.end(), packed.begin(), packed.end());

    TZelThemeCollection themes;
    TZelThemeStream& stored = *themes.AddItem();
    stored.SetThemeStream(item);
    EXPECT_EQ(stored.ThemeStore(), "Sentinel");
    const auto made = stored.MakeTheme();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ClassName(), std::string("TZelThemeMsStyles"));
    EXPECT_EQ(static_cast<TZelThemeMsStyles&>(*made).ImageCount(), 2);
}
