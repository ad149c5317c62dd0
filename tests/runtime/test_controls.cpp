#include "runtime_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/Controls.h"

namespace {

// A graphic control that writes down the mouse as it sees it, in its own coordinates.
class TMouseProbe : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    std::vector<std::string> seen;

    void WndProc(TMessage& message) override {
        if (message.Msg == cm::MouseEnter) seen.push_back("enter");
        if (message.Msg == cm::MouseLeave) seen.push_back("leave");
        TGraphicControl::WndProc(message);
    }

protected:
    void MouseDown(TMouseButton, TShiftState, int x, int y) override { Note("down", x, y); }
    void MouseUp(TMouseButton, TShiftState, int x, int y) override { Note("up", x, y); }
    void MouseMove(TShiftState, int x, int y) override { Note("move", x, y); }
    void Click() override { seen.push_back("click"); }

private:
    void Note(const char* what, int x, int y) {
        seen.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

class GraphicControls : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ShowForm(100, 100, 300, 200);
        for (TMouseProbe** probe : {&left, &right}) {
            *probe = new TMouseProbe(form);
            (*probe)->SetParent(form);
        }
        left->SetBounds(10, 10, 50, 40);
        right->SetBounds(100, 10, 50, 40);
        form->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { formDowns++; };
        pump();
    }

    TMouseProbe* left = nullptr;
    TMouseProbe* right = nullptr;
    int formDowns = 0;
};

using Seen = std::vector<std::string>;

TEST_F(GraphicControls, PressAndReleaseInsideIsAClickInTheControlsOwnCoordinates) {
    Move(15, 20);
    Button(true, 15, 20);
    Button(false, 16, 21);
    // As in the classic library, the click comes before the release's own event.
    EXPECT_EQ(left->seen, (Seen{"enter", "move 5,10", "down 5,10", "click", "up 6,11"}));
    EXPECT_TRUE(right->seen.empty());
    EXPECT_EQ(formDowns, 0);  // the control took the press; the form never saw it
}

TEST_F(GraphicControls, ReleaseOutsideArrivesWithoutAClick) {
    Move(15, 20);
    Button(true, 15, 20);
    // The control that took the press keeps the mouse until the release, wherever it goes.
    Move(120, 20);
    Button(false, 200, 150);
    EXPECT_EQ(left->seen, (Seen{"enter", "move 5,10", "down 5,10", "leave", "move 110,10", "up 190,140"}));
    EXPECT_EQ(right->seen, (Seen{"enter"}));
    EXPECT_EQ(formDowns, 0);

    // With the press over, the mouse goes by position again.
    left->seen.clear();
    Button(true, 200, 150);
    EXPECT_TRUE(left->seen.empty());
    EXPECT_EQ(formDowns, 1);
}

TEST_F(GraphicControls, PointerMovingBetweenControlsLeavesOneAndEntersTheOther) {
    Move(15, 20);
    Move(120, 20);
    Move(200, 150);
    EXPECT_EQ(left->seen, (Seen{"enter", "move 5,10", "leave"}));
    EXPECT_EQ(right->seen, (Seen{"enter", "move 20,10", "leave"}));
}

TEST_F(GraphicControls, HiddenOrDisabledControlsLetTheMouseThrough) {
    left->SetVisible(false);
    right->SetEnabled(false);
    Button(true, 15, 20);
    Button(false, 15, 20);
    Button(true, 120, 20);
    EXPECT_TRUE(left->seen.empty());
    EXPECT_TRUE(right->seen.empty());
    EXPECT_EQ(formDowns, 2);
}

// Aligned children share the parent's client area in the order top, bottom, left, right, client
// (whatever their order among the children), and follow it when it changes size.
TEST_F(GraphicControls, AlignedChildrenShareTheClientArea) {
    struct Case {
        TAlign align;
        int width, height;
        plat::Rect at300x200, at200x100;
    };
    const Case cases[] = {
        {TAlign::alClient, 1, 1, {30, 20, 290, 190}, {30, 20, 190, 90}},
        {TAlign::alRight, 10, 1, {290, 20, 300, 190}, {190, 20, 200, 90}},
        {TAlign::alLeft, 30, 1, {0, 20, 30, 190}, {0, 20, 30, 90}},
        {TAlign::alBottom, 1, 10, {0, 190, 300, 200}, {0, 90, 200, 100}},
        {TAlign::alTop, 1, 20, {0, 0, 300, 20}, {0, 0, 200, 20}},
        {TAlign::alNone, 7, 8, {5, 5, 12, 13}, {5, 5, 12, 13}},
    };
    form->SetClientSize(300, 200);
    std::vector<TControl*> children;
    for (const Case& c : cases) {
        auto* child = new TMouseProbe(form);
        child->SetBounds(5, 5, c.width, c.height);
        child->SetAlign(c.align);
        child->SetParent(form);
        children.push_back(child);
    }
    for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->BoundsRect(), cases[i].at300x200) << i;
    form->SetClientSize(200, 100);
    for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->BoundsRect(), cases[i].at200x100) << i;
}

}  // namespace

