#pragma once
// A small window declared in form data whose texts a person reads — a caption, a section
// shown by its name, a group title, a key shown as its caption, a hint, a label, items'
// descriptions, a button — beside keys, items and a file name that are never translated.

namespace norvane::test {

inline const char* const kModemForm =
    "object Form1: TForm\n"
    "  Caption = 'Modem settings'\n"
    "  object Norvane: TNorvane\n"
    "    FileName = 'modem.ini'\n"
    "    object secModem: TINISection\n"
    "      SectionName = 'Modem'\n"
    "      SectionGroups = (1, 'Line')\n"
    "      GroupTitles = ('Line', 'Connection')\n"
    "      object entSpeed: TINIEntryInteger\n"
    "        FieldName = 'Speed'\n"
    "        Hint = 'Bits a second & more'\n"
    "        GroupName = 'Line'\n"
    "      end\n"
    "      object entParity: TINIEntryOneOfStrings\n"
    "        FieldName = 'Parity'\n"
    "        DisplayLabel = 'Parity bit'\n"
    "        Items.Strings = ('N' 'E')\n"
    "        Descriptions.Strings = ('None' 'Even')\n"
    "        DefaultValue = 'N'\n"
    "        GroupName = 'Line'\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "  object btnApply: TButton\n"
    "    Caption = 'Apply now'\n"
    "  end\n"
    "  object btnSeparator: TButton\n"
    "    Caption = '-'\n"
    "  end\n"
    "end\n";

}  // namespace norvane::test
