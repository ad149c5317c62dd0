// The skinned menu bar and its popup levels, driven by input on the headless display: opening on
// release and by resting, moving along the bar, the keyboard, the deferred click, the click that
// leaves the menu, and where popups open.
#include <functional>
#include <string>
#include <vector>

#include "platform/os/codepage.h"
#include "skin/bitmap/zel_bitmap.h"
#include "skin/controls/zel_button.h"
#include "skin/menus/zel_item_view.h"
#include "skin/menus/zel_menu_bar.h"
#include "skin/menus/zel_popup_menu.h"
#include "skin/menus/zel_popup_window.h"
#include "skinned_form_fixture.h"
#include "test_theme_link.h"

namespace {

// Drives a skinned menu bar through scripted mouse and keyboard steps on the headless display and
// checks which menu levels are open after each step. The fixture builds a bar with two top items,
// "Файл" with one child and "Справка" with two, then queues steps on the display's driver and runs
// the application loop until the application terminates. Check steps append the open levels, as a
// caption path, to `seen`, and every item's OnClick appends its caption to `clicked`, so each test
// compares both lists afterwards. The later tests use plain tables to check separator tidying,
// item parenting and popup placement. Utf8 converts the UTF-16 captions so they can be compared
// with the UTF-8 literals.
std::string Utf8(const WideString& text) { return plat::utf16ToUtf8(text); }

class ZelMenu : public SkinnedFormTest {
protected:
    // Lays out a 400 by 19 bar along the top, with "Файл" > "Выход" and "Справка" > "Справочная
    // система", "О программе". Every item is added before the single pump() call.
    void SetUp() override {
        SkinnedFormTest::SetUp();
        bar = Add<TZelMenuBar>(0, 0, 400, 19);
        bar->SetAlign(TAlign::alTop);
        file = NewItem(bar->Items(), "Файл");
        exitItem = NewItem(*file, "Выход");
        help = NewItem(bar->Items(), "Справка");
        helpSystem = NewItem(*help, "Справочная система");
        about = NewItem(*help, "О программе");
        pump();
    }

    // The form owns each item. The OnClick set here records the caption, and a test that assigns
    // its own OnClick to an item replaces that recording for that item.
    TZelItem* NewItem(TZelItem& parent, const char* caption) {
        auto* item = new TZelItem(form);
        item->SetCaption(plat::utf8ToUtf16(caption));
        item->OnClick = [this, item](TObject*) { clicked.push_back(Utf8(item->Caption())); };
        parent.Add(item);
        return item;
    }

    // The open levels, outermost first, each as its current item's caption ("·" for none).
    static std::string Levels() {
        // An empty result means no level is open, which is how the checks show that menu mode has
        // ended.
        std::string out;
        for (const TZelItemView* view : TZelItemView::OpenLevels()) {
            if (!out.empty()) out += " > ";
            out += view->Current() ? Utf8(view->Current()->Caption()) : "·";
        }
        return out;
    }
    void Record() { seen.push_back(Levels()); }

