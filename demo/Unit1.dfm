object FDemo: TFDemo
  Left = 87
  Top = 102
  Width = 648
  Height = 557
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Caption = 'Demonstrating TNorvane capabilities'
  Menu = MainMenu1
  OnCreate = FormCreate
  object ImageList: TImageList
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
    Features = [nfSearchFilter]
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
    object secApp: TINISection
      GroupType = gtCascade
      ImageIndex = 2
      SectionName = 'Application'
      SectionGroups = (1, 'Input', 1, 'Printer', 1, 'Printer styles')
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
      object secAppSs2: TINIEntrySubSection
        FieldName = 'ss2'
        GroupName = 'Printer'
        object secPrinter: TINIMultiSection
          GroupType = gtCascade
          SectionName = 'Printers'
          SectionGroups = (1, 'General')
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
      object secAllEntriesOneOfStrings3: TINIEntryOneOfStrings
        DisplayLabel = 'One of strings (radio group)'
        FieldName = 'OneOfStrings3'
        DefaultValue = 'Item 1'
        Items.Strings = ('Item 1' 'Item 2' 'Item 3')
        Descriptions.Strings = ('Item 1' 'Item 2' 'Item 3')
        EditControl = stRadioGroup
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
      object secAllEntriesSaveList2: TINIEntrySaveList
        DisplayLabel = 'Save list (key combo)'
        FieldName = 'SaveList2'
        DisplayWidth = 12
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
    object secMenu: TINISection
      SectionName = 'Menu'
      SectionGroups = (1, 'Pages menu')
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
        DefaultValue = 116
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
    end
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
      Width = 201
      Height = 17
      Caption = 'Hide panel before creating pages'
    end
  end
end
