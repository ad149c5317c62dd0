// The skinned frame that asks the current theme (or its theme link's) first: the window region,
// client area, caption button places, maximized area, frame part under a point, frame, size grip and
// client background come from the theme when it defines the window kind, else from TZelDefaultForm.
#pragma once
#include "skin/controls/zel_control.h"
#include "skin/form/zel_default_form.h"
#include "skin/themes/zel_theme_manager.h"

class TZelForm : public TZelDefaultForm, public TZelThemeClient {
public:
    explicit TZelForm(TComponent* owner);
    ~TZelForm() override;

    const AnsiString& ThemeObject() const { return theme_.Object(); }
    void SetThemeObject(const AnsiString& object);
    TZelCustomThemeLink* ThemeLink() const { return theme_.Link(); }
    void SetThemeLink(TZelCustomThemeLink* link);

    std::optional<plat::Region> CreateWindowRegion() override;
    plat::Rect CaptionButtonRect(int buttonKind) override;
    plat::Rect ClientRectOf(const plat::Rect& frame) override;
    plat::Rect MaximizedRect() override;
    void DrawSizeGrip(TCanvas& canvas, const plat::Rect& rect) override;
    void DrawFrame(TCanvas& canvas) override;
    void DrawClientBackground(TCanvas& canvas, const plat::Rect& rect) override;
    int FramePartAt(plat::Point p) override;

    // Theme changes: a new or removed theme refits the frame, new colours repaint it.
    void Dispatch(TMessage& message) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // The theme and object that define this frame's window kind; empty for the frame's own look.
    TZelThemeChoice Themed() const;

    TZelThemeUse theme_{*this};
};