    // The centre of an item on the screen: bar items always, popup items while their level is open.
    static plat::Point Centre(const TZelItem& item) {
        // Matches an item to the open level whose root is the item's parent. If no open level has
        // that root, the result is a default point, so a click on a closed popup's item does not
        // land on that item.
        for (const TZelItemView* view : TZelItemView::OpenLevels())
            if (&view->Root() == item.Parent()) return CentreOf(view->ScreenRect(item));
        return {};
    }
    // Reads the bar's own view, so it works whether or not any popup is open.
    plat::Point BarCentre(const TZelItem& item) const { return CentreOf(bar->View().ScreenRect(item)); }
    // Uses integer halves. For example, {10, 21, 50, 40} gives (30, 30).
    static plat::Point CentreOf(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // Steps of input and checks; each runs when the program waits for input, a Wait lets virtual
    // time pass first. The loop runs until the input ends.
    using Step = std::function<void()>;
    // Sets the time that the driver waits for, measured from the virtual time when the step runs.
    // The driver then moves the clock instead of running the next step.
    Step Wait(std::uint64_t ms) {
        return [this, ms] { waitUntil = display->nowMs() + ms; };
    }
    // The point is computed when the step runs, not when it is built, so it can refer to a popup
    // that an earlier step opened.
    static Step Mouse(bool down, std::function<plat::Point()> where) {
        return [=] {
            const plat::Point p = where();
            plat::input::mouseMove(p);
            plat::input::mouseButton(plat::input::Button::Left, down, p);
        };
    }
    // Presses and releases at one point with no time between them.
    Step Click(std::function<plat::Point()> where) {
        return [=] {
            const plat::Point p = where();
            plat::input::mouseMove(p);
            plat::input::mouseButton(plat::input::Button::Left, true, p);
            plat::input::mouseButton(plat::input::Button::Left, false, p);
        };
    }
    static Step MoveTo(std::function<plat::Point()> where) {
        return [=] { plat::input::mouseMove(where()); };
    }
    static Step Key(int vk) {
        return [vk] { PressKey(vk); };
    }
    Step Check() {
        return [this] { Record(); };
    }
    // A full click at the centre of a bar item.
    Step OnBar(TZelItem* item) { return Click([this, item] { return BarCentre(*item); }); }

    // Most tests use this. The popup-menu tests call Drive and RunLoop on their own so that Popup
    // can be called between the two.
    void Run(std::vector<Step> steps) {
        Drive(std::move(steps));
        RunLoop();
    }
    void Drive(std::vector<Step> steps) {
        // std::function may copy the lambda, so the position is kept in a shared counter rather
        // than in the lambda itself. Every copy then advances the same index.
        auto next = std::make_shared<std::size_t>(0);
        display->setDriver([this, steps = std::move(steps), next](std::optional<std::uint64_t> deadline) {
            // While a wait is pending, the clock moves to the earlier of the loop's deadline and
            // the wait's end, so timers due during the wait still fire in order. For example, with
            // 440 ms left and a deadline 100 ms away, the clock first moves by 100 ms, and a later
            // call covers the rest.
            if (waitUntil > display->nowMs()) {
                display->advanceClockTo(deadline ? std::min(*deadline, waitUntil) : waitUntil);
                return true;
            }
            // Returning false tells the display that the input has run out.
            if (*next >= steps.size()) return false;
            // The index moves on before the step runs, so a step that re-enters the driver does
            // not run itself again.
            steps[(*next)++]();
            return true;
        });
    }
    static void RunLoop() {
        while (!Application->Terminated()) Application->HandleMessage();
    }

    TZelMenuBar* bar = nullptr;
    TZelItem *file = nullptr, *exitItem = nullptr, *help = nullptr, *helpSystem = nullptr, *about = nullptr;
    std::vector<std::string> clicked;
    std::vector<std::string> seen;
    // Zero means no wait is pending, because it is never greater than the current time.
    std::uint64_t waitUntil = 0;
};

// Pressing makes the bar item current without a popup, and releasing opens its popup with the
// first item current. Once the run ends, no level is left open.
TEST_F(ZelMenu, PressAndReleaseOnAnItemOpensItsPopupOnTheRelease) {
    Run({Mouse(true, [this] { return BarCentre(*file); }), Check(),
         Mouse(false, [this] { return BarCentre(*file); }), Check()});
    EXPECT_EQ(seen, (std::vector<std::string>{"Файл", "Файл > Выход"}));
    EXPECT_EQ(Levels(), "");
}

TEST_F(ZelMenu, HoldingTheButtonStillOpensThePopupAfterHalfASecond) {
    // At 440 ms only the bar item is current. By 560 ms the popup is open with no current item.
    Run({Mouse(true, [this] { return BarCentre(*file); }), Wait(440), Check(), Wait(120), Check()});
    EXPECT_EQ(seen, (std::vector<std::string>{"Файл", "Файл > ·"}));
}

TEST_F(ZelMenu, APopupOpenedByThePointerHasNoCurrentItemForEnterOrRightButDownSelectsOne) {
    // After a popup opened by resting, releasing on the bar item leaves it without a current item.
    // Return and Right then neither click an item nor select one, and Down selects the first item.
    Run({Mouse(true, [this] { return BarCentre(*file); }), Wait(560),
         Mouse(false, [this] { return BarCentre(*file); }), Key(plat::vk::Return), Key(plat::vk::Right), Check(),
         Key(plat::vk::Down), Check()});
    EXPECT_EQ(seen, (std::vector<std::string>{"Файл > ·", "Файл > Выход"}));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ZelMenu, MovingAlongTheBarSwitchesPopupsAndOnlyTheFirstPlaysItsEffect) {
    bar->PopupMenuOptions().Animation().SetEnabled(true);
    std::vector<bool> animated;
    // The virtual time each popup took to open: the effect plays its 400 ms before the window shows.
    std::vector<std::uint64_t> took;
    // The time when the latest open began. Virtual time moves only inside the driver, so the gap
    // up to the next noteEffect covers the whole open, including any effect.
    std::uint64_t before = 0;
    auto mark = [&] { before = display->nowMs(); };
    auto noteEffect = [&] {
        took.push_back(display->nowMs() - before);
        const auto& levels = TZelItemView::OpenLevels();
        // A level whose control is not a popup window adds nothing to `animated`.
        if (auto* window = dynamic_cast<TZelPopupWindow*>(&levels.back()->Control()))
            animated.push_back(window->PopupForm().Animate());
    };
    // Clicks "Файл", then rests on "Справка" and goes back to "Файл", with 10 ms waits. Each popup
    // reached by moving has no current item.
    Run({mark, OnBar(file), Check(), noteEffect, mark, MoveTo([this] { return BarCentre(*help); }), Wait(10), Check(),
         noteEffect, mark, MoveTo([this] { return BarCentre(*file); }), Wait(10), Check(), noteEffect});
    EXPECT_EQ(seen, (std::vector<std::string>{"Файл > Выход", "Справка > ·", "Файл > ·"}));
    EXPECT_EQ(animated, (std::vector<bool>{true, false, false}));
    ASSERT_EQ(took.size(), 3u);
    EXPECT_GE(took[0], 400u);
    EXPECT_LT(took[1], 100u);
    EXPECT_LT(took[2], 100u);
}

// A popup whose options ask for them has the drop shadow and the translucency of a skinned window:
// its shadow band is dark grey blended over what was behind it and leaves the two outer corners
// open, and its menu is blended over the screen behind.
TEST_F(ZelMenu, APopupDrawsTheShadowAndTranslucencyItsOptionsAskFor) {
    bar->PopupMenuOptions().Shadow().SetEnabled(true);
    bar->PopupMenuOptions().Shadow().SetSize(6);
    // Saves the screen before the menu opens. The indexing below treats the screen as 1024 pixels
    // wide and 768 pixels high.
    std::vector<plat::Pixel> behind(std::size_t(1024) * 768);
    plat::Rect popup;
    auto keepScreen = [&] { std::copy_n(display->screen().data(), behind.size(), behind.data()); };
    // Masks off alpha, so pixels compare by colour only.
    auto under = [&](int x, int y) { return behind[std::size_t(y) * 1024 + std::size_t(x)] & 0xFFFFFF; };
    auto takePopup = [&] { popup = plat::windowRect(TZelItemView::OpenLevels().back()->Control().Handle()); };
    std::vector<plat::Pixel> body;
    auto noteBody = [&] { body.push_back(screenAt(popup.left + 10, popup.top + 10)); };
    Run({keepScreen, OnBar(file), Check(), takePopup,
         [&] {
             // The band is 6 pixels wide. Its inner column (right - 6) is grey 63 at alpha 128
             // over the saved screen, and its outer column (right - 1) is grey 63 at alpha 8. The
             // top-right and bottom-left corners still equal the saved screen.
             const int middle = (popup.top + popup.bottom) / 2;
             const plat::Pixel dark = MakePixel(63, 63, 63, 128);
             EXPECT_EQ(screenAt(popup.right - 6, middle), BlendPixel(dark, under(popup.right - 6, middle)) & 0xFFFFFF);
             EXPECT_EQ(screenAt(popup.right - 1, middle),
                       BlendPixel(MakePixel(63, 63, 63, 8), under(popup.right - 1, middle)) & 0xFFFFFF);
             EXPECT_EQ(screenAt(popup.right - 2, popup.top + 1), under(popup.right - 2, popup.top + 1));
             EXPECT_EQ(screenAt(popup.left + 1, popup.bottom - 2), under(popup.left + 1, popup.bottom - 2));
         },
         noteBody, Key(plat::vk::Escape), Key(plat::vk::Escape),
         [this] {
             // Set between the two opens, so only the second popup is blended.
             bar->PopupMenuOptions().Blending().SetEnabled(true);
             bar->PopupMenuOptions().Blending().SetValue(128);
         },
         OnBar(file), Check(), takePopup, noteBody, Key(plat::vk::Escape), Key(plat::vk::Escape)});
    ASSERT_EQ(body.size(), 2u);
    // The opaque body has to differ from the screen behind it, or the blended pixel would prove
    // nothing.
    const plat::Pixel opaque = body[0], behindBody = under(popup.left + 10, popup.top + 10);
    EXPECT_NE(opaque, behindBody);
    // The expected pixel is the first popup's body at alpha 0x80, blended over the saved screen.
    EXPECT_EQ(body[1], zel::kPlainBlend.pixel(opaque | 0x80000000, behindBody) & 0xFFFFFF);
}

// Entered from the keyboard, the menu animates its first popup only, and again the first after it
// was left and entered anew.
TEST_F(ZelMenu, OpenedFromTheKeyboardOnlyTheFirstPopupPlaysItsEffect) {
    bar->PopupMenuOptions().Animation().SetEnabled(true);
    std::vector<std::uint64_t> took;
    std::uint64_t before = 0;
    auto mark = [&] { before = display->nowMs(); };
    auto note = [&] { took.push_back(display->nowMs() - before); };
    // F10 followed by Down opens the first popup. Right moves to "Справка" at once, two Escapes
    // leave menu mode, and entering again plays the effect anew.
    Run({Key(plat::vk::F10), mark, Key(plat::vk::Down), Check(), note, mark, Key(plat::vk::Right), Check(), note,
         Key(plat::vk::Escape), Key(plat::vk::Escape), Check(), Key(plat::vk::F10), mark, Key(plat::vk::Down), Check(),
         note, Key(plat::vk::Escape), Key(plat::vk::Escape)});
    EXPECT_EQ(seen, (std::vector<std::string>{"Файл > Выход", "Справка > Справочная система", "",
                                              "Файл > Выход"}));
    ASSERT_EQ(took.size(), 3u);
    EXPECT_GE(took[0], 400u) << "the first popup plays the effect";
    EXPECT_LT(took[1], 100u) << "the next opens at once";
    EXPECT_GE(took[2], 400u) << "the first popup of the next use plays it again";
}

// Keys typed while the first popup plays its effect wait for the popup, as they would for a popup
// that opens at once: none reaches the window under the menu.
TEST_F(ZelMenu, KeysTypedWhileThePopupAppearsReachThePopup) {
    bar->PopupMenuOptions().Animation().SetEnabled(true);
    // The click and both keys run in one step, so the keys are queued while the effect plays. Up
    // from the first item wraps to "О программе", which Return then chooses.
    const Step openAndChoose = [this] {
        Click([this] { return BarCentre(*help); })();
        PressKey(plat::vk::Up);
        PressKey(plat::vk::Return);
    };
    Run({openAndChoose, Check()});
    EXPECT_EQ(clicked, std::vector<std::string>{"О программе"});
}

TEST_F(ZelMenu, EscapeClosesThePopupKeepingTheBarItemThenEndsMenuMode) {
    // The 600 ms wait is longer than the rest that opens a popup in the earlier test, yet the bar
    // item stays without a popup.
    Run({OnBar(help), Key(plat::vk::Escape), Check(), Wait(600), Check(), Key(plat::vk::Escape), Check()});
    // Resting on the bar after Escape does not reopen the popup.
    EXPECT_EQ(seen, (std::vector<std::string>{"Справка", "Справка", ""}));
    EXPECT_FALSE(bar->InMenuMode());
}

TEST_F(ZelMenu, ChoosingAnItemClosesEveryLevelBeforeItsClickRuns) {
    std::vector<std::size_t> levelsAtClick;
    std::vector<bool> popupShownAtClick;
    // Replaces the recording OnClick. It notes how many levels are open, and whether any popup
    // window is visible, at the moment of the click.
    exitItem->OnClick = [&](TObject*) {
        levelsAtClick.push_back(TZelItemView::OpenLevels().size());
        bool shown = false;
        // Scans every top-level window for one that belongs to a popup window and is visible.
        for (plat::HWnd h : plat::topLevelWindows())
            shown = shown || (dynamic_cast<TZelPopupWindow*>(FindControl(h)) && plat::isVisible(h));
        popupShownAtClick.push_back(shown);
    };
    Run({OnBar(file), Click([this] { return Centre(*exitItem); }), Check()});
    EXPECT_EQ(levelsAtClick, std::vector<std::size_t>{0});
    EXPECT_EQ(popupShownAtClick, std::vector<bool>{false});
    EXPECT_EQ(seen, std::vector<std::string>{""});
}

TEST_F(ZelMenu, LeftAndRightInAFirstLevelPopupMoveAlongTheBarAndWrapAround) {
    // Right from "Файл" goes to "Справка", and Right again wraps back to "Файл". Left wraps the
    // other way. Each popup opens with its first item current.
    Run({OnBar(file), Check(), Key(plat::vk::Right), Check(), Key(plat::vk::Right), Check(), Key(plat::vk::Left),
         Check(), Key(plat::vk::Left), Check()});
    EXPECT_EQ(seen, (std::vector<std::string>{"Файл > Выход", "Справка > Справочная система", "Файл > Выход",
                                              "Справка > Справочная система", "Файл > Выход"}));
}

TEST_F(ZelMenu, UpAndDownWrapInAPopupAndEnterChoosesTheCurrentItem) {
    // Up from the first item wraps to the last, and Down from the last wraps to the first.
    Run({OnBar(help), Key(plat::vk::Up), Check(), Key(plat::vk::Down), Check(), Key(plat::vk::Down), Check(),
         Key(plat::vk::Return), Check()});
    EXPECT_EQ(seen, (std::vector<std::string>{"Справка > О программе", "Справка > Справочная система",
                                              "Справка > О программе", ""}));
    EXPECT_EQ(clicked, std::vector<std::string>{"О программе"});
}

TEST_F(ZelMenu, ArrowKeysStepOverSeparators) {
    auto* separator = new TZelItem(form);
    separator->SetCaption(u"-");
    // Index 1 places the separator between the two items of "Справка".
    help->Insert(1, separator);
    Run({OnBar(help), Check(), Key(plat::vk::Down), Check(), Key(plat::vk::Up), Check()});
    EXPECT_EQ(seen, (std::vector<std::string>{"Справка > Справочная система", "Справка > О программе",
                                              "Справка > Справочная система"}));
}

TEST_F(ZelMenu, KeysAreIgnoredWhileTheLeftButtonIsHeld) {
    // Right and Down pressed while the button is held change nothing. The release then opens the
    // popup as usual.
    Run({Mouse(true, [this] { return BarCentre(*file); }), Key(plat::vk::Right), Key(plat::vk::Down), Check(),
         Mouse(false, [this] { return BarCentre(*file); }), Check()});
    EXPECT_EQ(seen, (std::vector<std::string>{"Файл", "Файл > Выход"}));
}

TEST_F(ZelMenu, AClickOutsideClosesEveryLevelAndStillReachesTheWindowThere) {
    // The point (230, 210) lies inside this 75 by 25 button at (200, 200), and below the popup's
    // bar item.
    auto* button = Add<TZelButton>(200, 200, 75, 25);
    int buttonClicks = 0;
    button->OnClick = [&](TObject*) { ++buttonClicks; };
    Run({OnBar(help), Click([this] { return At(230, 210); }), Check()});
    EXPECT_EQ(seen, std::vector<std::string>{""});
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_TRUE(clicked.empty());
}

// Alt alone and F10 enter menu mode on their release, with the first item current; pressed again
// they leave it, and that release does not enter it once more.
class ZelMenuKey : public ZelMenu, public ::testing::WithParamInterface<int> {};

TEST_P(ZelMenuKey, EntersMenuModeAndItsNextPressLeavesItForGood) {
    // Left that way, Alt alone enters menu mode again.
    Run({Key(GetParam()), Check(), Key(plat::vk::Down), Check(), Key(GetParam()), Check(), Wait(100), Check(),
         Key(plat::vk::Menu), Check(), Key(plat::vk::Escape), Check()});
    EXPECT_EQ(seen, (std::vector<std::string>{"Файл", "Файл > Выход", "", "", "Файл", ""}));
}

// Runs once with Alt and once with F10.
INSTANTIATE_TEST_SUITE_P(AltAndF10, ZelMenuKey, ::testing::Values(plat::vk::Menu, plat::vk::F10));

TEST_F(ZelMenu, AltWithAnAcceleratorOpensItsItemAndOtherCharactersAreIgnored) {
    // "&Вид" marks its character as the accelerator and has one child.
    NewItem(*NewItem(bar->Items(), "&Вид"), "Крупно");
    pump();
    // Holds Alt around a key whose character is passed in the cp1251 code page.
    auto altWith = [](int vk, const char* ch) {
        return [vk, ch] {
            plat::input::key(plat::vk::Menu, true, 0);
            PressKey(vk, plat::cp1251(ch)[0]);
            plat::input::key(plat::vk::Menu, false, 0);
        };
    };
    // "й" matches no accelerator, so nothing opens. "в" opens "&Вид" with its first item current.
    Run({altWith('Q', "й"), Wait(10), Check(), altWith('D', "в"), Check()});
    EXPECT_EQ(seen, (std::vector<std::string>{"", "&Вид > Крупно"}));
}

TEST_F(ZelMenu, AShortcutClicksItsItemWithoutOpeningTheMenu) {
    // Ctrl+O is pressed with no level open, and it is the only step of the run.
    about->SetShortCut(zelshortcut::Ctrl | 'O');
    Run({[] {
        plat::input::key(plat::vk::Control, true, 0);
        PressKey('O', 0x0F);
        plat::input::key(plat::vk::Control, false, 0);
    }});
    EXPECT_EQ(clicked, std::vector<std::string>{"О программе"});
    // Also checks that a shortcut is formatted as modifier, plus sign, key.
    EXPECT_EQ(ShortCutToText(zelshortcut::Alt | plat::vk::F4), "Alt+F4");
}

TEST_F(ZelMenu, ALevelOfOnlySeparatorsOpensNoPopup) {
    // Every child of this level is a separator, so the click leaves only the bar item current.
    auto* empty = NewItem(bar->Items(), "Пусто");
    NewItem(*empty, "-");
    NewItem(*empty, "-");
    bar->Items().Remove(help);
    pump();
    Run({OnBar(empty), Check()});
    EXPECT_EQ(seen, std::vector<std::string>{"Пусто"});
}

TEST_F(ZelMenu, APopupMenuOpensAtItsPointAndItsChoiceRunsAfterItClosed) {
    // A stack popup menu owned by the form, with two items.
    TZelPopupMenu menu(form);
    TZelItem* first = NewItem(menu.Items(), "Первый");
    NewItem(menu.Items(), "Второй");
    first->OnClick = [&](TObject*) {
        clicked.push_back(TZelItemView::OpenLevels().empty() ? "after" : "during");
    };
    std::vector<plat::Rect> rects;
    // The first step reads the popup's first item, and the second step clicks it.
    Drive({[&] { rects.push_back(TZelItemView::OpenLevels().front()->ScreenRect(*first)); },
           Click([&] { return Centre(*first); })});
    // The driver is installed before Popup, so the steps run once the popup waits for input.
    menu.Popup(300, 250);
    RunLoop();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].left, 303);  // the margin of a popup without a theme menu
    EXPECT_EQ(rects[0].top, 253);
    EXPECT_EQ(clicked, std::vector<std::string>{"after"});
}

