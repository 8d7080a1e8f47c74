<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Plans</name>
    <message>
        <source>The PDF of the plans could not be made.</source>
        <translation>Le PDF des plans n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The pages of the plans could not be made.</source>
        <translation>Les pages des plans n&apos;ont pas pu être créées.</translation>
    </message>
    <message>
        <source>Vanu Fuselage Plans</source>
        <translation>Vanu&#xa0;: plan du fuselage</translation>
    </message>
    <message>
        <source>Vanu Wing and Horizontal Stabilizer Plans</source>
        <translation>Vanu&#xa0;: plan de l&apos;aile et du stabilisateur</translation>
    </message>
    <message>
        <source>Vanu Vertical Stabilizer Plans</source>
        <translation>Vanu&#xa0;: plan de la dérive</translation>
    </message>
    <message>
        <source>Mass at Nose = %1</source>
        <translation>Lest de nez = %1</translation>
    </message>
    <message>
        <source>%1 grams</source>
        <translation>%1 grammes</translation>
    </message>
    <message>
        <source>Throwing Velocity = %1</source>
        <translation>Vitesse de lancer = %1</translation>
    </message>
    <message>
        <source>%1 km/hr</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>Stabilizer Incidence Angle = %1 degrees</source>
        <translation>Calage du stabilisateur = %1 degrés</translation>
    </message>
    <message>
        <source>(Wing &amp; H.S. are not drawn to the same scale)</source>
        <translation>(L&apos;aile et le stabilisateur ne sont pas dessinés à la même échelle)</translation>
    </message>
    <message>
        <source>%1:  Page %2</source>
        <translation>%1&#xa0;:  page %2</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Aile</translation>
    </message>
    <message>
        <source>Stab.</source>
        <translation>Stab.</translation>
    </message>
    <message>
        <source>%1 deg. angle for h.s.</source>
        <translation>%1 degrés de calage du stab.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Filename:      %1</source>
        <translation>Fichier&#xa0;:       %1</translation>
    </message>
    <message>
        <source>Configuration: %1</source>
        <translation>Configuration&#xa0;: %1</translation>
    </message>
    <message>
        <source>Center of Gravity = %1</source>
        <translation>Centre de gravité = %1</translation>
    </message>
    <message>
        <source>Neutral Point     = %1</source>
        <translation>Foyer             = %1</translation>
    </message>
    <message>
        <source>Wing Loading      = %1</source>
        <translation>Charge alaire     = %1</translation>
    </message>
    <message>
        <source>%1 g/cm^2</source>
        <translation>%1 g/cm^2</translation>
    </message>
    <message>
        <source>Shown reduced: too large for this page even at 0.05 of full size. The full-size templates hold it at true size.</source>
        <translation>Représenté réduit&#xa0;: trop grand pour cette page même à 0.05 de la grandeur nature. Les gabarits grandeur nature le donnent en vraie grandeur.</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Stabilisateur</translation>
    </message>
    <message>
        <source>Vertical tail</source>
        <translation>Dérive</translation>
    </message>
    <message>
        <source>Fuselage</source>
        <translation>Fuselage</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>span %1, root chord %2, tip chord %3</source>
        <translation>envergure %1, emplanture %2, saumon %3</translation>
    </message>
    <message>
        <source>height %1, root chord %2, tip chord %3</source>
        <translation>hauteur %1, emplanture %2, saumon %3</translation>
    </message>
    <message>
        <source>length %1, depth %2</source>
        <translation>longueur %1, hauteur %2</translation>
    </message>
    <message>
        <source>root</source>
        <translation>emplanture</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>saumon</translation>
    </message>
    <message>
        <source>leading edge</source>
        <translation>BA</translation>
    </message>
    <message>
        <source>centreline</source>
        <translation>axe</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>wing LE</source>
        <translation>BA aile</translation>
    </message>
    <message>
        <source>stab. LE</source>
        <translation>BA stab.</translation>
    </message>
    <message>
        <source>vertical tail</source>
        <translation>dérive</translation>
    </message>
    <message>
        <source>balance here</source>
        <translation>centrer ici</translation>
    </message>
    <message>
        <source>balance band: static margin 0.15 to 0.05</source>
        <translation>plage de centrage&#xa0;: marge statique 0.15 à 0.05</translation>
    </message>
    <message>
        <source>nose</source>
        <translation>nez</translation>
    </message>
    <message>
        <source>Print at 100 % (no fit-to-page): this bar must measure 100 mm</source>
        <translation>Imprimer à 100 % (sans ajuster)&#xa0;: cette barre doit mesurer 100 mm</translation>
    </message>
    <message>
        <source>Print at 100 % (no fit-to-page): 100 mm above, 4 in below</source>
        <translation>Imprimer à 100 % (sans ajuster)&#xa0;: 100 mm en haut, 4 in en bas</translation>
    </message>
    <message>
        <source>%1 of %2 × %3</source>
        <translation>%1 sur %2 × %3</translation>
    </message>
    <message>
        <source>Full-size templates: %1</source>
        <translation>Gabarits grandeur nature&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 sheets of %2 portrait, %3 × %4</source>
        <translation>%1 feuilles %2 portrait, %3 × %4</translation>
    </message>
    <message>
        <source>%1 sheets of %2 landscape, %3 × %4</source>
        <translation>%1 feuilles %2 paysage, %3 × %4</translation>
    </message>
    <message>
        <source>%1 sheets of %2 portrait, %3 × %4, %5 blank, not printed (dashed)</source>
        <translation>%1 feuilles %2 portrait, %3 × %4, %5 vides, non imprimées (en tirets)</translation>
    </message>
    <message>
        <source>%1 sheets of %2 landscape, %3 × %4, %5 blank, not printed (dashed)</source>
        <translation>%1 feuilles %2 paysage, %3 × %4, %5 vides, non imprimées (en tirets)</translation>
    </message>
    <message>
        <source>Trim each sheet along its dashed line; lay it over its neighbour,</source>
        <translation>Couper chaque feuille au trait tireté&#xa0;; la poser sur sa voisine,</translation>
    </message>
    <message>
        <source>crosses on the crosses, and tape.</source>
        <translation>croix sur les croix, et scotcher.</translation>
    </message>
    <message>
        <source>index</source>
        <translation>assemblage</translation>
    </message>
    <message>
        <source>%1 full-size templates</source>
        <translation>%1&#xa0;: gabarits grandeur nature</translation>
    </message>
    <message>
        <source>a margin of %1 mm is less than 3 mm: most printers cannot print that close to the edge, and what lies there is lost</source>
        <translation>une marge de %1 mm est inférieure à 3 mm&#xa0;: la plupart des imprimantes n&apos;impriment pas si près du bord, et ce qui s&apos;y trouve est perdu</translation>
    </message>
    <message>
        <source>Unknown paper size: %1</source>
        <translation>Format de papier inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The margin and the overlap must be sizes from 0 to %1 mm.</source>
        <translation>La marge et le recouvrement doivent être compris entre 0 et %1 mm.</translation>
    </message>
    <message>
        <source>The parts have no size that can be printed.</source>
        <translation>Les pièces n&apos;ont pas de taille imprimable.</translation>
    </message>
    <message>
        <source>The templates would take more than %1 sheets of %2; at most %3 can be made.</source>
        <translation>Les gabarits prendraient plus de %1 feuilles %2&#xa0;; au plus %3 sont possibles.</translation>
    </message>
    <message>
        <source>The templates would take %1 sheets of %2; at most %3 can be made.</source>
        <translation>Les gabarits prendraient %1 feuilles %2&#xa0;; au plus %3 sont possibles.</translation>
    </message>
    <message>
        <source>The paper %1 less margins of %2 mm has no room for the templates: each sheet needs %3 mm by %4 mm inside its margins, and more than the overlap of %5 mm.</source>
        <translation>Le papier %1, moins des marges de %2 mm, n&apos;a pas de place pour les gabarits&#xa0;: chaque feuille demande %3 mm sur %4 mm dans ses marges, et plus que le recouvrement de %5 mm.</translation>
    </message>
    <message>
        <source>The PDF of the templates could not be made.</source>
        <translation>Le PDF des gabarits n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Static margin 0.05</source>
        <translation>Marge statique 0.05</translation>
    </message>
    <message>
        <source>Static margin 0.15</source>
        <translation>Marge statique 0.15</translation>
    </message>
    <message>
        <source>This design</source>
        <translation>Ce modèle</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4: %5, static margin %6</source>
        <translation>%1 %2, %3 %4&#xa0;: %5, marge statique %6</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4: %5 (the analysis ended before the static margin)</source>
        <translation>%1 %2, %3 %4&#xa0;: %5 (l&apos;analyse s&apos;est arrêtée avant la marge statique)</translation>
    </message>
    <message>
        <source>a margin of %1 in is less than 3 mm (0.12 in): most printers cannot print that close to the edge, and what lies there is lost</source>
        <translation>une marge de %1 in est inférieure à 3 mm (0.12 in)&#xa0;: la plupart des imprimantes n&apos;impriment pas si près du bord, et ce qui s&apos;y trouve est perdu</translation>
    </message>
</context>
</TS>
