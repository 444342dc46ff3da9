#!/usr/bin/env python3
"""The demo's German catalogue: writes demo/translations/norvane-demo_de.ts from the texts
`norvane-tree translations demo/Unit1.dfm` lists (given on standard input) and the German
below. A text that stays as it is (a port's name, a key that is a code) is listed with
itself. Texts without German are left unfinished and named on standard error. The demo's
code adds the texts of CODE_TEXTS (Tr("TFDemo", ...) in demo/Unit1.cpp)."""
import sys
import xml.etree.ElementTree as ET

SAME = """COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8 COM9 LPT1 LPT2 LPT3 Init Modem Port Config
pcANYWHERE CP1 CP2 ss2 ss3 ss4 ss5 stil nextC posebComm fontReplace Dec Hex Dec/Hex X Y Index
W-mul H-mul INIEntrySubSection1 Normal
Windows Editor Standard Duplex Tips Initials AutoSave Backup Theme Copies Header Footer Format
File1 File2 File3 MaxFiles FontSize TabWidth WordWrap ShowLineNumbers AutoIndent HighlightLine
CheckAsYouType UserDictionary LargeIcons UserName DocumentsFolder ConfirmExit StartMaximized
DateFormat SmartQuotes CheckUpdates TimeOut ExitMode OnError AllEntries OneOfStrings SaveList
SaveList2 ThisDemo MoreEntries FormFont Integer Boolean String""".split()

