/*
 * Tests for the reader of textual component descriptions. Probe classes are registered with one
 * setter per stored kind. Each test feeds description text either to ParseDescription, which only
 * yields a tree of values, or to ReadRootComponent, which creates the nested components under a
 * root, sets their properties, binds handlers by name and resolves references. The chain of
 * registrations at namespace scope runs during static initialisation, before any test, so every
 * class, enum, property, handler and field name used in the texts can be found. Failures arrive as
 * EReadError, whose message names the line. References to a window that does not exist yet wait in
 * a global pending list.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <string>
#include "platform/os/codepage.h"
#include "runtime/ClassRegistry.h"
#include "runtime/FormReader.h"
#include "runtime/Strings.h"

namespace {

// Registered under its three identifiers, so the Shade property reads a bare name and Shades reads
// a bracketed list of them.
enum class TShade { shLight, shDark, shDeep };
using TShades = TSet<TShade>;

// Built by the factory of TProbe's Items collection, one per 'item' block; its Width setter is
// registered, so each block's Width line lands in width.
class TProbeItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    int width = 0;
    void SetWidth(int w) { width = w; }
};

// A component with one published property of every stored kind.
class TProbe : public TComponent {
public:
    explicit TProbe(TComponent* owner) : TComponent(owner) {}
    // Calls the base first and then stamps a global sequence number, which lets a test check the
    // order in which the reader finished each component.
    void Loaded() override {
        TComponent::Loaded();
        // loadCounter is never reset between tests, so only the order of two stamps means
        // anything, not their values.
        loadedOrder = ++loadCounter;
    }

    int number = 0;
    bool flag = false;
    double real = 0;
    AnsiString text;
    WideString wide;
    TShade shade = TShade::shLight;
    TShades shades;
    TStringList lines;
    std::vector<std::uint8_t> data;
    // The lambda is the collection's item factory: each 'item' entry in an Items list becomes a
    // TProbeItem owned through the unique_ptr.
    TCollection items{[](TCollection* c) { return std::make_unique<TProbeItem>(c); }};
    // Stays nullptr until the reference is resolved, which for a name in another window may happen
    // only after that window is read.
    TProbe* buddy = nullptr;
    TNotifyEvent onPing;
    // Set through the overridden SetParentComponent; for a nested object this is the enclosing
    // object, even though its owner is the root.
    TComponent* parentComponent = nullptr;
    int loadedOrder = 0;
    static inline int loadCounter = 0;

    void SetNumber(int v) { number = v; }
    void SetFlag(bool v) { flag = v; }
    void SetReal(double v) { real = v; }
    void SetText(const AnsiString& v) { text = v; }
    void SetWide(const WideString& v) { wide = v; }
    void SetShade(TShade v) { shade = v; }
    void SetShades(TShades v) { shades = v; }
    // Registered with Object rather than Property, so a description line such as Lines.Strings
    // reaches into this list instead of calling a setter.
    TStringList& Lines() { return lines; }
    void SetData(const std::vector<std::uint8_t>& v) { data = v; }
    TCollection& Items() { return items; }
    void SetBuddy(TProbe* v) { buddy = v; }
    void SetOnPing(TNotifyEvent e) { onPing = std::move(e); }
    void SetParentComponent(TComponent* p) override { parentComponent = p; }
};

// A window class that reads its own description when it is created, as the program's windows do.
class TProbeWindow : public TComponent {
public:
    // Reads its description from inside its own constructor. A description that nests this same
    // class would therefore construct, and read, again without end unless the reader stops it.
    explicit TProbeWindow(TComponent* owner) : TComponent(owner) { ReadRootComponent(*this, description); }
    // Shared by every instance; a test assigns it before constructing a window.
    static inline std::string description;
};

class TProbeRoot : public TComponent {
public:
    explicit TProbeRoot(TComponent* owner) : TComponent(owner) {}
    // Bound by name through "OnPing = Ping"; firing the event calls it on the root with the
    // event's sender.
    void Ping(TObject* sender) { pinged = sender; }
    // The extra int& parameter gives it a different signature from TNotifyEvent, so binding it to
    // OnPing must be refused.
    void Close(TObject*, int&) {}
    TObject* pinged = nullptr;
    // Registered as a Field, so the reader stores the component named Probe1 here and fails when
    // the description defines none.
    TProbe* Probe1 = nullptr;
};

// The && chain evaluates left to right and stops at the first registration that yields false; its
// result only exists to run the registrations once at start-up.
const bool registered =
    RegisterEnum<TShade>({{"shLight", TShade::shLight}, {"shDark", TShade::shDark}, {"shDeep", TShade::shDeep}}) &&
    RegisterClass<TProbeItem>("TProbeItem", "TCollectionItem").Property("Width", &TProbeItem::SetWidth).Done() &&
    RegisterClass<TProbe>("TProbe", "TComponent")
        .Property("Number", &TProbe::SetNumber)
        .Property("Flag", &TProbe::SetFlag)
        .Property("Real", &TProbe::SetReal)
        .Property("Text", &TProbe::SetText)
        .Property("Wide", &TProbe::SetWide)
        .Property("Shade", &TProbe::SetShade)
        .Property("Shades", &TProbe::SetShades)
        .Object("Lines", &TProbe::Lines)
        .Property("Data", &TProbe::SetData)
        .Collection("Items", &TProbe::Items)
        .Property("Buddy", &TProbe::SetBuddy)
        .Property("OnPing", &TProbe::SetOnPing)
        .Done() &&
    RegisterClass<TProbeRoot>("TProbeRoot", "TComponent")
        .Handler("Ping", &TProbeRoot::Ping)
        .Handler("CloseLike", &TProbeRoot::Close)
        .Field("Probe1", &TProbeRoot::Probe1)
        .Done() &&
    RegisterClass<TProbeWindow>("TProbeWindow", "TComponent").Done();

TEST(DescriptionReader, ReadsEveryValueKind) {
    // One text with every syntax: '' for a quote, #13#10 and #1040 character codes, + joining
    // strings across lines, an exponent, hex bytes in braces over two lines, an item list with a $
    // hex value, a forward reference, the Tag property that TProbe inherits, and Probe2 nested
    // inside Probe1.
    const char* text = R"(object Root1: TProbeRoot
  object Probe1: TProbe
    Number = -42
    Flag = True
    Real = 1.5E2
    Text = 'Имя ''в'' кавычках'#13#10 +
      'вторая'#1040
    Wide = 'ё'
    Shade = shDark
    Shades = [shLight, shDeep]
    Lines.Strings = (
      'первая'
      'вторая')
    Data = {
      0A1B
      FF}
    Items = <
      item
        Width = 50
      end
      item
        Width = $10
      end>
    Buddy = Probe2
    OnPing = Ping
    Tag = 7
    object Probe2: TProbe
      Buddy = Probe1
    end
  end
end
)";
    TProbeRoot root(nullptr);
    ReadRootComponent(root, text);
    ASSERT_NE(root.Probe1, nullptr);
    TProbe& p = *root.Probe1;
    EXPECT_EQ(root.Name(), "Root1");
    EXPECT_EQ(p.number, -42);
    EXPECT_TRUE(p.flag);
    EXPECT_DOUBLE_EQ(p.real, 150.0);
    // The expected value is the UTF-8 literal converted to code page 1251, so the narrow property
    // holds text in that code page, with #1040 producing the last letter.
    EXPECT_EQ(p.text, plat::cp1251("Имя 'в' кавычках\r\nвтораяА"));
    EXPECT_EQ(p.wide, u"ё");
    EXPECT_EQ(p.shade, TShade::shDark);
    EXPECT_EQ(p.shades, (TShades{TShade::shLight, TShade::shDeep}));
    EXPECT_EQ(p.lines.ToVector(), (std::vector<AnsiString>{plat::cp1251("первая"), plat::cp1251("вторая")}));
    EXPECT_EQ(p.data, (std::vector<std::uint8_t>{0x0A, 0x1B, 0xFF}));
    ASSERT_EQ(p.items.Count(), 2);
    // The second item was written as $10, so its width is 16.
    EXPECT_EQ(static_cast<TProbeItem*>(p.items.Items(1))->width, 16);
    EXPECT_EQ(p.Tag(), 7);
    auto* p2 = root.FindComponentAs<TProbe>("Probe2");
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p.buddy, p2);  // a reference forward in the same description
    EXPECT_EQ(p2->buddy, &p);
    // The nested object's parent is the enclosing Probe1, while the next check shows that its
    // owner is the root.
    EXPECT_EQ(p2->parentComponent, &p);
    EXPECT_EQ(p2->Owner(), &root);
    ASSERT_TRUE(p.onPing);
    // Firing the bound event runs TProbeRoot::Ping on root, which records the sender.
    p.onPing(&p);
    EXPECT_EQ(root.pinged, &p);
    // Probe1 is stamped before its nested Probe2.
    EXPECT_LT(p.loadedOrder, p2->loadedOrder);
    EXPECT_FALSE(p.IsLoading());
}

TEST(DescriptionReader, NumberForms) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    // Eight hex digits are a signed 32-bit value as the library stores colours and flags; more
    // digits keep their magnitude, sixteen wrap as 64-bit values (the sign too, once an overflow);
    // a sign may stand before the '$'.
    for (const Case& c : {Case{"$10", 16}, Case{"-$10", -16}, Case{"+$1F", 31}, Case{"$7FFFFFFF", 2147483647},
                          Case{"$80000000", -2147483648LL}, Case{"$FF00000F", -16777201}, Case{"$FFFFFFFF", -1},
                          Case{"-$7FFFFFFF", -2147483647}, Case{"$100000000", 4294967296LL}, Case{"-12", -12},
                          Case{"2147483648", 2147483648LL}, Case{"-$8000000000000000", INT64_MIN},
                          Case{"-$FFFFFFFFFFFFFFFF", 1}}) {
        // Only parses, so Tag stays a raw Integer value and no component is built. For example,
        // "$FF00000F" is 4278190095, which taken as signed 32 bits is 4278190095 − 4294967296 =
        // −16777201; "-$FFFFFFFFFFFFFFFF" wraps to −1, and negated gives 1.
        const TObjectDescription d = ParseDescription(std::string("object R: TProbeRoot\n  Tag = ") + c.text + "\nend");
        ASSERT_EQ(d.properties.size(), 1u);
        EXPECT_EQ(d.properties[0].Value().kind, TValue::Kind::Integer) << c.text;
        EXPECT_EQ(d.properties[0].Value().integer, c.value) << c.text;
    }

    // An integer (decimal or hex) stored into a floating-point property.
    for (const Case& c : {Case{"2", 2}, Case{"-$10", -16}, Case{"$FFFFFFFF", -1}}) {
        TProbeRoot root(nullptr);
        // A fresh root for each case: the integer text goes through the Real property's setter and
        // must arrive converted to double, so "$FFFFFFFF" gives −1.0.
        ReadRootComponent(root, std::string("object R: TProbeRoot\n  object Probe1: TProbe\n    Real = ") + c.text +
                                    "\n  end\nend");
        ASSERT_NE(root.Probe1, nullptr);
        EXPECT_EQ(root.Probe1->real, double(c.value)) << c.text;
    }
}

// Nesting is bounded before the parser's recursion runs out of stack: 100000 open brackets once
// crashed it.
TEST(DescriptionReader, NestingDeeperThanAnyWindowNeedsIsAnError) {
    const auto objects = [](int children) {
        std::string text = "object R: TProbeRoot\n";
        for (int i = 0; i < children; ++i) text += "object P: TProbe\n";
        for (int i = 0; i <= children; ++i) text += "end\n";
        return text;
    };
    const auto lists = [](int depth) {
        return "object R: TProbeRoot\n  Tag = " + std::string(std::size_t(depth), '(') +
               std::string(std::size_t(depth), ')') + "\nend";
    };
    // 63 nested objects and 63 nested lists are still accepted; one more of either is refused.
    EXPECT_NO_THROW(ParseDescription(objects(63)));
    EXPECT_NO_THROW(ParseDescription(lists(63)));
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {objects(64), "Error reading description, line 65: nested too deeply"},
        {lists(64), "Error reading description, line 2: nested too deeply"},
        {lists(100000), "Error reading description, line 2: nested too deeply"},
    };
    for (const Case& c : cases) {
        try {
            ParseDescription(c.text);
            // Reached only when no exception was thrown; the expected message is reported as the
            // failure.
            ADD_FAILURE() << c.message;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
}

// A window class nested in its own description (directly or through other windows) once read
// itself again until the stack ran out.
TEST(DescriptionReader, AWindowNestedInItsOwnDescriptionIsAnError) {
    TProbeWindow::description = "object W: TProbeWindow\n  object Inner: TProbeWindow\n  end\nend";
    try {
        TProbeWindow window(nullptr);
        ADD_FAILURE();
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message, "Error reading W, line 1: Class TProbeWindow is read inside its own description");
    }
    // Nested in another class's description, the window reads its own as usual.
    TProbeWindow::description = "object W: TProbeWindow\n  Tag = 3\nend";
    TProbeRoot root(nullptr);
    // Probe1 is listed because TProbeRoot's Probe1 field requires it. Inner sets no properties
    // here, so any Tag it has comes from its own description.
    ReadRootComponent(root, "object R: TProbeRoot\n  object Inner: TProbeWindow\n  end\n  object Probe1: TProbe\n  end\nend");
    const TComponent* inner = root.FindComponent("Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Tag(), 3);
}

TEST(DescriptionReader, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"object R: TProbeRoot\n  object P: TNoSuchClass\n  end\nend",
         "Error reading R, line 2: Class TNoSuchClass not found"},
        {"object R: TProbeRoot\n  object P: TProbe\n\n    Colour = 1\n  end\nend",
         "Error reading R, line 4: Property Colour of TProbe does not exist"},
        {"object R: TProbeRoot\n  object P: TProbe\n    OnPing = Missing\n  end\nend",
         "Error reading R, line 3: Unknown handler Missing of TProbeRoot"},
        {"object R: TProbeRoot\n  object P: TProbe\n    OnPing = CloseLike\n  end\nend",
         "Error reading R, line 3: Handler CloseLike does not fit the event"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Shade = shPale\n  end\nend",
         "Error reading R, line 3: Invalid property value shPale"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Number = 'x'\n  end\nend",
         "Error reading R, line 3: Invalid property value: a string where an integer is expected"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Buddy = Nobody\n  end\nend",
         "Error reading R, line 3: Component Nobody not found"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Buddy = R\n  end\nend",
         "Error reading R, line 3: Component R is of the wrong class"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Text = 'open\n  end\nend",
         "Error reading description, line 3: unterminated string"},
        {"object R: TProbeRoot\n  object P: TProbe\n  end\n",
         "Error reading description, line 4: 'end' expected"},
        // Looking past a string for a '+' must not count the lines it looked at twice.
        {"object R: TProbeRoot\n  object P: TProbe\n    Text = 'a'\n\n    Colour = 1\n  end\nend",
         "Error reading R, line 5: Property Colour of TProbe does not exist"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Text = 'a'\n    = 1\n  end\nend",
         "Error reading description, line 4: identifier expected"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Text = 'a' +\n      'b'\n    Colour = 1\n  end\nend",
         "Error reading R, line 5: Property Colour of TProbe does not exist"},
        // The window's code names Probe1; a description without it would leave the field empty.
        {"object R: TProbeRoot\n  object P: TProbe\n  end\nend",
         "Error reading R, line 1: Component Probe1 is missing from the description"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh root, so components made before the error do not leak into the
        // next case.
        TProbeRoot root(nullptr);
        try {
            ReadRootComponent(root, c.text);
            ADD_FAILURE() << c.text;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message, c.message) << c.text;
        }
    }
}

TEST(DescriptionReader, ReferenceToALaterWindowResolvesWhenItExists) {
    auto early = std::make_unique<TProbeRoot>(nullptr);
    // Later does not exist yet, so buddy stays null and one reference is left pending in the
    // global list.
    ReadRootComponent(*early, "object Early: TProbeRoot\n object Probe1: TProbe\n  Buddy = Later.Target\n end\nend");
    EXPECT_EQ(early->Probe1->buddy, nullptr);
    EXPECT_EQ(PendingReferenceCount(), 1);
    ResolvePendingReferences();  // the window is still missing
    EXPECT_EQ(PendingReferenceCount(), 1);

    auto later = std::make_unique<TProbeRoot>(nullptr);
    // Later now defines Target, so the next resolution finds it and empties the list.
    ReadRootComponent(*later, "object Later: TProbeRoot\n object Probe1: TProbe\n end\n object Target: TProbe\n end\nend");
    ResolvePendingReferences();
    EXPECT_EQ(PendingReferenceCount(), 0);
    EXPECT_EQ(early->Probe1->buddy, later->FindComponent("Target"));

    // A waiting reference dies with its component.
    auto third = std::make_unique<TProbeRoot>(nullptr);
    ReadRootComponent(*third, "object Third: TProbeRoot\n object Probe1: TProbe\n  Buddy = Nowhere.X\n end\nend");
    EXPECT_EQ(PendingReferenceCount(), 1);
    // Destroying the root that holds the waiting reference drops it from the list without
    // resolving it.
    third.reset();
    EXPECT_EQ(PendingReferenceCount(), 0);
}

}  // namespace