// --- Scrolled levels ---

class ZelScrolledMenu : public ZelMenu {
protected:
    // Adds "Числа" with eight children, scrolled so that three are shown at a time.
    void SetUp() override {
        ZelMenu::SetUp();
        numbers = NewItem(bar->Items(), "Числа");
        for (const char* caption : {"1", "2", "3", "4", "5", "6", "7", "8"}) NewItem(*numbers, caption);
        numbers->SetScrolled(true);
        numbers->SetScrollCount(3);
        pump();
    }
    // The innermost level: the items it shows and its current one ("1 2 3 / 1").
    static std::string Shown() {
        const TZelItemView& view = *TZelItemView::OpenLevels().back();
        std::string out;
        // Items scrolled out of view have an empty rectangle and are skipped.
        for (int i = 0; i < view.Root().Count(); ++i) {
            const TZelItem& item = *view.Root().Items(i);
            if (item.ItemRect().empty()) continue;
            if (!out.empty()) out += " ";
            out += Utf8(item.Caption());
        }
        return out + " / " + (view.Current() ? Utf8(view.Current()->Caption()) : "·");
    }
    Step CheckShown() {
        return [this] { seen.push_back(Shown()); };
    }
    static plat::Point ScrollButton(TZelMenuScroll way) {
        const TZelItemView& view = *TZelItemView::OpenLevels().back();
        // The button's rectangle is in the level's client coordinates and is turned into a screen
        // point.
        return view.Control().ClientToScreen(CentreOf(view.ScrollButtonRect(way)));
    }