namespace {

// A windowed child that fills itself with one colour.
class TSolid : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override { Canvas().FillRect(ClientRect()); }
};

class PaintingIntoAContext : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Application->CreateForm(form);
        form->SetBounds(10, 10, 200, 100);
        form->SetClientSize(120, 60);
        form->SetColor(clRed);
        form->Show();
        child = new TSolid(form);
        child->SetBounds(20, 10, 30, 20);
        child->SetColor(clLime);
        child->SetParent(form);
        pump();
        memory.selectBitmap(&pixels);
    }
    plat::ColorRef At(int x, int y) const { return pixels.surface().row(y)[x] & 0xFFFFFF; }

    TForm* form = nullptr;
    TSolid* child = nullptr;
    plat::Bitmap pixels{120, 60};
    plat::Dc memory;
};

// Pixels are 0x00RRGGBB; colour values are 0x00BBGGRR.
constexpr plat::ColorRef kRedPixel = 0xFF0000, kLimePixel = 0x00FF00, kBluePixel = 0x0000FF;

TEST_F(PaintingIntoAContext, PaintToCopiesTheControlWithItsWindowedChildren) {
    form->PaintTo(memory);
    EXPECT_EQ(At(5, 5), kRedPixel);
    EXPECT_EQ(At(25, 15), kLimePixel);
    EXPECT_EQ(At(55, 15), kRedPixel);
}

TEST_F(PaintingIntoAContext, AProcedureInstalledOverTheWindowPaintsTheCopy) {
    // A procedure over the form that erases in blue, as a skin hook does.
    plat::WindowProc* original = plat::windowProc(form->Handle());
    plat::FunctionWindowProc blue([&](plat::HWnd h, plat::Msg m, plat::WParam w, plat::LParam l) -> plat::LResult {
        if (m == plat::msg::EraseBackground && w) {
            reinterpret_cast<plat::Dc*>(w)->fillRect({0, 0, 120, 60}, clBlue);
            return 1;
        }
        return plat::callWindowProc(original, h, m, w, l);
    });
    plat::setWindowProc(form->Handle(), &blue);
    form->PaintTo(memory);
    EXPECT_EQ(At(5, 5), kBluePixel);
    EXPECT_EQ(At(25, 15), kLimePixel);

    // A paint into another context leaves the window's own pending repaint alone.
    form->Invalidate();
    plat::sendMessage(form->Handle(), plat::msg::Paint, plat::WParam(&memory), 0);
    EXPECT_FALSE(plat::updateRegion(form->Handle()).empty());
    plat::setWindowProc(form->Handle(), original);
}

}  // namespace

namespace {

// A windowed control that can claim dialog keys, takes Enter as a dialog key when asked to, and
// writes down the keys it gets.
class TKeyProbe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    plat::LResult claims = 0;
    bool takesEnter = false;
    std::vector<int> keys;

    void WndProc(TMessage& message) override {
        if (message.Msg == cm::DialogKey && message.WParam == plat::WParam(plat::vk::Return) && takesEnter) {
            keys.push_back(-plat::vk::Return);
            message.Result = 1;
            return;
        }
        TCustomControl::WndProc(message);
    }

protected:
    plat::LResult DialogCode() const override { return claims; }
    void KeyDown(unsigned short& key, TShiftState) override { keys.push_back(key); }
};

