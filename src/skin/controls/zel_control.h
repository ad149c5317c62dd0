// The two bases of the skinned controls: TZelGraphicControl (painted by its parent) and TZelControl
// (a window of its own, with bevels). Both register with the theme manager, repaint when the theme
// changes, keep a hot flag while the pointer is inside, compose their paint as Performance says,
// and name the theme object they ask the theme about.
#pragma once
#include "runtime/ClassRegistry.h"
#include "runtime/Controls.h"
#include "skin/controls/zel_bevel.h"
#include "skin/controls/zel_buffered_paint.h"
#include "skin/themes/zel_theme.h"

// The codes after which a skinned control repaints: a theme replaced, installed or removed, and
// colours changed.
bool ZelRepaintsOnThemeChange(int code);

// The background of a skinned control: the parent's where it is transparent (by the theme's answer
// when a theme draws the control, else by its own setting); else its Color, unless a theme draws
// it, which then covers the control itself.
void ZelPaintBackground(TControl& control, plat::Dc& dc, bool themed, bool transparent);

// The theme object and theme link of one skinned control.
class TZelThemeUse {
public:
    explicit TZelThemeUse(TComponent& owner) : owner_(owner) {}
    const AnsiString& Object() const { return object_; }
    void SetObject(const AnsiString& object) { object_ = object; }
    TZelCustomThemeLink* Link() const { return link_; }
    // The owner is told (Notification) when the link is freed and passes it to Forget.
    void SetLink(TZelCustomThemeLink* link);
    void Forget(TComponent* component);
    // The theme and object that answer yes to test, by the lookup rule; empty when none does.
    template <class Test>
    TZelThemeChoice Choose(Test&& test) const {
        return IsObjectDefined(link_, object_, std::forward<Test>(test));
    }
    // The theme the control draws with (its link's, else the current one), or null.
    TZelTheme* Theme() const { return ThemeOf(link_); }

private:
    TComponent& owner_;
    AnsiString object_ = "default";
    TZelCustomThemeLink* link_ = nullptr;
};

// What the two bases share, over the runtime's graphic control or custom control: registration with
// the theme manager, the theme object and link, Performance, and the hot flag with its events.
template <class Base>
class TZelSkinned : public Base {
public:
    explicit TZelSkinned(TComponent* owner);
    ~TZelSkinned() override;

    TZelPerformance Performance() const { return performance_; }
    void SetPerformance(TZelPerformance performance) { performance_ = performance; }
    const AnsiString& ThemeObject() const { return theme_.Object(); }
    void SetThemeObject(const AnsiString& object);
    TZelCustomThemeLink* ThemeLink() const { return theme_.Link(); }
    virtual void SetThemeLink(TZelCustomThemeLink* link);
    bool Hot() const { return hot_; }

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    void SetOnMouseEnter(TNotifyEvent e) { OnMouseEnter = std::move(e); }
    void SetOnMouseLeave(TNotifyEvent e) { OnMouseLeave = std::move(e); }

    void WndProc(TMessage& message) override;

protected:
    // A theme change of the theme manager; the default repaints.
    virtual void ThemeChanged(int code);
    virtual void MouseEnter();
    virtual void MouseLeave();
    void Notification(TComponent* component, TOperation operation) override;
    const TZelThemeUse& ThemeUse() const { return theme_; }

private:
    TZelPerformance performance_ = TZelPerformance::pfNoBuffer;
    TZelThemeUse theme_{*this};
    bool hot_ = false;
};

// Registers a class derived from TZelSkinned with the properties it publishes; the caller goes on
// with the class's own.
template <class C>
TClassRegistration<C> RegisterZelSkinnedClass(const char* name, const char* parentName) {
    TClassRegistration<C> registration(name, parentName);
    registration.Property("Performance", &C::SetPerformance)
        .Property("ThemeObject", &C::SetThemeObject)
        .Property("ThemeLink", &C::SetThemeLink)
        .Property("OnMouseEnter", &C::SetOnMouseEnter)
        .Property("OnMouseLeave", &C::SetOnMouseLeave);
    return registration;
}

class TZelGraphicControl : public TZelSkinned<TGraphicControl> {
public:
    explicit TZelGraphicControl(TComponent* owner);

protected:
    // Composes the paint as Performance says; descendants paint in PaintControl.
    void Paint() final;
    // Default: the whole control in Color.
    virtual void PaintControl();
};

class TZelControl : public TZelSkinned<TCustomControl> {
public:
    using TZelSkinned::TZelSkinned;

    TZelBevelEdges BevelSides() const { return bevels_.Sides; }
    void SetBevelSides(TZelBevelEdges sides);
    TZelBevelCut BevelInner() const { return bevels_.Inner; }
    TZelBevelCut BevelOuter() const { return bevels_.Outer; }
    // Setting a cut makes the kind none; a kind other than none sets both cuts.
    void SetBevelInner(TZelBevelCut cut);
    void SetBevelOuter(TZelBevelCut cut);
    TZelBevelKind BevelKind() const { return bevelKind_; }
    void SetBevelKind(TZelBevelKind kind);
    int BevelWidth() const { return bevels_.Width; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return bevels_.BorderWidth; }
    void SetBorderWidth(int width);

    // Whether the control has the keyboard focus.
    bool HasFocus() const { return Focused(); }
    // The control less its border and bevels.
    plat::Rect ClientRect() const override;

protected:
    // Border (with the client rectangle left out), PaintControl, then the graphic children, all
    // composed as Performance says.
    void PaintContent(plat::Dc& dc, const plat::Rect& area) override;
    // The skinned control covers all of itself; erasing first would only flicker.
    void EraseBackground(plat::Dc& dc) override;
    // Default: the plain bevels.
    virtual void PaintBorder();
    // Default: the client rectangle in Color.
    virtual void PaintControl();
    void DoEnter() override;
    void DoExit() override;
    const TZelBevels& Bevels() const { return bevels_; }
    void BordersChanged();

private:
    TZelBevels bevels_;
    TZelBevelKind bevelKind_ = TZelBevelKind::bkNone;
};
