object Form3: TForm3
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsToolWindow
  Caption = 'Чтение архива...'
  ClientHeight = 28
  ClientWidth = 190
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
    Width = 174
    Height = 13
    Caption = 'Получение информации с файла...'
    Color = clBtnFace
    ParentColor = False
    HotTrack = False
  end
  object ZelZelmora1: TZelZelmora
    ThemeList = Form1.ZelThemeList1
    ThemeIndex = 0
    DeltaHue = 0
    DeltaBrightness = 0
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
