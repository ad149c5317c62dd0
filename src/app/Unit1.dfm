object Form1: TForm1
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Нарвиль 1.0'
  ClientHeight = 360
  ClientWidth = 505
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnClose = FormClose
  object OrvListBox1: TOrvListBox
    Left = 384
    Top = 24
    Width = 100
    Height = 100
    Delimiter = ' '
    Sorted = True
    HeaderSections = <
      item
        Width = 50
      end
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
  object OrvListBox2: TOrvListBox
    Left = 384
    Top = 128
    Width = 100
    Height = 100
    Delimiter = '/'
    HeaderSections = <
      item
        Width = 50
      end
      item
        Width = 50
      end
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
  object ZelThemeList1: TZelThemeList
  end
  object OrvStarter1: TOrvStarter
    StartOption = soSW_MAXIMIZE
    Wait = False
  end
  object ZelZelmora1: TZelZelmora
    ThemeList = ZelThemeList1
    ThemeIndex = 0
    DeltaHue = 0
    DeltaBrightness = 0
  end
end