    TZelItem* numbers = nullptr;
};

TEST_F(ZelScrolledMenu, TheCurrentItemStaysInViewAsTheKeysMoveIt) {
    const Step down = Key(plat::vk::Down), up = Key(plat::vk::Up);
    // Two Downs reach 3 without scrolling. The next Down shows 2-4, four more reach 8 with 6-8
    // shown, Down wraps to 1 with 1-3 shown, and Up wraps back to 8.
    Run({OnBar(numbers), CheckShown(), down, down, CheckShown(), down, CheckShown(), down, down, down, down,
         CheckShown(), down, CheckShown(), up, CheckShown(), Key(plat::vk::Escape), Key(plat::vk::Escape)});
    EXPECT_EQ(seen, (std::vector<std::string>{"1 2 3 / 1", "1 2 3 / 3", "2 3 4 / 4", "6 7 8 / 8", "1 2 3 / 1",
                                              "6 7 8 / 8"}));
}

TEST_F(ZelScrolledMenu, ThePointerOnAScrollButtonScrollsOneItemEvery100Ms) {
    const auto onDown = MoveTo([] { return ScrollButton(TZelMenuScroll::Down); });
    const auto onUp = MoveTo([] { return ScrollButton(TZelMenuScroll::Up); });
    // Resting 250 ms on the down button scrolls twice (3-5), and 100 ms more scrolls once (4-6).
    // Moving onto item 5 makes it current and stops the scrolling. A second rest of 1000 ms stops
    // at 6-8, and 150 ms on the up button scrolls back one line (5-7). Resting on a button leaves
    // no item current.
    Run({OnBar(numbers), onDown, Wait(250), CheckShown(), Wait(100), CheckShown(),
         MoveTo([this] { return Centre(*numbers->Items(4)); }), Wait(500), CheckShown(), onDown, Wait(1000),
         CheckShown(), onUp, Wait(150), CheckShown(), Key(plat::vk::Escape), Key(plat::vk::Escape)});
    EXPECT_EQ(seen, (std::vector<std::string>{"3 4 5 / ·", "4 5 6 / ·", "4 5 6 / 5", "6 7 8 / ·", "5 6 7 / ·"}));
}

