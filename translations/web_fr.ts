<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Vanu</name>
    <message>
        <source>As the browser</source>
        <translation>Comme le navigateur</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Open a sample design</source>
        <translation>Ouvrir un modèle d&apos;exemple</translation>
    </message>
    <message>
        <source>Samples…</source>
        <translation>Exemples…</translation>
    </message>
    <message>
        <source>Shipped configurations</source>
        <translation>Configurations fournies</translation>
    </message>
    <message>
        <source>Configurations…</source>
        <translation>Configurations…</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Analyses</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Templates PDF</source>
        <translation>Gabarits en PDF</translation>
    </message>
    <message>
        <source>Plans PDF</source>
        <translation>Plans en PDF</translation>
    </message>
    <message>
        <source>Outlines DXF</source>
        <translation>Contours en DXF</translation>
    </message>
    <message>
        <source>Outlines SVG</source>
        <translation>Contours en SVG</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Flyability map: arrow keys choose a cell, Return moves the design there</source>
        <translation>Carte de vol&#xa0;: les flèches choisissent une case, Entrée y place le modèle</translation>
    </message>
    <message>
        <source>Throw It and Make It Fly</source>
        <translation>Lancer et Faire voler</translation>
    </message>
    <message>
        <source>Angle (degrees)</source>
        <translation>Angle (degrés)</translation>
    </message>
    <message>
        <source>The flight of a throw seen from the side</source>
        <translation>Le vol d&apos;un lancer vu de côté</translation>
    </message>
    <message>
        <source>Bars changed at most</source>
        <translation>Barres modifiées au plus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation>Hauteur (m)</translation>
    </message>
    <message>
        <source>Height (ft)</source>
        <translation>Hauteur (ft)</translation>
    </message>
    <message>
        <source>Speed (km/h, empty: the design&apos;s)</source>
        <translation>Vitesse (km/h, vide&#xa0;: celle du modèle)</translation>
    </message>
    <message>
        <source>Speed (mph, empty: the design&apos;s)</source>
        <translation>Vitesse (mph, vide&#xa0;: celle du modèle)</translation>
    </message>
    <message>
        <source>%1: type a value</source>
        <translation>%1&#xa0;: saisir une valeur</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Appliquer %1</translation>
    </message>
    <message>
        <source>Vortex lattice: computing...</source>
        <translation>Méthode des tourbillons&#xa0;: calcul en cours...</translation>
    </message>
    <message>
        <source>Vortex lattice: neutral point %1, static margin %2 (the formula: %3, %4); Will it Fly? goes by the formula.</source>
        <translation>Méthode des tourbillons&#xa0;: foyer %1, marge statique %2 (la formule&#xa0;: %3, %4)&#xa0;; «&#xa0;Va-t-il voler&#xa0;?&#xa0;» suit la formule.</translation>
    </message>
    <message>
        <source>Vortex lattice: no figure, %1.</source>
        <translation>Méthode des tourbillons&#xa0;: aucune valeur, %1.</translation>
    </message>
    <message>
        <source>The engine could not be started: %1</source>
        <translation>Le moteur de calcul n&apos;a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 templates</source>
        <translation>%1 – gabarits</translation>
    </message>
    <message>
        <source> Cancel leaves the configuration as it was.</source>
        <translation> Annuler laisse la configuration telle qu&apos;elle était.</translation>
    </message>
</context>
</TS>
