#include <string>
#include <vector>

#include "platform/window/keyboard.h"
#include "runtime/FormReader.h"
#include "skin/controls/zel_list_box.h"
#include "skinned_form_fixture.h"
#include "test_theme_link.h"

namespace {

using Ints = std::vector<int>;

// The program's name list on a shown form: 169 × 164 at 8, 16 with 16-pixel rows, whose 2-pixel
// bevels leave ten whole rows. Points are the list's own; input runs through the application, as
// dialog keys do.
class ZelListBoxTest : public SkinnedFormTest {
protected:
    void SetUp() override {
        SkinnedFormTest::SetUp();
        list = Add<TZelListBox>(8, 16, 169, 164);
        list->OnClick = [this](TObject*) { clicks.push_back(list->ItemIndex()); };
        Settle();
    }

    void Settle() { Application->ProcessMessages(); }
    // A fresh list of that many items: nothing chosen, scrolled to the top.
    void Fill(int count) {
        list->Items().Clear();
        list->Items().BeginUpdate();
        for (int i = 0; i < count; ++i) list->Items().Add("Item " + std::to_string(i));
        list->Items().EndUpdate();
        clicks.clear();
    }
    // A point of the list on the screen; Row(r) is the middle of the r-th row of the view.
    plat::Point On(int x, int y) const { return list->ClientToScreen({x, y}); }
    plat::Point Row(int r) const { return On(40, 2 + 16 * r + 8); }
    void MoveTo(plat::Point p) {
        plat::input::mouseMove(p);
        Settle();
    }
    void ButtonAt(bool down, plat::Point p) {
        plat::input::mouseButton(plat::input::Button::Left, down, p);
        Settle();
    }
    void Click(plat::Point press, plat::Point release) {
        ButtonAt(true, press);
        ButtonAt(false, release);
    }
    void Key(int vk, char ch = 0) {
        PressKey(vk, ch);
        Settle();
    }
    // Lets the virtual clock run (a millisecond per empty look at the queue, never past a timer).
    void RunUntil(std::uint64_t ms) {
        while (display->nowMs() < ms) Settle();
    }
    // Text as the keyboard types it (UTF-8): "|" pauses for more than a second, "~" for less, and
    // "\b" is Backspace.
    void Type(const std::string& text) {
        for (const char c : plat::cp1251(text)) {
            if (c == '|' || c == '~') {
                display->advanceClockTo(display->nowMs() + (c == '|' ? 1100 : 900));
            } else {
                Key(c == '\b' ? plat::vk::Back : plat::keyOfCharacter(c).vk, c);
            }
        }
    }
    // Far enough from the last press that the next one is no double click.
    void Pause() { display->advanceClockTo(display->nowMs() + 1000); }

