object FDemo: TFDemo
  Left = 87
  Top = 102
  ClientWidth = 640
  ClientHeight = 530
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Caption = 'Demonstrating TNorvane capabilities'
  Menu = MainMenu1
  OnCreate = FormCreate
  object ImageList: TImageList
    Bitmap.Data = {
      360F0000424D360F000000000000360000002800000050000000100000000100
      180000000000000F0000130B0000130B00000000000000000000FF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040
      404040404040404040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FF404040404040404040404040404040404040404040FF
      00FF404040404040404040404040404040404040FF00FFFF00FFFF00FFFF00FF
      FF00FF4040404040404040404040404040404040404040404040404040404040
      40FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040404040
      4040404040404040404040404040404040404040404040404040404040404040
      40404040404040404040FF00FF404040FFFFFFFFFFFFFFFFFF404040FF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF40404028C8F0
      28C8F028C8F028C8F028C8F040404040404028C8F028C8F028C8F028C8F028C8
      F0404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF40404040404040404040
      4040404040404040404040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FF404040FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF404040FF00FF404040
      FFFFFF3CC828FFFFFF404040FF00FF4040404040404040404040404040404040
      4040404040404040404040404028C8F028C8F028C8F028C8F028C8F040404028
      8CE640404028C8F028C8F028C8F028C8F0404040404040FF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FF404040404040404040404040FF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FF404040FFFFFF
      C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8FFFFFFFFFF
      FFFFFFFFFFFFFF404040FF00FF404040404040404040404040404040FF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF40404028C8F0
      28C8F028C8F028C8F028C8F0404040288CE640404028C8F028C8F028C8F028C8
      F0404040288CE6404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF40404040
      4040404040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040
      4040404040404040404040404040404040404040404040404040404040404040
      40404040404040FF00FF404040FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF404040FF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FF40404028C8F028C8F028C8F028C8F028C8F040404028
      8CE640404028C8F028C8F028C8F028C8F0404040288CE6404040FF00FF404040
      4040404040404040404040404040404040404040404040404040404040404040
      40404040404040FF00FFFF00FF4040400000003CC82800000028C8F000000028
      28DC0000003CC828000000000000000000000000404040FF00FF404040FFFFFF
      C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8FFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFFFFFF404040FF00FF404040404040404040404040404040FF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040404040
      404040404040404040404040404040288CE64040404040404040404040404040
      40404040288CE6404040FF00FF404040D07030D07030D07030D07030D07030D0
      7030D07030D07030D07030D07030D07030D07030404040FF00FFFF00FF404040
      4040404040404040404040404040404040404040404040404040404040404040
      40404040404040FF00FF404040FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF404040FF00FF404040
      FFFFFFFFFFFFFFFFFF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FF404040288CE6288CE6288CE6288CE6288CE6288CE640
      4040288CE6288CE6288CE6288CE6288CE6288CE6404040FF00FFFF00FF404040
      D07030D07030D07030D07030D07030D07030D07030D07030D07030D07030D070
      30D07030404040FF00FFFF00FF404040C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8
      C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8404040FF00FF404040FFFFFF
      C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8FFFFFFFFFFFFFFFF
      FFFFFFFFFFFFFF404040FF00FF404040FFFFFFFFFFFFFFFFFF404040FF00FF40
      4040404040404040404040404040404040FF00FFFF00FFFF00FFFF00FF404040
      404040404040404040404040404040FF00FF4040404040404040404040404040
      40404040FF00FFFF00FFFF00FF404040D07030D07030D07030D07030D07030D0
      7030D07030D07030D07030D07030D07030D07030404040FF00FFFF00FF404040
      C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8C8
      C8C8C8C8404040FF00FF404040FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF404040FF00FF404040
      404040404040404040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040D07030D07030D07030D0
      7030D07030404040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040
      D07030D07030D07030D07030D07030D07030D07030D07030D07030D07030D070
      30D07030404040FF00FFFF00FFFF00FF40404040404040404040404040404040
      40404040404040404040404040406E6E6E404040FF00FFFF00FF404040FFFFFF
      C8C8C8C8C8C8C8C8C8C8C8C8FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFFFFFF404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FF404040D07030D07030D07030D07030D07030404040F0BE96404040FF00
      FFFF00FFFF00FFFF00FFFF00FF404040D07030FFF0E6D07030D07030D07030D0
      7030D07030D07030D07030D07030D07030D07030404040FF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF4040
      40FF00FFFF00FFFF00FF404040FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF404040FF00FF404040
      404040404040404040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF404040D07030D07030D07030D0
      7030D07030404040F0BE96404040FF00FFFF00FFFF00FFFF00FFFF00FF404040
      D07030FFF0E6FFF0E6D07030D07030D07030D07030D07030D07030D07030D070
      30D07030404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FF404040404040
      4040404040404040404040404040404040404040404040404040404040404040
      40404040404040404040FF00FF404040FFFFFF3CC828FFFFFF404040FF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FF404040404040404040404040404040404040404040F0BE96404040FF00
      FFFF00FFFF00FFFF00FFFF00FF404040D07030D07030D07030D07030D07030D0
      7030D07030D07030D07030D07030D07030D07030404040FF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF4040
      40FF00FFFF00FFFF00FF404040A05028A05028A05028A05028A05028A05028A0
      5028A05028A05028A050284040402828DC4040402828DC404040FF00FF404040
      FFFFFFFFFFFFFFFFFF404040FF00FF4040404040404040404040404040404040
      40404040404040FF00FFFF00FFFF00FFFF00FFFF00FF404040F0BE96F0BE96F0
      BE96F0BE96F0BE96F0BE96404040FF00FFFF00FFFF00FFFF00FFFF00FF404040
      4040404040404040404040404040404040404040404040404040404040404040
      40404040404040FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FF404040FF00FFFF00FFFF00FF404040404040
      4040404040404040404040404040404040404040404040404040404040404040
      40404040404040404040FF00FF404040404040404040404040404040FF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FF404040404040404040404040404040404040FF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF
      FF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00
      FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF
      00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FFFF00FF}
  end
  object MainMenu1: TMainMenu
    object mnuPages: TMenuItem
      Caption = '&Pages'
      object mnuCreateAll: TMenuItem
        Caption = '&Create all pages'
        OnClick = BitBtn2Click
      end
      object mnuCreateSelected: TMenuItem
        Caption = 'Create &selected page'
        OnClick = BitBtn3Click
      end
      object mnuLine: TMenuItem
        Caption = '-'
      end
      object mnuSaveAndClose: TMenuItem
        Caption = 'Save and &close'
        OnClick = BitBtn1Click
      end
    end
  end
  object Norvane: TNorvane
    Parent = pnlEdit
    FileName = 'INIDemo.ini'
    Distance = 4
    CreatePageOnChange = False
    Features = [nfSearchFilter, nfModifiedMarks, nfLiveReload, nfSettingsSearch, nfSystemLayers, nfLocaleCalendar]
    ImageList = ImageList
    Dirs.Public = '.'
    Dirs.Group = '.'
    Dirs.User = '.'
    Glyphs.Save.NumGlyphs = 2
    Glyphs.Save.Caption = 'Add'
    Glyphs.Delete.NumGlyphs = 2
    Glyphs.Delete.Caption = 'Del'
    Glyphs.Clear.NumGlyphs = 2
    Glyphs.Clear.Caption = 'Cls'
    OnBeforeWrite = NorvaneBeforeWrite
    object secDispMsgs: TINISection
      ImageIndex = 0
      SectionName = 'Displays'
      SectionGroups = (1, 'Messages', 1, 'Models')
      object secDispMsgsList: TINIEntrySubSection
        DisplayLabel = 'Lista poruka'
        FieldName = 'List'
        GroupName = 'Messages'
        object secDispMsgList: TINIMultiSection
          SectionName = 'SkrollPoruke'
          SectionGroups = (1, 'Message')
          object secDispMsgListScrolledMsg: TINIEntryString
            DisplayLabel = 'Message'
            FieldName = 'ScrolledMsg'
            DisplayWidth = 16
            GroupName = 'Message'
          end
          object secDispMsgListScrollSpeed: TINIEntryInteger
            DisplayLabel = 'Scroll speed'
            FieldName = 'ScrollSpeed'
            IMinValue = 1
            IMaxValue = 12
            DefaultValue = 1
            DisplayWidth = 4
            GroupName = 'Message'
          end
        end
      end
      object secDispMsgsINIEntrySubSection1: TINIEntrySubSection
        FieldName = 'INIEntrySubSection1'
        GroupName = 'Models'
        GroupIndex = 1
        object secDisplay: TINIMultiSection
          GroupType = gtCascade
          Rows = 2
          SectionName = 'Models'
          SectionGroups = (1, 'Format', 1, 'Commands')
          object secDisplayDispCOM: TINIEntryOneOfStrings
            DisplayLabel = 'Connected to'
            FieldName = 'DispCOM'
            Items.Strings = ('com1' 'com2' 'com3' 'com4' 'com5' 'com6' 'com7' 'com8' 'com9')
            Descriptions.Strings = ('COM1' 'COM2' 'COM3' 'COM4' 'COM5' 'COM6' 'COM7' 'COM8' 'COM9')
            DisplayWidth = 7
            GroupName = 'Format'
          end
          object secDisplayDispRows: TINIEntryInteger
            DisplayLabel = 'Rows'
            FieldName = 'DispRows'
            IMinValue = 1
            IMaxValue = 2
            DefaultValue = 1
            DisplayWidth = 4
            GroupName = 'Format'
          end
          object secDisplayDispCols: TINIEntryInteger
            DisplayLabel = 'Columns'
            FieldName = 'DispCols'
            IMinValue = 6
            IMaxValue = 132
            DefaultValue = 26
            DisplayWidth = 4
            GroupName = 'Format'
          end
          object secDisplayInitDisplay: TINIEntryString
            DisplayLabel = 'Init'
            FieldName = 'InitDisplay'
            DisplayWidth = 16
            GroupName = 'Commands'
          end
          object secDisplayClearDisp: TINIEntryString
            DisplayLabel = 'Clear'
            FieldName = 'ClearDisp'
            DisplayWidth = 16
            GroupName = 'Commands'
          end
          object secDisplayLocateDisp1: TINIEntryString
            DisplayLabel = 'Write 1st row'
            FieldName = 'LocateDisp1'
            DisplayWidth = 16
            GroupName = 'Commands'
          end
          object secDisplayLocateDisp2: TINIEntryString
            DisplayLabel = 'Write 2nd row'
            FieldName = 'LocateDisp2'
            DisplayWidth = 16
            GroupName = 'Commands'
          end
        end
      end
    end
    object secDefinitions: TINISection
      SectionName = 'Definitions'
      SectionGroups = (1, 'Ports', 1, 'Paper formats')
      object secDefinitionsPortovi: TINIEntrySubSection
        DisplayLabel = 'Portovi'
        FieldName = 'portovi'
        GroupName = 'Ports'
        object secPors: TINIMultiSection
          StaticSections.Strings = ('COM1' 'COM2' 'COM3' 'COM4')
          Static = True
          Buttons = [isSave, isClear, isChange]
          SectionName = 'Ports'
          SectionGroups = (1, 'Data')
          object secPorsBaudRate: TINIEntryOneOfStrings
            DisplayLabel = 'Baud rate'
            FieldName = 'BaudRate'
            ShowInGrid = True
            DefaultValue = '9600'
            Items.Strings = ('110' '300' '600' '1200' '2400' '4800' '9600' '14400' '19200' '38400' '56800' '128000' '356000')
            Descriptions.Strings = ('110' '300' '600' '1200' '2400' '4800' '9600' '14400' '19200' '38400' '56800' '128000' '356000')
            DisplayWidth = 8
            GroupName = 'Data'
          end
          object secPorsParity: TINIEntryOneOfStrings
            FieldName = 'Parity'
            ShowInGrid = True
            DefaultValue = 'n'
            Items.Strings = ('n' 'o' 'e' 'm' 's')
            Descriptions.Strings = ('None' 'Odd' 'Even' 'Mask' 'Space')
            DisplayWidth = 5
            GroupName = 'Data'
          end
          object secPorsDataBits: TINIEntryInteger
            DisplayLabel = 'Data bits'
            FieldName = 'DataBits'
            ShowInGrid = True
            IMinValue = 4
            IMaxValue = 8
            DefaultValue = 8
            DisplayWidth = 4
            GroupName = 'Data'
          end
          object secPorsStopBits: TINIEntryOneOfStrings
            DisplayLabel = 'Stop bits'
            FieldName = 'StopBits'
            ShowInGrid = True
            DefaultValue = '1'
            Items.Strings = ('1' '1.5' '2')
            Descriptions.Strings = ('1' '1.5' '2')
            DisplayWidth = 4
            GroupName = 'Data'
          end
          object secPorsInBuffer: TINIEntryInteger
            DisplayLabel = 'Input buffer'
            FieldName = 'InBuffer'
            ShowInGrid = True
            IMinValue = 128
            IMaxValue = 10240
            DefaultValue = 1024
            DisplayWidth = 6
            GroupName = 'Data'
          end
          object secPorsOutBuffer: TINIEntryInteger
            DisplayLabel = 'Output buffer'
            FieldName = 'OutBuffer'
            ShowInGrid = True
            IMinValue = 128
            IMaxValue = 40960
            DefaultValue = 8192
            DisplayWidth = 6
            GroupName = 'Data'
          end
        end
      end
      object secDefinitionsPapers: TINIEntrySubSection
        FieldName = 'Papers'
        GroupName = 'Paper formats'
        object secPapers: TINIMultiSection
          SectionName = 'Formats'
          SectionGroups = (1, 'Main')
          object secPapersSirina: TINIEntryInteger
            DisplayLabel = 'Width (mm)'
            FieldName = 'Sirina'
            IMinValue = 10
            IMaxValue = 1000
            IIncrement = 10
            DefaultValue = 10
            DisplayWidth = 4
            GroupName = 'Main'
          end
          object secPapersDuzina: TINIEntryInteger
            DisplayLabel = 'Height (mm)'
            FieldName = 'Duzina'
            IMinValue = 10
            IMaxValue = 1000
            IIncrement = 10
            DefaultValue = 20
            DisplayWidth = 4
            GroupName = 'Main'
          end
        end
      end
    end
    object secModem: TINISection
      ImageIndex = 1
      SectionName = 'Modem'
      SectionGroups = (1, 'pcANYWHERE parameters', 1, 'Port')
      object secModemExitMode: TINIEntryOneOfStrings
        FieldName = 'ExitMode'
        DefaultValue = 'Original'
        Items.Strings = ('Accept' 'Wait' 'Idle' 'Original' 'Cancel')
        Descriptions.Strings = ('Accept' 'Wait' 'Idle' 'Original' 'Cancel')
        DisplayWidth = 8
        GroupName = 'pcANYWHERE parameters'
      end
      object secModemOnError: TINIEntryOneOfStrings
        FieldName = 'OnError'
        DefaultValue = 'End'
        Items.Strings = ('Ignore' 'Next' 'End')
        Descriptions.Strings = ('Ignore' 'Next' 'End')
        DisplayWidth = 8
        GroupName = 'pcANYWHERE parameters'
      end
      object secModemOverwrites: TINIEntryOneOfStrings
        FieldName = 'Overwrites'
        DefaultValue = 'Always'
        Items.Strings = ('Older' 'Never' 'Always')
        Descriptions.Strings = ('Older' 'Never' 'Always')
        DisplayWidth = 8
        GroupName = 'pcANYWHERE parameters'
      end
      object secModemTimeOut: TINIEntryInteger
        FieldName = 'TimeOut'
        IMinValue = 1
        IMaxValue = 128
        DefaultValue = 3
        DisplayWidth = 5
        GroupName = 'pcANYWHERE parameters'
      end
      object secModemRetry: TINIEntryInteger
        FieldName = 'Retry'
        IMinValue = 1
        IMaxValue = 12
        DefaultValue = 3
        DisplayWidth = 5
        GroupName = 'pcANYWHERE parameters'
      end
      object secModemDelay: TINIEntryInteger
        FieldName = 'Delay'
        IMaxValue = 60
        DisplayWidth = 5
        GroupName = 'pcANYWHERE parameters'
      end
      object secModemConfig: TINIEntryString
        FieldName = 'Config'
        DisplayWidth = 14
        GroupName = 'pcANYWHERE parameters'
      end
      object secModemPCAPath: TINIEntryString
        DisplayLabel = 'pcANYWHERE path'
        FieldName = 'PCAPath'
        DisplayWidth = 14
        GroupName = 'pcANYWHERE parameters'
      end
      object secModemPort: TINIEntryOneOfStrings
        FieldName = 'Port'
        DefaultValue = 'COM3'
        Items.Strings = ('COM1' 'COM2' 'COM3' 'COM4')
        Descriptions.Strings = ('COM1' 'COM2' 'COM3' 'COM4')
        DisplayWidth = 6
        GroupName = 'Port'
        GroupIndex = 1
      end
    end
    object secApp: TINISection
      GroupType = gtCascade
      ImageIndex = 2
      SectionName = 'Application'
      SectionGroups = (1, 'Input', 1, 'Printer', 1, 'Printer styles')
      object secAppSs2: TINIEntrySubSection
        FieldName = 'ss2'
        GroupName = 'Printer'
        object secPrinter: TINIMultiSection
          GroupType = gtCascade
          SectionName = 'Printers'
          SectionGroups = (1, 'General', 132, 'Commands', 1, 'Transliteration')
          object secPrinterConnect: TINIEntryOneOfStrings
            DisplayLabel = 'Connected to'
            FieldName = 'Connect'
            DefaultValue = 'Datoteka'
            Items.Strings = ('Datoteka' 'Windows' 'com1' 'com2' 'com3' 'com4' 'com5' 'com6' 'com7' 'com8' 'com9' 'lpt1' 'lpt2' 'lpt3')
            Descriptions.Strings = ('File' 'Windows' 'COM1' 'COM2' 'COM3' 'COM4' 'COM5' 'COM6' 'COM7' 'COM8' 'COM9' 'LPT1' 'LPT2' 'LPT3')
            DisplayWidth = 8
            GroupName = 'General'
          end
          object secPrinterZnakova: TINIEntryInteger
            DisplayLabel = 'Columns/row'
            FieldName = 'Znakova'
            IMinValue = 5
            IMaxValue = 512
            DefaultValue = 80
            DisplayWidth = 5
            GroupName = 'General'
          end
          object secPrinterLinija: TINIEntryInteger
            DisplayLabel = 'Rows/page'
            FieldName = 'Linija'
            IMinValue = 1
            IMaxValue = 1024
            DefaultValue = 65
            DisplayWidth = 5
            GroupName = 'General'
          end
          object secPrinterKomandeBase: TINIEntryOneOfStrings
            DisplayLabel = 'Dec/Hex'
            FieldName = 'komandeBase'
            DefaultValue = '1'
            Items.Strings = ('0' '1')
            Descriptions.Strings = ('Dec' 'Hex')
            DisplayWidth = 5
            GroupName = 'General'
          end
          object secPrinterWinName: TINIEntryPrinterName
            DisplayLabel = 'Windows printer'
            FieldName = 'WinName'
            DisplayWidth = 24
            GroupName = 'General'
          end
          object secPrinterFile: TINIEntryString
            DisplayLabel = 'File name'
            FieldName = 'File'
            Length = 12
            DisplayWidth = 12
            GroupName = 'General'
          end
          object secPrinterAlwNew: TINIEntryBoolean
            DisplayLabel = 'Always new'
            FieldName = 'alwNew'
            DefaultValue = True
            DisplayWidth = 8
            GroupName = 'General'
          end
          object secPrinterKomInit: TINIEntryString
            DisplayLabel = 'Init'
            FieldName = 'komInit'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomDoubleW: TINIEntryString
            DisplayLabel = 'Double width'
            FieldName = 'komDoubleW'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomDoubleH: TINIEntryString
            DisplayLabel = 'Double height'
            FieldName = 'komDoubleH'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomNormal: TINIEntryString
            DisplayLabel = 'Normal'
            FieldName = 'komNormal'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomBold: TINIEntryString
            DisplayLabel = 'Bold'
            FieldName = 'komBold'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomItalic: TINIEntryString
            DisplayLabel = 'Italic'
            FieldName = 'komItalic'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomUnderLine: TINIEntryString
            DisplayLabel = 'Underline'
            FieldName = 'komUnderLine'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomDoubleStrike: TINIEntryString
            DisplayLabel = 'Double strike'
            FieldName = 'komDoubleStrike'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomCondensed: TINIEntryString
            DisplayLabel = 'Condensed'
            FieldName = 'komCondensed'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomFont1: TINIEntryString
            DisplayLabel = 'Font 1'
            FieldName = 'komFont1'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomFont2: TINIEntryString
            DisplayLabel = 'Font 2'
            FieldName = 'komFont2'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomFont3: TINIEntryString
            DisplayLabel = 'Font 3'
            FieldName = 'komFont3'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomFont4: TINIEntryString
            DisplayLabel = 'Font 4'
            FieldName = 'komFont4'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomSize1: TINIEntryString
            DisplayLabel = 'Size 1'
            FieldName = 'komSize1'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomSize2: TINIEntryString
            DisplayLabel = 'Size 2'
            FieldName = 'komSize2'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomSize3: TINIEntryString
            DisplayLabel = 'Size 3'
            FieldName = 'komSize3'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomSize4: TINIEntryString
            DisplayLabel = 'Size 4'
            FieldName = 'komSize4'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKom144inch: TINIEntryString
            DisplayLabel = '1/144 inch'
            FieldName = 'kom144inch'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomCP1: TINIEntryString
            DisplayLabel = 'CP1'
            FieldName = 'komCP1'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomCP2: TINIEntryString
            DisplayLabel = 'CP2'
            FieldName = 'komCP2'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomSelectBlack: TINIEntryString
            DisplayLabel = 'Black color'
            FieldName = 'komSelectBlack'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomSelectRed: TINIEntryString
            DisplayLabel = 'Red color'
            FieldName = 'komSelectRed'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomPartialCut: TINIEntryString
            DisplayLabel = 'Partial cut'
            FieldName = 'komPartialCut'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomFullCut: TINIEntryString
            DisplayLabel = 'Full cut'
            FieldName = 'komFullCut'
            CaptionStyle = csUp
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterKomNewLine: TINIEntryString
            DisplayLabel = 'New line'
            FieldName = 'komNewLine'
            CaptionStyle = csUp
            DefaultValue = 'd a'
            DisplayWidth = 0
            GroupName = 'Commands'
            GroupIndex = 1
          end
          object secPrinterConvOn: TINIEntryBoolean
            DisplayLabel = 'Enabled'
            FieldName = 'convOn'
            DisplayWidth = 8
            GroupName = 'Transliteration'
            GroupIndex = 2
          end
          object secPrinterOldZnak: TINIEntryString
            DisplayLabel = 'Old chars'
            FieldName = 'OldZnak'
            DefaultValue = 'ŠĐČĆŽšđčćž'
            DisplayWidth = 20
            GroupName = 'Transliteration'
          end
          object secPrinterNewZnak: TINIEntryString
            DisplayLabel = 'Replace with'
            FieldName = 'newZnak'
            DefaultValue = '[\^]@{|~}`'
            DisplayWidth = 20
            GroupName = 'Transliteration'
          end
          object secPrinterCharHorLine: TINIEntryString
            DisplayLabel = 'Hor. line'
            FieldName = 'charHorLine'
            Length = 6
            DefaultValue = '─'
            DisplayWidth = 6
            GroupName = 'Transliteration'
          end
          object secPrinterCharVertLine: TINIEntryString
            DisplayLabel = 'Vert. line'
            FieldName = 'charVertLine'
            Length = 1
            DefaultValue = '│'
            DisplayWidth = 2
            GroupName = 'Transliteration'
          end
        end
      end
      object secAppSs4: TINIEntrySubSection
        FieldName = 'ss4'
        GroupName = 'Printer styles'
        object secPrinterStyles: TINISection
          GroupType = gtCascade
          SectionName = 'Styles'
          SectionGroups = (1, 'Styles', 1, 'Fonts')
          object secPrinterStylesStil: TINIEntrySubSection
            FieldName = 'stil'
            GroupName = 'Styles'
            object secStyles: TINIMultiSection
              GroupType = gtCascade
              SectionName = 'Style list'
              SectionGroups = (2, 'Parameters', 1, 'Special command')
              object secStylesNormal: TINIEntryBoolean
                DisplayLabel = 'Normal'
                FieldName = 'normal'
                DefaultValue = True
                GroupName = 'Parameters'
              end
              object secStylesDoubleW: TINIEntryBoolean
                DisplayLabel = 'Double width'
                FieldName = 'doubleW'
                GroupName = 'Parameters'
              end
              object secStylesDoubleH: TINIEntryBoolean
                DisplayLabel = 'Double height'
                FieldName = 'doubleH'
                GroupName = 'Parameters'
              end
              object secStylesBold: TINIEntryBoolean
                DisplayLabel = 'Bold'
                FieldName = 'bold'
                GroupName = 'Parameters'
              end
              object secStylesItalic: TINIEntryBoolean
                DisplayLabel = 'Italic'
                FieldName = 'italic'
                GroupName = 'Parameters'
              end
              object secStylesUnderline: TINIEntryBoolean
                DisplayLabel = 'Underline'
                FieldName = 'underline'
                GroupName = 'Parameters'
              end
              object secStylesDoublestrike: TINIEntryBoolean
                DisplayLabel = 'Double strike'
                FieldName = 'doublestrike'
                GroupName = 'Parameters'
              end
              object secStylesCondensed: TINIEntryBoolean
                DisplayLabel = 'Condensed'
                FieldName = 'condensed'
                GroupName = 'Parameters'
              end
              object secStylesNextC: TINIEntryNextColumn
                FieldName = 'nextC'
                GroupName = 'Parameters'
              end
              object secStylesFont: TINIEntryFontName
                FieldName = 'Font'
                DefaultValue = '0'
                DisplayWidth = 14
                GroupName = 'Parameters'
              end
              object secStylesSize: TINIEntryInteger
                FieldName = 'Size'
                IMinValue = 2
                IMaxValue = 64
                DefaultValue = 10
                DisplayWidth = 6
                GroupName = 'Parameters'
              end
              object secStylesFW: TINIEntryFloat
                DisplayLabel = 'W-mul'
                FieldName = 'FW'
                DisplayWidth = 6
                GroupName = 'Parameters'
              end
              object secStylesFH: TINIEntryFloat
                DisplayLabel = 'H-mul'
                FieldName = 'FH'
                DisplayWidth = 6
                GroupName = 'Parameters'
              end
              object secStylesBoja: TINIEntryColor
                DisplayLabel = 'Color'
                FieldName = 'Boja'
                DefaultValue = clBlack
                DisplayWidth = 10
                GroupName = 'Parameters'
              end
              object secStylesCodePage: TINIEntryOneOfStrings
                DisplayLabel = 'Code page'
                FieldName = 'CodePage'
                DefaultValue = '0'
                Items.Strings = ('0' '1')
                Descriptions.Strings = ('Primarna' 'Sekundarna')
                DisplayWidth = 10
                GroupName = 'Parameters'
              end
              object secStylesPosebComm: TINIEntrySubSection
                FieldName = 'posebComm'
                GroupName = 'Special command'
                object secSpecStil: TINIMultiSection
                  SectionName = 'Special'
                  SectionGroups = (1, 'Command')
                  object secSpecStilSpecCommand: TINIEntryString
                    DisplayLabel = 'Command'
                    FieldName = 'specCommand'
                    DisplayWidth = 24
                    GroupName = 'Command'
                  end
                end
              end
            end
          end
          object secPrinterStylesFontReplace: TINIEntrySubSection
            FieldName = 'fontReplace'
            GroupName = 'Fonts'
            object secFonts: TINIMultiSection
              StaticSections.Strings = ('Font 1' 'Font 2' 'Font 3' 'Font 4')
              Static = True
              Buttons = [isChange]
              SectionName = 'Fonts'
              SectionGroups = (1, 'System fonts')
              object secFontsFont: TINIEntryFontName
                FieldName = 'Font'
                DisplayWidth = 16
                GroupName = 'System fonts'
              end
            end
          end
        end
      end
      object secAppSs5: TINIEntrySubSection
        FieldName = 'ss5'
        GroupName = 'Input'
        object secRacun: TINISection
          GroupType = gtCascade
          Rows = 2
          SectionName = 'Database'
          SectionGroups = (1, 'General', 1, 'Partners', 1, 'Controls')
          object secRacunMjesto: TINIEntryString
            DisplayLabel = 'City'
            FieldName = 'Mjesto'
            DisplayWidth = 20
            GroupName = 'General'
          end
          object secRacunToday: TINIEntryBoolean
            DisplayLabel = 'Today''s date'
            FieldName = 'Today'
            DefaultValue = True
            DisplayWidth = 8
            GroupName = 'General'
          end
          object secRacunSs2: TINIEntrySubSection
            FieldName = 'ss2'
            GroupName = 'Partners'
            object secUKorist: TINIMultiSection
              Sorted = True
              DropDownCount = 24
              SectionName = 'Partners'
              SectionGroups = (1, 'Data')
              object secUKoristIme1: TINIEntryString
                DisplayLabel = 'Name'
                FieldName = 'Ime1'
                DisplayWidth = 26
                GroupName = 'Data'
              end
              object secUKoristIme2: TINIEntryString
                DisplayLabel = 'Address'
                FieldName = 'Ime2'
                DisplayWidth = 26
                GroupName = 'Data'
              end
              object secUKoristIme3: TINIEntryString
                DisplayLabel = 'City'
                FieldName = 'Ime3'
                DisplayWidth = 26
                GroupName = 'Data'
              end
              object secUKoristZR: TINIEntryString
                DisplayLabel = 'Bank'
                FieldName = 'ZR'
                DisplayWidth = 26
                GroupName = 'Data'
              end
            end
          end
          object secRacunTomorrow: TINIEntryBoolean
            DisplayLabel = 'Tommorow''s date'
            FieldName = 'Tomorrow'
            DisplayWidth = 8
            GroupName = 'General'
          end
          object secRacunXOffset: TINIEntryInteger
            DisplayLabel = 'X-offset'
            FieldName = 'XOffset'
            IMaxValue = 1024
            DisplayWidth = 6
            GroupName = 'Controls'
          end
          object secRacunYOffset: TINIEntryInteger
            DisplayLabel = 'Y-offset'
            FieldName = 'YOffset'
            IMaxValue = 1024
            DisplayWidth = 6
            GroupName = 'Controls'
          end
          object secRacunSs3: TINIEntrySubSection
            FieldName = 'ss3'
            GroupName = 'Controls'
            object secKontrole: TINIMultiSection
              Static = True
              DropDownCount = 24
              Buttons = [isChange]
              StaticSections.Strings = ('Jedinica zavoda' 'Naziv i sjedište nalogodavca (1)' 'Naziv i sjedište nalogodavca (2)' 'Naziv i sjedište nalogodavca (3)' 'Svrha doznake (1)' 'Svrha doznake (2)' 'Svrha doznake (3)' 'Naziv i sjedište primatelja (1)' 'Naziv i sjedište primatelja (2)' 'Naziv i sjedište primatelja (3)' 'Broj računa nalogodavca' 'Način izvršenja' 'Poziv na broj zaduženja (1)' 'Poziv na broj zaduženja (2)' 'Šifra (1)' 'Šifra (2)' 'Šifra (3)' 'Kuna' 'Broj računa primatelja' 'Poziv na broj odobrenja (1)' 'Poziv na broj odobrenja (2)' 'Mjesto i datum')
              SectionName = 'Controls'
              SectionGroups = (1, 'Data')
              object secKontroleStil: TINIEntryOneOfStrings
                DisplayLabel = 'Style'
                FieldName = 'Stil'
                ShowInGrid = True
                Connection = secStyles
                DisplayWidth = 8
                GroupName = 'Data'
              end
              object secKontroleIspisi: TINIEntryBoolean
                DisplayLabel = 'Visible'
                FieldName = 'Ispisi'
                ShowInGrid = True
                DefaultValue = True
                DisplayWidth = 8
                GroupName = 'Data'
              end
              object secKontroleEnabled: TINIEntryBoolean
                DisplayLabel = 'Enable changing'
                FieldName = 'Enabled'
                ShowInGrid = True
                DefaultValue = True
                DisplayWidth = 8
                GroupName = 'Data'
              end
              object secKontroleDefault: TINIEntryString
                DisplayLabel = 'Default value'
                FieldName = 'Default'
                DisplayWidth = 20
                GroupName = 'Data'
              end
              object secKontroleFormat: TINIEntryString
                FieldName = 'Format'
                DisplayWidth = 12
                GroupName = 'Data'
              end
              object secKontroleX: TINIEntryInteger
                FieldName = 'X'
                ShowInGrid = True
                DisplayWidth = 4
                GroupName = 'Data'
              end
              object secKontroleY: TINIEntryInteger
                FieldName = 'Y'
                ShowInGrid = True
                DisplayWidth = 4
                GroupName = 'Data'
              end
              object secKontroleIndeks: TINIEntryInteger
                DisplayLabel = 'Index'
                FieldName = 'Indeks'
                IMinValue = 1
                IMaxValue = 22
                DefaultValue = 1
                DisplayWidth = 4
                GroupName = 'Data'
              end
            end
          end
        end
      end
    end
    object secForms: TINIMultiSectionFormSaver
      PrivateMode = pmUserPrivate
      SectionName = 'Forms'
      PrivilegLevel = 128
    end
    object secFormFont: TINISectionFont
      DefaultFont.Height = -11
      DefaultFont.Name = 'MS Sans Serif'
      PrivateMode = pmUserPrivate
      SectionName = 'FormFont'
      PrivilegLevel = 128
      object secFormFontApply: TINIEntryButton
        FieldName = 'Apply'
        PrivilegLevel = 128
        ShowCaption = True
        Width = 64
        GroupName = 'Font'
        OnClick = secFormFontApplyClick
      end
    end
    object sec30: TINISection
      Destination = 'Registry'
      ParentDestination = False
      FileName = 'Software\Fernwood Labs\Quillmark'
      GroupType = gtCascade
      ImageIndex = 4
      SectionName = '4.2'
      SectionGroups = (1, '4.2', 1, 'Editor', 1, 'Print', 1, 'Spelling', 1, 'Toolbars', 1, 'Recent Files', 1, 'Options')
      object sec30Default: TINIEntryString
        DisplayLabel = 'Default'
        FieldName = ''
        DisplayWidth = 22
        GroupName = '4.2'
      end
      object TINIEntrySubSection
        GroupName = 'Editor'
        GroupIndex = 1
        object sec30Editor: TINISection
          GroupType = gtCascade
          SectionName = 'Editor'
          SectionGroups = (1, 'Editor')
          object sec30EditorDefault: TINIEntryString
            DisplayLabel = 'Default'
            FieldName = ''
            DisplayWidth = 22
            GroupName = 'Editor'
          end
          object sec30EditorFont: TINIEntryString
            FieldName = 'Font'
            DisplayWidth = 22
            GroupName = 'Editor'
          end
          object sec30EditorFontSize: TINIEntryInteger
            FieldName = 'FontSize'
            DisplayWidth = 22
            GroupName = 'Editor'
          end
          object sec30EditorTabWidth: TINIEntryInteger
            FieldName = 'TabWidth'
            DisplayWidth = 22
            GroupName = 'Editor'
          end
          object sec30EditorWordWrap: TINIEntryInteger
            FieldName = 'WordWrap'
            DisplayWidth = 22
            GroupName = 'Editor'
          end
          object sec30EditorShowLineNumbers: TINIEntryInteger
            FieldName = 'ShowLineNumbers'
            DisplayWidth = 22
            GroupName = 'Editor'
          end
          object sec30EditorTheme: TINIEntryString
            FieldName = 'Theme'
            DisplayWidth = 22
            GroupName = 'Editor'
          end
          object sec30EditorAutoIndent: TINIEntryInteger
            FieldName = 'AutoIndent'
            DisplayWidth = 22
            GroupName = 'Editor'
          end
          object sec30EditorHighlightLine: TINIEntryInteger
            FieldName = 'HighlightLine'
            DisplayWidth = 22
            GroupName = 'Editor'
          end
        end
      end
      object TINIEntrySubSection
        GroupName = 'Print'
        GroupIndex = 2
        object sec30Print: TINISection
          GroupType = gtCascade
          SectionName = 'Print'
          SectionGroups = (1, 'Print')
          object sec30PrintDefault: TINIEntryString
            DisplayLabel = 'Default'
            FieldName = ''
            DisplayWidth = 22
            GroupName = 'Print'
          end
          object sec30PrintPrinter: TINIEntryString
            FieldName = 'Printer'
            DisplayWidth = 22
            GroupName = 'Print'
          end
          object sec30PrintPaper: TINIEntryString
            FieldName = 'Paper'
            DisplayWidth = 22
            GroupName = 'Print'
          end
          object sec30PrintCopies: TINIEntryInteger
            FieldName = 'Copies'
            DisplayWidth = 22
            GroupName = 'Print'
          end
          object sec30PrintDuplex: TINIEntryInteger
            FieldName = 'Duplex'
            DisplayWidth = 22
            GroupName = 'Print'
          end
          object sec30PrintHeader: TINIEntryString
            FieldName = 'Header'
            DisplayWidth = 22
            GroupName = 'Print'
          end
          object sec30PrintFooter: TINIEntryString
            FieldName = 'Footer'
            DisplayWidth = 22
            GroupName = 'Print'
          end
        end
      end
      object TINIEntrySubSection
        GroupName = 'Spelling'
        GroupIndex = 3
        object sec30Spelling: TINISection
          GroupType = gtCascade
          SectionName = 'Spelling'
          SectionGroups = (1, 'Spelling')
          object sec30SpellingDefault: TINIEntryString
            DisplayLabel = 'Default'
            FieldName = ''
            DisplayWidth = 22
            GroupName = 'Spelling'
          end
          object sec30SpellingLanguage: TINIEntryString
            FieldName = 'Language'
            DisplayWidth = 22
            GroupName = 'Spelling'
          end
          object sec30SpellingCheckAsYouType: TINIEntryInteger
            FieldName = 'CheckAsYouType'
            DisplayWidth = 22
            GroupName = 'Spelling'
          end
          object sec30SpellingUserDictionary: TINIEntryString
            FieldName = 'UserDictionary'
            DisplayWidth = 22
            GroupName = 'Spelling'
          end
        end
      end
      object TINIEntrySubSection
        GroupName = 'Toolbars'
        GroupIndex = 4
        object sec30Toolbars: TINISection
          GroupType = gtCascade
          SectionName = 'Toolbars'
          SectionGroups = (1, 'Toolbars')
          object sec30ToolbarsDefault: TINIEntryString
            DisplayLabel = 'Default'
            FieldName = ''
            DisplayWidth = 22
            GroupName = 'Toolbars'
          end
          object sec30ToolbarsStandard: TINIEntryInteger
            FieldName = 'Standard'
            DisplayWidth = 22
            GroupName = 'Toolbars'
          end
          object sec30ToolbarsFormatting: TINIEntryInteger
            FieldName = 'Formatting'
            DisplayWidth = 22
            GroupName = 'Toolbars'
          end
          object sec30ToolbarsDrawing: TINIEntryInteger
            FieldName = 'Drawing'
            DisplayWidth = 22
            GroupName = 'Toolbars'
          end
          object sec30ToolbarsLargeIcons: TINIEntryInteger
            FieldName = 'LargeIcons'
            DisplayWidth = 22
            GroupName = 'Toolbars'
          end
        end
      end
      object TINIEntrySubSection
        GroupName = 'Recent Files'
        GroupIndex = 5
        object sec30RecentFiles: TINISection
          GroupType = gtCascade
          SectionName = 'Recent Files'
          SectionGroups = (1, 'Recent Files')
          object sec30RecentFilesDefault: TINIEntryString
            DisplayLabel = 'Default'
            FieldName = ''
            DisplayWidth = 22
            GroupName = 'Recent Files'
          end
          object sec30RecentFilesFile1: TINIEntryString
            FieldName = 'File1'
            DisplayWidth = 22
            GroupName = 'Recent Files'
          end
          object sec30RecentFilesFile2: TINIEntryString
            FieldName = 'File2'
            DisplayWidth = 22
            GroupName = 'Recent Files'
          end
          object sec30RecentFilesFile3: TINIEntryString
            FieldName = 'File3'
            DisplayWidth = 22
            GroupName = 'Recent Files'
          end
          object sec30RecentFilesMaxFiles: TINIEntryInteger
            FieldName = 'MaxFiles'
            DisplayWidth = 22
            GroupName = 'Recent Files'
          end
        end
      end
      object TINIEntrySubSection
        GroupName = 'Options'
        GroupIndex = 6
        object sec30Options: TINISection
          GroupType = gtCascade
          SectionName = 'Options'
          SectionGroups = (1, 'Options')
          object sec30OptionsDefault: TINIEntryString
            DisplayLabel = 'Default'
            FieldName = ''
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsUserName: TINIEntryString
            FieldName = 'UserName'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsInitials: TINIEntryString
            FieldName = 'Initials'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsAutoSave: TINIEntryInteger
            FieldName = 'AutoSave'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsBackup: TINIEntryInteger
            FieldName = 'Backup'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsDocumentsFolder: TINIEntryString
            FieldName = 'DocumentsFolder'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsConfirmExit: TINIEntryInteger
            FieldName = 'ConfirmExit'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsStartMaximized: TINIEntryInteger
            FieldName = 'StartMaximized'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsDateFormat: TINIEntryString
            FieldName = 'DateFormat'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsUnits: TINIEntryInteger
            FieldName = 'Units'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsSmartQuotes: TINIEntryInteger
            FieldName = 'SmartQuotes'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsAuthor: TINIEntryString
            FieldName = 'Author'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsCompany: TINIEntryString
            FieldName = 'Company'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsTips: TINIEntryInteger
            FieldName = 'Tips'
            DisplayWidth = 22
            GroupName = 'Options'
          end
          object sec30OptionsCheckUpdates: TINIEntryInteger
            FieldName = 'CheckUpdates'
            DisplayWidth = 22
            GroupName = 'Options'
          end
        end
      end
    end
    object secAllEntries: TINISection
      ParentDestination = False
      FileName = 'INIDemo.ini'
      PrivilegLevel = 24
      ImageIndex = 3
      SectionName = 'AllEntries'
      SectionGroups = (2, 'Untitled')
      object secAllEntriesString: TINIEntryString
        FieldName = 'String'
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesFloat: TINIEntryFloat
        DisplayLabel = 'Float (CaptionStyle=csUp)'
        FieldName = 'Float'
        CaptionStyle = csUp
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesInteger: TINIEntryInteger
        FieldName = 'Integer'
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesBoolean: TINIEntryBoolean
        FieldName = 'Boolean'
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesOneOfStrings: TINIEntryOneOfStrings
        FieldName = 'OneOfStrings'
        DefaultValue = 'Item 1'
        Items.Strings = ('Item 1' 'Item 2' 'Item 3')
        Descriptions.Strings = ('Item 1' 'Item 2' 'Item 3')
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesOneOfStrings2: TINIEntryOneOfStrings
        DisplayLabel = 'One of strings (list box)'
        FieldName = 'OneOfStrings2'
        DefaultValue = 'Item 1'
        Items.Strings = ('Item 1' 'Item 2' 'Item 3')
        Descriptions.Strings = ('Item 1' 'Item 2' 'Item 3')
        EditControl = stListBox
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesSaveList: TINIEntrySaveList
        DisplayLabel = 'Save list (DisplayWidth=0, CaptionStyle=csUp)'
        FieldName = 'SaveList'
        CaptionStyle = csUp
        PanelMode = pmMemo
        LineCount = 4
        DisplayWidth = 0
        GroupName = 'Untitled'
      end
      object secAllEntriesManyOfStrings: TINIEntryManyOfStrings
        FieldName = 'Many of strings'
        Descriptions.Strings = ('Item 1' 'Item 2' 'Item 3')
        DefaultValue = '000'
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesShortcut: TINIEntryShortCut
        FieldName = 'Shortcut'
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesSeparator: TINIEntrySeparator
        FieldName = 'Separator'
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesNextColumn: TINIEntryNextColumn
        DisplayLabel = 'Next column'
        FieldName = 'NextColumn'
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesButton: TINIEntryButton
        FieldName = 'Button'
        NumGlyphs = 2
        DisplayWidth = 12
        GroupName = 'Untitled'
        Glyph.Data = {
          36060000424D3606000000000000360000002800000020000000100000000100
          18000000000000060000130B0000130B00000000000000000000C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0008000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0808080C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0008000008000008000C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C080808080808080
          8080C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0008000008000C0C0C0008000008000C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0808080808080C0C0C080
          8080808080C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0008000008000C0C0C0C0C0C0C0C0C0008000008000C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0808080808080C0C0C0C0C0C0C0
          C0C0808080808080C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0008000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0008000008000C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0808080C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0808080808080C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0008000008000C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0808080808080C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C00080000080
          00C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0808080808080C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C00080
          00008000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0808080808080C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0008000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0808080C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
          C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0}
      end
      object secAllEntriesDate: TINIEntryDate
        FieldName = 'Date'
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesFontName: TINIEntryFontName
        DisplayLabel = 'Font name'
        FieldName = 'FontName'
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesPrinterName: TINIEntryPrinterName
        DisplayLabel = 'Printer name'
        FieldName = 'PrinterName'
        DisplayWidth = 12
        GroupName = 'Untitled'
      end
      object secAllEntriesPaintBox: TINIEntryPaintBox
        DisplayLabel = 'Paint box'
        FieldName = 'PaintBox'
        Width = 0
        Height = 64
        OnPaint = secAllEntriesPaintBoxPaint
        DisplayWidth = 0
        GroupName = 'Untitled'
      end
    end
    object secThisDemo: TINISection
      ParentDestination = False
      FileName = 'INIDemo.ini'
      PrivateMode = pmUserPrivate
      SectionName = 'ThisDemo'
      PrivilegLevel = 128
      SectionGroups = (1, 'Untitled')
      object secThisDemoHideEditPanel: TINIEntryBoolean
        DisplayLabel = 'Hide edit panel'
        FieldName = 'HideEditPanel'
        OnChange = secThisDemoHideEditPanelChange
      end
      object secThisDemoSelectedSection: TINIEntryInteger
        DisplayLabel = 'Selected section'
        FieldName = 'SelectedSection'
        OnChange = secThisDemoSelectedSectionChange
      end
    end
    object secMenu: TINISection
      SectionName = 'Menu'
      SectionGroups = (1, 'Pages menu', 1, 'More entries')
      object secMenuCreateAll: TINIEntryMenuItem
        DisplayLabel = 'Create all pages'
        FieldName = 'CreateAll'
        DefaultValue = True
        MenuItem = mnuCreateAll
        Tag = 1
        GroupName = 'Pages menu'
      end
      object secMenuCreateAllKey: TINIEntryShortCut
        DisplayLabel = 'Shortcut'
        FieldName = 'CreateAllKey'
        DefaultValue = 117
        MenuItem = mnuCreateAll
        EntryMenuItem = secMenuCreateAll
        Borrowed = True
        DisplayWidth = 10
        GroupName = 'Pages menu'
      end
      object secMenuCreateSelected: TINIEntryMenuItem
        DisplayLabel = 'Create selected page'
        FieldName = 'CreateSelected'
        DefaultValue = True
        MenuItem = mnuCreateSelected
        Tag = 1
        GroupName = 'Pages menu'
      end
      object secMenuCreateSelectedKey: TINIEntryShortCut
        DisplayLabel = 'Its shortcut'
        FieldName = 'CreateSelectedKey'
        DefaultValue = 16464
        MenuItem = mnuCreateSelected
        EntryMenuItem = secMenuCreateSelected
        DisplayWidth = 10
        GroupName = 'Pages menu'
      end
      object secMenuMore: TINIEntrySubSection
        DisplayLabel = 'More entries'
        FieldName = 'More'
        GroupName = 'More entries'
        object secMoreEntries: TINISection
          SectionName = 'MoreEntries'
          SectionGroups = (1, 'Entries')
          object secMoreEntriesOneOfStrings3: TINIEntryOneOfStrings
            DisplayLabel = 'One of strings (radio group)'
            FieldName = 'OneOfStrings3'
            DefaultValue = 'Item 1'
            Items.Strings = ('Item 1' 'Item 2' 'Item 3')
            Descriptions.Strings = ('Item 1' 'Item 2' 'Item 3')
            EditControl = stRadioGroup
            DisplayWidth = 12
            GroupName = 'Entries'
          end
          object secMoreEntriesSaveList2: TINIEntrySaveList
            DisplayLabel = 'Save list (key combo)'
            FieldName = 'SaveList2'
            DisplayWidth = 12
            GroupName = 'Entries'
          end
        end
      end
    end
  end
  object INIFormSaver: TINIFormSaver
    Section = secForms
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 640
    Height = 468
    Align = alClient
    Caption = ' '
    object pnlEdit: TPanel
      Left = 1
      Top = 1
      Width = 638
      Height = 466
      Align = alClient
      BorderWidth = 4
      Caption = ' '
      BevelOuter = bvNone
      object Memo1: TMemo
        Left = 32
        Top = 100
        Width = 421
        Height = 241
        Lines.Strings = ('To see some of TNorvane capabilities double-click the component ' 'above or select ''Explore'' from it''s context-menu.' '' 'Try to create your own sections and entries or just let explorer to read structure' 'from configuration file (*.ini) or Windows Registry and let it to create ' 'sections and entries for you.' '' 'You will learn much more about Norvane if you' 'edit and run this demo project than if you read a dozen pages of'' ' 'help files or other manuals.' '')
        ReadOnly = True
        BorderStyle = bsNone
        Color = clBtnFace
      end
    end
  end
  object Panel2: TPanel
    Left = 0
    Top = 468
    Width = 640
    Height = 62
    Align = alBottom
    Caption = ' '
    object Label1: TLabel
      Left = 308
      Top = 16
      Width = 41
      Height = 13
      Caption = 'Sections'
      FocusControl = ComboBox1
    end
    object BitBtn1: TBitBtn
      Left = 484
      Top = 31
      Width = 147
      Height = 25
      Caption = 'Save and close'
      ModalResult = 1
      OnClick = BitBtn1Click
    end
    object BitBtn2: TBitBtn
      Left = 5
      Top = 31
      Width = 147
      Height = 25
      Caption = 'Create all pages'
      OnClick = BitBtn2Click
    end
    object BitBtn3: TBitBtn
      Left = 157
      Top = 31
      Width = 147
      Height = 25
      Caption = 'Create selected page'
      OnClick = BitBtn3Click
    end
    object ComboBox1: TComboBox
      Left = 308
      Top = 33
      Width = 145
      Height = 21
      Style = csDropDownList
      ItemHeight = 13
    end
    object CheckBox1: TCheckBox
      Left = 7
      Top = 8
      Width = 240
      Height = 17
      Caption = 'Hide panel before creating pages'
    end
  end
end
