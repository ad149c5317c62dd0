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
  OnCreate = FormCreate
  object ZelMenuBar1: TZelMenuBar
    Left = 0
    Top = 0
    Width = 505
    Height = 19
    Align = alTop
    AutoSize = True
    PopupMenuOptions.Animation.EffectKind = '[ FADE ] - SmoothDown'
    PopupMenuOptions.Animation.Enabled = True
    ThemeObject = 'default'
    PopupThemeObject = 'default'
    object CustomItem1: TZelItem
      Caption = 'Файл'
      object CustomItem3: TZelItem
        Caption = 'Выход'
        OnClick = CustomItem3Click
      end
    end
    object CustomItem2: TZelItem
      Caption = 'Справка'
      object CustomItem4: TZelItem
        Caption = 'Справочная система'
        OnClick = CustomItem4Click
      end
      object CustomItem5: TZelItem
        Caption = 'О программе'
        OnClick = CustomItem5Click
      end
    end
  end
  object ZelLabel1: TZelLabel
    Left = 8
    Top = 24
    Width = 481
    Height = 57
    AutoSize = False
    Caption = 
      'В этой программе содержатся имена. Вы можете разгадать личность ' +
      'при помощи личности. Очень полезная программа, если вы хотите дат' +
      'ь своему новорождённому имя, то эта программа поможет Вам.  Практ' +
      'ически всегда личность строится на имени. И разгадка имени, Вам п' +
      'оможет.'
    Color = clBtnFace
    ParentColor = False
    HotTrack = False
    WordWrap = True
  end
  object ZelGroupBox1: TZelGroupBox
    Left = 8
    Top = 80
    Width = 185
    Height = 209
    Caption = 'Список имён'
    CaptionMargin = 12
    Transparent = True
    UseCheckBox = False
    ThemeObject = 'default'
    TabOrder = 0
    object ZelListBox1: TZelListBox
      Left = 8
      Top = 16
      Width = 169
      Height = 164
      ItemHeight = 16
      Flat = True
      BevelSides = [beLeft, beTop, beRight, beBottom]
      BevelInner = bvLowered
      BevelOuter = bvLowered
      BevelKind = bkSingle
      BevelWidth = 1
      BorderWidth = 0
      Columns = 0
      AllowGrayed = False
      AlwaysShowScrlBar = False
      ThemeObject = 'default'
      TypeAhead = True
      TabOrder = 0
      OnClick = ZelListBox1Click
    end
    object ZelLabel8: TZelLabel
      Left = 16
      Top = 184
      Width = 161
      Height = 13
      Alignment = taRightJustify
      AutoSize = False
      Caption = ''
      Color = clBtnFace
      ParentColor = False
      HotTrack = False
    end
  end
  object ZelGroupBox2: TZelGroupBox
    Left = 200
    Top = 80
    Width = 297
    Height = 209
    Caption = 'Разгадка'
    CaptionMargin = 12
    Transparent = True
    UseCheckBox = False
    ThemeObject = 'default'
    TabOrder = 1
    object ZelListBox2: TZelListBox
      Left = 8
      Top = 16
      Width = 281
      Height = 148
      ItemHeight = 16
      Flat = True
      BevelSides = [beLeft, beTop, beRight, beBottom]
      BevelInner = bvLowered
      BevelOuter = bvLowered
      BevelKind = bkSingle
      BevelWidth = 1
      BorderWidth = 0
      Columns = 0
      AllowGrayed = False
      AlwaysShowScrlBar = False
      ThemeObject = 'default'
      TabOrder = 0
    end
    object ZelLabel4: TZelLabel
      Left = 8
      Top = 168
      Width = 81
      Height = 13
      AutoSize = False
      Caption = 'Предоставил:'
      Color = clBtnFace
      ParentColor = False
      HotTrack = False
    end
    object ZelLabel6: TZelLabel
      Left = 88
      Top = 168
      Width = 201
      Height = 13
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Нет данных'
      Color = clBtnFace
      ParentColor = False
      HotTrack = False
    end
    object ZelLabel5: TZelLabel
      Left = 8
      Top = 184
      Width = 81
      Height = 13
      AutoSize = False
      Caption = 'Описание:'
      Color = clBtnFace
      ParentColor = False
      HotTrack = False
    end
    object ZelLabel7: TZelLabel
      Left = 64
      Top = 184
      Width = 225
      Height = 13
      Alignment = taRightJustify
      AutoSize = False
      Caption = 'Нет данных'
      Color = clBtnFace
      ParentColor = False
      HotTrack = False
    end
  end
  object ZelLabel2: TZelLabel
    Left = 7
    Top = 288
    Width = 490
    Height = 57
    AutoSize = False
    Caption = 
      'Знаете значение имени, которого здесь нет? Пришлите его на naming' +
      '@narvil.example простым письмом без вложений и подпишитесь полны' +
      'м именем. Присланные имена появляются на сайте программы на след' +
      'ующий день; там же можно скачать новые архивы имён.'
    Color = clBtnFace
    ParentColor = False
    HotTrack = False
    WordWrap = True
  end
  object ZelLabel3: TZelLabel
    Left = 2
    Top = 344
    Width = 181
    Height = 15
    AutoSize = False
    Caption = 'Нарвиль — свободная программа.'
    Color = clBtnFace
    Enabled = False
    ParentColor = False
    HotTrack = False
  end
  object zelfxButton2: TZelfxButton
    Left = 320
    Top = 329
    Width = 177
    Height = 25
    Caption = 'Как поддержать разработку'
    TabOrder = 2
    OnClick = zelfxButton2Click
    FXEnabled = True
    FXTime = 100
    FXMouseEnter = '[ FADE ] - SmoothDiagonalIn'
    FXMouseLeave = '[ FADE ] - SmoothDiagonalOut'
  end
  object ZelMemo1: TZelMemo
    Left = 208
    Top = 88
    Width = 259
    Height = 89
    Color = clInfoBk
    Lines.Strings = (
      'Для начала выберите имя.')
    ThemeObject = 'default'
    Visible = False
    WordWrap = True
  end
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
    Themes = <
      item
        ThemeStore = 'Sentinel X'
        Tag = 0
      end>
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
  object ZelForm1: TZelForm
    Animation.EffectKind = '[ FADE ] - Plasma'
    Animation.Enabled = True
    Animation.Resolution = 4
    Animation.Time = 700
    Blending.Enabled = True
    Blending.Value = 229
    BorderIcons = [biClose]
    BorderStyle = bsDialog
    Dragging.Sizeable = False
    Gravitation.OwnedForm = False
    MenuBar = ZelMenuBar1
    SystemMenuLinkMerge = False
    SystemMenuLinkMergeAtFirst = False
    Performance = pfNoBuffer
  end
end
