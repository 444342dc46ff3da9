<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>TFDemo</name>
        <message>
            <source>Demonstrating TNorvane capabilities</source>
            <translation>Die Möglichkeiten von TNorvane</translation>
        </message>
        <message>
            <source>&amp;Pages</source>
            <translation>&amp;Seiten</translation>
        </message>
        <message>
            <source>&amp;Create all pages</source>
            <translation>&amp;Alle Seiten erstellen</translation>
        </message>
        <message>
            <source>Create &amp;selected page</source>
            <translation>&amp;Gewählte Seite erstellen</translation>
        </message>
        <message>
            <source>Save and &amp;close</source>
            <translation>Speichern und s&amp;chließen</translation>
        </message>
        <message>
            <source>Displays</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>Messages</source>
            <translation>Meldungen</translation>
        </message>
        <message>
            <source>Models</source>
            <translation>Modelle</translation>
        </message>
        <message>
            <source>Lista poruka</source>
            <translation>Meldungsliste</translation>
        </message>
        <message>
            <source>SkrollPoruke</source>
            <translation>Laufende Meldungen</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Meldung</translation>
        </message>
        <message>
            <source>Scroll speed</source>
            <translation>Laufgeschwindigkeit</translation>
        </message>
        <message>
            <source>INIEntrySubSection1</source>
            <translation>INIEntrySubSection1</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Commands</source>
            <translation>Befehle</translation>
        </message>
        <message>
            <source>Connected to</source>
            <translation>Verbunden mit</translation>
        </message>
        <message>
            <source>COM1</source>
            <translation>COM1</translation>
        </message>
        <message>
            <source>COM2</source>
            <translation>COM2</translation>
        </message>
        <message>
            <source>COM3</source>
            <translation>COM3</translation>
        </message>
        <message>
            <source>COM4</source>
            <translation>COM4</translation>
        </message>
        <message>
            <source>COM5</source>
            <translation>COM5</translation>
        </message>
        <message>
            <source>COM6</source>
            <translation>COM6</translation>
        </message>
        <message>
            <source>COM7</source>
            <translation>COM7</translation>
        </message>
        <message>
            <source>COM8</source>
            <translation>COM8</translation>
        </message>
        <message>
            <source>COM9</source>
            <translation>COM9</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Zeilen</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>Init</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Write 1st row</source>
            <translation>1. Zeile schreiben</translation>
        </message>
        <message>
            <source>Write 2nd row</source>
            <translation>2. Zeile schreiben</translation>
        </message>
        <message>
            <source>Definitions</source>
            <translation>Definitionen</translation>
        </message>
        <message>
            <source>Ports</source>
            <translation>Anschlüsse</translation>
        </message>
        <message>
            <source>Paper formats</source>
            <translation>Papierformate</translation>
        </message>
        <message>
            <source>Portovi</source>
            <translation>Anschlüsse</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Daten</translation>
        </message>
        <message>
            <source>Baud rate</source>
            <translation>Baudrate</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Odd</source>
            <translation>Ungerade</translation>
        </message>
        <message>
            <source>Even</source>
            <translation>Gerade</translation>
        </message>
        <message>
            <source>Mask</source>
            <translation>Markierung</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Leerzeichen</translation>
        </message>
        <message>
            <source>Parity</source>
            <translation>Parität</translation>
        </message>
        <message>
            <source>Data bits</source>
            <translation>Datenbits</translation>
        </message>
        <message>
            <source>Stop bits</source>
            <translation>Stoppbits</translation>
        </message>
        <message>
            <source>Input buffer</source>
            <translation>Eingabepuffer</translation>
        </message>
        <message>
            <source>Output buffer</source>
            <translation>Ausgabepuffer</translation>
        </message>
        <message>
            <source>Papers</source>
            <translation>Papiere</translation>
        </message>
        <message>
            <source>Formats</source>
            <translation>Formate</translation>
        </message>
        <message>
            <source>Main</source>
            <translation>Haupt</translation>
        </message>
        <message>
            <source>Width (mm)</source>
            <translation>Breite (mm)</translation>
        </message>
        <message>
            <source>Height (mm)</source>
            <translation>Höhe (mm)</translation>
        </message>
        <message>
            <source>Modem</source>
            <translation>Modem</translation>
        </message>
        <message>
            <source>pcANYWHERE parameters</source>
            <translation>pcANYWHERE-Parameter</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Accept</source>
            <translation>Annehmen</translation>
        </message>
        <message>
            <source>Wait</source>
            <translation>Warten</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Leerlauf</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>ExitMode</source>
            <translation>ExitMode</translation>
        </message>
        <message>
            <source>Ignore</source>
            <translation>Ignorieren</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Ende</translation>
        </message>
        <message>
            <source>OnError</source>
            <translation>OnError</translation>
        </message>
        <message>
            <source>Older</source>
            <translation>Älter</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Always</source>
            <translation>Immer</translation>
        </message>
        <message>
            <source>Overwrites</source>
            <translation>Überschreibt</translation>
        </message>
        <message>
            <source>TimeOut</source>
            <translation>TimeOut</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>Verzögerung</translation>
        </message>
        <message>
            <source>Config</source>
            <translation>Config</translation>
        </message>
        <message>
            <source>pcANYWHERE path</source>
            <translation>pcANYWHERE-Pfad</translation>
        </message>
        <message>
            <source>Application</source>
            <translation>Anwendung</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Eingabe</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Drucker</translation>
        </message>
        <message>
            <source>Printer styles</source>
            <translation>Druckerstile</translation>
        </message>
        <message>
            <source>ss2</source>
            <translation>ss2</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Drucker</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Transliteration</source>
            <translation>Transliteration</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Windows</source>
            <translation>Windows</translation>
        </message>
        <message>
            <source>LPT1</source>
            <translation>LPT1</translation>
        </message>
        <message>
            <source>LPT2</source>
            <translation>LPT2</translation>
        </message>
        <message>
            <source>LPT3</source>
            <translation>LPT3</translation>
        </message>
        <message>
            <source>Columns/row</source>
            <translation>Spalten/Zeile</translation>
        </message>
        <message>
            <source>Rows/page</source>
            <translation>Zeilen/Seite</translation>
        </message>
        <message>
            <source>Dec/Hex</source>
            <translation>Dec/Hex</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dec</translation>
        </message>
        <message>
            <source>Hex</source>
            <translation>Hex</translation>
        </message>
        <message>
            <source>Windows printer</source>
            <translation>Windows-Drucker</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <source>Always new</source>
            <translation>Immer neu</translation>
        </message>
        <message>
            <source>Double width</source>
            <translation>Doppelte Breite</translation>
        </message>
        <message>
            <source>Double height</source>
            <translation>Doppelte Höhe</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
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
            <source>Double strike</source>
            <translation>Doppelt gedruckt</translation>
        </message>
        <message>
            <source>Condensed</source>
            <translation>Schmal</translation>
        </message>
        <message>
            <source>Font 1</source>
            <translation>Schrift 1</translation>
        </message>
        <message>
            <source>Font 2</source>
            <translation>Schrift 2</translation>
        </message>
        <message>
            <source>Font 3</source>
            <translation>Schrift 3</translation>
        </message>
        <message>
            <source>Font 4</source>
            <translation>Schrift 4</translation>
        </message>
        <message>
            <source>Size 1</source>
            <translation>Größe 1</translation>
        </message>
        <message>
            <source>Size 2</source>
            <translation>Größe 2</translation>
        </message>
        <message>
            <source>Size 3</source>
            <translation>Größe 3</translation>
        </message>
        <message>
            <source>Size 4</source>
            <translation>Größe 4</translation>
        </message>
        <message>
            <source>1/144 inch</source>
            <translation>1/144 Zoll</translation>
        </message>
        <message>
            <source>CP1</source>
            <translation>CP1</translation>
        </message>
        <message>
            <source>CP2</source>
            <translation>CP2</translation>
        </message>
        <message>
            <source>Black color</source>
            <translation>Schwarze Farbe</translation>
        </message>
        <message>
            <source>Red color</source>
            <translation>Rote Farbe</translation>
        </message>
        <message>
            <source>Partial cut</source>
            <translation>Teilschnitt</translation>
        </message>
        <message>
            <source>Full cut</source>
            <translation>Vollschnitt</translation>
        </message>
        <message>
            <source>New line</source>
            <translation>Neue Zeile</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Aktiviert</translation>
        </message>
        <message>
            <source>Old chars</source>
            <translation>Alte Zeichen</translation>
        </message>
        <message>
            <source>Replace with</source>
            <translation>Ersetzen durch</translation>
        </message>
        <message>
            <source>Hor. line</source>
            <translation>Waag. Linie</translation>
        </message>
        <message>
            <source>Vert. line</source>
            <translation>Senkr. Linie</translation>
        </message>
        <message>
            <source>ss4</source>
            <translation>ss4</translation>
        </message>
        <message>
            <source>Styles</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>Fonts</source>
            <translation>Schriften</translation>
        </message>
        <message>
            <source>stil</source>
            <translation>stil</translation>
        </message>
        <message>
            <source>Style list</source>
            <translation>Stilliste</translation>
        </message>
        <message>
            <source>Parameters</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>Special command</source>
            <translation>Sonderbefehl</translation>
        </message>
        <message>
            <source>nextC</source>
            <translation>nextC</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>W-mul</source>
            <translation>W-mul</translation>
        </message>
        <message>
            <source>H-mul</source>
            <translation>H-mul</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Code page</source>
            <translation>Codepage</translation>
        </message>
        <message>
            <source>Primarna</source>
            <translation>Primär</translation>
        </message>
        <message>
            <source>Sekundarna</source>
            <translation>Sekundär</translation>
        </message>
        <message>
            <source>posebComm</source>
            <translation>posebComm</translation>
        </message>
        <message>
            <source>Special</source>
            <translation>Sonder</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Befehl</translation>
        </message>
        <message>
            <source>fontReplace</source>
            <translation>fontReplace</translation>
        </message>
        <message>
            <source>System fonts</source>
            <translation>Systemschriften</translation>
        </message>
        <message>
            <source>ss5</source>
            <translation>ss5</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Datenbank</translation>
        </message>
        <message>
            <source>Partners</source>
            <translation>Partner</translation>
        </message>
        <message>
            <source>Controls</source>
            <translation>Steuerelemente</translation>
        </message>
        <message>
            <source>City</source>
            <translation>Stadt</translation>
        </message>
        <message>
            <source>Today's date</source>
            <translation>Heutiges Datum</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Bank</source>
            <translation>Bank</translation>
        </message>
        <message>
            <source>Tommorow's date</source>
            <translation>Morgiges Datum</translation>
        </message>
        <message>
            <source>X-offset</source>
            <translation>X-Versatz</translation>
        </message>
        <message>
            <source>Y-offset</source>
            <translation>Y-Versatz</translation>
        </message>
        <message>
            <source>ss3</source>
            <translation>ss3</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>Visible</source>
            <translation>Sichtbar</translation>
        </message>
        <message>
            <source>Enable changing</source>
            <translation>Ändern erlauben</translation>
        </message>
        <message>
            <source>Default value</source>
            <translation>Standardwert</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>Index</source>
            <translation>Index</translation>
        </message>
        <message>
            <source>Forms</source>
            <translation>Formulare</translation>
        </message>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Minimized</source>
            <translation>Minimiert</translation>
        </message>
        <message>
            <source>Maximized</source>
            <translation>Maximiert</translation>
        </message>
        <message>
            <source>State</source>
            <translation>Zustand</translation>
        </message>
        <message>
            <source>FormFont</source>
            <translation>FormFont</translation>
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
        <message>
            <source>Apply</source>
            <translation>Übernehmen</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Spelling</source>
            <translation>Rechtschreibung</translation>
        </message>
        <message>
            <source>Toolbars</source>
            <translation>Symbolleisten</translation>
        </message>
        <message>
            <source>Recent Files</source>
            <translation>Zuletzt geöffnet</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>FontSize</source>
            <translation>FontSize</translation>
        </message>
        <message>
            <source>TabWidth</source>
            <translation>TabWidth</translation>
        </message>
        <message>
            <source>WordWrap</source>
            <translation>WordWrap</translation>
        </message>
        <message>
            <source>ShowLineNumbers</source>
            <translation>ShowLineNumbers</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Theme</translation>
        </message>
        <message>
            <source>AutoIndent</source>
            <translation>AutoIndent</translation>
        </message>
        <message>
            <source>HighlightLine</source>
            <translation>HighlightLine</translation>
        </message>
        <message>
            <source>Paper</source>
            <translation>Papier</translation>
        </message>
        <message>
            <source>Copies</source>
            <translation>Copies</translation>
        </message>
        <message>
            <source>Duplex</source>
            <translation>Duplex</translation>
        </message>
        <message>
            <source>Header</source>
            <translation>Header</translation>
        </message>
        <message>
            <source>Footer</source>
            <translation>Footer</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>CheckAsYouType</source>
            <translation>CheckAsYouType</translation>
        </message>
        <message>
            <source>UserDictionary</source>
            <translation>UserDictionary</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Formatting</source>
            <translation>Formatierung</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Zeichnen</translation>
        </message>
        <message>
            <source>LargeIcons</source>
            <translation>LargeIcons</translation>
        </message>
        <message>
            <source>File1</source>
            <translation>File1</translation>
        </message>
        <message>
            <source>File2</source>
            <translation>File2</translation>
        </message>
        <message>
            <source>File3</source>
            <translation>File3</translation>
        </message>
        <message>
            <source>MaxFiles</source>
            <translation>MaxFiles</translation>
        </message>
        <message>
            <source>UserName</source>
            <translation>UserName</translation>
        </message>
        <message>
            <source>Initials</source>
            <translation>Initials</translation>
        </message>
        <message>
            <source>AutoSave</source>
            <translation>AutoSave</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>DocumentsFolder</source>
            <translation>DocumentsFolder</translation>
        </message>
        <message>
            <source>ConfirmExit</source>
            <translation>ConfirmExit</translation>
        </message>
        <message>
            <source>StartMaximized</source>
            <translation>StartMaximized</translation>
        </message>
        <message>
            <source>DateFormat</source>
            <translation>DateFormat</translation>
        </message>
        <message>
            <source>Units</source>
            <translation>Einheiten</translation>
        </message>
        <message>
            <source>SmartQuotes</source>
            <translation>SmartQuotes</translation>
        </message>
        <message>
            <source>Author</source>
            <translation>Autor</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Tips</source>
            <translation>Tips</translation>
        </message>
        <message>
            <source>CheckUpdates</source>
            <translation>CheckUpdates</translation>
        </message>
        <message>
            <source>AllEntries</source>
            <translation>AllEntries</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Ohne Titel</translation>
        </message>
        <message>
            <source>String</source>
            <translation>String</translation>
        </message>
        <message>
            <source>Float (CaptionStyle=csUp)</source>
            <translation>Gleitkommazahl (CaptionStyle=csUp)</translation>
        </message>
        <message>
            <source>Integer</source>
            <translation>Integer</translation>
        </message>
        <message>
            <source>Boolean</source>
            <translation>Boolean</translation>
        </message>
        <message>
            <source>Item 1</source>
            <translation>Eintrag 1</translation>
        </message>
        <message>
            <source>Item 2</source>
            <translation>Eintrag 2</translation>
        </message>
        <message>
            <source>Item 3</source>
            <translation>Eintrag 3</translation>
        </message>
        <message>
            <source>OneOfStrings</source>
            <translation>OneOfStrings</translation>
        </message>
        <message>
            <source>One of strings (list box)</source>
            <translation>Eines von mehreren (Listenfeld)</translation>
        </message>
        <message>
            <source>Save list (DisplayWidth=0, CaptionStyle=csUp)</source>
            <translation>Liste speichern (DisplayWidth=0, CaptionStyle=csUp)</translation>
        </message>
        <message>
            <source>SaveList</source>
            <translation>SaveList</translation>
        </message>
        <message>
            <source>Many of strings</source>
            <translation>Mehrere von mehreren</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Separator</source>
            <translation>Trennlinie</translation>
        </message>
        <message>
            <source>Next column</source>
            <translation>Nächste Spalte</translation>
        </message>
        <message>
            <source>Button</source>
            <translation>Schaltfläche</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Font name</source>
            <translation>Schriftname</translation>
        </message>
        <message>
            <source>Printer name</source>
            <translation>Druckername</translation>
        </message>
        <message>
            <source>Paint box</source>
            <translation>Zeichenfläche</translation>
        </message>
        <message>
            <source>ThisDemo</source>
            <translation>ThisDemo</translation>
        </message>
        <message>
            <source>Hide edit panel</source>
            <translation>Bearbeitungsfeld ausblenden</translation>
        </message>
        <message>
            <source>Selected section</source>
            <translation>Gewählter Abschnitt</translation>
        </message>
        <message>
            <source>Menu</source>
            <translation>Menü</translation>
        </message>
        <message>
            <source>Pages menu</source>
            <translation>Menü Seiten</translation>
        </message>
        <message>
            <source>More entries</source>
            <translation>Weitere Einträge</translation>
        </message>
        <message>
            <source>Create all pages</source>
            <translation>Alle Seiten erstellen</translation>
        </message>
        <message>
            <source>Create selected page</source>
            <translation>Gewählte Seite erstellen</translation>
        </message>
        <message>
            <source>Its shortcut</source>
            <translation>Sein Tastenkürzel</translation>
        </message>
        <message>
            <source>MoreEntries</source>
            <translation>MoreEntries</translation>
        </message>
        <message>
            <source>Entries</source>
            <translation>Einträge</translation>
        </message>
        <message>
            <source>One of strings (radio group)</source>
            <translation>Eines von mehreren (Optionsgruppe)</translation>
        </message>
        <message>
            <source>Save list (key combo)</source>
            <translation>Liste speichern (Schlüsselauswahl)</translation>
        </message>
        <message>
            <source>SaveList2</source>
            <translation>SaveList2</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>Abschnitte</translation>
        </message>
        <message>
            <source>Save and close</source>
            <translation>Speichern und schließen</translation>
        </message>
        <message>
            <source>Hide panel before creating pages</source>
            <translation>Feld vor dem Erstellen ausblenden</translation>
        </message>
        <message>
            <source>This is TINIEntryPaintBox</source>
            <translation>Das ist TINIEntryPaintBox</translation>
        </message>
    </context>
</TS>
