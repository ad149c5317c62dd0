object Root1: TProbeRoot
  object Probe1: TProbe
    Number = -42
    Real = 1.5E2
    Text = 'Имя ''в'' кавычках'#13#10 +
      'вторая'#1040
    Shades = [shLight, shDeep]
    Lines.Strings = (
      'первая'
      'вторая')
    Data = {
      0A1B
      FF}
    Items = <
      item
        Width = $10
      end>
    Buddy = Form1.Probe2
    OnPing = Ping
  end
end
