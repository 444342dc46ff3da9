#!/usr/bin/env python3
"""The German catalogue's texts: fills translations/norvane_de.ts after lupdate added new
source texts (lupdate keeps what is there; this adds what is known here and leaves the rest
unfinished, so that a text missing here shows in English). Run from the repository."""
import sys
import xml.etree.ElementTree as ET

GERMAN = {
    ("Norvane::Application", "An unknown error occurred"): "Ein unbekannter Fehler ist aufgetreten",
    ("Norvane::Application", "Error"): "Fehler",
    ("Norvane::Colours", "Black"): "Schwarz",
    ("Norvane::Colours", "Maroon"): "Kastanienbraun",
    ("Norvane::Colours", "Green"): "Grün",
    ("Norvane::Colours", "Olive"): "Oliv",
    ("Norvane::Colours", "Navy"): "Marineblau",
    ("Norvane::Colours", "Purple"): "Violett",
    ("Norvane::Colours", "Teal"): "Blaugrün",
    ("Norvane::Colours", "Gray"): "Grau",
    ("Norvane::Colours", "Silver"): "Silber",
    ("Norvane::Colours", "Red"): "Rot",
    ("Norvane::Colours", "Lime"): "Hellgrün",
    ("Norvane::Colours", "Yellow"): "Gelb",
    ("Norvane::Colours", "Blue"): "Blau",
    ("Norvane::Colours", "Fuchsia"): "Magenta",
    ("Norvane::Colours", "Aqua"): "Türkis",
    ("Norvane::Colours", "White"): "Weiß",
    ("Norvane::DateEdit", "Open calendar"): "Kalender öffnen",
    ("Norvane::DateEdit", "Error"): "Fehler",
    ("Norvane::DateEdit", "'%1' is not a valid integer value"): "„%1“ ist keine gültige ganze Zahl",
    ("Norvane::Entries", "Reset to default"): "Auf Standardwert zurücksetzen",
    ("Norvane::Entries", "Reset page to defaults"): "Seite auf Standardwerte zurücksetzen",
    ("Norvane::Entries", " (locked)"): " (gesperrt)",
    ("Norvane::Entries", " (set by the administrator; it cannot be changed here)"):
        " (vom Administrator festgelegt; kann hier nicht geändert werden)",
    ("Norvane::Entries", " (changed from the default)"): " (vom Standardwert geändert)",
    ("Norvane::Entries", " (another program stored a different value; this one is kept until it is written or reset)"):
        " (ein anderes Programm hat einen anderen Wert gespeichert; dieser bleibt, bis er gespeichert oder zurückgesetzt wird)",
    ("Norvane::Entries", "Set by the administrator (%1); it cannot be changed here."):
        "Vom Administrator festgelegt (%1); kann hier nicht geändert werden.",
    ("Norvane::Entries", "\"%1\" is not a whole number. %2 takes whole numbers."):
        "„%1“ ist keine ganze Zahl. %2 nimmt ganze Zahlen.",
    ("Norvane::Entries", "\"%1\" is not a whole number. %2 takes whole numbers from %3 to %4."):
        "„%1“ ist keine ganze Zahl. %2 nimmt ganze Zahlen von %3 bis %4.",
    ("Norvane::Entries", "\"%1\" is not a number. %2 takes numbers such as %3 (with \"%4\" before the decimals)."):
        "„%1“ ist keine Zahl. %2 nimmt Zahlen wie %3 (mit „%4“ vor den Nachkommastellen).",
    ("Norvane::Entries", "\"%1\" is not a date. %2 takes dates such as %3."):
        "„%1“ ist kein Datum. %2 nimmt Daten wie %3.",
    ("Norvane::FontSection", "Name"): "Name",
    ("Norvane::FontSection", "Color"): "Farbe",
    ("Norvane::FontSection", "Size"): "Größe",
    ("Norvane::FontSection", "Style"): "Stil",
    ("Norvane::FontSection", "Bold"): "Fett",
    ("Norvane::FontSection", "Italic"): "Kursiv",
    ("Norvane::FontSection", "Underline"): "Unterstrichen",
    ("Norvane::FontSection", "StrikeOut"): "Durchgestrichen",
    ("Norvane::FontSection", "Preview"): "Vorschau",
    ("Norvane::FontSection", "Sample text"): "Beispieltext",
    ("Norvane::FontSection", "Font dialog"): "Schriftart…",
    ("Norvane::KeyBar", "Next/previous key"): "Nächster/vorheriger Schlüssel",
    ("Norvane::KeyBar", "Change key order"): "Reihenfolge der Schlüssel ändern",
    ("Norvane::KeyBar", "Save key values"): "Werte des Schlüssels speichern",
    ("Norvane::KeyBar", "Delete key"): "Schlüssel löschen",
    ("Norvane::KeyBar", "Reset key values"): "Werte des Schlüssels zurücksetzen",
    ("Norvane::Pages", "Locked values"): "Gesperrte Werte",
    ("Norvane::Pages", "%1 key"): "Schlüssel von %1",
    ("Norvane::Pages", "\"%1\" cannot be the name of a key: a name cannot contain a line break."):
        "„%1“ kann kein Schlüsselname sein: Ein Name darf keinen Zeilenumbruch enthalten.",
    ("Norvane::Pages", "1 value on this page is locked: set by the administrator (%1), it cannot be changed here."):
        "1 Wert auf dieser Seite ist gesperrt: vom Administrator festgelegt (%1), er kann hier nicht geändert werden.",
    ("Norvane::Pages", "%1 values on this page are locked: set by the administrator (%2), they cannot be changed here."):
        "%1 Werte auf dieser Seite sind gesperrt: vom Administrator festgelegt (%2), sie können hier nicht geändert werden.",
    ("Norvane::Placement", "Width"): "Breite",
    ("Norvane::Placement", "Height"): "Höhe",
    ("Norvane::Placement", "State"): "Zustand",
    ("Norvane::Placement", "Normal"): "Normal",
    ("Norvane::Placement", "Minimized"): "Minimiert",
    ("Norvane::Placement", "Maximized"): "Maximiert",
    ("Norvane::Search", "Search Section"): "Abschnitt suchen",
    ("Norvane::Search", "&OK"): "&OK",
    ("Norvane::Search", "&Cancel"): "&Abbrechen",
    ("Norvane::Search", "&Help"): "&Hilfe",
    ("Norvane::Search", "Stay on &top"): "Immer im &Vordergrund",
    ("Norvane::Search", "&Syncronize"): "&Synchronisieren",
    ("Norvane::Search", "&Find:"): "&Suchen:",
    ("Norvane::Search", "Only the rows holding this text (in any column) are shown"):
        "Nur die Zeilen mit diesem Text (in einer beliebigen Spalte) werden gezeigt",
    ("Norvane::SettingsDialog", "Settings"): "Einstellungen",
    ("Norvane::SettingsDialog", "&Defaults"): "&Standard",
    ("Norvane::SettingsDialog", "Put the defaults on the page shown"): "Die Standardwerte auf die gezeigte Seite setzen",
    ("Norvane::SettingsDialog", "A&ll defaults"): "A&lle Standardwerte",
    ("Norvane::SettingsDialog", "Put the defaults on every page"): "Die Standardwerte auf jede Seite setzen",
    ("Norvane::SettingsDialog", "OK"): "OK",
    ("Norvane::SettingsDialog", "Save the settings and close"): "Die Einstellungen speichern und schließen",
    ("Norvane::SettingsDialog", "&Apply"): "Ü&bernehmen",
    ("Norvane::SettingsDialog", "Save the settings"): "Die Einstellungen speichern",
    ("Norvane::SettingsDialog", "Cancel"): "Abbrechen",
    ("Norvane::SettingsDialog", "Put back the settings as saved and close"):
        "Die Einstellungen wie gespeichert wiederherstellen und schließen",
    ("Norvane::SettingsDialog", "Put the defaults on every page? The values on the other pages are reset too."):
        "Die Standardwerte auf jede Seite setzen? Die Werte der anderen Seiten werden ebenfalls zurückgesetzt.",
    ("Norvane::SettingsSearch", "Find a setting by its name, key, hint or value"):
        "Eine Einstellung nach Name, Schlüssel, Hinweis oder Wert finden",
    ("Norvane::SettingsSearch", "Search settings"): "Einstellungen durchsuchen",
    ("Norvane::SettingsSearch", "Setting"): "Einstellung",
    ("Norvane::SettingsSearch", "Value"): "Wert",
    ("Norvane::SettingsSearch", "Settings found"): "Gefundene Einstellungen",
    ("Norvane::Store", "it is a folder"): "es ist ein Ordner",
    ("Norvane::Store", "it is not a regular file"): "es ist keine reguläre Datei",
    ("Norvane::Store", "Unable to write to %1"): "%1 kann nicht geschrieben werden",
    ("Norvane::Store", "Cannot write %1"): "%1 kann nicht geschrieben werden",
}


def main(path="translations/norvane_de.ts"):
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            source = message.find("source").text
            translation = message.find("translation")
            german = GERMAN.get((name, source))
            if german is None:
                if translation.get("type") == "unfinished":
                    missing.append((name, source))
                continue
            translation.text = german
            translation.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    with open(path, "r+", encoding="utf-8") as f:
        text = f.read().replace("<?xml version='1.0' encoding='utf-8'?>", '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
        f.seek(0)
        f.write(text if text.endswith("\n") else text + "\n")
        f.truncate()
    for name, source in missing:
        print("no German text for %s: %r" % (name, source), file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