GERMAN = {
    "Demonstrating TNorvane capabilities": "Die Möglichkeiten von TNorvane",
    "&Pages": "&Seiten", "&Create all pages": "&Alle Seiten erstellen",
    "Create &selected page": "&Gewählte Seite erstellen", "Save and &close": "Speichern und s&chließen",
    "Displays": "Anzeigen", "Messages": "Meldungen", "Models": "Modelle", "Lista poruka": "Meldungsliste",
    "Message": "Meldung", "Scroll speed": "Laufgeschwindigkeit", "Commands": "Befehle",
    "Connected to": "Verbunden mit", "Rows": "Zeilen", "Columns": "Spalten", "Clear": "Löschen",
    "Write 1st row": "1. Zeile schreiben", "Write 2nd row": "2. Zeile schreiben", "Definitions": "Definitionen",
    "Ports": "Anschlüsse", "Paper formats": "Papierformate", "Data": "Daten", "Baud rate": "Baudrate",
    "None": "Keine", "Odd": "Ungerade", "Even": "Gerade", "Mask": "Markierung", "Space": "Leerzeichen",
    "Parity": "Parität", "Data bits": "Datenbits", "Stop bits": "Stoppbits", "Input buffer": "Eingabepuffer",
    "Output buffer": "Ausgabepuffer", "Papers": "Papiere", "Formats": "Formate", "Main": "Haupt",
    "Width (mm)": "Breite (mm)", "Height (mm)": "Höhe (mm)", "pcANYWHERE parameters": "pcANYWHERE-Parameter",
    "Accept": "Annehmen", "Wait": "Warten", "Idle": "Leerlauf", "Original": "Original", "Cancel": "Abbrechen",
    "Ignore": "Ignorieren", "Next": "Weiter", "End": "Ende", "Older": "Älter", "Never": "Nie", "Always": "Immer",
    "Overwrites": "Überschreibt", "Retry": "Wiederholen", "Delay": "Verzögerung", "pcANYWHERE path": "pcANYWHERE-Pfad",
    "Application": "Anwendung", "Input": "Eingabe", "Printer": "Drucker", "Printer styles": "Druckerstile",
    "Printers": "Drucker", "General": "Allgemein", "Transliteration": "Transliteration", "File": "Datei",
    "Columns/row": "Spalten/Zeile", "Rows/page": "Zeilen/Seite", "Windows printer": "Windows-Drucker",
    "File name": "Dateiname", "Always new": "Immer neu", "Double width": "Doppelte Breite",
    "Double height": "Doppelte Höhe", "Bold": "Fett", "Italic": "Kursiv", "Underline": "Unterstrichen",
    "Double strike": "Doppelt gedruckt", "Condensed": "Schmal", "Font 1": "Schrift 1", "Font 2": "Schrift 2",
    "Font 3": "Schrift 3", "Font 4": "Schrift 4", "Size 1": "Größe 1", "Size 2": "Größe 2", "Size 3": "Größe 3",
    "Size 4": "Größe 4", "1/144 inch": "1/144 Zoll", "Black color": "Schwarze Farbe", "Red color": "Rote Farbe",
    "Partial cut": "Teilschnitt", "Full cut": "Vollschnitt", "New line": "Neue Zeile", "Enabled": "Aktiviert",
    "Old chars": "Alte Zeichen", "Replace with": "Ersetzen durch", "Hor. line": "Waag. Linie",
    "Vert. line": "Senkr. Linie", "Styles": "Stile", "Fonts": "Schriften", "Style list": "Stilliste",
    "Parameters": "Parameter", "Special command": "Sonderbefehl", "Font": "Schrift", "Size": "Größe",
    "Color": "Farbe", "Code page": "Codepage", "Special": "Sonder", "Command": "Befehl",
    "System fonts": "Systemschriften", "Database": "Datenbank", "Partners": "Partner", "Controls": "Steuerelemente",
    "City": "Stadt", "Today's date": "Heutiges Datum", "Name": "Name", "Address": "Adresse", "Bank": "Bank",
    "Tommorow's date": "Morgiges Datum", "X-offset": "X-Versatz", "Y-offset": "Y-Versatz", "Style": "Stil",
    "Visible": "Sichtbar", "Enable changing": "Ändern erlauben", "Default value": "Standardwert",
    "Forms": "Formulare", "Form": "Formular", "Width": "Breite", "Height": "Höhe", "Minimized": "Minimiert",
    "Maximized": "Maximiert", "State": "Zustand", "StrikeOut": "Durchgestrichen", "Preview": "Vorschau",
    "Sample text": "Beispieltext", "Font dialog": "Schriftart…", "Apply": "Übernehmen", "Print": "Drucken",
    "Spelling": "Rechtschreibung", "Toolbars": "Symbolleisten", "Recent Files": "Zuletzt geöffnet",
    "Options": "Optionen", "Default": "Standard", "Paper": "Papier", "Language": "Sprache",
    "Formatting": "Formatierung", "Drawing": "Zeichnen", "Units": "Einheiten", "Author": "Autor",
    "Company": "Firma", "Untitled": "Ohne Titel", "Float (CaptionStyle=csUp)": "Gleitkommazahl (CaptionStyle=csUp)",
    "Item 1": "Eintrag 1", "Item 2": "Eintrag 2", "Item 3": "Eintrag 3",
    "One of strings (list box)": "Eines von mehreren (Listenfeld)",
    "Save list (DisplayWidth=0, CaptionStyle=csUp)": "Liste speichern (DisplayWidth=0, CaptionStyle=csUp)",
    "Many of strings": "Mehrere von mehreren", "Shortcut": "Tastenkürzel", "Separator": "Trennlinie",
    "Next column": "Nächste Spalte", "Button": "Schaltfläche", "Date": "Datum", "Font name": "Schriftname",
    "Printer name": "Druckername", "Paint box": "Zeichenfläche", "Hide edit panel": "Bearbeitungsfeld ausblenden",
    "Selected section": "Gewählter Abschnitt", "Menu": "Menü", "Pages menu": "Menü Seiten",
    "More entries": "Weitere Einträge", "Create all pages": "Alle Seiten erstellen",
    "Create selected page": "Gewählte Seite erstellen", "Its shortcut": "Sein Tastenkürzel", "Entries": "Einträge",
    "One of strings (radio group)": "Eines von mehreren (Optionsgruppe)",
    "Save list (key combo)": "Liste speichern (Schlüsselauswahl)", "Sections": "Abschnitte",
    "Save and close": "Speichern und schließen", "Hide panel before creating pages": "Feld vor dem Erstellen ausblenden",
    "This is TINIEntryPaintBox": "Das ist TINIEntryPaintBox",
    "SkrollPoruke": "Laufende Meldungen", "Portovi": "Anschlüsse", "Primarna": "Primär", "Sekundarna": "Sekundär",
}
CODE_TEXTS = ["This is TINIEntryPaintBox"]

for word in SAME:
    GERMAN.setdefault(word.replace("_", " "), word.replace("_", " "))


def main():
    tree = ET.parse(sys.stdin)
    root = tree.getroot()
    root.set("language", "de_DE")
    form = next(c for c in root.iter("context") if c.find("name").text == "TFDemo")
    for text in CODE_TEXTS:
        message = ET.SubElement(form, "message")
        ET.SubElement(message, "source").text = text
        ET.SubElement(message, "translation", type="unfinished")
    missing = []
    for message in root.iter("message"):
        source = message.find("source").text
        german = GERMAN.get(source)
        translation = message.find("translation")
        if german is None:
            missing.append(source)
            continue
        translation.text = german
        translation.attrib.pop("type", None)
    ET.indent(root, space="    ")
    out = ET.tostring(root, encoding="unicode")
    sys.stdout.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + out + "\n")
    for source in missing:
        print("no German for %r" % source, file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