    TZelListBox* list = nullptr;
    Ints clicks;
};

TEST_F(ZelListBoxTest, AClickNeedsAPressInsideAReleaseInsideTheBevelsAndSomeItems) {
    struct Case {
        const char* what;
        int items;
        plat::Point press, release;
        Ints clicks;
        int itemIndex;
    };
    const Case cases[] = {
        {"below the last row, nothing chosen", 3, Row(5), Row(5), {-1}, -1},
        {"on a row", 3, Row(1), Row(1), {1}, 1},
        {"released outside the list", 3, Row(1), On(-20, 40), {}, 1},
        {"released on the bevel", 3, Row(1), On(1, 40), {}, 1},
        {"empty list", 0, Row(1), Row(1), {}, -1},
        {"on the list's own scroll bar", 30, On(159, 100), On(159, 100), {}, -1},
        {"pressed on a row, released over the scroll bar", 30, Row(1), On(159, 100), {1}, 1},
    };
    for (const Case& c : cases) {
        Fill(c.items);
        list->SetFocus();
        Click(c.press, c.release);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(list->ItemIndex(), c.itemIndex) << c.what;
        Pause();
    }
    // A bar kept in view with nothing to scroll takes no input; a press on it is still not the list's.
    list->SetAlwaysShowScrlBar(true);
    Fill(3);
    Click(On(159, 100), On(159, 100));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ZelListBoxTest, ADoubleClickGivesOneClick) {
    Fill(3);
    int doubleClicks = 0;
    list->OnDblClick = [&](TObject*) { ++doubleClicks; };
    Click(Row(0), Row(0));
    Click(Row(0), Row(0));
    EXPECT_EQ(clicks, Ints{0});
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(ZelListBoxTest, DraggingSelectsTheItemUnderThePointerAndClicksOnceOnRelease) {
    Fill(5);
    ButtonAt(true, Row(1));
    MoveTo(Row(2));
    MoveTo(Row(3));
    EXPECT_TRUE(clicks.empty());
    ButtonAt(false, Row(3));
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_EQ(clicks, Ints{3});
    EXPECT_TRUE(list->Selected(3));
    EXPECT_EQ(list->SelCount(), 1);
}

TEST_F(ZelListBoxTest, DraggingBelowTheListScrollsAndChoosesTheLastWholeRowUntilReleased) {
    Fill(30);
    ButtonAt(true, Row(9));
    const std::uint64_t start = display->nowMs();
    MoveTo(On(40, 200));
    EXPECT_EQ(list->TopIndex(), 1);
    EXPECT_EQ(list->ItemIndex(), 10);
    RunUntil(start + 500);
    EXPECT_GT(list->TopIndex(), 1);
    EXPECT_EQ(list->ItemIndex(), list->TopIndex() + 9);
    ButtonAt(false, On(40, 200));
    const int top = list->TopIndex();
    RunUntil(display->nowMs() + 500);
    EXPECT_EQ(list->TopIndex(), top);
    EXPECT_TRUE(clicks.empty());  // released outside
}

TEST_F(ZelListBoxTest, AnyKeyInAListWithoutItemIndexSelectsByItsRuleAndClicks) {
    const struct {
        int key;
        char ch;
        int itemIndex;
    } cases[] = {
        {'A', 'a', 0},         {plat::vk::Shift, 0, 0}, {plat::vk::Down, 0, 0}, {plat::vk::Up, 0, 0},
        {plat::vk::Home, 0, 0}, {plat::vk::Prior, 0, 0}, {plat::vk::Space, ' ', 0},
        // from -1 these move first: to the last item, and by a page less one
        {plat::vk::End, 0, 29}, {plat::vk::Next, 0, 8},
    };
    for (const auto& c : cases) {
        Fill(30);
        list->SetFocus();
        Key(c.key, c.ch);
        EXPECT_EQ(list->ItemIndex(), c.itemIndex) << c.key;
        EXPECT_EQ(clicks, Ints{c.itemIndex}) << c.key;
    }
    // A key that changes nothing is no click.
    Key(plat::vk::Home);
    clicks.clear();
    Key(plat::vk::Up);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ZelListBoxTest, NavigationKeysMoveByTheirRuleAndSelectTheNewItem) {
    const struct {
        int key;
        int itemIndex;
    } cases[] = {
        {plat::vk::Prior, 0},  // 5 − 10 + 1 is below −1: the first item
        {plat::vk::Next, 14},  {plat::vk::End, 29}, {plat::vk::Home, 0}, {plat::vk::Up, 4},
        {plat::vk::Left, 4},   {plat::vk::Down, 6}, {plat::vk::Right, 6},
    };
    Fill(30);
    list->SetFocus();
    for (const auto& c : cases) {
        list->SetItemIndex(5);
        clicks.clear();
        Key(c.key);
        EXPECT_EQ(list->ItemIndex(), c.itemIndex) << c.key;
        EXPECT_EQ(clicks, Ints{c.itemIndex}) << c.key;
        EXPECT_TRUE(list->Selected(c.itemIndex)) << c.key;
        EXPECT_EQ(list->SelCount(), 1) << c.key;
    }
}

TEST_F(ZelListBoxTest, TheScrollBarShowsOnlyForMoreItemsThanRowsAndNarrowsTheItems) {
    const TZelScrollBar& bar = list->ScrollBar();
    Fill(10);
    EXPECT_FALSE(bar.Visible());
    EXPECT_EQ(list->ItemWidth(), 165);
    EXPECT_EQ(list->ItemRect(0), (plat::Rect{2, 2, 167, 18}));

    Fill(11);
    EXPECT_TRUE(bar.Visible());
    EXPECT_TRUE(bar.Enabled());
    EXPECT_EQ(bar.BoundsRect(), (plat::Rect{151, 2, 167, 162}));
    EXPECT_EQ((Ints{bar.Min(), bar.Max(), bar.PageSize()}), (Ints{0, 10, 10}));
    EXPECT_EQ(list->ItemRect(0), (plat::Rect{2, 2, 151, 18}));

    // Kept on request, but with nothing to scroll it takes no input.
    list->SetAlwaysShowScrlBar(true);
    Fill(3);
    EXPECT_TRUE(bar.Visible());
    EXPECT_FALSE(bar.Enabled());
    EXPECT_EQ(list->ItemWidth(), 149);
}

TEST_F(ZelListBoxTest, AWheelNotchScrollsThreeItemsUpToTheLastPageAndKeepsTheItemIndex) {
    Fill(30);
    list->SetItemIndex(2);
    list->SetFocus();
    plat::input::mouseWheel(-120, Row(0));
    Settle();
    EXPECT_EQ(list->TopIndex(), 3);
    EXPECT_EQ(list->ItemIndex(), 2);
    for (int i = 0; i < 10; ++i) plat::input::mouseWheel(-120, Row(0));
    Settle();
    EXPECT_EQ(list->TopIndex(), 20);
    plat::input::mouseWheel(120, Row(0));
    Settle();
    EXPECT_EQ(list->TopIndex(), 17);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ZelListBoxTest, SettingTheItemIndexLimitsItAndScrollsItIntoView) {
    Fill(30);
    const struct {
        int set, itemIndex, top;
    } steps[] = {
        {15, 15, 6},  // down until it is the last whole row
        {2, 2, 2},    // up until it is the first
        {-1, -1, 2},  // none: the view stays
        {100, 29, 20}, {-5, 0, 0},
    };
    for (const auto& s : steps) {
        list->SetItemIndex(s.set);
        EXPECT_EQ(list->ItemIndex(), s.itemIndex) << s.set;
        EXPECT_EQ(list->TopIndex(), s.top) << s.set;
    }
}

TEST_F(ZelListBoxTest, ScrollingIntoViewEndsWithTheItemShownAndRowsOfOneHeightMoveOnce) {
    int moves = 0;
    TZelScrollBar& bar = list->ScrollBar();
    const TNotifyEvent repaint = bar.OnChange;
    bar.OnChange = [&](TObject* sender) {
        ++moves;
        repaint(sender);
    };
    const struct {
        const char* what;
        int height;
        bool measured;  // rows of their own heights
    } lists[] = {{"ten rows", 164, false}, {"too short for a row", 14, false},
                 {"measured rows", 164, true}, {"measured, too short for a row", 14, true}};
    for (const auto& l : lists) {
        list->SetBounds(8, 16, 169, l.height);
        list->OnMeasureItem = l.measured ? TZelMeasureItemEvent([](TObject*, int, int&) {}) : nullptr;
        const bool tall = l.height == 164;
        Fill(30);
        const struct {
            int set, top;
        } steps[] = {{25, tall ? 16 : 25}, {3, 3}, {29, tall ? 20 : 29}};
        for (const auto& s : steps) {
            moves = 0;
            list->SetItemIndex(s.set);
            EXPECT_EQ(list->TopIndex(), s.top) << l.what << ", item " << s.set;
            if (!l.measured) {
                EXPECT_EQ(moves, 1) << l.what << ", item " << s.set;
            }
        }
    }
}

TEST_F(ZelListBoxTest, ClearingResetsTheItemIndexAndTheViewButFewerItemsLeaveTheItemIndex) {
    Fill(30);
    list->SetItemIndex(25);
    TStringList five;
    five.AddLines({"a", "b", "c", "d", "e"});
    list->SetItems(five);
    EXPECT_EQ(list->ItemIndex(), 25);
    EXPECT_EQ(list->Items().Get(25), "");  // reading past the items fails nothing
    EXPECT_EQ(list->TopIndex(), 0);

    Fill(30);
    list->SetItemIndex(25);
    ASSERT_EQ(list->TopIndex(), 16);
    list->Items().Clear();
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_FALSE(list->ScrollBar().Visible());
}

TEST_F(ZelListBoxTest, FlagsTravelWithTheirItems) {
    Fill(4);
    list->SetSelected(2, true);
    list->SetState(2, TZelCheckState::cbChecked);
    list->Items().Insert(0, "new");
    EXPECT_FALSE(list->Selected(0));
    EXPECT_EQ(list->State(0), TZelCheckState::cbUnchecked);
    EXPECT_TRUE(list->ItemEnabled(0));
    EXPECT_TRUE(list->Selected(3));
    EXPECT_EQ(list->State(3), TZelCheckState::cbChecked);
    list->Items().Delete(3);
    EXPECT_EQ(list->SelCount(), 0);
    EXPECT_FALSE(list->Selected(40));
    EXPECT_FALSE(list->ItemEnabled(-1));
}

TEST_F(ZelListBoxTest, CheckBoxesCycleOnAClickInTheirColumnAndOnSpace) {
    list->SetShowCheckBoxes(true);
    Fill(3);
    EXPECT_EQ(list->ItemRect(0), (plat::Rect{17, 2, 167, 18}));
    int checks = 0;
    list->OnClickCheck = [&](TObject*) { ++checks; };
    std::vector<TZelCheckState> seen;
    for (const bool grayed : {false, true}) {
        list->SetAllowGrayed(grayed);
        for (int i = 0; i < 3; ++i) {
            Click(On(9, 2 + 16 + 8), On(9, 2 + 16 + 8));
            seen.push_back(list->State(1));
            Pause();
        }
    }
    using S = TZelCheckState;
    EXPECT_EQ(seen, (std::vector<S>{S::cbChecked, S::cbUnchecked, S::cbChecked, S::cbGrayed, S::cbUnchecked,
                                    S::cbChecked}));
    EXPECT_EQ(list->ItemIndex(), 1);
    Key(plat::vk::Space, ' ');
    EXPECT_EQ(list->State(1), TZelCheckState::cbGrayed);
    list->SetItemEnabled(1, false);
    Key(plat::vk::Space, ' ');
    EXPECT_EQ(list->State(1), TZelCheckState::cbGrayed);
    EXPECT_EQ(checks, 7);
}

TEST_F(ZelListBoxTest, MeasuredAndWrappedItemsSetTheirHeightsAndThePageFollowsTheFirst) {
    Fill(6);
    list->OnMeasureItem = [](TObject*, int index, int& height) { height = index == 0 ? 32 : height; };
    list->SetItemHeight(20);
    EXPECT_EQ(list->ItemRect(1), (plat::Rect{2, 34, 151, 54}));
    EXPECT_EQ(list->ScrollBar().PageSize(), 5);  // 160 div the first item's 32
    EXPECT_TRUE(list->ScrollBar().Visible());

    std::vector<std::pair<int, int>> drawn;
    list->OnDrawItem = [&](TObject*, int index, const plat::Rect&, int state) { drawn.emplace_back(index, state); };
    list->SetDefaultDrawing(false);
    list->SetItemIndex(0);
    list->Repaint();
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));

