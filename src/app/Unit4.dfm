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
  object ZelZelmora1: TZelZelmora
    ThemeList = Form1.ZelThemeList1
    ThemeIndex = 0
    DeltaHue = 0
    DeltaBrightness = 0
  end
end
