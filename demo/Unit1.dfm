object FDemo: TFDemo
  Left = 87
  Top = 102
  Width = 648
  Height = 557
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Caption = 'Demonstrating TNorvane capabilities'
  OnCreate = FormCreate
  object ImageList: TImageList
  end
  object Norvane: TNorvane
    Parent = pnlEdit
    FileName = 'INIDemo.ini'
    Distance = 4
    CreatePageOnChange = False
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
    object secPors: TINIMultiSection
      SectionName = 'Ports'
      SectionGroups = (1, 'Data')
      StaticSections.Strings = ('COM1' 'COM2' 'COM3' 'COM4')
      Static = True
      Buttons = [isSave, isClear, isChange]
      object secPorsDataBits: TINIEntryInteger
        DisplayLabel = 'Data bits'
        FieldName = 'DataBits'
        IMinValue = 4
        IMaxValue = 8
        DefaultValue = 8
        DisplayWidth = 4
        GroupName = 'Data'
      end
      object secPorsInBuffer: TINIEntryInteger
        DisplayLabel = 'Input buffer'
        FieldName = 'InBuffer'
        IMinValue = 128
        IMaxValue = 10240
        DefaultValue = 1024
        DisplayWidth = 6
        GroupName = 'Data'
      end
      object secPorsOutBuffer: TINIEntryInteger
        DisplayLabel = 'Output buffer'
        FieldName = 'OutBuffer'
        IMinValue = 128
        IMaxValue = 40960
        DefaultValue = 8192
        DisplayWidth = 6
        GroupName = 'Data'
      end
    end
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