TEST_F(ZelMenu, APopupTallerThanTheScreenShowsTheItemsThatFitWithScrollButtons) {
    TZelPopupMenu menu(form);
    for (int i = 0; i < 200; ++i) NewItem(menu.Items(), std::to_string(i).c_str());
    plat::Rect window, down;
    int shown = 0;
    // Reads the first level, then presses Escape inside the same step, which ends the popup so
    // RunLoop can return.
    Drive({[&] {
        const TZelItemView& view = *TZelItemView::OpenLevels().front();
        window = plat::windowRect(view.Control().Handle());
        down = view.ScrollButtonRect(TZelMenuScroll::Down);
        for (int i = 0; i < view.Root().Count(); ++i) shown += !view.Root().Items(i)->ItemRect().empty();
        PressKey(plat::vk::Escape);
    }});
    menu.Popup(300, 100);
    RunLoop();
    EXPECT_GE(window.top, 0);
    EXPECT_LE(window.bottom, 768);
    // (768 - 6 - 20) / 19 = 742 / 19, which is 39 in integer division.
    EXPECT_EQ(shown, (768 - 2 * 3 - 2 * 10) / 19) << "as many 19-pixel lines as fit between the buttons";
    EXPECT_FALSE(down.empty());
}

// A theme that draws menus, may fix the bar's bounds, and counts the backgrounds it draws.
class TBarBoundsTheme : public TZelTheme {
public:
    // The null rect is the case in which the bar keeps its bounds, as the test below checks.
    plat::Rect bounds = kZelNullRect;
    int backgrounds = 0;
    bool IsMenuDefined(int, const AnsiString&) override { return true; }
    plat::Rect ObjectBounds(const AnsiString&) override { return bounds; }
    void DrawMenuBackground(int, TCanvas&, const AnsiString&, const plat::Rect&) override { ++backgrounds; }
};

