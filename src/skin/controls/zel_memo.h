// The skinned memo: the runtime's word-wrapping memo with its frame and background drawn by the
// theme's memo operation (always as the object "default"), painted off-screen so that it never
// flickers, and with skinned scroll bars laid over the strips the memo keeps for its own.
#pragma once
#include "runtime/StdCtrls.h"
#include "skin/controls/zel_scroll_bar.h"

class TZelMemo : public TMemo {
public:
    explicit TZelMemo(TComponent* owner);
    ~TZelMemo() override;

    const AnsiString& ThemeObject() const { return theme_.Object(); }
    // The scroll bars are asked about under this object; the memo itself always as "default".
    void SetThemeObject(const AnsiString& object);
    TZelCustomThemeLink* ThemeLink() const { return theme_.Link(); }
    void SetThemeLink(TZelCustomThemeLink* link);
    TZelScrollBar& VerticalScrollBar() const { return *vertical_; }
    TZelScrollBar& HorizontalScrollBar() const { return *horizontal_; }

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void PaintFrame(const plat::Rect& all) override;
    // The paint covers every pixel; erasing first would only flicker.
    void EraseBackground(plat::Dc& dc) override;
    void ContentChanged() override;
    void Resize() override;
    void FontChanged() override;
    void KeyDown(unsigned short& key, TShiftState shift) override;
    void DoEnter() override;
    void DoExit() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void UpdateScrollBars();

    TZelThemeUse theme_{*this};
    TZelScrollBar* vertical_ = nullptr;
    TZelScrollBar* horizontal_ = nullptr;
    bool hot_ = false;
};
