// A shown form on the headless back end for the skinned controls, with no current theme, and a
// theme of the tests' own that defines the elements it is told to and writes down what it is asked
// to draw.
#pragma once
#include <memory>
#include <vector>

#include "platform/os/codepage.h"
#include "runtime/runtime_fixture.h"
#include "skin/themes/zel_theme_manager.h"

class TRecordingTheme : public TZelTheme {
public:
    struct Text {
        plat::ColorRef color;
        int state;
    };
    bool labels = false, groupBoxes = false, progress = false;
    std::vector<Text> labelTexts;
    std::vector<TZelGroupInfo> groups;
    std::vector<AnsiString> groupObjects;
    std::vector<TZelPartInfo> parts;

    bool IsLabelDefined(int, const AnsiString&) override { return labels; }
    void DrawLabelText(int, plat::Dc& dc, const AnsiString&, const TZelTextInfo&, int state) override {
        labelTexts.push_back({dc.textColor(), state});
    }
    bool IsGroupBoxDefined(int, const AnsiString&) override { return groupBoxes; }
    void DrawGroupBox(int, TCanvas&, const AnsiString& object, const TZelGroupInfo& info) override {
        groups.push_back(info);
        groupObjects.push_back(object);
    }
    bool IsProgressDefined(int, const AnsiString&) override { return progress; }
    void DrawProgressPart(int, TCanvas&, const AnsiString&, const TZelPartInfo& info) override {
        parts.push_back(info);
    }
};

class SkinnedFormTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ThemeManager().ClearCurrentTheme();
        ShowForm(100, 100, 400, 300);
        form->SetColor(clBtnFace);
        pump();
    }
    void TearDown() override {
        ThemeManager().ClearCurrentTheme();
        RuntimeTest::TearDown();
    }

    template <class T>
    T* Add(int left, int top, int width, int height, TWinControl* parent = nullptr) {
        auto* control = new T(form);
        control->SetBounds(left, top, width, height);
        control->SetParent(parent ? parent : form);
        return control;
    }

    // Makes a recording theme current; the manager owns it.
    TRecordingTheme& InstallTheme() {
        auto theme = std::make_unique<TRecordingTheme>();
        TRecordingTheme& recording = *theme;
        ThemeManager().SetCurrentTheme(std::move(theme));
        return recording;
    }

    // A control painted alone into a bitmap of its size.
    static plat::Bitmap Paint(TControl& control) {
        plat::Bitmap bitmap(control.Width(), control.Height());
        plat::Dc dc;
        dc.selectBitmap(&bitmap);
        if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
            windowed->PaintTo(dc);
        } else {
            static_cast<TGraphicControl&>(control).PaintOn(dc);
        }
        dc.selectBitmap(nullptr);
        return bitmap;
    }
    static plat::Pixel PixelAt(const plat::Bitmap& bitmap, int x, int y) {
        return bitmap.surface().row(y)[x] & 0xFFFFFF;
    }

    // The pixel value a colour paints as.
    static plat::Pixel PixelOf(TColor color) { return plat::resolvePixel(color) & 0xFFFFFF; }
};