TEST_F(ZelMenu, ANewThemeLinkGivesTheBarTheBoundsItsThemeFixesElseRepaintsIt) {
    // The bar is unaligned and not sized automatically, so the theme is the only thing that can
    // move it.
    bar->SetAlign(TAlign::alNone);
    bar->SetAutoSize(false);
    bar->SetBounds(0, 0, 400, 19);
    // The first theme fixes {10, 30, 210, 52}. The second fixes nothing, and the bar keeps
    // whatever bounds it had when that link was set.
    for (const plat::Rect fixed : {plat::Rect{10, 30, 210, 52}, kZelNullRect}) {
        TTestThemeLink<TBarBoundsTheme> link(nullptr);
        link.theme.bounds = fixed;
        const plat::Rect before = bar->BoundsRect();
        bar->SetThemeLink(&link);
        pump();
        EXPECT_EQ(bar->BoundsRect(), fixed == kZelNullRect ? before : fixed);
        EXPECT_GT(link.theme.backgrounds, 0) << "painted with the link's theme";
        // Detached before the local link is destroyed at the end of the iteration.
        bar->SetThemeLink(nullptr);
    }
}

// --- Separators and placement ---

TEST(ZelMenuSeparators, NoneIsFirstLastOrDoubled) {
    struct Case {
        const char* items;  // one character per item: '-' a separator, 'h' a hidden item, others shown
        const char* shown;  // the items left visible
    };
    // Leading and trailing separators are hidden, and a run of separators keeps one, even when a
    // hidden item stands between them. "--" leaves nothing visible.
    const Case cases[] = {
        {"-a-b-", "a-b"}, {"a--b", "a-b"}, {"a-h-b", "a-b"}, {"--", ""}, {"a-", "a"}, {"a-h", "a"}, {"ab", "ab"},
    };
    for (const Case& c : cases) {
        TZelItem root(nullptr);
        std::vector<std::unique_ptr<TZelItem>> items;
        for (const char* p = c.items; *p; ++p) {
            items.push_back(std::make_unique<TZelItem>(nullptr));
            items.back()->SetCaption(*p == '-' ? u"-" : std::u16string(1, char16_t(*p)));
            items.back()->SetVisible(*p != 'h');
            root.Add(items.back().get());
        }
        root.TidySeparators();
        std::string shown;
        for (const auto& item : items)
            if (item->Visible()) shown += plat::utf16ToUtf8(item->Caption());
        EXPECT_EQ(shown, c.shown) << c.items;
    }
}