class DialogKeys : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Application->CreateForm(form);
        form->SetBounds(10, 10, 300, 200);
        // A box that is no tab stop holding the first probe, then two probes on the form.
        box = new TKeyProbe(form);
        box->SetBounds(0, 0, 100, 100);
        box->SetParent(form);
        for (TKeyProbe** p : {&first, &second, &third}) {
            *p = new TKeyProbe(form);
            (*p)->SetTabStop(true);
        }
        first->SetParent(box);
        second->SetParent(form);
        third->SetParent(form);
        form->Show();
        first->SetFocus();
        pump();
    }
    void Press(int vk, bool shift = false) {
        if (shift) plat::input::key(plat::vk::Shift, true, 0);
        PressKey(vk);
        if (shift) plat::input::key(plat::vk::Shift, false, 0);
        Application->ProcessMessages();
    }

    TForm* form = nullptr;
    TKeyProbe *box = nullptr, *first = nullptr, *second = nullptr, *third = nullptr;
};

TEST_F(DialogKeys, TabAndShiftTabFollowTheTabOrderIntoNestedControlsAndWrap) {
    Press(plat::vk::Tab);
    EXPECT_TRUE(second->Focused());
    Press(plat::vk::Tab);
    EXPECT_TRUE(third->Focused());
    Press(plat::vk::Tab);
    EXPECT_TRUE(first->Focused());
    Press(plat::vk::Tab, true);
    EXPECT_TRUE(third->Focused());
    // Tab is a dialog key: no control saw it as a key.
    for (TKeyProbe* p : {box, first, second, third})
        EXPECT_EQ(std::count(p->keys.begin(), p->keys.end(), plat::vk::Tab), 0);
}

// A window that becomes active gives the focus to its first tab stop, and later back to the
// control that had it when it was left.
TEST_F(DialogKeys, ActivationFocusesTheFirstTabStopThenTheLastFocusedControl) {
    TForm* other = nullptr;
    Application->CreateForm(other);
    other->SetBounds(400, 10, 100, 100);
    form->Hide();
    pump();
    form->Show();
    pump();
    EXPECT_TRUE(first->Focused());
    Press(plat::vk::Tab);
    EXPECT_TRUE(second->Focused());
    other->Show();
    pump();
    EXPECT_FALSE(second->Focused());
    plat::setActiveWindow(form->Handle());
    pump();
    EXPECT_TRUE(second->Focused());
}

TEST_F(DialogKeys, AControlThatClaimsAKeyGetsItPlainly) {
    first->claims = plat::dlgc::WantTab;
    Press(plat::vk::Tab);
    EXPECT_TRUE(first->Focused());
    EXPECT_EQ(first->keys, std::vector<int>{plat::vk::Tab});
}

TEST_F(DialogKeys, EnterGoesToTheControlThatTakesItElseToTheFocusedOne) {
    Press(plat::vk::Return);
    EXPECT_EQ(first->keys, std::vector<int>{plat::vk::Return});
    third->takesEnter = true;
    Press(plat::vk::Return);
    EXPECT_EQ(third->keys, std::vector<int>{-plat::vk::Return});
    EXPECT_EQ(first->keys, std::vector<int>{plat::vk::Return});
}

}  // namespace

namespace {

// A windowed control that writes down the pointer entering and leaving it.
class TEnterLeaveProbe : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<std::string> seen;
    void WndProc(TMessage& message) override {
        if (message.Msg == cm::MouseEnter) seen.push_back("enter");
        if (message.Msg == cm::MouseLeave) seen.push_back("leave");
        TCustomControl::WndProc(message);
    }
};

TEST_F(GraphicControls, WindowedControlsHearThePointerLeaveForASiblingTheDesktopOrAnotherProgram) {
    auto* a = new TEnterLeaveProbe(form);
    auto* b = new TEnterLeaveProbe(form);
    a->SetBounds(10, 100, 40, 40);
    b->SetBounds(60, 100, 40, 40);
    a->SetParent(form);
    b->SetParent(form);
    pump();
    Move(20, 110);
    Move(70, 110);
    EXPECT_EQ(a->seen, (Seen{"enter", "leave"}));
    Move(70, 120);
    // Off every window of the screen, then back in and off to another program.
    plat::input::mouseMove({1000, 700});
    pump();
    EXPECT_EQ(b->seen, (Seen{"enter", "leave"}));
    Move(20, 110);
    plat::input::pointerLeft({1000, 700});
    pump();
    EXPECT_EQ(a->seen, (Seen{"enter", "leave", "enter", "leave"}));
}

}  // namespace
