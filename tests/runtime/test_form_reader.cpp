#include <gtest/gtest.h>
#include <memory>
#include "platform/os/codepage.h"
#include "runtime/ClassRegistry.h"
#include "runtime/FormReader.h"
#include "runtime/Strings.h"

namespace {

enum class TShade { shLight, shDark, shDeep };
using TShades = TSet<TShade>;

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
    void Loaded() override {
        TComponent::Loaded();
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
    TCollection items{[](TCollection* c) { return std::make_unique<TProbeItem>(c); }};
    TProbe* buddy = nullptr;
    TNotifyEvent onPing;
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
    TStringList& Lines() { return lines; }
    void SetData(const std::vector<std::uint8_t>& v) { data = v; }
    TCollection& Items() { return items; }
    void SetBuddy(TProbe* v) { buddy = v; }
    void SetOnPing(TNotifyEvent e) { onPing = std::move(e); }
    void SetParentComponent(TComponent* p) override { parentComponent = p; }
};

class TProbeRoot : public TComponent {
public:
    explicit TProbeRoot(TComponent* owner) : TComponent(owner) {}
    void Ping(TObject* sender) { pinged = sender; }
    void Close(TObject*, int&) {}
    TObject* pinged = nullptr;
    TProbe* Probe1 = nullptr;
};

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
        .Done();

TEST(DescriptionReader, ReadsEveryValueKind) {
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
    EXPECT_EQ(p.text, plat::cp1251("Имя 'в' кавычках\r\nвтораяА"));
    EXPECT_EQ(p.wide, u"ё");
    EXPECT_EQ(p.shade, TShade::shDark);
    EXPECT_EQ(p.shades, (TShades{TShade::shLight, TShade::shDeep}));
    EXPECT_EQ(p.lines.ToVector(), (std::vector<AnsiString>{plat::cp1251("первая"), plat::cp1251("вторая")}));
    EXPECT_EQ(p.data, (std::vector<std::uint8_t>{0x0A, 0x1B, 0xFF}));
    ASSERT_EQ(p.items.Count(), 2);
    EXPECT_EQ(static_cast<TProbeItem*>(p.items.Items(1))->width, 16);
    EXPECT_EQ(p.Tag(), 7);
    auto* p2 = root.FindComponentAs<TProbe>("Probe2");
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(p.buddy, p2);  // a reference forward in the same description
    EXPECT_EQ(p2->buddy, &p);
    EXPECT_EQ(p2->parentComponent, &p);
    EXPECT_EQ(p2->Owner(), &root);
    ASSERT_TRUE(p.onPing);
    p.onPing(&p);
    EXPECT_EQ(root.pinged, &p);
    EXPECT_LT(p.loadedOrder, p2->loadedOrder);
    EXPECT_FALSE(p.IsLoading());
}

TEST(DescriptionReader, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* fragment;
    } cases[] = {
        {"object R: TProbeRoot\n  object P: TNoSuchClass\n  end\nend", "line 2: Class TNoSuchClass not found"},
        {"object R: TProbeRoot\n  object P: TProbe\n\n    Colour = 1\n  end\nend", "line 4: Property Colour"},
        {"object R: TProbeRoot\n  object P: TProbe\n    OnPing = Missing\n  end\nend", "line 3: Unknown handler Missing"},
        {"object R: TProbeRoot\n  object P: TProbe\n    OnPing = CloseLike\n  end\nend", "line 3: Handler CloseLike"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Shade = shPale\n  end\nend", "line 3:"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Number = 'x'\n  end\nend", "line 3:"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Buddy = Nobody\n  end\nend", "line 3: Component Nobody"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Buddy = R\n  end\nend", "line 3: Component R is of the wrong"},
        {"object R: TProbeRoot\n  object P: TProbe\n    Text = 'open\n  end\nend", "line 3: unterminated"},
        {"object R: TProbeRoot\n  object P: TProbe\n  end\n", "line 4: 'end' expected"},
    };
    for (const Case& c : cases) {
        TProbeRoot root(nullptr);
        try {
            ReadRootComponent(root, c.text);
            ADD_FAILURE() << c.text;
        } catch (const EReadError& e) {
            EXPECT_NE(e.Message.find(c.fragment), std::string::npos) << e.Message;
        }
    }
}

TEST(DescriptionReader, ReferenceToALaterWindowResolvesWhenItExists) {
    auto early = std::make_unique<TProbeRoot>(nullptr);
    ReadRootComponent(*early, "object Early: TProbeRoot\n object Probe1: TProbe\n  Buddy = Later.Target\n end\nend");
    EXPECT_EQ(early->Probe1->buddy, nullptr);
    EXPECT_EQ(PendingReferenceCount(), 1);
    ResolvePendingReferences();  // the window is still missing
    EXPECT_EQ(PendingReferenceCount(), 1);

    auto later = std::make_unique<TProbeRoot>(nullptr);
    ReadRootComponent(*later, "object Later: TProbeRoot\n object Target: TProbe\n end\nend");
    ResolvePendingReferences();
    EXPECT_EQ(PendingReferenceCount(), 0);
    EXPECT_EQ(early->Probe1->buddy, later->FindComponent("Target"));

    // A waiting reference dies with its component.
    auto third = std::make_unique<TProbeRoot>(nullptr);
    ReadRootComponent(*third, "object Third: TProbeRoot\n object Probe1: TProbe\n  Buddy = Nowhere.X\n end\nend");
    EXPECT_EQ(PendingReferenceCount(), 1);
    third.reset();
    EXPECT_EQ(PendingReferenceCount(), 0);
}

}  // namespace