TEST(ZelMenuItems, AnItemWithAParentCannotBeInsertedAgain) {
    TZelItem a(nullptr), b(nullptr), child(nullptr);
    a.Add(&child);
    // Adding an item that already has a parent throws, and so does adding a parent into its own
    // child. Neither attempt changes the child's parent.
    EXPECT_THROW(b.Add(&child), EInvalidOperation);
    EXPECT_THROW(child.Add(&a), EInvalidOperation);
    EXPECT_EQ(child.Parent(), &a);
}

TEST(ZelPopupPlace, KeepsPopupsOnTheMonitor) {
    const plat::Rect monitor{0, 0, 1024, 768};
    const plat::Size size{100, 60};
    struct Case {
        const char* what;
        plat::Point point;
        std::optional<plat::Rect> item;
        bool below;
        plat::Point expected;
    };
    // The popup is 100 by 60. Below a bar item past the bottom: 750 - 60 = 690. Past the right:
    // 1020 - 100 = 920. Left of a popup item: 900 - 100 = 800. Ending at a popup item's bottom:
    // 759 - 60 = 699. At a point near the corner, both axes flip: 1000 - 100 = 900 and 750 - 60 =
    // 690.
    const Case cases[] = {
        {"below a bar item", {10, 40}, plat::Rect{10, 21, 50, 40}, true, {10, 40}},
        {"past the bottom: above the bar item", {10, 769}, plat::Rect{10, 750, 50, 769}, true, {10, 690}},
        {"past the right: ends at the item's right", {1000, 40}, plat::Rect{1000, 21, 1020, 40}, true, {920, 40}},
        {"right of a popup item", {200, 100}, plat::Rect{100, 100, 200, 119}, false, {200, 100}},
        {"past the right: left of the popup item", {1000, 100}, plat::Rect{900, 100, 1000, 119}, false, {800, 100}},
        {"past the bottom: ends at the item's bottom", {200, 740}, plat::Rect{100, 740, 200, 759}, false, {200, 699}},
        {"at a point", {300, 200}, std::nullopt, false, {300, 200}},
        {"at a point near the corner: flipped", {1000, 750}, std::nullopt, false, {900, 690}},
    };
    for (const Case& c : cases) {
        const plat::Point at = ZelPopupPlace(monitor, size, c.point, c.item, c.below);
        EXPECT_EQ(at.x, c.expected.x) << c.what;
        EXPECT_EQ(at.y, c.expected.y) << c.what;
    }
}

}  // namespace
