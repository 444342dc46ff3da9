<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Norvane::Application</name>
    <message>
        <source>An unknown error occurred</source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Norvane::Colours</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>Norvane::DateEdit</name>
    <message>
        <source>Open calendar</source>
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>Norvane::Entries</name>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standardwert zurücksetzen</translation>
    </message>
    <message>
        <source>Reset page to defaults</source>
        <translation>Seite auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source> (locked)</source>
        <translation> (gesperrt)</translation>
    </message>
    <message>
        <source> (set by the administrator; it cannot be changed here)</source>
        <translation> (vom Administrator festgelegt; kann hier nicht geändert werden)</translation>
    </message>
    <message>
        <source> (changed from the default)</source>
        <translation> (vom Standardwert geändert)</translation>
    </message>
    <message>
        <source> (another program stored a different value; this one is kept until it is written or reset)</source>
        <translation> (ein anderes Programm hat einen anderen Wert gespeichert; dieser bleibt, bis er gespeichert oder zurückgesetzt wird)</translation>
    </message>
    <message>
        <source>Set by the administrator (%1); it cannot be changed here.</source>
        <translation>Vom Administrator festgelegt (%1); kann hier nicht geändert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number. %2 takes whole numbers.</source>
        <translation>„%1“ ist keine ganze Zahl. %2 nimmt ganze Zahlen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number. %2 takes whole numbers from %3 to %4.</source>
        <translation>„%1“ ist keine ganze Zahl. %2 nimmt ganze Zahlen von %3 bis %4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes numbers such as %3 (with &quot;%4&quot; before the decimals).</source>
        <translation>„%1“ ist keine Zahl. %2 nimmt Zahlen wie %3 (mit „%4“ vor den Nachkommastellen).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. %2 takes dates such as %3.</source>
        <translation>„%1“ ist kein Datum. %2 nimmt Daten wie %3.</translation>
    </message>
</context>
<context>
    <name>Norvane::FontSection</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>StrikeOut</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Beispieltext</translation>
    </message>
    <message>
        <source>Font dialog</source>
        <translation>Schriftart…</translation>
    </message>
</context>
<context>
    <name>Norvane::KeyBar</name>
    <message>
        <source>Next/previous key</source>
        <translation>Nächster/vorheriger Schlüssel</translation>
    </message>
    <message>
        <source>Change key order</source>
        <translation>Reihenfolge der Schlüssel ändern</translation>
    </message>
    <message>
        <source>Save key values</source>
        <translation>Werte des Schlüssels speichern</translation>
    </message>
    <message>
        <source>Delete key</source>
        <translation>Schlüssel löschen</translation>
    </message>
    <message>
        <source>Reset key values</source>
        <translation>Werte des Schlüssels zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Norvane::Pages</name>
    <message>
        <source>Locked values</source>
        <translation>Gesperrte Werte</translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>Schlüssel von %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a key: a name cannot contain a line break.</source>
        <translation>„%1“ kann kein Schlüsselname sein: Ein Name darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>1 value on this page is locked: set by the administrator (%1), it cannot be changed here.</source>
        <translation>1 Wert auf dieser Seite ist gesperrt: vom Administrator festgelegt (%1), er kann hier nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1 values on this page are locked: set by the administrator (%2), they cannot be changed here.</source>
        <translation>%1 Werte auf dieser Seite sind gesperrt: vom Administrator festgelegt (%2), sie können hier nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>Norvane::Placement</name>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimiert</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximiert</translation>
    </message>
</context>
<context>
    <name>Norvane::Search</name>
    <message>
        <source>Search Section</source>
        <translation>Abschnitt suchen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Stay on &amp;top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Syncronize</source>
        <translation>&amp;Synchronisieren</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Only the rows holding this text (in any column) are shown</source>
        <translation>Nur die Zeilen mit diesem Text (in einer beliebigen Spalte) werden gezeigt</translation>
    </message>
</context>
<context>
    <name>Norvane::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Put the defaults on the page shown</source>
        <translation>Die Standardwerte auf die gezeigte Seite setzen</translation>
    </message>
    <message>
        <source>A&amp;ll defaults</source>
        <translation>A&amp;lle Standardwerte</translation>
    </message>
    <message>
        <source>Put the defaults on every page</source>
        <translation>Die Standardwerte auf jede Seite setzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save the settings and close</source>
        <translation>Die Einstellungen speichern und schließen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Save the settings</source>
        <translation>Die Einstellungen speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Put back the settings as saved and close</source>
        <translation>Die Einstellungen wie gespeichert wiederherstellen und schließen</translation>
    </message>
    <message>
        <source>Put the defaults on every page? The values on the other pages are reset too.</source>
        <translation>Die Standardwerte auf jede Seite setzen? Die Werte der anderen Seiten werden ebenfalls zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>Norvane::SettingsSearch</name>
    <message>
        <source>Find a setting by its name, key, hint or value</source>
        <translation>Eine Einstellung nach Name, Schlüssel, Hinweis oder Wert finden</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Einstellungen durchsuchen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Settings found</source>
        <translation>Gefundene Einstellungen</translation>
    </message>
</context>
<context>
    <name>Norvane::Store</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
</TS>
