// Where a skinned frame meets the menus: its system menu shown as a popup menu (merged with, or
// replaced by, a menu of the application's), and the menu bar that takes shortcut keys and
// keyboard activation.
#include "platform/os/codepage.h"
#include "skin/form/zel_default_form.h"

namespace {

// A copy of a link menu's item for the system menu (an item has one parent only).
TZelItem* copyOf(const TZelItem& item, TComponent* owner) {
    auto* copy = new TZelItem(owner);
    copy->SetCaption(item.Caption());
    copy->SetShortCut(item.ShortCut());
    copy->SetImageIndex(item.ImageIndex());
    copy->SetImages(item.ImageList());  // its own menu's images, not the system menu's glyphs
    copy->SetEnabled(item.Enabled());
    copy->SetVisible(item.Visible());
    copy->SetChecked(item.Checked());
    copy->OnClick = item.OnClick;
    for (int i = 0; i < item.Count(); ++i) copy->Add(copyOf(*item.Items(i), owner));
    return copy;
}

}  // namespace

void TZelDefaultForm::OpenSystemMenu(const std::vector<TZelSystemMenuEntry>& entries, plat::Point at,
                                     bool byKeyboard) {
    const bool inTray = windowState_ == TZelWindowState::wsTray;
    if (systemMenuLink_ && !inTray && !systemMenuLinkMerge_) {
        systemMenuLink_->PopupFor(Window(), at.x, at.y, byKeyboard);
        return;
    }
    systemMenu_ = std::make_unique<TZelPopupMenu>(nullptr);
    TZelPopupMenu& menu = *systemMenu_;
    menu.PopupMenuOptions().Assign(systemMenuOptions_);
    menu.SetImages(ZelMakeSystemMenuGlyphs(&menu));
    for (const TZelSystemMenuEntry& entry : entries) {
        auto* item = new TZelItem(&menu);
        item->SetCaption(plat::cp1251ToUtf16(entry.Caption));
        item->SetShortCut(entry.ShortCut);
        item->SetImageIndex(entry.ImageIndex);
        // The action travels by value: the click runs after the menu has closed.
        const TZelSystemMenuAction action = entry.Action;
        item->OnClick = [this, action](TObject*) { SystemMenuAction(action); };
        menu.Items().Add(item);
    }
    if (systemMenuLink_ && !inTray) {
        TZelItem& link = systemMenuLink_->Items();
        const bool first = systemMenuLinkMergeAtFirst_;
        int at0 = first ? 0 : menu.Items().Count();
        for (int i = 0; i < link.Count(); ++i) menu.Items().Insert(at0++, copyOf(*link.Items(i), &menu));
        auto* separator = new TZelItem(&menu);
        separator->SetCaption(u"-");
        menu.Items().Insert(first ? at0 : menu.Items().Count() - link.Count(), separator);
    }
    menu.PopupFor(Window(), at.x, at.y, byKeyboard);
}

bool TZelDefaultForm::MenuBarShortCut(const TWMKey& key) { return menuBar_ && menuBar_->IsShortCut(key); }

bool TZelDefaultForm::MenuBarKeyMenu(char ch) { return menuBar_ && menuBar_->KeyMenu(ch); }
