/*
 * Holds the section name for each theme object: kNames[i] is the name of the object whose
 * msuxsection enumerator has the value i. The initialisers must therefore follow the enumerator
 * order exactly, and inserting a name anywhere moves every later object onto the wrong section.
 */
#include "skin/themes/theme_msux_sections.h"

namespace msuxsection {

// The entries keep the spellings shown, mixed case, blanks and parentheses included.
// "TrackBar.Tics" appears twice, once for TrackBarTics and once for TrackBarTicsAgain, so both
// objects come from the one section.
const char* const kNames[] = {  // sized by the declaration: a missing name does not compile
    "Window", "Window.Caption", "Window.FrameLeft", "Window.FrameRight", "Window.FrameBottom",
    "Window.CloseButton", "Window.HelpButton", "Window.MaxButton", "Window.MinButton", "Window.RestoreButton",
    "Window.SmallCaption", "Window.SmallFrameLeft", "Window.SmallFrameRight", "Window.SmallFrameBottom",
    "Window.SmallCloseButton",
    "Window.SysButton",
    "Window.Caption(Active)", "Window.Caption(Inactive)",
    "Window.MDIMinButton", "Window.MDICloseButton", "Window.MDIRestoreButton",
    "Button.Pushbutton", "Button.Pushbutton(Disabled)", "Button.Pushbutton(Defaulted)",
    "Spin", "Spin.Up", "Spin.Down", "Spin.Uphorz", "Spin.Downhorz",
    "button.checkbox", "Button.checkbox(checkeddisabled)", "Button.checkbox(unchecked disabled)",
    "Button.checkbox(mixeddisabled)",
    "button.radiobutton", "Button.radiobutton(checkeddisabled)", "Button.radiobutton(unchecked disabled)",
    "ScrollBar.ArrowBtn", "ScrollBar.ThumbBtnHorz", "ScrollBar.ThumbBtnVert", "ScrollBar.LowerTrackHorz",
    "ScrollBar.UpperTrackHorz", "ScrollBar.LowerTrackVert", "ScrollBar.UpperTrackVert", "ScrollBar.GripperHorz",
    "ScrollBar.GripperVert",
    "Progress", "Progress.Bar", "Progress.BarVert", "Progress.Chunk", "Progress.ChunkVert",
    "TrackBar", "TrackBar.Thumb", "TrackBar.ThumbTop", "TrackBar.ThumbBottom", "TrackBar.ThumbVert",
    "TrackBar.ThumbLeft", "TrackBar.ThumbRight", "TrackBar.Track", "TrackBar.TrackVert", "TrackBar.Tics",
    "TrackBar.Tics",
    "button.groupbox",
    "edit", "edit.edittext(disabled)", "edit.edittext(readonly)",
    "combobox", "combobox(disabled)", "combobox(hot)", "Combobox.DropDownButton",
    "header", "header.headeritem",
    "status", "status.pane", "status.gripperpane", "status.gripper",
    "rebar", "rebar.band", "rebar.gripper", "rebar.grippervert", "rebar.chevron", "rebar.chevronvert",
    "toolbar", "toolbar.button", "toolbar.separator", "toolbar.dropdownbutton", "toolbar.splitbutton",
    "toolbar.splitbuttondropdown",
    "tab", "tab.pane", "tab.toptabitem", "tab.body", "tab.toptabitemleftedge", "tab.toptabitemrightedge",
    "explorerbar", "explorerbar.SpecialGroupBackground", "explorerbar.NormalGroupCollapse",
    "explorerbar.NormalGroupExpand", "explorerbar.NormalGroupHead", "explorerbar.headerclose",
    "listview",
};

}  // namespace msuxsection