    list->OnMeasureItem = nullptr;
    list->SetWordWrap(true);
    list->Items().Clear();
    list->Items().AddLines({"x", "a line of many words that cannot fit into one row of the list"});
    const int line = list->ItemRect(0).height();
    EXPECT_GT(line, 0);
    EXPECT_GE(list->ItemRect(1).height(), 2 * line);
    EXPECT_EQ(list->ItemRect(1).height() % line, 0);
}

TEST_F(ZelListBoxTest, HoldingTheDownArrowStepsAtOnceAfterTheDelayThenAtTheRateToTheLastPage) {
    Fill(20);
    TZelScrollBar& bar = list->ScrollBar();
    std::vector<std::pair<std::uint64_t, int>> steps;
    const TNotifyEvent listens = bar.OnChange;
    bar.OnChange = [&](TObject* sender) {
        steps.emplace_back(display->nowMs(), bar.Position());
        listens(sender);
    };
    const std::uint64_t start = display->nowMs();
    const plat::Point downArrow = On(159, 162 - 8);
    ButtonAt(true, downArrow);
    RunUntil(start + 1000);
    ButtonAt(false, downArrow);

    // Once at once, after 1 × 200 + 200 ms, then every Round(1000 ÷ (32 × 2.3)) = 14 ms, until the
    // last page shows: Max − PageSize + 1 = 19 − 10 + 1.
    std::vector<std::pair<std::uint64_t, int>> expected{{start, 1}};
    for (int position = 2; position <= 10; ++position)
        expected.emplace_back(start + 400 + 14 * std::uint64_t(position - 2), position);
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ZelListBoxTest, RepeatsOfAHeldKeyThatQueuedUpMoveOnceAndTheListStopsOnRelease) {
    Fill(30);
    list->SetFocus();
    list->SetItemIndex(5);
    clicks.clear();
    // The first press and three repeats arrive while the program is busy, then the key is let go.
    for (int i = 0; i < 4; ++i) plat::input::key(plat::vk::Down, true, 0);
    plat::input::key(plat::vk::Down, false, 0);
    Settle();
    EXPECT_EQ(clicks, (Ints{6, 7}));
    // Repeats of different keys are each kept.
    list->SetItemIndex(5);
    clicks.clear();
    plat::input::key(plat::vk::Down, true, 0);
    plat::input::key(plat::vk::Down, true, 0);
    plat::input::key(plat::vk::Up, true, 0);
    plat::input::key(plat::vk::Up, true, 0);
    plat::input::key(plat::vk::Down, false, 0);
    plat::input::key(plat::vk::Up, false, 0);
    Settle();
    EXPECT_EQ(clicks, (Ints{6, 7, 6, 5}));
}

