<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Plans</name>
    <message>
        <source>The PDF of the plans could not be made.</source>
        <translation>Das PDF der Pläne konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The pages of the plans could not be made.</source>
        <translation>Die Seiten der Pläne konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Vanu Fuselage Plans</source>
        <translation>Vanu: Bauplan Rumpf</translation>
    </message>
    <message>
        <source>Vanu Wing and Horizontal Stabilizer Plans</source>
        <translation>Vanu: Bauplan Tragfläche und Höhenleitwerk</translation>
    </message>
    <message>
        <source>Vanu Vertical Stabilizer Plans</source>
        <translation>Vanu: Bauplan Seitenleitwerk</translation>
    </message>
    <message>
        <source>Mass at Nose = %1</source>
        <translation>Nasengewicht = %1</translation>
    </message>
    <message>
        <source>%1 grams</source>
        <translation>%1 Gramm</translation>
    </message>
    <message>
        <source>Throwing Velocity = %1</source>
        <translation>Wurfgeschwindigkeit = %1</translation>
    </message>
    <message>
        <source>%1 km/hr</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>Stabilizer Incidence Angle = %1 degrees</source>
        <translation>Einstellwinkel des Höhenleitwerks = %1 Grad</translation>
    </message>
    <message>
        <source>(Wing &amp; H.S. are not drawn to the same scale)</source>
        <translation>(Tragfläche und Höhenleitwerk sind nicht im selben Maßstab gezeichnet)</translation>
    </message>
    <message>
        <source>%1:  Page %2</source>
        <translation>%1:  Seite %2</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Tragfläche</translation>
    </message>
    <message>
        <source>Stab.</source>
        <translation>HLW</translation>
    </message>
    <message>
        <source>%1 deg. angle for h.s.</source>
        <translation>%1 Grad Einstellwinkel des HLW</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Filename:      %1</source>
        <translation>Dateiname:     %1</translation>
    </message>
    <message>
        <source>Configuration: %1</source>
        <translation>Konfiguration: %1</translation>
    </message>
    <message>
        <source>Center of Gravity = %1</source>
        <translation>Schwerpunkt  = %1</translation>
    </message>
    <message>
        <source>Neutral Point     = %1</source>
        <translation>Neutralpunkt = %1</translation>
    </message>
    <message>
        <source>Wing Loading      = %1</source>
        <translation>Flächenlast  = %1</translation>
    </message>
    <message>
        <source>%1 g/cm^2</source>
        <translation>%1 g/cm^2</translation>
    </message>
    <message>
        <source>Shown reduced: too large for this page even at 0.05 of full size. The full-size templates hold it at true size.</source>
        <translation>Verkleinert gezeigt: selbst bei 0.05 der Originalgröße zu groß für diese Seite. Die Schablonen in Originalgröße zeigen es in wahrer Größe.</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Höhenleitwerk</translation>
    </message>
    <message>
        <source>Vertical tail</source>
        <translation>Seitenleitwerk</translation>
    </message>
    <message>
        <source>Fuselage</source>
        <translation>Rumpf</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>span %1, root chord %2, tip chord %3</source>
        <translation>Spannweite %1, Wurzeltiefe %2, Randtiefe %3</translation>
    </message>
    <message>
        <source>height %1, root chord %2, tip chord %3</source>
        <translation>Höhe %1, Wurzeltiefe %2, Randtiefe %3</translation>
    </message>
    <message>
        <source>length %1, depth %2</source>
        <translation>Länge %1, Höhe %2</translation>
    </message>
    <message>
        <source>root</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>leading edge</source>
        <translation>Vorderkante</translation>
    </message>
    <message>
        <source>centreline</source>
        <translation>Mittellinie</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>Faser</translation>
    </message>
    <message>
        <source>wing LE</source>
        <translation>Vorderkante Fläche</translation>
    </message>
    <message>
        <source>stab. LE</source>
        <translation>Vorderkante HLW</translation>
    </message>
    <message>
        <source>vertical tail</source>
        <translation>Seitenleitwerk</translation>
    </message>
    <message>
        <source>balance here</source>
        <translation>Schwerpunkt hier</translation>
    </message>
    <message>
        <source>balance band: static margin 0.15 to 0.05</source>
        <translation>Schwerpunktbereich: Stabilitätsmaß 0.15 bis 0.05</translation>
    </message>
    <message>
        <source>nose</source>
        <translation>Nase</translation>
    </message>
    <message>
        <source>Print at 100 % (no fit-to-page): this bar must measure 100 mm</source>
        <translation>Mit 100 % drucken (nicht einpassen): dieser Balken muss 100 mm messen</translation>
    </message>
    <message>
        <source>Print at 100 % (no fit-to-page): 100 mm above, 4 in below</source>
        <translation>Mit 100 % drucken (nicht einpassen): oben 100 mm, unten 4 in</translation>
    </message>
    <message>
        <source>%1 of %2 × %3</source>
        <translation>%1 von %2 × %3</translation>
    </message>
    <message>
        <source>Full-size templates: %1</source>
        <translation>Schablonen in Originalgröße: %1</translation>
    </message>
    <message>
        <source>%1 sheets of %2 portrait, %3 × %4</source>
        <translation>%1 Blätter %2 hoch, %3 × %4</translation>
    </message>
    <message>
        <source>%1 sheets of %2 landscape, %3 × %4</source>
        <translation>%1 Blätter %2 quer, %3 × %4</translation>
    </message>
    <message>
        <source>%1 sheets of %2 portrait, %3 × %4, %5 blank, not printed (dashed)</source>
        <translation>%1 Blätter %2 hoch, %3 × %4, %5 leer, nicht gedruckt (gestrichelt)</translation>
    </message>
    <message>
        <source>%1 sheets of %2 landscape, %3 × %4, %5 blank, not printed (dashed)</source>
        <translation>%1 Blätter %2 quer, %3 × %4, %5 leer, nicht gedruckt (gestrichelt)</translation>
    </message>
    <message>
        <source>Trim each sheet along its dashed line; lay it over its neighbour,</source>
        <translation>Jedes Blatt an der Strichlinie beschneiden, aufs Nachbarblatt legen,</translation>
    </message>
    <message>
        <source>crosses on the crosses, and tape.</source>
        <translation>Kreuze auf die Kreuze, und festkleben.</translation>
    </message>
    <message>
        <source>index</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>%1 full-size templates</source>
        <translation>%1: Schablonen in Originalgröße</translation>
    </message>
    <message>
        <source>a margin of %1 mm is less than 3 mm: most printers cannot print that close to the edge, and what lies there is lost</source>
        <translation>ein Rand von %1 mm ist kleiner als 3 mm: die meisten Drucker drucken nicht so nah an der Kante, und was dort liegt, geht verloren</translation>
    </message>
    <message>
        <source>Unknown paper size: %1</source>
        <translation>Unbekanntes Papierformat: %1</translation>
    </message>
    <message>
        <source>The margin and the overlap must be sizes from 0 to %1 mm.</source>
        <translation>Rand und Überlappung müssen zwischen 0 und %1 mm liegen.</translation>
    </message>
    <message>
        <source>The parts have no size that can be printed.</source>
        <translation>Die Teile haben keine Größe, die sich drucken lässt.</translation>
    </message>
    <message>
        <source>The templates would take more than %1 sheets of %2; at most %3 can be made.</source>
        <translation>Die Schablonen bräuchten mehr als %1 Blätter %2; höchstens %3 sind möglich.</translation>
    </message>
    <message>
        <source>The templates would take %1 sheets of %2; at most %3 can be made.</source>
        <translation>Die Schablonen bräuchten %1 Blätter %2; höchstens %3 sind möglich.</translation>
    </message>
    <message>
        <source>The paper %1 less margins of %2 mm has no room for the templates: each sheet needs %3 mm by %4 mm inside its margins, and more than the overlap of %5 mm.</source>
        <translation>Das Papier %1 hat nach Rändern von %2 mm keinen Platz für die Schablonen: jedes Blatt braucht %3 mm mal %4 mm innerhalb seiner Ränder, und mehr als die Überlappung von %5 mm.</translation>
    </message>
    <message>
        <source>The PDF of the templates could not be made.</source>
        <translation>Das PDF der Schablonen konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Static margin 0.05</source>
        <translation>Stabilitätsmaß 0.05</translation>
    </message>
    <message>
        <source>Static margin 0.15</source>
        <translation>Stabilitätsmaß 0.15</translation>
    </message>
    <message>
        <source>This design</source>
        <translation>Dieser Entwurf</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4: %5, static margin %6</source>
        <translation>%1 %2, %3 %4: %5, Stabilitätsmaß %6</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4: %5 (the analysis ended before the static margin)</source>
        <translation>%1 %2, %3 %4: %5 (die Analyse endete vor dem Stabilitätsmaß)</translation>
    </message>
    <message>
        <source>a margin of %1 in is less than 3 mm (0.12 in): most printers cannot print that close to the edge, and what lies there is lost</source>
        <translation>ein Rand von %1 in ist kleiner als 3 mm (0.12 in): die meisten Drucker drucken nicht so nah an der Kante, und was dort liegt, geht verloren</translation>
    </message>
</context>
</TS>
