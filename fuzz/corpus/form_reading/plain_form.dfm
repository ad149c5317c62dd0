object Plain1: TForm
  Caption = 'Окно'
  ClientHeight = 60
  ClientWidth = 120
  Visible = True
  object Timer1: TTimer
    Interval = 350
  end
end
