/*
 * Tests the theme manager and the pieces around it. A test theme class, registered once for the
 * whole program, reads and writes streams laid out as "TEST", a length byte and a name, and it
 * counts its rebuilds. A Recorder client logs the WParam and LParam of each theme change message
 * it gets. The tests cover broadcast order and codes, client registration, hue and brightness
 * shifts, the lookup fallback, loading from streams, the list item data format and its errors,
 * selectors sharing a theme, and the default fonts and colours. They also cover frame hit testing,
 * text placement, and drawing onto an empty bitmap.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "runtime/Graphics.h"
#include "skin/themes/zel_engine.h"
#include "skin/themes/zel_flat_themes.h"
#include "skin/themes/zel_theme_manager.h"
#include "skin/zel_messages.h"

namespace {

// A theme class that takes streams starting with "TEST" followed by a one-byte name length and
// the name, and counts its rebuilds.
class TTestTheme : public TZelTheme {
public:
    // The counter is shared by every test theme instance, so the fixture and the tests reset it
    // before counting.
    static inline int rebuilds = 0;
    const TZelThemeClass& ThemeClass() const override { return ZelThemeClassOf<TTestTheme>(); }
    static AnsiString DisplayName() { return "Test"; }
    static TZelThemeConfig GetConfig() {
        TZelThemeConfig config;
        config.CanSave = true;
        return config;
    }
    // The probe reads the four magic bytes and so moves the stream. LoadFromStream starts with a
    // relative skip of four, so it expects to be handed the stream at the magic again, not just
    // after this read.
    static bool CanLoadFromStream(TStream& stream) {
        char magic[4] = {};
        return stream.Read(magic, 4) == 4 && std::memcmp(magic, "TEST", 4) == 0;
    }
    // The name length is a single byte, so the name read here is at most 255 bytes. Name is sized
    // first so that ReadBuffer can fill it in place.
    bool LoadFromStream(TStream& stream) override {
        stream.Seek(4, TSeekOrigin::soCurrent);
        std::uint8_t length = 0;
        stream.ReadBuffer(&length, 1);
        Name.assign(length, '\0');
        stream.ReadBuffer(Name.data(), length);
        return true;
    }
    // Writes the same layout that LoadFromStream reads, so a saved test theme loads back under the
    // same name.
    bool SaveToStream(TStream& stream) override {
        stream.WriteBuffer("TEST", 4);
        const auto length = std::uint8_t(Name.size());
        stream.WriteBuffer(&length, 1);
        stream.WriteBuffer(Name.data(), length);
        return true;
    }
    // Counting before calling the base means every rebuild the manager asks for is seen, whatever
    // the base does.
    void Rebuild() override {
        ++rebuilds;
        TZelTheme::Rebuild();
    }
};

// Registration runs during static initialisation. The comma expression turns it into a true flag,
// so the fixture can assert that it ran before any test relies on the class.
const bool testClassRegistered = (ThemeManager().RegisterThemeClass(ZelThemeClassOf<TTestTheme>()), true);

std::vector<std::uint8_t> testThemeBytes(const char* name) {
    // The length byte is the name's size, so "Only" becomes the 4 magic bytes, the byte 4 and the
    // 4 name bytes: 9 bytes in all.
    const std::string text = std::string("TEST") + char(std::strlen(name)) + name;
    return {text.begin(), text.end()};
}

// Records the theme change messages it receives.
class Recorder : public TObject, public TZelThemeClient {
public:
    // WParam carries the change code and LParam its parameter, kept as pairs in the order they
    // arrive.
    void Dispatch(TMessage& m) override { seen.emplace_back(int(m.WParam), int(m.LParam)); }
    std::vector<std::pair<int, int>> seen;
};

class ThemeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testClassRegistered);
        // Clearing before registering keeps the clear's own messages out of the recorder, so each
        // test starts with an empty log.
        ThemeManager().ClearCurrentTheme();
        ThemeManager().RegisterClient(&recorder);
        TTestTheme::rebuilds = 0;
    }
    void TearDown() override {
        // The manager is global and outlives the fixture, so the recorder is unregistered before
        // it is destroyed.
        ThemeManager().UnregisterClient(&recorder);
        ThemeManager().ClearCurrentTheme();
    }
    // Keeps only the change codes and drops the parameters.
    std::vector<int> codes() const {
        std::vector<int> c;
        for (auto [code, param] : recorder.seen) c.push_back(code);
        return c;
    }
    Recorder recorder;
};

// A lookup predicate that answers yes for one object name only, so a test can choose which name
// the theme seems to define.
struct AnswersFor {
    AnsiString name;
    bool operator()(TZelTheme&, const AnsiString& object) const { return object == name; }
};

}  // namespace

TEST_F(ThemeManagerTest, ChangesOfCurrentThemeAreBroadcastInOrder) {
    ThemeManager().SetCurrentTheme(std::make_unique<TZelTheme>());
    ThemeManager().SetCurrentTheme(std::make_unique<TZelTheme>());
    ThemeManager().ClearCurrentTheme();
    // Each change is bracketed by codes 1 and 2. Inside the brackets, 3 comes with the first
    // theme, 0 with replacing it and 4 with clearing it.
    EXPECT_EQ(codes(), (std::vector<int>{1, 3, 2, 1, 0, 2, 1, 4, 2}));
}

TEST_F(ThemeManagerTest, ClientsRegisterOnceAndNewOnesHearOfTheCurrentTheme) {
    Recorder late;
    // Registering the same client twice returns the position it already holds and sends nothing.
    const int position = ThemeManager().RegisterClient(&late);
    EXPECT_EQ(ThemeManager().RegisterClient(&late), position);
    EXPECT_TRUE(late.seen.empty());
    ThemeManager().UnregisterClient(&late);
    ThemeManager().SetCurrentTheme(std::make_unique<TZelTheme>());
    ThemeManager().RegisterClient(&late);
    // A client registered while a theme is current hears a single {3, 0} right away. One
    // registered with no theme hears nothing.
    EXPECT_EQ(late.seen, (std::vector<std::pair<int, int>>{{3, 0}}));
    ThemeManager().UnregisterClient(&late);
}

TEST_F(ThemeManagerTest, ClientsAreToldInTheOrderTheyRegistered) {
    // Each client writes its letter and the code it heard into one shared log.
    class Lettered : public TObject, public TZelThemeClient {
    public:
        Lettered(char letter, std::string& log) : letter_(letter), log_(log) {}
        void Dispatch(TMessage& m) override { log_ += letter_ + std::to_string(int(m.WParam)) + " "; }

    private:
        char letter_;
        std::string& log_;
    };
    std::string log;
    Lettered a('a', log), b('b', log), c('c', log);
    for (Lettered* client : {&a, &b, &c}) ThemeManager().RegisterClient(client);
    ThemeManager().SetCurrentTheme(std::make_unique<TZelTheme>());
    ThemeManager().BroadcastThemeChange(zelchange::ColorsChanged, 0);
    for (Lettered* client : {&a, &b, &c}) ThemeManager().UnregisterClient(client);
    // Every code is sent to the clients in the order they registered, before the next code goes
    // out. ColorsChanged arrives as code 5.
    EXPECT_EQ(log, "a1 b1 c1 a3 b3 c3 a2 b2 c2 a5 b5 c5 ");
}

// Colour changes skip hidden controls (they repaint when shown); every other code reaches them.
TEST_F(ThemeManagerTest, HiddenControlsMissOnlyColourChanges) {
    class Probe : public TControl {
    public:
        using TControl::TControl;
        void WndProc(TMessage& m) override {
            if (m.Msg == zelmsg::ThemeChange) codes.push_back(int(m.WParam));
            TControl::WndProc(m);
        }
        std::vector<int> codes;
    };
    // The hidden probe is registered first, so it also shows that skipping it does not disturb the
    // order for the clients after it.
    Probe shown(nullptr), hidden(nullptr);
    hidden.SetVisible(false);
    ThemeManager().RegisterClient(&hidden);
    ThemeManager().RegisterClient(&shown);
    ThemeManager().SetCurrentTheme(std::make_unique<TTestTheme>());
    ThemeManager().SetThemeHue(40);
    ThemeManager().BroadcastThemeChange(zelchange::ColorsChanged, 0);
    ThemeManager().ClearCurrentTheme();
    ThemeManager().UnregisterClient(&hidden);
    ThemeManager().UnregisterClient(&shown);
    // Both the hue shift and the explicit broadcast reach the shown control as code 5. The hidden
    // control misses only those two.
    EXPECT_EQ(shown.codes, (std::vector<int>{1, 3, 2, 5, 5, 1, 4, 2}));
    EXPECT_EQ(hidden.codes, (std::vector<int>{1, 3, 2, 1, 4, 2}));
    EXPECT_EQ(codes(), (std::vector<int>{1, 3, 2, 5, 5, 1, 4, 2}));  // a client that is no control hears all
}

TEST_F(ThemeManagerTest, HueAndBrightnessSendOnlyCodeFiveAndRebuildOnChange) {
    ThemeManager().SetCurrentTheme(std::make_unique<TTestTheme>());
    recorder.seen.clear();
    TTestTheme::rebuilds = 0;
    // A hue of 0 is already the current shift, so nothing is rebuilt or sent.
    ThemeManager().SetThemeHue(0);
    EXPECT_TRUE(recorder.seen.empty());
    ThemeManager().SetThemeHue(40);
    ThemeManager().SetThemeBrightness(-10);
    // Each real change rebuilds the theme once and sends code 5 with parameter 1.
    EXPECT_EQ(recorder.seen, (std::vector<std::pair<int, int>>{{5, 1}, {5, 1}}));
    EXPECT_EQ(TTestTheme::rebuilds, 2);
    // Shifts start again from the defaults: blue (hue step 170) turned by 40 steps is (240, 0, 255),
    // then darkened by 10 with green held at 0.
    EXPECT_EQ(ThemeManager().CurrentTheme()->Colors().Color(zelcolor::CaptionNormal), plat::rgb(230, 0, 245));
}

TEST_F(ThemeManagerTest, LookupRuleFallsBackToDefaultAndNeedsATheme) {
    // With no current theme, the lookup fails even though the predicate would answer for
    // "default".
    EXPECT_FALSE(IsObjectDefined(nullptr, "list", AnswersFor{"default"}));
    ThemeManager().SetCurrentTheme(std::make_unique<TZelTheme>());
    // An object the theme does not define falls back to "default". The choice returned names the
    // current theme and the object that answered.
    const TZelThemeChoice choice = IsObjectDefined(nullptr, "unknown", AnswersFor{"default"});
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice.Theme, ThemeManager().CurrentTheme());
    EXPECT_EQ(choice.Object, "default");
    EXPECT_EQ(IsObjectDefined(nullptr, "list", AnswersFor{"list"}).Object, "list");
    // If neither the object nor "default" answers, the choice is false.
    EXPECT_FALSE(IsObjectDefined(nullptr, "list", AnswersFor{"nothing"}));
}

TEST_F(ThemeManagerTest, StreamsGoToTheFirstClassThatTakesThem) {
    // Two stray bytes come before the theme bytes, so where the search starts decides the outcome.
    const auto bytes = testThemeBytes("Sentinel");
    TMemoryStream stream;
    stream.WriteBuffer("xx", 2);
    stream.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
    stream.SetPosition(2);
    const auto theme = ThemeManager().LoadThemeFromStream(stream);
    // Starting at position 2, the test class sees its magic and loads the theme.
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->Name, "Sentinel");
    stream.SetPosition(0);
    EXPECT_FALSE(ThemeManager().LoadThemeFromStream(stream));
    // From position 0 no class takes the data, and the stream is left where the load started.
    EXPECT_EQ(stream.Position(), 0);
    // An empty path and a path that does not exist both give no theme rather than an error.
    EXPECT_FALSE(ThemeManager().LoadThemeFromFile(""));
    EXPECT_FALSE(ThemeManager().LoadThemeFromFile("C:\\missing.theme"));
}

TEST(ZelThemeStream, ItemDataRoundTripAndIgnoredHighHalf) {
    TZelThemeCollection themes;
    TZelThemeStream& item = *themes.AddItem();
    // A new item holds nothing: its store name is "(empty)" and its data is the single kind byte
    // 0.
    EXPECT_EQ(item.ThemeStore(), "(empty)");
    TMemoryStream written;
    item.WriteData(written);
    EXPECT_EQ(written.Bytes(), (std::vector<std::uint8_t>{0}));

    // The layout is a kind byte of 2, a 4-byte little-endian name length of 3, the name, an 8-byte
    // size whose low half is 3, and then the 3 packed bytes. The high half of the size is ignored
    // when read.
    std::vector<std::uint8_t> data{2, 3, 0, 0, 0, 'A', 'b', 'c', 3, 0, 0, 0, 0xDE, 0xAD, 0xBE, 0xEF, 'x', 'y', 'z'};
    item.SetThemeStream(data);
    EXPECT_EQ(item.ThemeStore(), "Abc");
    EXPECT_EQ(item.Data().Bytes(), (std::vector<std::uint8_t>{'x', 'y', 'z'}));
    TMemoryStream again;
    item.WriteData(again);
    std::fill(data.begin() + 12, data.begin() + 16, 0);
    // The written data matches the input except that the ignored high half comes out as zero.
    EXPECT_EQ(again.Bytes(), data);
}

TEST(ZelThemeStream, DamagedItemDataIsRefusedNamingWhatWasWrong) {
    const struct {
        // Each case stops or breaks the data at a later field. The four 0xFF bytes read as the
        // signed length −1. The 0x7F-topped length, 2147483647, is checked against the 1 byte that
        // is left.
        std::vector<std::uint8_t> data;
        const char* message;
    } cases[] = {
        {{}, "the data ends before the kind"},
        {{2, 1, 0}, "the data ends before the length of the theme name"},
        {{2, 0xFF, 0xFF, 0xFF, 0xFF}, "the theme name has a negative length (-1)"},
        {{2, 0xFF, 0xFF, 0xFF, 0x7F, 'A'}, "the theme name (2147483647 bytes) is longer than the 1 bytes left"},
        {{2, 1, 0, 0, 0, 'A', 9, 0}, "the data ends before the size of the packed theme"},
        {{2, 1, 0, 0, 0, 'A', 9, 0, 0, 0, 0, 0, 0, 0, 'x'},
         "the packed theme \"A\" (9 bytes) is longer than the 1 bytes left"},
    };
    TZelThemeCollection themes;
    for (const auto& c : cases) {
        // A new item for each case means every failure comes from that case's data alone.
        TZelThemeStream& item = *themes.AddItem();
        try {
            item.SetThemeStream(c.data);
            ADD_FAILURE() << c.message << ": taken";
        } catch (const EReadError& e) {
            // Every refusal is an EReadError whose message has the "Theme list item: " prefix
            // followed by the field at fault.
            EXPECT_EQ(e.Message, std::string("Theme list item: ") + c.message);
        }
    }
}

TEST_F(ThemeManagerTest, ThemeObjectItemsAreStoredPackedAndNamed) {
    TZelThemeCollection themes;
    TZelThemeStream& item = *themes.AddItem();
    auto data = testThemeBytes("Inline");
    // Kind kThemeObject is followed by the theme's own stream rather than a named and sized block.
    data.insert(data.begin(), TZelThemeStream::kThemeObject);
    item.SetThemeStream(data);
    EXPECT_EQ(item.ThemeStore(), "Inline");
    ASSERT_TRUE(item.TransientTheme());
    // The item takes its name from the loaded theme, keeps a transient theme, and stores the
    // stream without the kind byte.
    EXPECT_EQ(item.Data().Bytes(), testThemeBytes("Inline"));
}

TEST_F(ThemeManagerTest, SelectorLoadsTheLastItemForAnIndexBeyondIt) {
    TZelThemeList list(nullptr);
    TZelThemeStream& item = *list.Themes().AddItem();
    auto data = testThemeBytes("Only");
    // The size field holds the 9 bytes of the test theme stream, with its high half zero.
    std::vector<std::uint8_t> stored{2, 4, 0, 0, 0, 'O', 'n', 'l', 'y', std::uint8_t(data.size()), 0, 0, 0, 0, 0, 0, 0};
    std::copy(data.begin(), data.end(), std::back_inserter(stored));
    item.SetThemeStream(stored);

    TZelZelmora selector(nullptr);
    int changed = 0;
    selector.SetOnThemeChanged([&](TObject*) { ++changed; });
    selector.SetThemeList(&list);
    // Only one item exists, so index 5 falls back to index 0. That item's theme becomes current
    // and OnThemeChanged fires once.
    selector.SetThemeIndex(5);
    EXPECT_EQ(selector.ThemeIndex(), 0);
    ASSERT_TRUE(ThemeManager().CurrentTheme());
    EXPECT_EQ(ThemeManager().CurrentTheme()->Name, "Only");
    EXPECT_EQ(changed, 1);

    recorder.seen.clear();
    TTestTheme::rebuilds = 0;
    selector.SetDeltaHue(0);  // unchanged: nothing
    // Of the three calls, only the change to 30 rebuilds the theme and sends {5, 1}. The shift is
    // then kept on the current theme.
    selector.SetDeltaHue(30);
    selector.SetDeltaHue(0);  // back to 0 with no brightness: no rebuild, no message
    EXPECT_EQ(recorder.seen, (std::vector<std::pair<int, int>>{{5, 1}}));
    EXPECT_EQ(TTestTheme::rebuilds, 1);
    EXPECT_EQ(ThemeManager().CurrentTheme()->DeltaHue, 30);

    selector.SetThemeList(nullptr);
    // Dropping the list leaves the selector with no index.
    EXPECT_EQ(selector.ThemeIndex(), -1);
    selector.SetThemeBuilding("flat");
    // The building name is matched without regard to case, stored as "Flat", and makes a
    // TZelFlatTheme current. A name that matches nothing reads back as "No theme".
    EXPECT_EQ(selector.ThemeBuilding(), "Flat");
    EXPECT_EQ(ThemeManager().CurrentTheme()->ClassName(), std::string("TZelFlatTheme"));
    selector.SetThemeBuilding("nothing of the kind");
    EXPECT_EQ(selector.ThemeBuilding(), "No theme");
}

namespace {

// Item data of kind 2 holding a test theme of that name.
std::vector<std::uint8_t> packedItem(const char* name) {
    // The name length is a single byte followed by three zero bytes, and the size is one byte
    // followed by seven zeros, so both the name and the theme stream must stay under 256 bytes.
    const auto theme = testThemeBytes(name);
    std::vector<std::uint8_t> data{2, std::uint8_t(std::strlen(name)), 0, 0, 0};
    data.insert(data.end(), name, name + std::strlen(name));
    data.insert(data.end(), {std::uint8_t(theme.size()), 0, 0, 0, 0, 0, 0, 0});
    data.insert(data.end(), theme.begin(), theme.end());
    return data;
}

}  // namespace

// Every window names the one list: the theme is made once and shared, and made again only when
// the item's data, the current theme or the shift differs from what the selector would make.
TEST_F(ThemeManagerTest, SelectorsOfOneItemShareOneTheme) {
    TZelThemeList list(nullptr);
    TZelThemeStream& item = *list.Themes().AddItem();
    item.SetThemeStream(packedItem("Shared"));
    TZelZelmora first(nullptr), second(nullptr);
    first.SetThemeList(&list);
    second.SetThemeList(&list);
    first.SetThemeIndex(0);
    // The first selector makes the theme. The second, on the same item with nothing changed, must
    // reuse it.
    const TZelTheme* made = ThemeManager().CurrentTheme();
    ASSERT_TRUE(made);
    recorder.seen.clear();
    TTestTheme::rebuilds = 0;
    second.SetThemeIndex(0);
    EXPECT_EQ(ThemeManager().CurrentTheme(), made);
    // Reusing the theme means no rebuild and no messages.
    EXPECT_EQ(TTestTheme::rebuilds, 0);
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(second.ThemeIndex(), 0);

    ThemeManager().SetThemeHue(30);
    // After a hue shift, the current theme no longer matches what the selector would make, so it
    // makes its own unshifted one.
    second.SetThemeIndex(0);
    EXPECT_EQ(ThemeManager().CurrentTheme()->DeltaHue, 0) << "an unshifted theme of its own";

    // New item data leads to a new theme from the new bytes.
    item.SetThemeStream(packedItem("Changed"));
    second.SetThemeIndex(0);
    EXPECT_EQ(ThemeManager().CurrentTheme()->Name, "Changed");

    // With some other theme current, selecting the item makes its theme again from the item data.
    ThemeManager().SetCurrentTheme(std::make_unique<TTestTheme>());
    second.SetThemeIndex(0);
    EXPECT_EQ(ThemeManager().CurrentTheme()->Name, "Changed");
}

TEST_F(ThemeManagerTest, AnItemWhoseThemeCannotBeMadeLeavesTheProgramUnthemed) {
    TZelThemeList list(nullptr);
    std::vector<std::uint8_t> data{2, 1, 0, 0, 0, 'X', 9, 0, 0, 0, 0, 0, 0, 0};
    // The packed bytes do not start with the test magic, so no registered class takes them.
    data.insert(data.end(), {'Z', 'L', 'M', 'S', 'S', 'T', 'L', 0xDE, 0xAD});
    list.Themes().AddItem()->SetThemeStream(data);
    TZelZelmora selector(nullptr);
    selector.SetThemeList(&list);
    EXPECT_NO_THROW(selector.SetThemeIndex(0));
    // The failure is absorbed: no exception reaches the caller, and no theme is current
    // afterwards.
    EXPECT_EQ(ThemeManager().CurrentTheme(), nullptr);
}

TEST(ZelTheme, FontsAndColoursStartFromTheirDefaults) {
    TZelTheme theme;
    const TFont& caption = theme.Fonts().Font(zelfont::CaptionTextNormal);
    EXPECT_EQ(caption.Name(), "Tahoma");
    EXPECT_EQ(caption.Size(), 10);
    EXPECT_EQ(caption.Color(), clWhite);
    EXPECT_TRUE(caption.Style().Contains(TFontStyle::fsBold));
    // The disabled button font's colour is a plain RGB value, not a system colour.
    EXPECT_FALSE(plat::isSystemColor(theme.Fonts().Font(zelfont::ButtonTextDisabled).Color()));
    EXPECT_EQ(theme.Colors().Color(zelcolor::EditNormal), clWindow);
    // A system colour the theme has not set reads as kNoColor.
    EXPECT_EQ(theme.SysColors().Get(clHotLight), plat::kNoColor);
    theme.SysColors().Set(clActiveCaption, 0x123456);
    EXPECT_EQ(theme.SysColors().Get(clActiveCaption), 0x123456u);
    EXPECT_EQ(theme.SysColors().Value(10), ColorToRGB(clActiveCaption));  // the second entry is never reached

    // The object name "default" gives the base font itself. Any other object name gets a separate
    // font, here of size 8.
    EXPECT_EQ(&theme.Fonts().ObjectFont(4, "default"), &theme.Fonts().Font(4));
    TFont& scratch = theme.Fonts().ObjectFont(4, "listbox");
    EXPECT_NE(&scratch, &theme.Fonts().Font(4));
    EXPECT_EQ(scratch.Size(), 8);
}

TEST(ZelTheme, HitTestOfTheBaseFrame) {
    TZelTheme theme;
    TZelWindowInfo info;
    info.Rect = {0, 0, 200, 100};
    // Only the Close and Minimize buttons are set, and the two button codes checked below are
    // placed where the frame lays those buttons out.
    info.Buttons = (1u << zelbutton::Close) | (1u << zelbutton::Minimize);
    const struct {
        int x, y, code;
    } cases[] = {{1, 50, 2}, {100, 1, 3}, {198, 50, 4}, {100, 98, 5}, {1, 1, 7}, {198, 1, 8}, {1, 98, 9},
                 {198, 98, 10}, {50, 10, 1}, {100, 50, 0}, {185, 12, 11}, {163, 12, 13}, {300, 50, 0}};
    // WindowHitTest takes y before x. Edges give 2 to 5 and corners 7 to 10, the caption gives 1
    // and the two buttons 11 and 13. The interior and any point outside the rect give 0.
    for (const auto& c : cases) EXPECT_EQ(theme.WindowHitTest(0, info, "default", c.y, c.x), c.code) << c.x << "," << c.y;
    // With 3 as the first argument, even a point on the left edge hits nothing.
    EXPECT_EQ(theme.WindowHitTest(3, info, "default", 50, 1), 0);
}

TEST(ZelTheme, TextIsPlacedByMeasuring) {
    TZelTheme theme;
    TZelBitmap canvas;
    // Draws the text on a white 120 × 40 canvas and returns the bounding box of every non-white
    // pixel. The box starts inverted, so it stays empty if nothing is drawn.
    const auto inkBox = [&](const TZelTextInfo& info) {
        canvas.SetSize(120, 40);
        canvas.Fill(0xFFFFFFFF);
        plat::Dc& dc = *canvas.DC();
        dc.setTextColor(clBlack);
        theme.DrawText(dc, info);
        plat::Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x)
                if ((canvas.GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
        return box;
    };
    TZelTextInfo info = MakeTextInfo({0, 0, 120, 40}, u"Mm", plat::dt::Center | plat::dt::VCenter | plat::dt::SingleLine);
    // MakeTextInfo turns the centring draw flags into the Center alignment.
    EXPECT_EQ(info.Alignment, zeltext::Center);
    const plat::Rect centred = inkBox(info);
    ASSERT_FALSE(centred.empty());
    // A centred box has left + right near the width of 120 and top + bottom near the height of 40,
    // with tolerances for the glyphs' own spacing.
    EXPECT_NEAR(centred.left + centred.right, 120, 6);
    EXPECT_NEAR(centred.top + centred.bottom, 40, 8);

    info.Alignment = zeltext::TopLeft;
    // With TopLeft alignment and RightToLeft, the text lands at the top right, starting past x 90
    // and above y 10.
    info.Flags = zeltext::RightToLeft | zeltext::SingleLine;
    const plat::Rect right = inkBox(info);
    EXPECT_GT(right.left, 90);
    EXPECT_LT(right.top, 10);
}

// The canvas of an empty skin bitmap has no context: every operation of the base theme and the
// flat theme then draws nothing instead of failing.
TEST(ZelThemeDrawing, AnEmptyBitmapsCanvasDrawsNothing) {
    TZelBitmap empty;
    // A width of 0 leaves the bitmap empty, so its canvas has no context to draw on.
    empty.SetSize(0, 16);
    TCanvas& canvas = empty.Canvas();
    const plat::Rect r{0, 0, 20, 16};
    TZelTheme base;
    TZelFlatTheme flat;
    // Each theme is sent every drawing operation in turn. The test passes only if none of them
    // fails and the bitmap is still empty at the end.
    for (TZelTheme* theme : {&base, static_cast<TZelTheme*>(&flat)}) {
        theme->DrawListBox(0, canvas, "default", r);
        theme->DrawListBoxItem(0, canvas, "default", {r, 2});
        theme->DrawButton(0, canvas, "default", {r, 2});
        theme->DrawScrollBarPart(0, canvas, "default", {r, 9, 1});
        theme->DrawScrollBarTrack(0, canvas, "default", {r, 0, 0});
        theme->DrawProgressPart(0, canvas, "default", {r, 3, 0});
        theme->DrawGroupBox(0, canvas, "default", {r, r, 0});
        theme->DrawMemo(0, canvas, "default", {r, 1});
        theme->DrawMenuItem(0, canvas, "default", {r, 0, 1});
        TZelWindowInfo window;
        window.Rect = r;
        theme->DrawWindow(0, canvas, "default", window);
    }
    EXPECT_TRUE(empty.Empty());
}
