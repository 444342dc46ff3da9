object Sample: TDataModule
  object Norvane: TNorvane
    FileName = 'Sample.ini'
    Dirs.Public = '.'
    Dirs.Group = '.'
    Dirs.User = '.'
    Dirs.UseRunDirInstead = False
    object secAllScalars: TINISection
      SectionName = 'Every scalar entry'
      SectionGroups = (2, 'Connection', 132, 'Options')
      object entHost: TINIEntryString
        DisplayLabel = '&Host name'
        FieldName = 'Host'
        Hint = 'The computer to connect to'
        DefaultValue = 'localhost'
        DisplayWidth = 20
        GroupName = 'Connection'
      end
      object entPort: TINIEntryInteger
        DisplayLabel = '&Port'
        FieldName = 'Port'
        IMinValue = 1
        IMaxValue = 65535
        DefaultValue = 8080
        GroupName = 'Connection'
      end
      object entTimeout: TINIEntryFloat
        DisplayLabel = '&Timeout (s)'
        FieldName = 'Timeout'
        DefaultValue = 2.5
        DisplayFormat = '0.00'
        GroupName = 'Connection'
      end
      object entUser: TINIEntryString
        DisplayLabel = '&User'
        FieldName = 'User'
        CaptionStyle = csUp
        DisplayWidth = 16
        GroupName = 'Connection'
      end
      object entSince: TINIEntryDate
        DisplayLabel = 'Valid &since'
        FieldName = 'Since'
        GroupName = 'Connection'
      end
      object entRetries: TINIEntryInteger
        DisplayLabel = '&Retries'
        FieldName = 'Retries'
        IMaxValue = 10
        DefaultValue = 3
        GroupName = 'Connection'
      end
      object entBackground: TINIEntryColor
        DisplayLabel = '&Background'
        FieldName = 'Background'
        DefaultValue = clNavy
        DisplayWidth = 12
        GroupName = 'Connection'
      end
      object entSecure: TINIEntryBoolean
        DisplayLabel = 'Use a secure &connection'
        FieldName = 'Secure'
        DefaultValue = True
        GroupName = 'Connection'
      end
      object entComputed: TINIEntryString
        DisplayLabel = 'Address'
        FieldName = 'Address'
        Calculated = True
        DisplayWidth = 20
        GroupName = 'Connection'
      end
      object entFixed: TINIEntryInteger
        DisplayLabel = 'Protocol'
        FieldName = 'Protocol'
        ReadOnly = True
        DefaultValue = 2
        GroupName = 'Connection'
      end
      object entLog: TINIEntryBoolean
        DisplayLabel = '&Log'
        FieldName = 'Log'
        GroupName = 'Options'
      end
      object entCache: TINIEntryBoolean
        DisplayLabel = 'C&ache'
        FieldName = 'Cache'
        DefaultValue = True
        GroupName = 'Options'
      end
      object entCompress: TINIEntryBoolean
        DisplayLabel = 'Co&mpress'
        FieldName = 'Compress'
        GroupName = 'Options'
      end
      object entVerbose: TINIEntryBoolean
        DisplayLabel = '&Verbose'
        FieldName = 'Verbose'
        GroupName = 'Options'
      end
      object entLevel: TINIEntryInteger
        DisplayLabel = 'Le&vel'
        FieldName = 'Level'
        IMinValue = 1
        IMaxValue = 9
        DefaultValue = 5
        DisplayWidth = 4
        CaptionStyle = csUp
        GroupName = 'Options'
      end
      object entRatio: TINIEntryFloat
        DisplayLabel = 'Rati&o'
        FieldName = 'Ratio'
        DefaultValue = 1
        DisplayWidth = 5
        CaptionStyle = csUp
        GroupName = 'Options'
      end
      object entSuffix: TINIEntryString
        DisplayLabel = 'Suffi&x'
        FieldName = 'Suffix'
        DefaultValue = '.log'
        DisplayWidth = 5
        CaptionStyle = csUp
        GroupName = 'Options'
      end
      object entMark: TINIEntryColor
        DisplayLabel = 'Mar&k'
        FieldName = 'Mark'
        DefaultValue = clRed
        DisplayWidth = 6
        CaptionStyle = csUp
        GroupName = 'Options'
      end
    end
  end
end
