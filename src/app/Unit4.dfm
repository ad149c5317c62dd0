object Form4: TForm4
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'О программе'
  ClientHeight = 272
  ClientWidth = 309
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  object ZelLabel1: TZelLabel
    Left = 8
    Top = 184
    Width = 289
    Height = 57
    AutoSize = False
    Caption = 
      'Программа является бесплатной, однако, если вы хотите поддержать' +
      ' разработку Автора, то можете пожертвовать некоторой суммой денег' +
      ', на обновление версии, и создание новых интересный программ'
    Color = clBtnFace
    ParentColor = False
    HotTrack = False
    WordWrap = True
  end
  object zelfxButton1: TZelfxButton
    Left = 8
    Top = 240
    Width = 75
    Height = 25
    Caption = 'ОК'
    TabOrder = 0
    OnClick = zelfxButton1Click
    FXEnabled = True
    FXTime = 100
    FXMouseEnter = '[ FADE ] - SmoothDiagonalIn'
    FXMouseLeave = '[ FADE ] - SmoothDiagonalOut'
  end
  object zelfxButton2: TZelfxButton
    Left = 128
    Top = 239
    Width = 177
    Height = 25
    Caption = 'Как поддержать разработку'
    TabOrder = 1
    OnClick = zelfxButton2Click
    FXEnabled = True
    FXTime = 100
    FXMouseEnter = '[ FADE ] - SmoothDiagonalIn'
    FXMouseLeave = '[ FADE ] - SmoothDiagonalOut'
  end
  object ZelZelmora1: TZelZelmora
    ThemeList = Form1.ZelThemeList1
    ThemeIndex = 0
    DeltaHue = 0
    DeltaBrightness = 0
  end
  object ZelForm1: TZelForm
    Animation.EffectKind = '[ FADE ] - Stream'
    Animation.Enabled = True
    Animation.Resolution = 4
    Animation.Time = 700
    Blending.Enabled = True
    Blending.Value = 220
    BorderIcons = [biClose]
    BorderStyle = bsDialog
    Dragging.Sizeable = False
    Gravitation.OwnedForm = False
    SystemMenuLinkMerge = False
    SystemMenuLinkMergeAtFirst = False
    Performance = pfNoBuffer
  end
end
