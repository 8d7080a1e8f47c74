<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
</context>
<context>
    <name>Vanu</name>
    <message>
        <source>Balance</source>
        <translation>Schwerpunkt</translation>
    </message>
    <message>
        <source>&amp;Static margin of the mean chord:</source>
        <translation>&amp;Stabilitätsmaß der mittleren Flügeltiefe:</translation>
    </message>
    <message>
        <source>(the band: 0.05 to 0.15)</source>
        <translation>(der Bereich: 0.05 bis 0.15)</translation>
    </message>
    <message>
        <source>Glide speed at a stabilizer &amp;incidence of</source>
        <translation>Gleitgeschwindigkeit bei einem Höhenleitwerks-&amp;Einstellwinkel von</translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> Grad</translation>
    </message>
    <message>
        <source>none: no lift in trim</source>
        <translation>keine: kein Auftrieb im Trimm</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Apply &amp;Nose Mass</source>
        <translation>&amp;Nasengewicht übernehmen</translation>
    </message>
    <message>
        <source>Apply &amp;Wing Location</source>
        <translation>Lage der &amp;Tragfläche übernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Neutral point by the vortex lattice</source>
        <translation>Neutralpunkt nach dem Wirbelgitter</translation>
    </message>
    <message>
        <source>Static margin of the mean chord by the vortex lattice</source>
        <translation>Stabilitätsmaß der mittleren Flügeltiefe nach dem Wirbelgitter</translation>
    </message>
    <message>
        <source>Will it Fly? and every other figure here go by the two-surface formula; the vortex lattice is a second opinion.</source>
        <translation>„Fliegt es?“ und alle anderen Werte hier folgen der Zwei-Flächen-Formel; das Wirbelgitterverfahren ist eine zweite Meinung.</translation>
    </message>
    <message>
        <source>computing...</source>
        <translation>wird berechnet...</translation>
    </message>
    <message>
        <source>cannot be computed</source>
        <translation>nicht berechenbar</translation>
    </message>
    <message>
        <source>cannot be computed: </source>
        <translation type="vanished">nicht berechenbar: </translation>
    </message>
    <message>
        <source>the lattice gave no finite figure</source>
        <translation>das Gitter ergab keinen endlichen Wert</translation>
    </message>
    <message>
        <source>the lattice could not be solved</source>
        <translation>das Gitter ließ sich nicht lösen</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Extrapolated from three lattices (strips on each half by elements along the chord): </source>
        <translation type="vanished">Hochgerechnet aus drei Gittern (Streifen je Hälfte mal Elemente entlang der Tiefe): </translation>
    </message>
    <message>
        <source> by </source>
        <translation type="vanished"> mal </translation>
    </message>
    <message>
        <source> gives </source>
        <translation type="vanished"> ergibt </translation>
    </message>
    <message>
        <source>; </source>
        <translation type="vanished">; </translation>
    </message>
    <message>
        <source>.</source>
        <translation type="vanished">.</translation>
    </message>
    <message>
        <source>Edit Configuration</source>
        <translation>Konfiguration bearbeiten</translation>
    </message>
    <message>
        <source>Configuration Name</source>
        <translation>Name der Konfiguration</translation>
    </message>
    <message>
        <source>Configuration Filename</source>
        <translation>Dateiname der Konfiguration</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Calculate Wing Density</source>
        <translation>Dichte der Tragfläche berechnen</translation>
    </message>
    <message>
        <source>Calculate Fuselage Mass/Length</source>
        <translation>Rumpfmasse je Länge berechnen</translation>
    </message>
    <message>
        <source>Enter the mass of the entire wing piece of wood, in grams.  This calculation uses the currently entered span, width, and thickness.</source>
        <translation>Geben Sie die Masse des ganzen Holzstücks der Tragfläche in Gramm ein. Die Rechnung verwendet die eingetragene Spannweite, Breite und Dicke.</translation>
    </message>
    <message>
        <source>Calculate Fuselage Density</source>
        <translation>Dichte des Rumpfs berechnen</translation>
    </message>
    <message>
        <source>Enter the mass of the entire fuselage piece of wood, in grams.  This calculation uses the currently entered max fuselage length.</source>
        <translation>Geben Sie die Masse des ganzen Holzstücks des Rumpfs in Gramm ein. Die Rechnung verwendet die eingetragene größte Rumpflänge.</translation>
    </message>
    <message>
        <source>The configuration filename needs 5 to 12 characters, such as light.cfg (a name of up to 8, a period and up to 3 more), and no folder in it.</source>
        <translation>Der Dateiname braucht 5 bis 12 Zeichen, etwa light.cfg (Name aus bis zu 8 Zeichen, Punkt, bis zu 3 weitere), ohne Ordner.</translation>
    </message>
    <message>
        <source>%1 must be a number greater than 0; &quot;%2&quot; reads as %3.</source>
        <translation>%1 muss eine Zahl größer als 0 sein; „%2“ ergibt %3.</translation>
    </message>
    <message>
        <source>%1 must be a number greater than 0 and at most 3.4E+38; &quot;%2&quot; is larger.</source>
        <translation>%1 muss eine Zahl größer als 0 und höchstens 3.4E+38 sein; „%2“ ist größer.</translation>
    </message>
    <message>
        <source>%1 must be a number greater than 0; &quot;%2&quot; is too small to keep (it would be kept as 0).</source>
        <translation>%1 muss eine Zahl größer als 0 sein; „%2“ ist zu klein zum Speichern (es würde als 0 gespeichert).</translation>
    </message>
    <message>
        <source> Esc leaves the configuration as it was.</source>
        <translation> Esc lässt die Konfiguration, wie sie war.</translation>
    </message>
    <message>
        <source>Max Wing Span (cm)</source>
        <translation>Größte Spannweite (cm)</translation>
    </message>
    <message>
        <source>Max Wing Width (cm)</source>
        <translation>Größte Flächenbreite (cm)</translation>
    </message>
    <message>
        <source>Wing Thickness (cm)</source>
        <translation>Dicke der Tragfläche (cm)</translation>
    </message>
    <message>
        <source>Wing Density (kg/m^3)</source>
        <translation>Dichte der Tragfläche (kg/m^3)</translation>
    </message>
    <message>
        <source>Max Fuselage Length (cm)</source>
        <translation>Größte Rumpflänge (cm)</translation>
    </message>
    <message>
        <source>Fuselage Width (top) (cm)</source>
        <translation>Rumpfbreite (oben) (cm)</translation>
    </message>
    <message>
        <source>Fuselage Depth (side) (cm)</source>
        <translation>Rumpfhöhe (Seite) (cm)</translation>
    </message>
    <message>
        <source>Fuselage Mass/Length (kg/m)</source>
        <translation>Rumpfmasse je Länge (kg/m)</translation>
    </message>
    <message>
        <source>Max Nose Mass (g)</source>
        <translation>Größtes Nasengewicht (g)</translation>
    </message>
    <message>
        <source>Airfoil CL,alpha (1/radian)</source>
        <translation>Profil CL,alpha (1/Radiant)</translation>
    </message>
    <message>
        <source>Air Density (kg/m^3)</source>
        <translation>Luftdichte (kg/m^3)</translation>
    </message>
    <message>
        <source>Vanu Manual</source>
        <translation>Vanu-Handbuch</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Open in &amp;Web Browser</source>
        <translation>Im &amp;Browser öffnen</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vanu.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Vanu.</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Rumpf</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Tragfläche</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Höhenleitwerk</translation>
    </message>
    <message>
        <source>Vertical Tail</source>
        <translation>Seitenleitwerk</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Fuselage Length (cm)</source>
        <translation>Rumpflänge (cm)</translation>
    </message>
    <message>
        <source>Wing Location (cm)</source>
        <translation>Lage der Tragfläche (cm)</translation>
    </message>
    <message>
        <source>Stabilizer Location (cm)</source>
        <translation>Lage des Höhenleitwerks (cm)</translation>
    </message>
    <message>
        <source>Vertical Tail Location (cm)</source>
        <translation>Lage des Seitenleitwerks (cm)</translation>
    </message>
    <message>
        <source>Nose Mass (g)</source>
        <translation>Nasengewicht (g)</translation>
    </message>
    <message>
        <source>Span (cm)</source>
        <translation>Spannweite (cm)</translation>
    </message>
    <message>
        <source>Root Chord (cm)</source>
        <translation>Wurzeltiefe (cm)</translation>
    </message>
    <message>
        <source>Taper Ratio</source>
        <translation>Zuspitzung</translation>
    </message>
    <message>
        <source>Leading Edge Sweep Angle</source>
        <translation>Pfeilung der Vorderkante</translation>
    </message>
    <message>
        <source>Velocity (km/hr)</source>
        <translation>Geschwindigkeit (km/h)</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation>Höhe (cm)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Neuer Entwurf</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Entwurf öffnen</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Entwurf speichern</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Print Plans</source>
        <translation>Pläne drucken</translation>
    </message>
    <message>
        <source>E&amp;xit Vanu</source>
        <translation>Vanu &amp;beenden</translation>
    </message>
    <message>
        <source>Print Full-Size &amp;Templates...</source>
        <translation>&amp;Schablonen in Originalgröße drucken...</translation>
    </message>
    <message>
        <source>&amp;Export Outlines...</source>
        <translation>&amp;Umrisse exportieren...</translation>
    </message>
    <message>
        <source>Export for &amp;AVL / XFLR5...</source>
        <translation>Für &amp;AVL / XFLR5 exportieren...</translation>
    </message>
    <message>
        <source>&amp;Analyses</source>
        <translation>&amp;Analysen</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Werte aktualisieren</translation>
    </message>
    <message>
        <source>Will it Fly?</source>
        <translation>Fliegt es?</translation>
    </message>
    <message>
        <source>&amp;Balance...</source>
        <translation>&amp;Schwerpunkt...</translation>
    </message>
    <message>
        <source>Flyability &amp;Map...</source>
        <translation>Flugfähigkeits&amp;karte...</translation>
    </message>
    <message>
        <source>&amp;Throw It...</source>
        <translation>&amp;Werfen...</translation>
    </message>
    <message>
        <source>Make It &amp;Fly...</source>
        <translation>&amp;Flugfähig machen...</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Use 1 piece of wood</source>
        <translation>Ein Stück Holz verwenden</translation>
    </message>
    <message>
        <source>Use 1:1 Scaling</source>
        <translation>Maßstab 1:1 verwenden</translation>
    </message>
    <message>
        <source>Show Balance Band</source>
        <translation>Schwerpunktbereich zeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Vanu</source>
        <translation>Über Vanu</translation>
    </message>
    <message>
        <source>Vanu &amp;Manual</source>
        <translation>Vanu-&amp;Handbuch</translation>
    </message>
    <message>
        <source>The manual is not installed. It was looked for in:</source>
        <translation>Das Handbuch ist nicht installiert. Es wurde gesucht in:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Recent Designs</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Glider Name</source>
        <translation>Name des Gleiters</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Design fuselage, control surface placement, and nose mass</source>
        <translation>Rumpf, Lage der Flächen und Nasengewicht entwerfen</translation>
    </message>
    <message>
        <source>Design the wing</source>
        <translation>Die Tragfläche entwerfen</translation>
    </message>
    <message>
        <source>Design the horizontal stabilizer</source>
        <translation>Das Höhenleitwerk entwerfen</translation>
    </message>
    <message>
        <source>Design the vertical tail</source>
        <translation>Das Seitenleitwerk entwerfen</translation>
    </message>
    <message>
        <source>Display information on the current design</source>
        <translation>Informationen zum aktuellen Entwurf zeigen</translation>
    </message>
    <message>
        <source>Change the sweep type</source>
        <translation>Die Art der Pfeilung ändern</translation>
    </message>
    <message>
        <source>Displays the current part of the glider</source>
        <translation>Zeigt das aktuelle Teil des Gleiters</translation>
    </message>
    <message>
        <source>Type the name of your glider here</source>
        <translation>Geben Sie hier den Namen Ihres Gleiters ein</translation>
    </message>
    <message>
        <source>Information about your glider is sometimes displayed here</source>
        <translation>Hier erscheinen manchmal Informationen zu Ihrem Gleiter</translation>
    </message>
    <message>
        <source>Displays concise help information</source>
        <translation>Zeigt eine kurze Hilfe</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Flyability Map</source>
        <translation>Flugfähigkeitskarte</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;Waagrecht:</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>&amp;Senkrecht:</translation>
    </message>
    <message>
        <source>Point at a cell for its verdict; click it (or choose it with the arrow keys and press Return) to move the design there.</source>
        <translation>Zeigen Sie auf eine Zelle, um ihr Urteil zu sehen; klicken Sie darauf (oder wählen Sie sie mit den Pfeiltasten und drücken Sie die Eingabetaste), um den Entwurf dorthin zu setzen.</translation>
    </message>
    <message>
        <source> cannot be set: the sweep type computes it.</source>
        <translation type="vanished"> lässt sich nicht setzen: die Art der Pfeilung bestimmt ihn.</translation>
    </message>
    <message>
        <source>Flyability map</source>
        <translation>Flugfähigkeitskarte</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Open a Different Configuration</source>
        <translation>Eine andere Konfiguration öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Print Full-Size Templates</source>
        <translation>Schablonen in Originalgröße drucken</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Overlap:</source>
        <translation>Ü&amp;berlappung:</translation>
    </message>
    <message>
        <source>&amp;Margin:</source>
        <translation>&amp;Rand:</translation>
    </message>
    <message>
        <source>The printer&apos;s paper (%1)</source>
        <translation>Papier des Druckers (%1)</translation>
    </message>
    <message>
        <source>A4 or Letter, as this computer measures</source>
        <translation type="vanished">A4 oder Letter, je nach Maßsystem dieses Rechners</translation>
    </message>
    <message>
        <source>What neighbouring sheets share, for trimming and taping.</source>
        <translation>Was benachbarte Blätter gemeinsam haben, zum Beschneiden und Kleben.</translation>
    </message>
    <message>
        <source>What is left blank along each edge of the paper.</source>
        <translation>Was an jedem Rand des Papiers frei bleibt.</translation>
    </message>
    <message>
        <source>Introducing...Vanu</source>
        <translation>Darf ich vorstellen...Vanu</translation>
    </message>
    <message>
        <source>November 6, 1996</source>
        <translation>6. November 1996</translation>
    </message>
    <message>
        <source>Designs and evaluates small hand-launched gliders cut from a sheet of balsa and a balsa fuselage stick: mass and balance, stability, trim and stall, and full-size building plans.</source>
        <translation>Entwirft und prüft kleine Handwurfgleiter aus einem Balsabrett und einer Balsaleiste als Rumpf: Masse und Schwerpunkt, Stabilität, Trimm, Strömungsabriss sowie Baupläne in Originalgröße.</translation>
    </message>
    <message>
        <source>Throw It</source>
        <translation>Werfen</translation>
    </message>
    <message>
        <source>Launch &amp;angle:</source>
        <translation>&amp;Wurfwinkel:</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Geschwindigkeit:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>A&amp;nimate</source>
        <translation>A&amp;nimieren</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>&amp;Replay at:</source>
        <translation>Wiedergabe &amp;mit:</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>a quarter of real time</source>
        <translation>einem Viertel der Echtzeit</translation>
    </message>
    <message>
        <source>Static margin of the mean chord</source>
        <translation>Stabilitätsmaß der mittleren Flügeltiefe</translation>
    </message>
    <message>
        <source>Mean chord (wing area over span)</source>
        <translation>Mittlere Flügeltiefe (Fläche durch Spannweite)</translation>
    </message>
    <message>
        <source>Neutral point</source>
        <translation>Neutralpunkt</translation>
    </message>
    <message>
        <source>Center of gravity</source>
        <translation>Schwerpunkt</translation>
    </message>
    <message>
        <source>Static margin of the mean chord now</source>
        <translation>Stabilitätsmaß der mittleren Flügeltiefe jetzt</translation>
    </message>
    <message>
        <source>Nose mass for the margin</source>
        <translation>Nasengewicht für das Stabilitätsmaß</translation>
    </message>
    <message>
        <source>Nose mass that flies</source>
        <translation>Nasengewicht, mit dem es fliegt</translation>
    </message>
    <message>
        <source>Wing location for the margin</source>
        <translation>Lage der Tragfläche für das Stabilitätsmaß</translation>
    </message>
    <message>
        <source>Stabilizer trim</source>
        <translation>Einstellwinkel des Höhenleitwerks</translation>
    </message>
    <message>
        <source>Least dihedral</source>
        <translation>Kleinste V-Form</translation>
    </message>
    <message>
        <source>Apply Nose Mass</source>
        <translation>Nasengewicht übernehmen</translation>
    </message>
    <message>
        <source>Apply Wing Location</source>
        <translation>Lage der Tragfläche übernehmen</translation>
    </message>
    <message>
        <source>Change the overall fuselage length</source>
        <translation>Die Gesamtlänge des Rumpfs ändern</translation>
    </message>
    <message>
        <source>Change the location of root leading edge on fuselage</source>
        <translation>Die Lage der Vorderkante an der Wurzel auf dem Rumpf ändern</translation>
    </message>
    <message>
        <source>Change the amount of weight at the nose</source>
        <translation>Das Gewicht an der Nase ändern</translation>
    </message>
    <message>
        <source>Change the wing span</source>
        <translation>Die Spannweite der Tragfläche ändern</translation>
    </message>
    <message>
        <source>Change the wing&apos;s root chord</source>
        <translation>Die Wurzeltiefe der Tragfläche ändern</translation>
    </message>
    <message>
        <source>Change the wing&apos;s taper ratio (tip chord/root chord)</source>
        <translation>Die Zuspitzung der Tragfläche ändern (Randtiefe/Wurzeltiefe)</translation>
    </message>
    <message>
        <source>Change the sweep-back angle of the wing&apos;s leading edge (in degrees)</source>
        <translation>Die Pfeilung der Vorderkante der Tragfläche ändern (in Grad)</translation>
    </message>
    <message>
        <source>Change the velocity at which the glider will be thrown</source>
        <translation>Die Geschwindigkeit ändern, mit der der Gleiter geworfen wird</translation>
    </message>
    <message>
        <source>Change the stabilizer span</source>
        <translation>Die Spannweite des Höhenleitwerks ändern</translation>
    </message>
    <message>
        <source>Change the stabilizer&apos;s root chord</source>
        <translation>Die Wurzeltiefe des Höhenleitwerks ändern</translation>
    </message>
    <message>
        <source>Change the stabilizer&apos;s taper ratio (tip chord/root chord)</source>
        <translation>Die Zuspitzung des Höhenleitwerks ändern (Randtiefe/Wurzeltiefe)</translation>
    </message>
    <message>
        <source>Change the sweep-back angle of the stabilizer&apos;s leading edge (in degrees)</source>
        <translation>Die Pfeilung der Vorderkante des Höhenleitwerks ändern (in Grad)</translation>
    </message>
    <message>
        <source>Make It Fly</source>
        <translation>Flugfähig machen</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>wird gesucht...</translation>
    </message>
    <message>
        <source>Apply &amp;%1</source>
        <translation>&amp;%1 übernehmen</translation>
    </message>
    <message>
        <source>Apply Make It Fly</source>
        <translation>Flugfähig machen übernehmen</translation>
    </message>
    <message>
        <source>Do you really want to leave the nest?</source>
        <translation>Wollen Sie das Nest wirklich verlassen?</translation>
    </message>
    <message>
        <source>Your glider must be flyable before you can print plans.</source>
        <translation>Ihr Gleiter muss flugfähig sein, bevor Sie Pläne drucken können.</translation>
    </message>
    <message>
        <source>Vanu uses its built-in default configuration instead.</source>
        <translation>Vanu verwendet stattdessen seine eingebaute Standardkonfiguration.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Time aloft</source>
        <translation>Flugzeit</translation>
    </message>
    <message>
        <source>Glide speed</source>
        <translation>Gleitgeschwindigkeit</translation>
    </message>
    <message>
        <source>Glide angle</source>
        <translation>Gleitwinkel</translation>
    </message>
    <message>
        <source>Phugoid</source>
        <translation>Phygoide</translation>
    </message>
    <message>
        <source>Short period</source>
        <translation>Anstellwinkelschwingung</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Flug</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Change the vertical tail&apos;s height</source>
        <translation>Die Höhe des Seitenleitwerks ändern</translation>
    </message>
    <message>
        <source>Change the vertical tail&apos;s root chord</source>
        <translation>Die Wurzeltiefe des Seitenleitwerks ändern</translation>
    </message>
    <message>
        <source>Change the vertical tail&apos;s taper ratio (tip chord/root chord)</source>
        <translation>Die Zuspitzung des Seitenleitwerks ändern (Randtiefe/Wurzeltiefe)</translation>
    </message>
    <message>
        <source>Change the sweep-back angle of the vertical tail&apos;s leading edge (in degrees)</source>
        <translation>Die Pfeilung der Vorderkante des Seitenleitwerks ändern (in Grad)</translation>
    </message>
    <message>
        <source>You will lose any changes made since</source>
        <translation>Sie verlieren alle Änderungen seit</translation>
    </message>
    <message>
        <source>you last saved your glider.</source>
        <translation>dem letzten Speichern Ihres Gleiters.</translation>
    </message>
    <message>
        <source>Press OK to start a new glider.</source>
        <translation>Drücken Sie OK, um einen neuen Gleiter zu beginnen.</translation>
    </message>
    <message>
        <source>Open Glider</source>
        <translation>Gleiter öffnen</translation>
    </message>
    <message>
        <source>Press OK to open a different glider.</source>
        <translation>Drücken Sie OK, um einen anderen Gleiter zu öffnen.</translation>
    </message>
    <message>
        <source>Exiting Vanu</source>
        <translation>Vanu beenden</translation>
    </message>
    <message>
        <source>All unsaved data will be lost!</source>
        <translation>Alle nicht gespeicherten Daten gehen verloren!</translation>
    </message>
    <message>
        <source>Not Flyable</source>
        <translation>Nicht flugfähig</translation>
    </message>
    <message>
        <source>Not Named</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <source>Please give your glider a name.</source>
        <translation>Bitte geben Sie Ihrem Gleiter einen Namen.</translation>
    </message>
    <message>
        <source>Open Glider File...</source>
        <translation>Gleiterdatei öffnen...</translation>
    </message>
    <message>
        <source>Save Glider File As...</source>
        <translation>Gleiterdatei speichern unter...</translation>
    </message>
    <message>
        <source>Save Configuration File As...</source>
        <translation>Konfigurationsdatei speichern unter...</translation>
    </message>
    <message>
        <source>File Opened</source>
        <translation>Datei geöffnet</translation>
    </message>
    <message>
        <source>Glider Saved</source>
        <translation>Gleiter gespeichert</translation>
    </message>
    <message>
        <source>Configuration Saved</source>
        <translation>Konfiguration gespeichert</translation>
    </message>
    <message>
        <source>Plans Saved: </source>
        <translation type="vanished">Pläne gespeichert: </translation>
    </message>
    <message>
        <source>Templates Saved: </source>
        <translation type="vanished">Schablonen gespeichert: </translation>
    </message>
    <message>
        <source>Outlines Saved: </source>
        <translation type="vanished">Umrisse gespeichert: </translation>
    </message>
    <message>
        <source>Exported for AVL / XFLR5: </source>
        <translation type="vanished">Für AVL / XFLR5 exportiert: </translation>
    </message>
    <message>
        <source>Press Return to accept changes or Escape to throw out changes</source>
        <translation>Eingabe übernimmt die Änderung, Esc verwirft sie</translation>
    </message>
    <message>
        <source>Printing ... Please Wait</source>
        <translation>Es wird gedruckt ... Bitte warten</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Es ist kein Drucker verfügbar.</translation>
    </message>
    <message>
        <source>The plans could not be printed.</source>
        <translation>Die Pläne konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save the plans as a PDF file instead?</source>
        <translation>Die Pläne stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save Plans As PDF...</source>
        <translation>Pläne als PDF speichern...</translation>
    </message>
    <message>
        <source>The plans could not be saved:</source>
        <translation>Die Pläne konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Enter the mass of the entire wing piece of wood, in ounces.  This calculation uses the currently entered span, width, and thickness.</source>
        <translation>Geben Sie die Masse des ganzen Holzstücks der Tragfläche in Unzen ein. Die Rechnung verwendet die eingetragene Spannweite, Breite und Dicke.</translation>
    </message>
    <message>
        <source>Enter the mass of the entire fuselage piece of wood, in ounces.  This calculation uses the currently entered max fuselage length.</source>
        <translation>Geben Sie die Masse des ganzen Holzstücks des Rumpfs in Unzen ein. Die Rechnung verwendet die eingetragene größte Rumpflänge.</translation>
    </message>
    <message>
        <source>Max Wing Span (in)</source>
        <translation>Größte Spannweite (in)</translation>
    </message>
    <message>
        <source>Max Wing Width (in)</source>
        <translation>Größte Flächenbreite (in)</translation>
    </message>
    <message>
        <source>Wing Thickness (in)</source>
        <translation>Dicke der Tragfläche (in)</translation>
    </message>
    <message>
        <source>Wing Density (lb/ft^3)</source>
        <translation>Dichte der Tragfläche (lb/ft^3)</translation>
    </message>
    <message>
        <source>Max Fuselage Length (in)</source>
        <translation>Größte Rumpflänge (in)</translation>
    </message>
    <message>
        <source>Fuselage Width (top) (in)</source>
        <translation>Rumpfbreite (oben) (in)</translation>
    </message>
    <message>
        <source>Fuselage Depth (side) (in)</source>
        <translation>Rumpfhöhe (Seite) (in)</translation>
    </message>
    <message>
        <source>Max Nose Mass (oz)</source>
        <translation>Größtes Nasengewicht (oz)</translation>
    </message>
    <message>
        <source>Air Density (lb/ft^3)</source>
        <translation>Luftdichte (lb/ft^3)</translation>
    </message>
    <message>
        <source>Fuselage Length (in)</source>
        <translation>Rumpflänge (in)</translation>
    </message>
    <message>
        <source>Wing Location (in)</source>
        <translation>Lage der Tragfläche (in)</translation>
    </message>
    <message>
        <source>Stabilizer Location (in)</source>
        <translation>Lage des Höhenleitwerks (in)</translation>
    </message>
    <message>
        <source>Vertical Tail Location (in)</source>
        <translation>Lage des Seitenleitwerks (in)</translation>
    </message>
    <message>
        <source>Nose Mass (oz)</source>
        <translation>Nasengewicht (oz)</translation>
    </message>
    <message>
        <source>Span (in)</source>
        <translation>Spannweite (in)</translation>
    </message>
    <message>
        <source>Root Chord (in)</source>
        <translation>Wurzeltiefe (in)</translation>
    </message>
    <message>
        <source>Velocity (mph)</source>
        <translation>Geschwindigkeit (mph)</translation>
    </message>
    <message>
        <source>Height (in)</source>
        <translation>Höhe (in)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Zoll und Unzen</translation>
    </message>
    <message>
        <source>%1, as this computer measures (no printer)</source>
        <translation>%1, je nach Maßsystem dieses Rechners (kein Drucker)</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> mph</translation>
    </message>
    <message>
        <source> ft</source>
        <translation> ft</translation>
    </message>
    <message>
        <source>Fuselage Mass/Length (oz/ft)</source>
        <translation>Rumpfmasse je Länge (oz/ft)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Glider Files (*.vn)</source>
        <translation>Gleiterdateien (*.vn)</translation>
    </message>
    <message>
        <source>Config Files (*.cfg)</source>
        <translation>Konfigurationsdateien (*.cfg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>DXF Files (*.dxf)</source>
        <translation>DXF-Dateien (*.dxf)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG-Dateien (*.svg)</translation>
    </message>
    <message>
        <source>AVL Files (*.avl)</source>
        <translation>AVL-Dateien (*.avl)</translation>
    </message>
    <message>
        <source>XFLR5 Plane Files (*.xml)</source>
        <translation>XFLR5-Flugzeugdateien (*.xml)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Fuselage Length</source>
        <translation>Rumpflänge</translation>
    </message>
    <message>
        <source>Wing Location</source>
        <translation>Lage der Tragfläche</translation>
    </message>
    <message>
        <source>Stabilizer Location</source>
        <translation>Lage des Höhenleitwerks</translation>
    </message>
    <message>
        <source>Vertical Tail Location</source>
        <translation>Lage des Seitenleitwerks</translation>
    </message>
    <message>
        <source>Nose Mass</source>
        <translation>Nasengewicht</translation>
    </message>
    <message>
        <source>Wing Span</source>
        <translation>Spannweite der Tragfläche</translation>
    </message>
    <message>
        <source>Wing Root Chord</source>
        <translation>Wurzeltiefe der Tragfläche</translation>
    </message>
    <message>
        <source>Wing Taper Ratio</source>
        <translation>Zuspitzung der Tragfläche</translation>
    </message>
    <message>
        <source>Wing Sweep Angle</source>
        <translation>Pfeilung der Tragfläche</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Stabilizer Span</source>
        <translation>Spannweite des Höhenleitwerks</translation>
    </message>
    <message>
        <source>Stabilizer Root Chord</source>
        <translation>Wurzeltiefe des Höhenleitwerks</translation>
    </message>
    <message>
        <source>Stabilizer Taper Ratio</source>
        <translation>Zuspitzung des Höhenleitwerks</translation>
    </message>
    <message>
        <source>Stabilizer Sweep Angle</source>
        <translation>Pfeilung des Höhenleitwerks</translation>
    </message>
    <message>
        <source>Vertical Tail Height</source>
        <translation>Höhe des Seitenleitwerks</translation>
    </message>
    <message>
        <source>Vertical Tail Root Chord</source>
        <translation>Wurzeltiefe des Seitenleitwerks</translation>
    </message>
    <message>
        <source>Vertical Tail Taper Ratio</source>
        <translation>Zuspitzung des Seitenleitwerks</translation>
    </message>
    <message>
        <source>Vertical Tail Sweep Angle</source>
        <translation>Pfeilung des Seitenleitwerks</translation>
    </message>
    <message>
        <source>Wing Sweep Type</source>
        <translation>Art der Pfeilung der Tragfläche</translation>
    </message>
    <message>
        <source>Stabilizer Sweep Type</source>
        <translation>Art der Pfeilung des Höhenleitwerks</translation>
    </message>
    <message>
        <source>Vertical Tail Sweep Type</source>
        <translation>Art der Pfeilung des Seitenleitwerks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Glider CG</source>
        <translation>Schwerpunkt</translation>
    </message>
    <message>
        <source>Glider Mass</source>
        <translation>Gesamtmasse</translation>
    </message>
    <message>
        <source>Wing Loading</source>
        <translation>Flächenlast</translation>
    </message>
    <message>
        <source>Planform Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Streckung</translation>
    </message>
    <message>
        <source>Tip Chord</source>
        <translation>Randtiefe</translation>
    </message>
    <message>
        <source>Tip Sweep</source>
        <translation>Randpfeilung</translation>
    </message>
    <message>
        <source>-- (none at a zero flight angle of attack)</source>
        <translation>-- (keine bei einem Anstellwinkel von null)</translation>
    </message>
    <message>
        <source>-- (none for this design)</source>
        <translation>-- (keine für diesen Entwurf)</translation>
    </message>
    <message>
        <source>It will fly!</source>
        <translation>Es wird fliegen!</translation>
    </message>
    <message>
        <source>You should:</source>
        <translation>Sie sollten:</translation>
    </message>
    <message>
        <source>You may:</source>
        <translation>Sie können:</translation>
    </message>
    <message>
        <source>The vertical tail is incorrectly placed or sized.</source>
        <translation>Das Seitenleitwerk ist falsch platziert oder bemessen.</translation>
    </message>
    <message>
        <source>Increase its area, or</source>
        <translation>seine Fläche vergrößern oder</translation>
    </message>
    <message>
        <source>Move it further aft.</source>
        <translation>es weiter nach hinten setzen.</translation>
    </message>
    <message>
        <source>The vertical tail may be larger than necessary.</source>
        <translation>Das Seitenleitwerk ist vielleicht größer als nötig.</translation>
    </message>
    <message>
        <source>The stabilizer is probably incorrectly placed or sized.</source>
        <translation>Das Höhenleitwerk ist wahrscheinlich falsch platziert oder bemessen.</translation>
    </message>
    <message>
        <source>Move it further aft (If it&apos;s a tail), or</source>
        <translation>es weiter nach hinten setzen (wenn es hinten sitzt) oder</translation>
    </message>
    <message>
        <source>Move it further forward (If it&apos;s a canard.)</source>
        <translation>es weiter nach vorn setzen (bei einem Entenleitwerk).</translation>
    </message>
    <message>
        <source>The stabilizer may be larger than necessary.</source>
        <translation>Das Höhenleitwerk ist vielleicht größer als nötig.</translation>
    </message>
    <message>
        <source>The lift required is too large for the design.</source>
        <translation>Der nötige Auftrieb ist für den Entwurf zu groß.</translation>
    </message>
    <message>
        <source>Increase the velocity, or</source>
        <translation>die Geschwindigkeit erhöhen oder</translation>
    </message>
    <message>
        <source>Increase the size of the wing, or</source>
        <translation>die Tragfläche vergrößern oder</translation>
    </message>
    <message>
        <source>Decrease the mass at the nose.</source>
        <translation>das Nasengewicht verringern.</translation>
    </message>
    <message>
        <source>The center of gravity is behind the neutral point.</source>
        <translation>Der Schwerpunkt liegt hinter dem Neutralpunkt.</translation>
    </message>
    <message>
        <source>(The glider will be unstable)</source>
        <translation>(Der Gleiter wird instabil sein)</translation>
    </message>
    <message>
        <source>Move the wing farther aft, or</source>
        <translation>die Tragfläche weiter nach hinten setzen oder</translation>
    </message>
    <message>
        <source>Add more mass to the nose.</source>
        <translation>mehr Gewicht an die Nase geben.</translation>
    </message>
    <message>
        <source>The static margin for stability %1 is less than the recommended value (0.05).</source>
        <translation>Das Stabilitätsmaß %1 liegt unter dem empfohlenen Wert (0.05).</translation>
    </message>
    <message>
        <source>(The glider may have marginal stability if the static margin is too close to zero.)</source>
        <translation>(Der Gleiter ist womöglich kaum stabil, wenn das Stabilitätsmaß zu nahe bei null liegt.)</translation>
    </message>
    <message>
        <source>The required stabilizer angle is excessively large.</source>
        <translation>Der nötige Einstellwinkel des Höhenleitwerks ist viel zu groß.</translation>
    </message>
    <message>
        <source>(Take steps to move the neutral point closer to the center of gravity.)</source>
        <translation>(Den Neutralpunkt näher an den Schwerpunkt bringen.)</translation>
    </message>
    <message>
        <source>Under these conditions (angle of attack and canard angle), the canard has stalled.</source>
        <translation>Unter diesen Bedingungen (Anstellwinkel und Einstellwinkel des Entenleitwerks) ist das Entenleitwerk überzogen.</translation>
    </message>
    <message>
        <source>Decrease the mass at the nose, or</source>
        <translation>das Nasengewicht verringern oder</translation>
    </message>
    <message>
        <source>Increase the size of the stabilizer.</source>
        <translation>das Höhenleitwerk vergrößern.</translation>
    </message>
    <message>
        <source>The flight angle of attack is quite large.</source>
        <translation>Der Anstellwinkel im Flug ist recht groß.</translation>
    </message>
    <message>
        <source>(The glider may fly, but it will stall easily.)</source>
        <translation>(Der Gleiter fliegt vielleicht, überzieht aber leicht.)</translation>
    </message>
    <message>
        <source>Decrease the mass to the nose, or</source>
        <translation>das Nasengewicht verringern oder</translation>
    </message>
    <message>
        <source>Increase the size of the wing.</source>
        <translation>die Tragfläche vergrößern.</translation>
    </message>
    <message>
        <source>The estimated mass of the glider is zero or less.</source>
        <translation>Die geschätzte Masse des Gleiters ist null oder weniger.</translation>
    </message>
    <message>
        <source>(The glider cannot be balanced or trimmed without weight.)</source>
        <translation>(Ohne Gewicht lässt sich der Gleiter weder auswiegen noch trimmen.)</translation>
    </message>
    <message>
        <source>Check the wing thickness and density in the configuration, or</source>
        <translation>Dicke und Dichte der Tragfläche in der Konfiguration prüfen oder</translation>
    </message>
    <message>
        <source>Check the fuselage mass/length in the configuration, or</source>
        <translation>die Rumpfmasse je Länge in der Konfiguration prüfen oder</translation>
    </message>
    <message>
        <source>Add mass to the nose.</source>
        <translation>Gewicht an die Nase geben.</translation>
    </message>
    <message>
        <source>The design cannot be analyzed with these values.</source>
        <translation>Mit diesen Werten lässt sich der Entwurf nicht analysieren.</translation>
    </message>
    <message>
        <source>(A figure of the analysis has no value for this design and configuration.)</source>
        <translation>(Eine Größe der Analyse hat für diesen Entwurf und diese Konfiguration keinen Wert.)</translation>
    </message>
    <message>
        <source>Check the values of the configuration, or</source>
        <translation>die Werte der Konfiguration prüfen oder</translation>
    </message>
    <message>
        <source>Return the design to more usual sizes.</source>
        <translation>den Entwurf auf üblichere Maße zurückführen.</translation>
    </message>
    <message>
        <source>The center of gravity is exactly at the neutral point.</source>
        <translation>Der Schwerpunkt liegt genau im Neutralpunkt.</translation>
    </message>
    <message>
        <source>(The glider has no stability, so no stabilizer angle will trim it.)</source>
        <translation>(Der Gleiter hat keine Stabilität, daher trimmt ihn kein Einstellwinkel des Höhenleitwerks.)</translation>
    </message>
    <message>
        <source>The design makes no lift at its stall angle.</source>
        <translation>Der Entwurf erzeugt bei seinem Abrisswinkel keinen Auftrieb.</translation>
    </message>
    <message>
        <source>(The stall velocity cannot be estimated.)</source>
        <translation>(Die Abrissgeschwindigkeit lässt sich nicht schätzen.)</translation>
    </message>
    <message>
        <source>Increase the wing span, or</source>
        <translation>die Spannweite der Tragfläche vergrößern oder</translation>
    </message>
    <message>
        <source>Decrease the size of the stabilizer.</source>
        <translation>das Höhenleitwerk verkleinern.</translation>
    </message>
    <message>
        <source>The design makes no lift in trimmed flight.</source>
        <translation>Der Entwurf erzeugt im getrimmten Flug keinen Auftrieb.</translation>
    </message>
    <message>
        <source>(The glide angle cannot be estimated.)</source>
        <translation>(Der Gleitwinkel lässt sich nicht schätzen.)</translation>
    </message>
    <message>
        <source>The drag of a wing this slender cannot be estimated.</source>
        <translation>Der Widerstand einer so schlanken Tragfläche lässt sich nicht schätzen.</translation>
    </message>
    <message>
        <source>Decrease the wing span, or</source>
        <translation>die Spannweite der Tragfläche verkleinern oder</translation>
    </message>
    <message>
        <source>Increase the wing root chord.</source>
        <translation>die Wurzeltiefe der Tragfläche vergrößern.</translation>
    </message>
    <message>
        <source>Dimensions &amp; Statistics</source>
        <translation>Abmessungen &amp; Werte</translation>
    </message>
    <message>
        <source>Vanu Evaluation Number: </source>
        <translation>Vanu-Bewertungszahl: </translation>
    </message>
    <message>
        <source>Fuselage Length: </source>
        <translation>Rumpflänge: </translation>
    </message>
    <message>
        <source>Wing Location: </source>
        <translation>Lage der Tragfläche: </translation>
    </message>
    <message>
        <source>Stabilizer Location: </source>
        <translation>Lage des Höhenleitwerks: </translation>
    </message>
    <message>
        <source>Vertical Tail Location: </source>
        <translation>Lage des Seitenleitwerks: </translation>
    </message>
    <message>
        <source>Mass at Nose: </source>
        <translation>Nasengewicht: </translation>
    </message>
    <message>
        <source>Center of Gravity Location: </source>
        <translation>Lage des Schwerpunkts: </translation>
    </message>
    <message>
        <source>Neutral Point Location: </source>
        <translation>Lage des Neutralpunkts: </translation>
    </message>
    <message>
        <source>ESTIMATED Mass: </source>
        <translation>GESCHÄTZTE Masse: </translation>
    </message>
    <message>
        <source>Throwing Velocity: </source>
        <translation>Wurfgeschwindigkeit: </translation>
    </message>
    <message>
        <source> km/hr</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Flight Angle of Attack: </source>
        <translation>Anstellwinkel im Flug: </translation>
    </message>
    <message>
        <source>Stabilizer Incidence Angle: </source>
        <translation>Einstellwinkel des Höhenleitwerks: </translation>
    </message>
    <message>
        <source> degrees (positive upward)</source>
        <translation> Grad (positiv nach oben)</translation>
    </message>
    <message>
        <source>ESTIMATED Stall Angle: </source>
        <translation>GESCHÄTZTER Abrisswinkel: </translation>
    </message>
    <message>
        <source>ESTIMATED Stall Velocity: </source>
        <translation>GESCHÄTZTE Abrissgeschwindigkeit: </translation>
    </message>
    <message>
        <source>ESTIMATED Glide Angle: </source>
        <translation>GESCHÄTZTER Gleitwinkel: </translation>
    </message>
    <message>
        <source> degrees (positive downward)</source>
        <translation> Grad (positiv nach unten)</translation>
    </message>
    <message>
        <source>ESTIMATED CDo: </source>
        <translation>GESCHÄTZTES CDo: </translation>
    </message>
    <message>
        <source>Wing Span: </source>
        <translation>Spannweite der Tragfläche: </translation>
    </message>
    <message>
        <source>Wing Root Chord: </source>
        <translation>Wurzeltiefe der Tragfläche: </translation>
    </message>
    <message>
        <source>Wing Taper Ratio: </source>
        <translation>Zuspitzung der Tragfläche: </translation>
    </message>
    <message>
        <source>Wing Tip Chord: </source>
        <translation>Randtiefe der Tragfläche: </translation>
    </message>
    <message>
        <source>Wing Tip Sweep Distance: </source>
        <translation>Randpfeilung der Tragfläche: </translation>
    </message>
    <message>
        <source>Wing Leading Edge Sweep Angle: </source>
        <translation>Pfeilung der Vorderkante der Tragfläche: </translation>
    </message>
    <message>
        <source>Wing Aspect Ratio: </source>
        <translation>Streckung der Tragfläche: </translation>
    </message>
    <message>
        <source>CL,alpha: </source>
        <translation>CL,alpha: </translation>
    </message>
    <message>
        <source> 1/radian</source>
        <translation> 1/Radiant</translation>
    </message>
    <message>
        <source>Stabilizer Span: </source>
        <translation>Spannweite des Höhenleitwerks: </translation>
    </message>
    <message>
        <source>Stabilizer Root Chord: </source>
        <translation>Wurzeltiefe des Höhenleitwerks: </translation>
    </message>
    <message>
        <source>Stabilizer Taper Ratio: </source>
        <translation>Zuspitzung des Höhenleitwerks: </translation>
    </message>
    <message>
        <source>Stabilizer Tip Chord: </source>
        <translation>Randtiefe des Höhenleitwerks: </translation>
    </message>
    <message>
        <source>Stabilizer Tip Sweep Distance: </source>
        <translation>Randpfeilung des Höhenleitwerks: </translation>
    </message>
    <message>
        <source>Stabilizer Leading Edge Sweep Angle: </source>
        <translation>Pfeilung der Vorderkante des Höhenleitwerks: </translation>
    </message>
    <message>
        <source>Stabilizer Aspect Ratio: </source>
        <translation>Streckung des Höhenleitwerks: </translation>
    </message>
    <message>
        <source>Vertical Tail Height: </source>
        <translation>Höhe des Seitenleitwerks: </translation>
    </message>
    <message>
        <source>Vertical Tail Root Chord: </source>
        <translation>Wurzeltiefe des Seitenleitwerks: </translation>
    </message>
    <message>
        <source>Vertical Tail Taper Ratio: </source>
        <translation>Zuspitzung des Seitenleitwerks: </translation>
    </message>
    <message>
        <source>Vertical Tail Tip Chord: </source>
        <translation>Randtiefe des Seitenleitwerks: </translation>
    </message>
    <message>
        <source>Vertical Tail Tip Sweep Distance: </source>
        <translation>Randpfeilung des Seitenleitwerks: </translation>
    </message>
    <message>
        <source>Vertical Tail Leading Edge Sweep Angle: </source>
        <translation>Pfeilung der Vorderkante des Seitenleitwerks: </translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Es ist kein Standarddrucker eingerichtet.</translation>
    </message>
    <message>
        <source>The plans could not be started on the device.</source>
        <translation>Der Druck der Pläne ließ sich auf dem Gerät nicht starten.</translation>
    </message>
    <message>
        <source>The printer could not finish the page.</source>
        <translation>Der Drucker konnte die Seite nicht fertigstellen.</translation>
    </message>
    <message>
        <source>The file could not be finished.</source>
        <translation>Die Datei konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>The plans need the program&apos;s fonts, which are not loaded.</source>
        <translation>Die Pläne brauchen die Schriften des Programms, die nicht geladen sind.</translation>
    </message>
    <message>
        <source>Page %1 of the plans was not printed. %2</source>
        <translation>Seite %1 der Pläne wurde nicht gedruckt. %2</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: %2</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an: %2</translation>
    </message>
    <message>
        <source>The print system could not be asked about the job on %1: %2 could not be loaded.</source>
        <translation>Das Drucksystem konnte nicht nach dem Auftrag auf %1 gefragt werden: %2 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The print system aborted the job on %1.</source>
        <translation>Das Drucksystem hat den Auftrag auf %1 abgebrochen.</translation>
    </message>
    <message>
        <source>The print system aborted the job on %1: %2</source>
        <translation>Das Drucksystem hat den Auftrag auf %1 abgebrochen: %2</translation>
    </message>
    <message>
        <source>The print system cancelled the job on %1.</source>
        <translation>Das Drucksystem hat den Auftrag auf %1 storniert.</translation>
    </message>
    <message>
        <source>The print system cancelled the job on %1: %2</source>
        <translation>Das Drucksystem hat den Auftrag auf %1 storniert: %2</translation>
    </message>
    <message>
        <source>The print system did not take the job on %1: %2</source>
        <translation>Das Drucksystem hat den Auftrag auf %1 nicht angenommen: %2</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>The templates need the program&apos;s fonts, which are not loaded.</source>
        <translation>Die Schablonen brauchen die Schriften des Programms, die nicht geladen sind.</translation>
    </message>
    <message>
        <source>The templates were not printed. %1</source>
        <translation>Die Schablonen wurden nicht gedruckt. %1</translation>
    </message>
    <message>
        <source>The full-size templates take %1 sheets. Print them all?</source>
        <translation>Die Schablonen in Originalgröße brauchen %1 Blätter. Alle drucken?</translation>
    </message>
    <message>
        <source>The templates could not be printed.</source>
        <translation>Die Schablonen konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save the templates as a PDF file instead?</source>
        <translation>Die Schablonen stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save Templates As PDF...</source>
        <translation>Schablonen als PDF speichern...</translation>
    </message>
    <message>
        <source>The templates could not be saved:</source>
        <translation>Die Schablonen konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Export Outlines</source>
        <translation>Umrisse exportieren</translation>
    </message>
    <message>
        <source>The outlines could not be exported:</source>
        <translation>Die Umrisse konnten nicht exportiert werden:</translation>
    </message>
    <message>
        <source>Export for AVL / XFLR5</source>
        <translation>Für AVL / XFLR5 exportieren</translation>
    </message>
    <message>
        <source>The design could not be exported:</source>
        <translation>Der Entwurf konnte nicht exportiert werden:</translation>
    </message>
    <message>
        <source>%1 cannot be set: the sweep type computes it.</source>
        <translation>%1 lässt sich nicht einstellen: die Art der Pfeilung bestimmt den Wert.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>%1 at a nose mass of %2</source>
        <translation>%1 bei %2 Nasengewicht</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 to %2, with some masses between that do not fly</source>
        <translation>%1 bis %2, mit einigen Massen dazwischen, die nicht fliegen</translation>
    </message>
    <message>
        <source>none from 0 to %1</source>
        <translation>keines von 0 bis %1</translation>
    </message>
    <message>
        <source>%1 at a nose mass of %2 (the wing&apos;s first position)</source>
        <translation>%1 bei %2 Nasengewicht (vorderste Lage der Tragfläche)</translation>
    </message>
    <message>
        <source>%1 at a nose mass of %2 (the wing&apos;s last position)</source>
        <translation>%1 bei %2 Nasengewicht (hinterste Lage der Tragfläche)</translation>
    </message>
    <message>
        <source>raise the trailing edge %1 over its root chord (%2 degrees)</source>
        <translation>Hinterkante um %1 anheben, auf die Wurzeltiefe gemessen (%2 Grad)</translation>
    </message>
    <message>
        <source>raise the leading edge %1 over its root chord (%2 degrees)</source>
        <translation>Vorderkante um %1 anheben, auf die Wurzeltiefe gemessen (%2 Grad)</translation>
    </message>
    <message>
        <source>level (no incidence)</source>
        <translation>waagrecht (kein Einstellwinkel)</translation>
    </message>
    <message>
        <source>none: the stabilizer would have to be set at %1 degrees, more than the 5 degrees either way it can be</source>
        <translation>keiner: das Höhenleitwerk müsste auf %1 Grad stehen, mehr als die möglichen 5 Grad nach jeder Seite</translation>
    </message>
    <message>
        <source>%1 degrees each panel; one-piece wing: raise each tip %2 over the center</source>
        <translation>%1 Grad je Flächenhälfte; einteilige Tragfläche: jedes Ende um %2 über die Mitte anheben</translation>
    </message>
    <message>
        <source>none: the vertical tail is not behind the center of gravity</source>
        <translation>keine: das Seitenleitwerk liegt nicht hinter dem Schwerpunkt</translation>
    </message>
    <message>
        <source>No nose mass gives this margin: it jumps past it where the stabilizer passes the center of gravity.</source>
        <translation>Kein Nasengewicht ergibt dieses Stabilitätsmaß: es springt darüber hinweg, wo das Höhenleitwerk den Schwerpunkt passiert.</translation>
    </message>
    <message>
        <source>No nose mass gives this margin: the center of gravity would have to lie ahead of the nose.</source>
        <translation>Kein Nasengewicht ergibt dieses Stabilitätsmaß: der Schwerpunkt müsste vor der Nase liegen.</translation>
    </message>
    <message>
        <source>Even without nose mass the static margin is larger than this: %1.</source>
        <translation>Schon ohne Nasengewicht ist das Stabilitätsmaß größer: %1.</translation>
    </message>
    <message>
        <source>Even the largest nose mass (%1) gives a smaller static margin than this: %2.</source>
        <translation>Selbst das größte Nasengewicht (%1) ergibt ein kleineres Stabilitätsmaß: %2.</translation>
    </message>
    <message>
        <source>move the wing forward to %1 at a nose mass of %2</source>
        <translation>die Tragfläche nach vorn auf %1 setzen, bei %2 Nasengewicht</translation>
    </message>
    <message>
        <source>move the wing aft to %1 at a nose mass of %2</source>
        <translation>die Tragfläche nach hinten auf %1 setzen, bei %2 Nasengewicht</translation>
    </message>
    <message>
        <source>move the wing forward</source>
        <translation>die Tragfläche nach vorn setzen</translation>
    </message>
    <message>
        <source>move the wing aft</source>
        <translation>die Tragfläche nach hinten setzen</translation>
    </message>
    <message>
        <source>The design has no neutral point to balance about.</source>
        <translation>Der Entwurf hat keinen Neutralpunkt, nach dem sich der Schwerpunkt richten könnte.</translation>
    </message>
    <message>
        <source>At %1 it will not fly: %2</source>
        <translation>Bei %1 fliegt es nicht: %2</translation>
    </message>
    <message>
        <source>With the wing at %1 it will not fly: %2</source>
        <translation>Mit der Tragfläche bei %1 fliegt es nicht: %2</translation>
    </message>
    <message>
        <source>CG 0.05–0.15</source>
        <translation>SP 0.05–0.15</translation>
    </message>
    <message>
        <source>It already flies: its static margin of %1 lies inside the band %2 to %3.</source>
        <translation>Es fliegt schon: sein Stabilitätsmaß von %1 liegt im Bereich %2 bis %3.</translation>
    </message>
    <message>
        <source>It flies, but its static margin of %1 lies outside the band %2 to %3.</source>
        <translation>Es fliegt, aber sein Stabilitätsmaß von %1 liegt außerhalb des Bereichs %2 bis %3.</translation>
    </message>
    <message>
        <source>It does not fly: %1</source>
        <translation>Es fliegt nicht: %1</translation>
    </message>
    <message>
        <source>No change of up to %1 bar makes it fly; the nearest design found: %2</source>
        <translation>Keine Änderung von bis zu %1 Balken macht es flugfähig; der nächste gefundene Entwurf: %2</translation>
    </message>
    <message>
        <source>No change of up to %1 bars makes it fly; the nearest design found: %2</source>
        <translation>Keine Änderung von bis zu %1 Balken macht es flugfähig; der nächste gefundene Entwurf: %2</translation>
    </message>
    <message>
        <source>It flies, but its static margin stays outside the band.</source>
        <translation>Es fliegt, aber sein Stabilitätsmaß bleibt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>Alternative %1 (1 bar)</source>
        <translation>Vorschlag %1 (1 Balken)</translation>
    </message>
    <message>
        <source>Alternative %1 (%2 bars)</source>
        <translation>Vorschlag %1 (%2 Balken)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>static margin %1, evaluation number %2, glide angle %3 degrees</source>
        <translation>Stabilitätsmaß %1, Bewertungszahl %2, Gleitwinkel %3 Grad</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s (still aloft)</source>
        <translation>%1 s (noch in der Luft)</translation>
    </message>
    <message>
        <source>period %1 s, damping ratio %2</source>
        <translation>Periode %1 s, Dämpfungsgrad %2</translation>
    </message>
    <message>
        <source>none (the slow motion does not swing)</source>
        <translation>keine (die langsame Bewegung schwingt nicht)</translation>
    </message>
    <message>
        <source>real roots %1 and %2 per second</source>
        <translation>reelle Wurzeln %1 und %2 pro Sekunde</translation>
    </message>
    <message>
        <source>a pair %1 ± %2i per second (period %3 s, damping ratio %4)</source>
        <translation>ein Paar %1 ± %2i pro Sekunde (Periode %3 s, Dämpfungsgrad %4)</translation>
    </message>
    <message>
        <source>A steady glide: it settles on its glide path</source>
        <translation>Ein ruhiger Gleitflug: es pendelt sich auf seiner Gleitbahn ein</translation>
    </message>
    <message>
        <source>A gentle phugoid: it swings slowly up and down about its glide path</source>
        <translation>Eine sanfte Phygoide: es schwingt langsam um seine Gleitbahn auf und ab</translation>
    </message>
    <message>
        <source>It climbs and stalls: a surface passes its stall angle</source>
        <translation>Es steigt und überzieht: eine Fläche überschreitet ihren Abrisswinkel</translation>
    </message>
    <message>
        <source>It pitches away: its pitch runs off, doubling every %1 s,</source>
        <translation>Es kippt weg: seine Längsneigung läuft davon und verdoppelt sich alle %1 s,</translation>
    </message>
    <message>
        <source>%1 and lands %2 m away after %3 s.</source>
        <translation>%1 und landet nach %3 s in %2 m Entfernung.</translation>
    </message>
    <message>
        <source>%1 and lands %2 ft away after %3 s.</source>
        <translation>%1 und landet nach %3 s in %2 ft Entfernung.</translation>
    </message>
    <message>
        <source>%1 and is still aloft after %2 s, %3 m away.</source>
        <translation>%1 und ist nach %2 s in %3 m Entfernung noch in der Luft.</translation>
    </message>
    <message>
        <source>%1 and is still aloft after %2 s, %3 ft away.</source>
        <translation>%1 und ist nach %2 s in %3 ft Entfernung noch in der Luft.</translation>
    </message>
    <message>
        <source>No flight: %1.</source>
        <translation>Kein Flug: %1.</translation>
    </message>
    <message>
        <source>no steady glide was found for this design: the glide and its modes have no figures.</source>
        <translation>für diesen Entwurf wurde kein ruhiger Gleitflug gefunden: Gleitflug und Eigenformen haben keine Werte.</translation>
    </message>
    <message>
        <source>&quot;Will it Fly?&quot; says it will fly, with a static margin of %1 by the two-surface formula, but the flight simulation finds it pitches away (a root of +%2 per second).</source>
        <translation>„Fliegt es?“ sagt, es fliegt, mit einem Stabilitätsmaß von %1 nach der Zwei-Flächen-Formel, aber in der Flugsimulation kippt es weg (eine Wurzel von +%2 pro Sekunde).</translation>
    </message>
    <message>
        <source>&quot;Will it Fly?&quot; says it will fly, with a static margin of %1 by the two-surface formula, but the vortex lattice gives a static margin of %3.</source>
        <translation>„Fliegt es?“ sagt, es fliegt, mit einem Stabilitätsmaß von %1 nach der Zwei-Flächen-Formel, aber das Wirbelgitter ergibt ein Stabilitätsmaß von %3.</translation>
    </message>
    <message>
        <source>&quot;Will it Fly?&quot; says it will fly, with a static margin of %1 by the two-surface formula, but the flight simulation finds it pitches away (a root of +%2 per second) and the vortex lattice gives a static margin of %3.</source>
        <translation>„Fliegt es?“ sagt, es fliegt, mit einem Stabilitätsmaß von %1 nach der Zwei-Flächen-Formel, aber in der Flugsimulation kippt es weg (eine Wurzel von +%2 pro Sekunde), und das Wirbelgitter ergibt ein Stabilitätsmaß von %3.</translation>
    </message>
    <message>
        <source>For a canard &quot;Will it Fly?&quot; reckons the glide with the canard counted as a tail (nine tenths of its lift, in the wing&apos;s downwash) and gives a glide angle of %1 degrees; the flight simulation flies the canard in free air.</source>
        <translation>Bei einer Ente rechnet „Fliegt es?“ den Gleitflug, als wäre das Entenleitwerk ein Leitwerk hinten (neun Zehntel seines Auftriebs, im Abwind der Tragfläche), und gibt einen Gleitwinkel von %1 Grad; die Flugsimulation fliegt das Entenleitwerk in freier Luft.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>a surface past its stall angle (dashed)</source>
        <translation>eine Fläche über ihrem Abrisswinkel (gestrichelt)</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>glider drawn %1 times its size</source>
        <translation>Gleiter %1-fach vergrößert</translation>
    </message>
    <message>
        <source>No flight to show.</source>
        <translation>Kein Flug zu zeigen.</translation>
    </message>
    <message>
        <source>Wing X Location</source>
        <translation>Lage der Tragfläche</translation>
    </message>
    <message>
        <source>Stabilizer X Location</source>
        <translation>Lage des Höhenleitwerks</translation>
    </message>
    <message>
        <source>Vertical Tail X Location</source>
        <translation>Lage des Seitenleitwerks</translation>
    </message>
    <message>
        <source>Mass at the nose</source>
        <translation>Nasengewicht</translation>
    </message>
    <message>
        <source>Throwing Velocity</source>
        <translation>Wurfgeschwindigkeit</translation>
    </message>
    <message>
        <source>Wing LE Angle</source>
        <translation>Pfeilung der Tragfläche</translation>
    </message>
    <message>
        <source>Stabilizer LE Angle</source>
        <translation>Pfeilung des Höhenleitwerks</translation>
    </message>
    <message>
        <source>Vertical Tail LE Angle</source>
        <translation>Pfeilung des Seitenleitwerks</translation>
    </message>
    <message>
        <source>It will fly</source>
        <translation>Es wird fliegen</translation>
    </message>
    <message>
        <source>It will fly, with a note</source>
        <translation>Es wird fliegen, mit Hinweis</translation>
    </message>
    <message>
        <source>Balance: CG behind the NP, or no lift</source>
        <translation>Schwerpunkt hinter dem NP oder kein Auftrieb</translation>
    </message>
    <message>
        <source>Trim: stabilizer angle over 5°</source>
        <translation>Trimm: Einstellwinkel über 5°</translation>
    </message>
    <message>
        <source>Stall: flies too near the stall</source>
        <translation>Abriss: fliegt zu nahe am Abriss</translation>
    </message>
    <message>
        <source>Tail volume too small</source>
        <translation>Leitwerksvolumen zu klein</translation>
    </message>
    <message>
        <source>No analysis: no mass, lift or drag</source>
        <translation>Keine Analyse: ohne Masse/Auftrieb/Widerstand</translation>
    </message>
    <message>
        <source>the glider has no mass</source>
        <translation>der Gleiter hat keine Masse</translation>
    </message>
    <message>
        <source>the center of gravity is exactly at the neutral point, where no stabilizer angle trims the glider</source>
        <translation>der Schwerpunkt liegt genau im Neutralpunkt, wo kein Einstellwinkel des Höhenleitwerks den Gleiter trimmt</translation>
    </message>
    <message>
        <source>the analysis finds no trim for this design</source>
        <translation>die Analyse findet für diesen Entwurf keinen Trimm</translation>
    </message>
    <message>
        <source>the glider&apos;s pitch inertia cannot be worked out</source>
        <translation>die Trägheit des Gleiters um die Querachse lässt sich nicht berechnen</translation>
    </message>
    <message>
        <source>Plans Saved: %1</source>
        <translation>Pläne gespeichert: %1</translation>
    </message>
    <message>
        <source>Templates Saved: %1</source>
        <translation>Schablonen gespeichert: %1</translation>
    </message>
    <message>
        <source>Outlines Saved: %1</source>
        <translation>Umrisse gespeichert: %1</translation>
    </message>
    <message>
        <source>Exported for AVL / XFLR5: %1</source>
        <translation>Für AVL / XFLR5 exportiert: %1</translation>
    </message>
    <message>
        <source>the file ends before the value of this line</source>
        <translation>die Datei endet vor dem Wert dieser Zeile</translation>
    </message>
    <message>
        <source>the file ends before this line</source>
        <translation>die Datei endet vor dieser Zeile</translation>
    </message>
    <message>
        <source>the file ends inside the configuration (lines 24 to 36)</source>
        <translation>die Datei endet mitten in der Konfiguration (Zeilen 24 bis 36)</translation>
    </message>
    <message>
        <source>Error # %1 occurred: %2</source>
        <translation>Fehler Nr. %1 aufgetreten: %2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Ungültiger Dateiname oder -nummer</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Fehler beim Lesen oder Schreiben des Geräts</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen hinter dem Dateiende</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: „%2“</translation>
    </message>
    <message>
        <source>%1: could not write &quot;%2&quot;</source>
        <translation>%1: „%2“ konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;: the file is too large (more than %3 bytes)</source>
        <translation>%1 in „%2“: die Datei ist zu groß (mehr als %3 Bytes)</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;, line %3: the file holds a character that is not text (code %4)</source>
        <translation>%1 in „%2“, Zeile %3: die Datei enthält ein Zeichen, das kein Text ist (Code %4)</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;, line %3: %4</source>
        <translation>%1 in „%2“, Zeile %3: %4</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;, line %3 (&quot;%4&quot;): %5</source>
        <translation>%1 in „%2“, Zeile %3 („%4“): %5</translation>
    </message>
    <message>
        <source>the text has no closing quote</source>
        <translation>dem Text fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 is too large a number</source>
        <translation>%1 ist eine zu große Zahl</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not greater than zero</source>
        <translation>%1 ist nicht größer als null</translation>
    </message>
    <message>
        <source>%1 is not -1 or 0</source>
        <translation>%1 ist weder -1 noch 0</translation>
    </message>
    <message>
        <source>%1 is not a sweep type (0, 1 or 2)</source>
        <translation>%1 ist keine Art der Pfeilung (0, 1 oder 2)</translation>
    </message>
    <message>
        <source>the label has no closing quote</source>
        <translation>der Bezeichnung fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>cannot be computed: %1</source>
        <translation>nicht berechenbar: %1</translation>
    </message>
    <message>
        <source>Extrapolated from three lattices (strips on each half by elements along the chord): %1 by %2 gives %3; %4 by %5 gives %6; %7 by %8 gives %9.</source>
        <translation>Extrapoliert aus drei Gittern (Streifen je Hälfte mal Elemente entlang der Tiefe): %1 mal %2 ergibt %3; %4 mal %5 ergibt %6; %7 mal %8 ergibt %9.</translation>
    </message>
    <message>
        <source>the glider has no mass, so it has no centre of gravity</source>
        <translation>der Gleiter hat keine Masse und damit keinen Schwerpunkt</translation>
    </message>
    <message>
        <source>the wing has no mean chord</source>
        <translation>die Tragfläche hat keine mittlere Flügeltiefe</translation>
    </message>
    <message>
        <source>the wing&apos;s or stabilizer&apos;s figures are not all numbers</source>
        <translation>die Werte der Tragfläche oder des Höhenleitwerks sind nicht alle Zahlen</translation>
    </message>
    <message>
        <source>the wing has no span</source>
        <translation>die Tragfläche hat keine Spannweite</translation>
    </message>
    <message>
        <source>the wing has no chord</source>
        <translation>die Tragfläche hat keine Tiefe</translation>
    </message>
    <message>
        <source>the wing&apos;s tip chord is less than zero</source>
        <translation>die Randtiefe der Tragfläche ist kleiner als null</translation>
    </message>
    <message>
        <source>the stabilizer has no span</source>
        <translation>das Höhenleitwerk hat keine Spannweite</translation>
    </message>
    <message>
        <source>the stabilizer has no chord</source>
        <translation>das Höhenleitwerk hat keine Tiefe</translation>
    </message>
    <message>
        <source>the stabilizer&apos;s tip chord is less than zero</source>
        <translation>die Randtiefe des Höhenleitwerks ist kleiner als null</translation>
    </message>
    <message>
        <source>the wing and the stabilizer lie on each other in plan</source>
        <translation>Tragfläche und Höhenleitwerk liegen im Grundriss übereinander</translation>
    </message>
    <message>
        <source>the surfaces&apos; figures are not all numbers</source>
        <translation>die Werte der Flächen sind nicht alle Zahlen</translation>
    </message>
    <message>
        <source>a surface has no span</source>
        <translation>eine Fläche hat keine Spannweite</translation>
    </message>
    <message>
        <source>a surface has no chord</source>
        <translation>eine Fläche hat keine Tiefe</translation>
    </message>
    <message>
        <source>the strips of a surface do not run from its root to its tip</source>
        <translation>die Streifen einer Fläche reichen nicht von der Wurzel bis zum Rand</translation>
    </message>
    <message>
        <source>a surface has no chordwise elements</source>
        <translation>eine Fläche hat keine Elemente entlang der Tiefe</translation>
    </message>
    <message>
        <source>the reference area or chord is not greater than zero</source>
        <translation>Bezugsfläche oder Bezugstiefe ist nicht größer als null</translation>
    </message>
    <message>
        <source>the lattice&apos;s equations have no single solution (do two surfaces lie on each other?)</source>
        <translation>die Gleichungen des Gitters haben keine eindeutige Lösung (liegen zwei Flächen übereinander?)</translation>
    </message>
    <message>
        <source>the lattice gives the glider no lift as the angle of attack grows</source>
        <translation>das Gitter gibt dem Gleiter keinen Auftrieb, wenn der Anstellwinkel wächst</translation>
    </message>
    <message>
        <source>km/hr</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Version 1.00</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>lower case after a colon</source>
        <translation>upper case after a colon</translation>
    </message>
</context>
</TS>
