object Menus1: TForm
  Caption = 'Меню'
  ClientHeight = 80
  ClientWidth = 200
  Visible = True
  object ZelImageList1: TZelImageList
    Width = 2147483647
    Height = 24
  end
  object ZelMenuBar1: TZelMenuBar
    Images = ZelImageList1
  end
end