TEST_F(ZelListBoxTest, TypedTextPicksTheFirstItemBeginningWithIt) {
    const std::vector<std::string> names = {"Анна", "Антон", "Борис", "Елена", "Ёлка",
                                            "Мария", "Марк", "Михаил", "Ян-Пётр", "Ян Ли"};
    const struct {
        const char* typed;
        int start;
        int itemIndex;
        Ints clicks;
    } cases[] = {
        {"м", 2, 5, {5}},                // a prefix that matches
        {"ми", -1, 7, {5, 7}},           // a longer one moves on
        {"АН", -1, 0, {0}},              // letter case does not matter
        {"х", 3, 3, {}},                 // a prefix that matches nothing leaves the selection
        {"х", -1, -1, {}},               // also when nothing is selected
        {"мх", -1, 5, {5}},
        {"м~и", -1, 7, {5, 7}},          // within a second the prefix grows
        {"м|а", -1, 0, {5, 0}},          // after a pause it starts again
        {"мих\b\b", -1, 5, {5, 7, 5}},  // Backspace shortens it
        {"мммм", -1, 5, {5, 6, 7, 5}},   // one letter again steps through its items, round
        {"е", -1, 3, {3}},               // "е" and "ё" are different letters
        {"ё", -1, 4, {4}},
        {"ян-", -1, 8, {8}},             // the hyphen and the blank are part of a name
        {"ян ", -1, 9, {8, 9}},
        {"\b", -1, 0, {0}},              // Backspace with no prefix is a key like any other
    };
    list->SetTypeAhead(true);
    for (const auto& c : cases) {
        list->Items().Clear();
        for (const std::string& name : names) list->Items().Add(plat::cp1251(name));
        list->SetFocus();
        list->SetItemIndex(c.start);
        clicks.clear();
        Type(c.typed);
        EXPECT_EQ(list->ItemIndex(), c.itemIndex) << c.typed;
        EXPECT_EQ(clicks, c.clicks) << c.typed;
        display->advanceClockTo(display->nowMs() + 1100);
    }
    // An empty list takes the characters and nothing happens.
    Fill(0);
    Type("м\b");
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ZelListBoxTest, TypeAheadIsOffByDefaultAndAHeldLetterStepsOnceForItsQueuedRepeats) {
    Fill(30);
    list->SetFocus();
    Type("I");  // without type-ahead any key picks the first item
    EXPECT_EQ(clicks, Ints{0});

    for (const char* name : {"Марк", "Мария", "Михаил", "Мирон"}) list->Items().Add(plat::cp1251(name));
    list->SetTypeAhead(true);
    clicks.clear();
    const char m = plat::cp1251("м")[0];
    for (int i = 0; i < 4; ++i) plat::input::key(plat::keyOfCharacter(m).vk, true, m);
    plat::input::key(plat::keyOfCharacter(m).vk, false, 0);
    Settle();
    EXPECT_EQ(clicks, (Ints{30, 31}));
}

