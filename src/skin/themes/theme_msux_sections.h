// The objects of the packed theme, in the order they are made, each read from the section of
// exactly its name.
#pragma once

namespace msuxsection {

// Each enumerator is an object's index, both in kNames and in the order the objects are made.
// Count comes after the last one, so it equals the number of objects, and ListView is Count - 1. A
// new object needs its enumerator and its name added at the same position in both lists.
enum : int {
    Window, WindowCaption, WindowFrameLeft, WindowFrameRight, WindowFrameBottom,
    WindowCloseButton, WindowHelpButton, WindowMaxButton, WindowMinButton, WindowRestoreButton,
    WindowSmallCaption, WindowSmallFrameLeft, WindowSmallFrameRight, WindowSmallFrameBottom, WindowSmallCloseButton,
    WindowSysButton,
    WindowCaptionActive, WindowCaptionInactive,
    WindowMDIMinButton, WindowMDICloseButton, WindowMDIRestoreButton,
    PushButton, PushButtonDisabled, PushButtonDefaulted,
    Spin, SpinUp, SpinDown, SpinUpHorz, SpinDownHorz,
    CheckBox, CheckBoxCheckedDisabled, CheckBoxUncheckedDisabled, CheckBoxMixedDisabled,
    RadioButton, RadioButtonCheckedDisabled, RadioButtonUncheckedDisabled,
    ScrollArrowBtn, ScrollThumbBtnHorz, ScrollThumbBtnVert, ScrollLowerTrackHorz, ScrollUpperTrackHorz,
    ScrollLowerTrackVert, ScrollUpperTrackVert, ScrollGripperHorz, ScrollGripperVert,
    Progress, ProgressBar, ProgressBarVert, ProgressChunk, ProgressChunkVert,
    TrackBar, TrackBarThumb, TrackBarThumbTop, TrackBarThumbBottom, TrackBarThumbVert, TrackBarThumbLeft,
    TrackBarThumbRight, TrackBarTrack, TrackBarTrackVert, TrackBarTics, TrackBarTicsAgain,
    GroupBox,
    Edit, EditTextDisabled, EditTextReadOnly,
    ComboBox, ComboBoxDisabled, ComboBoxHot, ComboBoxDropDownButton,
    Header, HeaderItem,
    Status, StatusPane, StatusGripperPane, StatusGripper,
    Rebar, RebarBand, RebarGripper, RebarGripperVert, RebarChevron, RebarChevronVert,
    ToolBar, ToolBarButton, ToolBarSeparator, ToolBarDropDownButton, ToolBarSplitButton, ToolBarSplitButtonDropDown,
    Tab, TabPane, TabTopTabItem, TabBody, TabTopTabItemLeftEdge, TabTopTabItemRightEdge,
    ExplorerBar, ExplorerBarSpecialGroupBackground, ExplorerBarNormalGroupCollapse, ExplorerBarNormalGroupExpand,
    ExplorerBarNormalGroupHead, ExplorerBarHeaderClose,
    ListView,
    Count
};

// Valid indices are 0 to Count - 1, which are the enumerators themselves; kNames[Count] is past
// the end.
extern const char* const kNames[Count];

}  // namespace msuxsection
