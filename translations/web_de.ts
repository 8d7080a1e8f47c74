<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Vanu</name>
    <message>
        <source>As the browser</source>
        <translation>Wie der Browser</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Open a sample design</source>
        <translation>Einen Beispielentwurf öffnen</translation>
    </message>
    <message>
        <source>Samples…</source>
        <translation>Beispiele…</translation>
    </message>
    <message>
        <source>Shipped configurations</source>
        <translation>Mitgelieferte Konfigurationen</translation>
    </message>
    <message>
        <source>Configurations…</source>
        <translation>Konfigurationen…</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Analyses</source>
        <translation>Analysen</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Pläne</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Templates PDF</source>
        <translation>Schablonen als PDF</translation>
    </message>
    <message>
        <source>Plans PDF</source>
        <translation>Pläne als PDF</translation>
    </message>
    <message>
        <source>Outlines DXF</source>
        <translation>Umrisse als DXF</translation>
    </message>
    <message>
        <source>Outlines SVG</source>
        <translation>Umrisse als SVG</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Waagrecht</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Flyability map: arrow keys choose a cell, Return moves the design there</source>
        <translation>Flugfähigkeitskarte: die Pfeiltasten wählen eine Zelle, die Eingabetaste setzt den Entwurf dorthin</translation>
    </message>
    <message>
        <source>Throw It and Make It Fly</source>
        <translation>Werfen und Flugfähig machen</translation>
    </message>
    <message>
        <source>Angle (degrees)</source>
        <translation>Winkel (Grad)</translation>
    </message>
    <message>
        <source>The flight of a throw seen from the side</source>
        <translation>Der Flug eines Wurfs von der Seite gesehen</translation>
    </message>
    <message>
        <source>Bars changed at most</source>
        <translation>Höchstens geänderte Balken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>Height (ft)</source>
        <translation>Höhe (ft)</translation>
    </message>
    <message>
        <source>Speed (km/h, empty: the design&apos;s)</source>
        <translation>Geschwindigkeit (km/h, leer: die des Entwurfs)</translation>
    </message>
    <message>
        <source>Speed (mph, empty: the design&apos;s)</source>
        <translation>Geschwindigkeit (mph, leer: die des Entwurfs)</translation>
    </message>
    <message>
        <source>%1: type a value</source>
        <translation>%1: einen Wert eingeben</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>%1 übernehmen</translation>
    </message>
    <message>
        <source>Vortex lattice: computing...</source>
        <translation>Wirbelgitter: wird berechnet...</translation>
    </message>
    <message>
        <source>Vortex lattice: neutral point %1, static margin %2 (the formula: %3, %4); Will it Fly? goes by the formula.</source>
        <translation>Wirbelgitter: Neutralpunkt %1, Stabilitätsmaß %2 (die Formel: %3, %4); „Fliegt es?“ folgt der Formel.</translation>
    </message>
    <message>
        <source>Vortex lattice: no figure, %1.</source>
        <translation>Wirbelgitter: kein Wert, %1.</translation>
    </message>
    <message>
        <source>The engine could not be started: %1</source>
        <translation>Das Rechenwerk ließ sich nicht starten: %1</translation>
    </message>
    <message>
        <source>%1 templates</source>
        <translation>%1 – Schablonen</translation>
    </message>
    <message>
        <source> Cancel leaves the configuration as it was.</source>
        <translation> Abbrechen lässt die Konfiguration, wie sie war.</translation>
    </message>
</context>
</TS>