TEST_F(ZelListBoxTest, LosingTheCaptureOrTheFocusEndsAPressWithoutAClick) {
    auto* other = new TZelListBox(form);
    other->SetBounds(200, 16, 100, 100);
    other->SetParent(form);
    const struct {
        const char* what;
        std::function<void()> lose;
    } losses[] = {
        {"capture", [&] {
             plat::setCapture(form->Handle());
             plat::releaseCapture();
         }},
        {"focus", [&] { other->SetFocus(); }},
    };
    for (const auto& loss : losses) {
        // The list's own press, auto-scrolling below it.
        Fill(30);
        list->SetFocus();
        ButtonAt(true, Row(9));
        MoveTo(On(40, 200));
        loss.lose();
        const int top = list->TopIndex();
        RunUntil(display->nowMs() + 500);
        EXPECT_EQ(list->TopIndex(), top) << loss.what;
        EXPECT_NE(plat::capture(), list->WindowHandle()) << loss.what;
        ButtonAt(false, Row(9));
        EXPECT_TRUE(clicks.empty()) << loss.what;
        Pause();

        // A press on its scroll bar's down arrow.
        list->SetFocus();
        ButtonAt(true, On(159, 154));
        loss.lose();
        const int position = list->TopIndex();
        RunUntil(display->nowMs() + 500);
        EXPECT_EQ(list->TopIndex(), position) << loss.what;
        ButtonAt(false, On(159, 154));
        Pause();
    }
}

