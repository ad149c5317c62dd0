object Form2: TForm2
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsToolWindow
  Caption = 'Составление списка'
  ClientHeight = 75
  ClientWidth = 273
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  object ZelLabel1: TZelLabel
    Left = 8
    Top = 8
    Width = 257
    Height = 33
    AutoSize = False
    Caption = 
      'Подождите немножко, идёт составление списка имён из имеющихся фа' +
      'йлов...'
    Color = clBtnFace
    ParentColor = False
    HotTrack = False
    WordWrap = True
  end
  object ZelProgressBar2: TZelProgressBar
    Left = 8
    Top = 37
    Width = 257
    Height = 16
    Position = 0
    Orientation = pbHorizontal
    ShowBorder = True
    Smooth = False
    BorderWidth = 0
  end
  object ZelProgressBar1: TZelProgressBar
    Left = 8
    Top = 55
    Width = 257
    Height = 16
    Max = 300
    Position = 0
    Orientation = pbHorizontal
    ShowBorder = True
    Smooth = False
    BorderWidth = 0
  end
  object Timer1: TTimer
    Interval = 350
    OnTimer = Timer1Timer
  end
  object FileListBox1: TFileListBox
    Left = 8
    Top = 80
    Width = 97
    Height = 49
    Mask = '*.oop'
    Visible = False
  end
  object OrvListBox1: TOrvListBox
    Left = 112
    Top = 80
    Width = 100
    Height = 100
    Delimiter = ' '
    HeaderSections = <
      item
        Width = 50
      end
      item
        Width = 50
      end>
    HeaderHeight = 17
    ItemHeight = 16
    Visible = False
  end
  object OrvStarter1: TOrvStarter
    StartOption = soSW_HIDE
    Wait = True
  end
  object OrvFileCtrl1: TOrvFileCtrl
    Options = [ffFilesOnly, ffNoActionConfirm, ffShowNoErrors, ffShowNoProgress, ffSimpleProgress]
  end
  object ZelZelmora1: TZelZelmora
    ThemeList = Form1.ZelThemeList1
    ThemeIndex = 0
    DeltaHue = 0
    DeltaBrightness = 0
  end
  object ZelMessage1: TZelMessage
    Animation.EffectKind = '[ FADE ] - FadeCrossOut'
    Animation.Enabled = True
    Animation.Time = 690
    Blending.Enabled = True
    BorderIcons = [biClose]
    Position = poScreenCenter
    StayOnTop = True
  end
  object ZelForm1: TZelForm
    Animation.EffectKind = '[ FADE ] - Plasma'
    Animation.Resolution = 4
    Animation.Time = 700
    Blending.Value = 229
    BorderIcons = []
    BorderStyle = bsToolWindow
    Dragging.Sizeable = False
    Gravitation.OwnedForm = False
    SystemMenuLinkMerge = False
    SystemMenuLinkMergeAtFirst = False
    Performance = pfNoBuffer
  end
end
