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
  object OrvLabelFill1: TOrvLabelFill
    Left = 48
    Top = 8
    Width = 211
    Height = 46
    Bevel.Mode = bmCustom
    Caption = 'Нарвиль'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -37
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    FontFX.LightColor = clWhite
    FontFX.ShadowColor = 16744448
    FontFX.Style = tdRaisedShadow
    FillObject.Style = sfGradient
    FillObject.Gradient.ColorCount = 236
    FillObject.Gradient.Style = gstSquare
    FillObject.Gradient.TwoColors = False
    FillObject.Gradient.ColorList = (
      8388672
      10485760
      16384)
  end
  object OrvLabelFill2: TOrvLabelFill
    Left = 8
    Top = 56
    Width = 227
    Height = 28
    Bevel.Mode = bmCustom
    Caption = 'Версия программы: 1.0'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -21
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    FontFX.LightColor = clWhite
    FontFX.ShadowColor = 16744448
    FontFX.Style = tdRaisedShadow
    FillObject.Style = sfGradient
    FillObject.Gradient.ColorCount = 236
    FillObject.Gradient.Style = gstTopRightDiagonal
    FillObject.Gradient.TwoColors = False
    FillObject.Gradient.ColorList = (
      16711680
      11417799
      4047501)
  end
  object OrvLabelFill3: TOrvLabelFill
    Left = 8
    Top = 80
    Width = 232
    Height = 28
    Bevel.Mode = bmCustom
    Caption = 'Автор: команда Нарвиля'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -21
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    FontFX.LightColor = clWhite
    FontFX.ShadowColor = 16744448
    FontFX.Style = tdRaisedShadow
    FillObject.Style = sfGradient
    FillObject.Gradient.ColorCount = 236
    FillObject.Gradient.Style = gstTopRightDiagonal
    FillObject.Gradient.TwoColors = False
    FillObject.Gradient.ColorList = (
      16711680
      11417799
      4047501)
  end
  object OrvLabelFill4: TOrvLabelFill
    Left = 8
    Top = 104
    Width = 300
    Height = 28
    Bevel.Mode = bmCustom
    Caption = 'Дата создания: 8 Апреля 2006'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -21
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    FontFX.LightColor = clWhite
    FontFX.ShadowColor = 16744448
    FontFX.Style = tdRaisedShadow
    FillObject.Style = sfGradient
    FillObject.Gradient.ColorCount = 236
    FillObject.Gradient.Style = gstTopRightDiagonal
    FillObject.Gradient.TwoColors = False
    FillObject.Gradient.ColorList = (
      16711680
      11417799
      4047501)
  end
  object OrvLabelFill5: TOrvLabelFill
    Left = 7
    Top = 128
    Width = 246
    Height = 28
    Bevel.Mode = bmCustom
    Caption = 'Сайт: www.narvil.example'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -21
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    FontFX.LightColor = clWhite
    FontFX.ShadowColor = 16744448
    FontFX.Style = tdRaisedShadow
    FillObject.Style = sfGradient
    FillObject.Gradient.ColorCount = 236
    FillObject.Gradient.Style = gstTopRightDiagonal
    FillObject.Gradient.TwoColors = False
    FillObject.Gradient.ColorList = (
      16711680
      11417799
      4047501)
  end
  object OrvLabelFill6: TOrvLabelFill
    Left = 7
    Top = 152
    Width = 272
    Height = 28
    Bevel.Mode = bmCustom
    Caption = 'Почта: author@narvil.example'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -21
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    FontFX.LightColor = clWhite
    FontFX.ShadowColor = 16744448
    FontFX.Style = tdRaisedShadow
    FillObject.Style = sfGradient
    FillObject.Gradient.ColorCount = 236
    FillObject.Gradient.Style = gstTopRightDiagonal
    FillObject.Gradient.TwoColors = False
    FillObject.Gradient.ColorList = (
      16711680
      11417799
      4047501)
  end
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
    Cancel = True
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