TEST_F(ZelListBoxTest, TheHeightIsCutToWholeRowsOnceTheWindowExists) {
    const struct {
        int height, kept;
    } cases[] = {{170, 164}, {164, 164}, {179, 164}, {180, 180}, {148, 148}, {3, 4}};
    for (const auto& c : cases) {
        list->SetHeight(c.height);
        EXPECT_EQ(list->Height(), c.kept) << c.height;
    }

    // Before its window exists, and while loading, the list keeps what it is given.
    TForm* hidden = nullptr;
    Application->CreateForm(hidden);
    auto* later = new TZelListBox(hidden);
    later->SetParent(hidden);
    later->SetHeight(170);
    EXPECT_EQ(later->Height(), 170);
    hidden->Show();
    EXPECT_EQ(later->Height(), 164);
}

TEST_F(ZelListBoxTest, AStoredListLoadsWithItsSettingsAndWholeRows) {
    auto* window = new TForm(Application);
    window->Show();
    ReadRootComponent(*window, R"(object Stored: TForm
  object ZelListBox1: TZelListBox
    Left = 8
    Top = 16
    Width = 169
    Height = 170
    ItemHeight = 16
    Flat = True
    BevelSides = [beLeft, beTop, beRight, beBottom]
    BevelInner = bvLowered
    BevelOuter = bvLowered
    BevelKind = bkSingle
    BevelWidth = 1
    BorderWidth = 0
    Columns = 0
    AllowGrayed = False
    AlwaysShowScrlBar = False
    ThemeObject = 'default'
    Items.Strings = (
      'one'
      'two')
  end
end
)");
    auto* stored = window->FindComponentAs<TZelListBox>("ZelListBox1");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Height(), 164);
    EXPECT_EQ(stored->ClientRect(), (plat::Rect{2, 2, 167, 162}));
    EXPECT_EQ(stored->Items().ToVector(), (std::vector<AnsiString>{"one", "two"}));
    EXPECT_EQ(stored->ItemIndex(), -1);
    EXPECT_EQ(stored->Performance(), TZelPerformance::pfDoubleBuffer);
    EXPECT_TRUE(stored->TabStop());
}

// Pixels are 0x00RRGGBB.
constexpr plat::Pixel kWhite = 0xFFFFFF, kBlack = 0x000000, kHighlight = 0x000080, kBtnShadow = 0x808080,
                      kDkShadow = 0x404040, kBtnHighlight = 0xFFFFFF, kBtnFace = 0xD4D0C8;

