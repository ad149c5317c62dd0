object Form5: TForm5
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Поддержка разработчика'
  ClientHeight = 163
  ClientWidth = 400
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
    Width = 385
    Height = 113
    AutoSize = False
    Caption = 
      'Нарвиль распространяется бесплатно. Если программа оказалась вам' +
      ' полезной и у вас есть такая возможность, вы можете поддержать ра' +
      'зработку новых программ, выпуск обновлений и их публикацию денежн' +
      'ым переводом на один из электронных кошельков проекта: в рублях ' +
      '— R000000000000, в долларах — Z000000000000, в евро — E0000000000' +
      '00. Номера кошельков здесь условные: действующие всегда указаны н' +
      'а сайте программы. Спасибо за любую помощь!'
    Color = clBtnFace
    ParentColor = False
    HotTrack = False
    WordWrap = True
  end
  object zelfxButton1: TZelfxButton
    Left = 8
    Top = 131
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
  object ZelZelmora1: TZelZelmora
    ThemeList = Form1.ZelThemeList1
    ThemeIndex = 0
    DeltaHue = 0
    DeltaBrightness = 0
  end
  object ZelForm1: TZelForm
    Animation.EffectKind = '[ FADE ] - DiamondFadeOut'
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