TEST_F(ZelListBoxTest, ThePlainLookHasALoweredBevelAWhiteListHighlightedSelectionAndRuleLines) {
    list->Items().AddLines({"first", "second", "-"});
    Click(Row(1), Row(1));
    const auto at = [&](int x, int y) {
        const plat::Point p = On(x, y);
        return screenAt(p.x, p.y);
    };
    EXPECT_EQ(at(0, 0), kBtnShadow);
    EXPECT_EQ(at(1, 1), kDkShadow);
    EXPECT_EQ(at(168, 163), kBtnHighlight);
    EXPECT_EQ(at(167, 162), kBtnFace);
    EXPECT_EQ(at(150, 2 + 16 * 4), kWhite);       // below the items
    EXPECT_EQ(at(150, 2 + 16 + 8), kHighlight);   // the selected row
    // "-" is a line across its row's middle, 5 pixels in and 3 short of the end, nothing else.
    const int middle = 2 + 32 + 8;
    EXPECT_EQ((Ints{int(at(6, middle)), int(at(7, middle)), int(at(163, middle)), int(at(164, middle))}),
              (Ints{int(kWhite), int(kBlack), int(kBlack), int(kWhite)}));
    EXPECT_EQ(at(40, middle - 1), kWhite);
}

// A theme that defines lists and scroll bars and writes down what it is asked to draw.
class TListTheme : public TZelTheme {
public:
    bool IsListBoxDefined(int, const AnsiString&) override { return true; }
    bool IsScrollBarDefined(int, const AnsiString&) override { return true; }
    void DrawListBox(int, TCanvas&, const AnsiString&, const plat::Rect& rect) override { lists.push_back(rect); }
    void DrawListBoxItem(int, TCanvas&, const AnsiString&, const TZelStateInfo& info) override {
        items.push_back(info.State);
    }
    void DrawScrollBarPart(int, TCanvas&, const AnsiString&, const TZelPartInfo& info) override {
        parts.push_back(info.Part);
    }
    void Clear() {
        lists.clear();
        items.clear();
        parts.clear();
    }
    std::vector<plat::Rect> lists;
    std::vector<int> items, parts;
};

TEST_F(ZelListBoxTest, AFocusedListWithoutACurrentItemFramesItsFirstRowInView) {
    auto* other = new TZelListBox(form);
    other->SetBounds(200, 16, 100, 100);
    other->SetParent(form);
    Fill(30);
    // Dots of the focus rectangle along the top edge of the first row in view.
    const auto dots = [&] {
        int count = 0;
        for (int x = 10; x < 140; ++x) {
            const plat::Point p = On(x, 2);
            count += screenAt(p.x, p.y) != kWhite;
        }
        return count;
    };
    for (const int top : {0, 5}) {
        list->SetTopIndex(top);
        other->SetFocus();
        Settle();
        EXPECT_EQ(dots(), 0) << top;
        list->SetFocus();
        Settle();
        EXPECT_GT(dots(), 30) << top;
    }
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ZelListBoxTest, AThemeLinkDrawsTheListItsItemStatesAndItsScrollBar) {
    auto* link = new TTestThemeLink<TListTheme>(form);
    TListTheme& theme = link->theme;
    list->SetThemeLink(link);
    EXPECT_EQ(list->ScrollBar().ThemeLink(), link);
    Fill(12);
    list->SetFocus();
    list->SetItemIndex(1);  // current, not selected: nothing anchors a selection yet
    list->SetSelected(2, true);
    MoveTo(Row(3));
    theme.Clear();
    list->Repaint();
    EXPECT_EQ(theme.lists, std::vector<plat::Rect>{(plat::Rect{0, 0, 169, 164})});
    EXPECT_EQ(theme.items, (Ints{0, 3, 2, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(theme.parts, (Ints{0, 1, 9}));  // up, down, vertical thumb

    list->SetEnabled(false);
    theme.Clear();
    list->Repaint();
    EXPECT_EQ(theme.items, Ints(10, 4));
    EXPECT_EQ(theme.parts, (Ints{0, 1}));  // its bar is disabled too: no thumb
}

}  // namespace
