<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
</context>
<context>
    <name>Vanu</name>
    <message>
        <source>Balance</source>
        <translation>Centrage</translation>
    </message>
    <message>
        <source>&amp;Static margin of the mean chord:</source>
        <translation>Marge &amp;statique de la corde moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>(the band: 0.05 to 0.15)</source>
        <translation>(la plage&#xa0;: 0.05 à 0.15)</translation>
    </message>
    <message>
        <source>Glide speed at a stabilizer &amp;incidence of</source>
        <translation>Vitesse de plané pour un &amp;calage du stabilisateur de</translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> degrés</translation>
    </message>
    <message>
        <source>none: no lift in trim</source>
        <translation>aucune&#xa0;: pas de portance à l&apos;équilibre</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Apply &amp;Nose Mass</source>
        <translation>Appliquer le lest de &amp;nez</translation>
    </message>
    <message>
        <source>Apply &amp;Wing Location</source>
        <translation>Appliquer la position de l&apos;&amp;aile</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Neutral point by the vortex lattice</source>
        <translation>Foyer selon la méthode des tourbillons (VLM)</translation>
    </message>
    <message>
        <source>Static margin of the mean chord by the vortex lattice</source>
        <translation>Marge statique de la corde moyenne selon la méthode des tourbillons</translation>
    </message>
    <message>
        <source>Will it Fly? and every other figure here go by the two-surface formula; the vortex lattice is a second opinion.</source>
        <translation>«&#xa0;Va-t-il voler&#xa0;?&#xa0;» et tous les autres chiffres ici suivent la formule à deux surfaces&#xa0;; la méthode des tourbillons est un second avis.</translation>
    </message>
    <message>
        <source>computing...</source>
        <translation>calcul en cours...</translation>
    </message>
    <message>
        <source>cannot be computed</source>
        <translation>ne peut pas être calculé</translation>
    </message>
    <message>
        <source>cannot be computed: </source>
        <translation type="vanished">ne peut pas être calculé&#xa0;: </translation>
    </message>
    <message>
        <source>the lattice gave no finite figure</source>
        <translation>la grille n&apos;a donné aucune valeur finie</translation>
    </message>
    <message>
        <source>the lattice could not be solved</source>
        <translation>la grille n&apos;a pas pu être résolue</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Extrapolated from three lattices (strips on each half by elements along the chord): </source>
        <translation type="vanished">Extrapolé de trois grilles (bandes par demi-aile sur éléments le long de la corde)&#xa0;: </translation>
    </message>
    <message>
        <source> by </source>
        <translation type="vanished"> sur </translation>
    </message>
    <message>
        <source> gives </source>
        <translation type="vanished"> donne </translation>
    </message>
    <message>
        <source>; </source>
        <translation type="vanished">&#xa0;; </translation>
    </message>
    <message>
        <source>.</source>
        <translation type="vanished">.</translation>
    </message>
    <message>
        <source>Edit Configuration</source>
        <translation>Modifier la configuration</translation>
    </message>
    <message>
        <source>Configuration Name</source>
        <translation>Nom de la configuration</translation>
    </message>
    <message>
        <source>Configuration Filename</source>
        <translation>Fichier de configuration</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Calculate Wing Density</source>
        <translation>Calculer la densité de l&apos;aile</translation>
    </message>
    <message>
        <source>Calculate Fuselage Mass/Length</source>
        <translation>Calculer la masse linéique du fuselage</translation>
    </message>
    <message>
        <source>Enter the mass of the entire wing piece of wood, in grams.  This calculation uses the currently entered span, width, and thickness.</source>
        <translation>Entrez la masse de toute la planche de l&apos;aile, en grammes. Le calcul utilise l&apos;envergure, la largeur et l&apos;épaisseur saisies.</translation>
    </message>
    <message>
        <source>Calculate Fuselage Density</source>
        <translation>Calculer la densité du fuselage</translation>
    </message>
    <message>
        <source>Enter the mass of the entire fuselage piece of wood, in grams.  This calculation uses the currently entered max fuselage length.</source>
        <translation>Entrez la masse de toute la baguette du fuselage, en grammes. Le calcul utilise la longueur maximale du fuselage saisie.</translation>
    </message>
    <message>
        <source>The configuration filename needs 5 to 12 characters, such as light.cfg (a name of up to 8, a period and up to 3 more), and no folder in it.</source>
        <translation>Le nom de fichier doit avoir 5 à 12 caractères, comme light.cfg (un nom de 8 au plus, un point et 3 au plus), sans dossier.</translation>
    </message>
    <message>
        <source>%1 must be a number greater than 0; &quot;%2&quot; reads as %3.</source>
        <translation>%1 doit être un nombre supérieur à 0&#xa0;; «&#xa0;%2&#xa0;» est lu comme %3.</translation>
    </message>
    <message>
        <source>%1 must be a number greater than 0 and at most 3.4E+38; &quot;%2&quot; is larger.</source>
        <translation>%1 doit être un nombre supérieur à 0 et au plus 3.4E+38&#xa0;; «&#xa0;%2&#xa0;» est plus grand.</translation>
    </message>
    <message>
        <source>%1 must be a number greater than 0; &quot;%2&quot; is too small to keep (it would be kept as 0).</source>
        <translation>%1 doit être un nombre supérieur à 0&#xa0;; «&#xa0;%2&#xa0;» est trop petit pour être gardé (il deviendrait 0).</translation>
    </message>
    <message>
        <source> Esc leaves the configuration as it was.</source>
        <translation> Échap laisse la configuration telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>Max Wing Span (cm)</source>
        <translation>Envergure maximale (cm)</translation>
    </message>
    <message>
        <source>Max Wing Width (cm)</source>
        <translation>Largeur maximale de l&apos;aile (cm)</translation>
    </message>
    <message>
        <source>Wing Thickness (cm)</source>
        <translation>Épaisseur de l&apos;aile (cm)</translation>
    </message>
    <message>
        <source>Wing Density (kg/m^3)</source>
        <translation>Densité de l&apos;aile (kg/m^3)</translation>
    </message>
    <message>
        <source>Max Fuselage Length (cm)</source>
        <translation>Long. max. du fuselage (cm)</translation>
    </message>
    <message>
        <source>Fuselage Width (top) (cm)</source>
        <translation>Largeur fuselage (dessus) (cm)</translation>
    </message>
    <message>
        <source>Fuselage Depth (side) (cm)</source>
        <translation>Hauteur du fuselage (côté) (cm)</translation>
    </message>
    <message>
        <source>Fuselage Mass/Length (kg/m)</source>
        <translation>Masse linéique fuselage (kg/m)</translation>
    </message>
    <message>
        <source>Max Nose Mass (g)</source>
        <translation>Lest de nez maximal (g)</translation>
    </message>
    <message>
        <source>Airfoil CL,alpha (1/radian)</source>
        <translation>Profil CL,alpha (1/radian)</translation>
    </message>
    <message>
        <source>Air Density (kg/m^3)</source>
        <translation>Densité de l&apos;air (kg/m^3)</translation>
    </message>
    <message>
        <source>Vanu Manual</source>
        <translation>Manuel de Vanu</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Open in &amp;Web Browser</source>
        <translation>Ouvrir dans le &amp;navigateur</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vanu.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de Vanu.</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Fuselage</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Aile</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Stabilisateur</translation>
    </message>
    <message>
        <source>Vertical Tail</source>
        <translation>Dérive</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Fuselage Length (cm)</source>
        <translation>Longueur du fuselage (cm)</translation>
    </message>
    <message>
        <source>Wing Location (cm)</source>
        <translation>Position de l&apos;aile (cm)</translation>
    </message>
    <message>
        <source>Stabilizer Location (cm)</source>
        <translation>Position du stabilisateur (cm)</translation>
    </message>
    <message>
        <source>Vertical Tail Location (cm)</source>
        <translation>Position de la dérive (cm)</translation>
    </message>
    <message>
        <source>Nose Mass (g)</source>
        <translation>Lest de nez (g)</translation>
    </message>
    <message>
        <source>Span (cm)</source>
        <translation>Envergure (cm)</translation>
    </message>
    <message>
        <source>Root Chord (cm)</source>
        <translation>Corde à l&apos;emplanture (cm)</translation>
    </message>
    <message>
        <source>Taper Ratio</source>
        <translation>Effilement</translation>
    </message>
    <message>
        <source>Leading Edge Sweep Angle</source>
        <translation>Flèche du bord d&apos;attaque</translation>
    </message>
    <message>
        <source>Velocity (km/hr)</source>
        <translation>Vitesse (km/h)</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation>Hauteur (cm)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Print Plans</source>
        <translation>Imprimer les plans</translation>
    </message>
    <message>
        <source>E&amp;xit Vanu</source>
        <translation>&amp;Quitter Vanu</translation>
    </message>
    <message>
        <source>Print Full-Size &amp;Templates...</source>
        <translation>Imprimer les &amp;gabarits grandeur nature...</translation>
    </message>
    <message>
        <source>&amp;Export Outlines...</source>
        <translation>&amp;Exporter les contours...</translation>
    </message>
    <message>
        <source>Export for &amp;AVL / XFLR5...</source>
        <translation>Exporter pour &amp;AVL / XFLR5...</translation>
    </message>
    <message>
        <source>&amp;Analyses</source>
        <translation>A&amp;nalyses</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Mettre à jour les chiffres</translation>
    </message>
    <message>
        <source>Will it Fly?</source>
        <translation>Va-t-il voler&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Balance...</source>
        <translation>&amp;Centrage...</translation>
    </message>
    <message>
        <source>Flyability &amp;Map...</source>
        <translation>Carte de &amp;vol...</translation>
    </message>
    <message>
        <source>&amp;Throw It...</source>
        <translation>&amp;Lancer...</translation>
    </message>
    <message>
        <source>Make It &amp;Fly...</source>
        <translation>&amp;Faire voler...</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>Use 1 piece of wood</source>
        <translation>Utiliser une seule planche</translation>
    </message>
    <message>
        <source>Use 1:1 Scaling</source>
        <translation>Utiliser l&apos;échelle 1:1</translation>
    </message>
    <message>
        <source>Show Balance Band</source>
        <translation>Afficher la plage de centrage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Vanu</source>
        <translation>À propos de Vanu</translation>
    </message>
    <message>
        <source>Vanu &amp;Manual</source>
        <translation>&amp;Manuel de Vanu</translation>
    </message>
    <message>
        <source>The manual is not installed. It was looked for in:</source>
        <translation>Le manuel n&apos;est pas installé. Il a été cherché dans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Recent Designs</source>
        <translation>Modèles &amp;récents</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Glider Name</source>
        <translation>Nom du planeur</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Design fuselage, control surface placement, and nose mass</source>
        <translation>Concevoir le fuselage, la position des surfaces et le lest de nez</translation>
    </message>
    <message>
        <source>Design the wing</source>
        <translation>Concevoir l&apos;aile</translation>
    </message>
    <message>
        <source>Design the horizontal stabilizer</source>
        <translation>Concevoir le stabilisateur</translation>
    </message>
    <message>
        <source>Design the vertical tail</source>
        <translation>Concevoir la dérive</translation>
    </message>
    <message>
        <source>Display information on the current design</source>
        <translation>Afficher les informations sur le modèle</translation>
    </message>
    <message>
        <source>Change the sweep type</source>
        <translation>Changer le type de flèche</translation>
    </message>
    <message>
        <source>Displays the current part of the glider</source>
        <translation>Affiche la partie actuelle du planeur</translation>
    </message>
    <message>
        <source>Type the name of your glider here</source>
        <translation>Tapez ici le nom de votre planeur</translation>
    </message>
    <message>
        <source>Information about your glider is sometimes displayed here</source>
        <translation>Des informations sur votre planeur s&apos;affichent parfois ici</translation>
    </message>
    <message>
        <source>Displays concise help information</source>
        <translation>Affiche une aide concise</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>Flyability Map</source>
        <translation>Carte de vol</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;Horizontal&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>&amp;Vertical&#xa0;:</translation>
    </message>
    <message>
        <source>Point at a cell for its verdict; click it (or choose it with the arrow keys and press Return) to move the design there.</source>
        <translation>Pointez sur une case pour voir son verdict&#xa0;; cliquez dessus (ou choisissez-la avec les flèches et appuyez sur Entrée) pour y placer le modèle.</translation>
    </message>
    <message>
        <source> cannot be set: the sweep type computes it.</source>
        <translation type="vanished"> ne peut pas être réglé&#xa0;: le type de flèche le calcule.</translation>
    </message>
    <message>
        <source>Flyability map</source>
        <translation>Carte de vol</translation>
    </message>
    <message>
        <source>: </source>
        <translation>&#xa0;: </translation>
    </message>
    <message>
        <source>Open a Different Configuration</source>
        <translation>Ouvrir une autre configuration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print Full-Size Templates</source>
        <translation>Imprimer les gabarits grandeur nature</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Overlap:</source>
        <translation>&amp;Recouvrement&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Margin:</source>
        <translation>&amp;Marge&#xa0;:</translation>
    </message>
    <message>
        <source>The printer&apos;s paper (%1)</source>
        <translation>Le papier de l&apos;imprimante (%1)</translation>
    </message>
    <message>
        <source>A4 or Letter, as this computer measures</source>
        <translation type="vanished">A4 ou Letter, selon les mesures de cet ordinateur</translation>
    </message>
    <message>
        <source>What neighbouring sheets share, for trimming and taping.</source>
        <translation>Ce que partagent les feuilles voisines, pour couper et scotcher.</translation>
    </message>
    <message>
        <source>What is left blank along each edge of the paper.</source>
        <translation>Ce qui reste blanc le long de chaque bord du papier.</translation>
    </message>
    <message>
        <source>Introducing...Vanu</source>
        <translation>Voici...Vanu</translation>
    </message>
    <message>
        <source>November 6, 1996</source>
        <translation>6 novembre 1996</translation>
    </message>
    <message>
        <source>Designs and evaluates small hand-launched gliders cut from a sheet of balsa and a balsa fuselage stick: mass and balance, stability, trim and stall, and full-size building plans.</source>
        <translation>Conçoit et évalue de petits planeurs lancés à la main, découpés dans une planche de balsa avec une baguette de balsa pour fuselage&#xa0;: masse et centrage, stabilité, équilibre et décrochage, et plans de construction grandeur nature.</translation>
    </message>
    <message>
        <source>Throw It</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Launch &amp;angle:</source>
        <translation>&amp;Angle de lancer&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>A&amp;nimate</source>
        <translation>A&amp;nimer</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Replay at:</source>
        <translation>&amp;Rejouer à&#xa0;:</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>temps réel</translation>
    </message>
    <message>
        <source>a quarter of real time</source>
        <translation>un quart du temps réel</translation>
    </message>
    <message>
        <source>Static margin of the mean chord</source>
        <translation>Marge statique de la corde moyenne</translation>
    </message>
    <message>
        <source>Mean chord (wing area over span)</source>
        <translation>Corde moyenne (surface de l&apos;aile sur envergure)</translation>
    </message>
    <message>
        <source>Neutral point</source>
        <translation>Foyer</translation>
    </message>
    <message>
        <source>Center of gravity</source>
        <translation>Centre de gravité</translation>
    </message>
    <message>
        <source>Static margin of the mean chord now</source>
        <translation>Marge statique de la corde moyenne actuelle</translation>
    </message>
    <message>
        <source>Nose mass for the margin</source>
        <translation>Lest de nez pour la marge</translation>
    </message>
    <message>
        <source>Nose mass that flies</source>
        <translation>Lest de nez avec lequel il vole</translation>
    </message>
    <message>
        <source>Wing location for the margin</source>
        <translation>Position de l&apos;aile pour la marge</translation>
    </message>
    <message>
        <source>Stabilizer trim</source>
        <translation>Calage du stabilisateur</translation>
    </message>
    <message>
        <source>Least dihedral</source>
        <translation>Dièdre minimal</translation>
    </message>
    <message>
        <source>Apply Nose Mass</source>
        <translation>Appliquer le lest de nez</translation>
    </message>
    <message>
        <source>Apply Wing Location</source>
        <translation>Appliquer la position de l&apos;aile</translation>
    </message>
    <message>
        <source>Change the overall fuselage length</source>
        <translation>Changer la longueur totale du fuselage</translation>
    </message>
    <message>
        <source>Change the location of root leading edge on fuselage</source>
        <translation>Changer la position du bord d&apos;attaque à l&apos;emplanture sur le fuselage</translation>
    </message>
    <message>
        <source>Change the amount of weight at the nose</source>
        <translation>Changer le lest au nez</translation>
    </message>
    <message>
        <source>Change the wing span</source>
        <translation>Changer l&apos;envergure de l&apos;aile</translation>
    </message>
    <message>
        <source>Change the wing&apos;s root chord</source>
        <translation>Changer la corde à l&apos;emplanture de l&apos;aile</translation>
    </message>
    <message>
        <source>Change the wing&apos;s taper ratio (tip chord/root chord)</source>
        <translation>Changer l&apos;effilement de l&apos;aile (corde au saumon/corde à l&apos;emplanture)</translation>
    </message>
    <message>
        <source>Change the sweep-back angle of the wing&apos;s leading edge (in degrees)</source>
        <translation>Changer la flèche du bord d&apos;attaque de l&apos;aile (en degrés)</translation>
    </message>
    <message>
        <source>Change the velocity at which the glider will be thrown</source>
        <translation>Changer la vitesse à laquelle le planeur sera lancé</translation>
    </message>
    <message>
        <source>Change the stabilizer span</source>
        <translation>Changer l&apos;envergure du stabilisateur</translation>
    </message>
    <message>
        <source>Change the stabilizer&apos;s root chord</source>
        <translation>Changer la corde à l&apos;emplanture du stabilisateur</translation>
    </message>
    <message>
        <source>Change the stabilizer&apos;s taper ratio (tip chord/root chord)</source>
        <translation>Changer l&apos;effilement du stabilisateur (corde au saumon/corde à l&apos;emplanture)</translation>
    </message>
    <message>
        <source>Change the sweep-back angle of the stabilizer&apos;s leading edge (in degrees)</source>
        <translation>Changer la flèche du bord d&apos;attaque du stabilisateur (en degrés)</translation>
    </message>
    <message>
        <source>Make It Fly</source>
        <translation>Faire voler</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>recherche en cours...</translation>
    </message>
    <message>
        <source>Apply &amp;%1</source>
        <translation>Appliquer &amp;%1</translation>
    </message>
    <message>
        <source>Apply Make It Fly</source>
        <translation>Appliquer Faire voler</translation>
    </message>
    <message>
        <source>Do you really want to leave the nest?</source>
        <translation>Voulez-vous vraiment quitter le nid&#xa0;?</translation>
    </message>
    <message>
        <source>Your glider must be flyable before you can print plans.</source>
        <translation>Votre planeur doit pouvoir voler avant que vous puissiez imprimer les plans.</translation>
    </message>
    <message>
        <source>Vanu uses its built-in default configuration instead.</source>
        <translation>Vanu utilise à la place sa configuration par défaut intégrée.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Time aloft</source>
        <translation>Temps de vol</translation>
    </message>
    <message>
        <source>Glide speed</source>
        <translation>Vitesse de plané</translation>
    </message>
    <message>
        <source>Glide angle</source>
        <translation>Angle de plané</translation>
    </message>
    <message>
        <source>Phugoid</source>
        <translation>Phugoïde</translation>
    </message>
    <message>
        <source>Short period</source>
        <translation>Oscillation d&apos;incidence</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Change the vertical tail&apos;s height</source>
        <translation>Changer la hauteur de la dérive</translation>
    </message>
    <message>
        <source>Change the vertical tail&apos;s root chord</source>
        <translation>Changer la corde à l&apos;emplanture de la dérive</translation>
    </message>
    <message>
        <source>Change the vertical tail&apos;s taper ratio (tip chord/root chord)</source>
        <translation>Changer l&apos;effilement de la dérive (corde au saumon/corde à l&apos;emplanture)</translation>
    </message>
    <message>
        <source>Change the sweep-back angle of the vertical tail&apos;s leading edge (in degrees)</source>
        <translation>Changer la flèche du bord d&apos;attaque de la dérive (en degrés)</translation>
    </message>
    <message>
        <source>You will lose any changes made since</source>
        <translation>Vous perdrez toutes les modifications faites depuis</translation>
    </message>
    <message>
        <source>you last saved your glider.</source>
        <translation>le dernier enregistrement de votre planeur.</translation>
    </message>
    <message>
        <source>Press OK to start a new glider.</source>
        <translation>Appuyez sur OK pour commencer un nouveau planeur.</translation>
    </message>
    <message>
        <source>Open Glider</source>
        <translation>Ouvrir un planeur</translation>
    </message>
    <message>
        <source>Press OK to open a different glider.</source>
        <translation>Appuyez sur OK pour ouvrir un autre planeur.</translation>
    </message>
    <message>
        <source>Exiting Vanu</source>
        <translation>Quitter Vanu</translation>
    </message>
    <message>
        <source>All unsaved data will be lost!</source>
        <translation>Toutes les données non enregistrées seront perdues&#xa0;!</translation>
    </message>
    <message>
        <source>Not Flyable</source>
        <translation>Ne vole pas</translation>
    </message>
    <message>
        <source>Not Named</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Please give your glider a name.</source>
        <translation>Veuillez donner un nom à votre planeur.</translation>
    </message>
    <message>
        <source>Open Glider File...</source>
        <translation>Ouvrir un fichier de planeur...</translation>
    </message>
    <message>
        <source>Save Glider File As...</source>
        <translation>Enregistrer le fichier de planeur sous...</translation>
    </message>
    <message>
        <source>Save Configuration File As...</source>
        <translation>Enregistrer le fichier de configuration sous...</translation>
    </message>
    <message>
        <source>File Opened</source>
        <translation>Fichier ouvert</translation>
    </message>
    <message>
        <source>Glider Saved</source>
        <translation>Planeur enregistré</translation>
    </message>
    <message>
        <source>Configuration Saved</source>
        <translation>Configuration enregistrée</translation>
    </message>
    <message>
        <source>Plans Saved: </source>
        <translation type="vanished">Plans enregistrés&#xa0;: </translation>
    </message>
    <message>
        <source>Templates Saved: </source>
        <translation type="vanished">Gabarits enregistrés&#xa0;: </translation>
    </message>
    <message>
        <source>Outlines Saved: </source>
        <translation type="vanished">Contours enregistrés&#xa0;: </translation>
    </message>
    <message>
        <source>Exported for AVL / XFLR5: </source>
        <translation type="vanished">Exporté pour AVL / XFLR5&#xa0;: </translation>
    </message>
    <message>
        <source>Press Return to accept changes or Escape to throw out changes</source>
        <translation>Entrée accepte la modification, Échap l&apos;annule</translation>
    </message>
    <message>
        <source>Printing ... Please Wait</source>
        <translation>Impression ... Veuillez patienter</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Aucune imprimante n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The plans could not be printed.</source>
        <translation>Les plans n&apos;ont pas pu être imprimés.</translation>
    </message>
    <message>
        <source>Save the plans as a PDF file instead?</source>
        <translation>Enregistrer plutôt les plans en fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>Save Plans As PDF...</source>
        <translation>Enregistrer les plans en PDF...</translation>
    </message>
    <message>
        <source>The plans could not be saved:</source>
        <translation>Les plans n&apos;ont pas pu être enregistrés&#xa0;:</translation>
    </message>
    <message>
        <source>Enter the mass of the entire wing piece of wood, in ounces.  This calculation uses the currently entered span, width, and thickness.</source>
        <translation>Entrez la masse de toute la planche de l&apos;aile, en onces. Le calcul utilise l&apos;envergure, la largeur et l&apos;épaisseur saisies.</translation>
    </message>
    <message>
        <source>Enter the mass of the entire fuselage piece of wood, in ounces.  This calculation uses the currently entered max fuselage length.</source>
        <translation>Entrez la masse de toute la baguette du fuselage, en onces. Le calcul utilise la longueur maximale du fuselage saisie.</translation>
    </message>
    <message>
        <source>Max Wing Span (in)</source>
        <translation>Envergure maximale (in)</translation>
    </message>
    <message>
        <source>Max Wing Width (in)</source>
        <translation>Largeur maximale de l&apos;aile (in)</translation>
    </message>
    <message>
        <source>Wing Thickness (in)</source>
        <translation>Épaisseur de l&apos;aile (in)</translation>
    </message>
    <message>
        <source>Wing Density (lb/ft^3)</source>
        <translation>Densité de l&apos;aile (lb/ft^3)</translation>
    </message>
    <message>
        <source>Max Fuselage Length (in)</source>
        <translation>Long. max. du fuselage (in)</translation>
    </message>
    <message>
        <source>Fuselage Width (top) (in)</source>
        <translation>Largeur fuselage (dessus) (in)</translation>
    </message>
    <message>
        <source>Fuselage Depth (side) (in)</source>
        <translation>Hauteur du fuselage (côté) (in)</translation>
    </message>
    <message>
        <source>Max Nose Mass (oz)</source>
        <translation>Lest de nez maximal (oz)</translation>
    </message>
    <message>
        <source>Air Density (lb/ft^3)</source>
        <translation>Densité de l&apos;air (lb/ft^3)</translation>
    </message>
    <message>
        <source>Fuselage Length (in)</source>
        <translation>Longueur du fuselage (in)</translation>
    </message>
    <message>
        <source>Wing Location (in)</source>
        <translation>Position de l&apos;aile (in)</translation>
    </message>
    <message>
        <source>Stabilizer Location (in)</source>
        <translation>Position du stabilisateur (in)</translation>
    </message>
    <message>
        <source>Vertical Tail Location (in)</source>
        <translation>Position de la dérive (in)</translation>
    </message>
    <message>
        <source>Nose Mass (oz)</source>
        <translation>Lest de nez (oz)</translation>
    </message>
    <message>
        <source>Span (in)</source>
        <translation>Envergure (in)</translation>
    </message>
    <message>
        <source>Root Chord (in)</source>
        <translation>Corde à l&apos;emplanture (in)</translation>
    </message>
    <message>
        <source>Velocity (mph)</source>
        <translation>Vitesse (mph)</translation>
    </message>
    <message>
        <source>Height (in)</source>
        <translation>Hauteur (in)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial (pouces, onces)</translation>
    </message>
    <message>
        <source>%1, as this computer measures (no printer)</source>
        <translation>%1, selon les mesures de cet ordinateur (pas d&apos;imprimante)</translation>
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
        <translation>Masse linéique fuselage (oz/ft)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Glider Files (*.vn)</source>
        <translation>Fichiers de planeur (*.vn)</translation>
    </message>
    <message>
        <source>Config Files (*.cfg)</source>
        <translation>Fichiers de configuration (*.cfg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>DXF Files (*.dxf)</source>
        <translation>Fichiers DXF (*.dxf)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Fichiers SVG (*.svg)</translation>
    </message>
    <message>
        <source>AVL Files (*.avl)</source>
        <translation>Fichiers AVL (*.avl)</translation>
    </message>
    <message>
        <source>XFLR5 Plane Files (*.xml)</source>
        <translation>Fichiers d&apos;avion XFLR5 (*.xml)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Fuselage Length</source>
        <translation>Longueur du fuselage</translation>
    </message>
    <message>
        <source>Wing Location</source>
        <translation>Position de l&apos;aile</translation>
    </message>
    <message>
        <source>Stabilizer Location</source>
        <translation>Position du stabilisateur</translation>
    </message>
    <message>
        <source>Vertical Tail Location</source>
        <translation>Position de la dérive</translation>
    </message>
    <message>
        <source>Nose Mass</source>
        <translation>Lest de nez</translation>
    </message>
    <message>
        <source>Wing Span</source>
        <translation>Envergure de l&apos;aile</translation>
    </message>
    <message>
        <source>Wing Root Chord</source>
        <translation>Corde à l&apos;emplanture de l&apos;aile</translation>
    </message>
    <message>
        <source>Wing Taper Ratio</source>
        <translation>Effilement de l&apos;aile</translation>
    </message>
    <message>
        <source>Wing Sweep Angle</source>
        <translation>Flèche de l&apos;aile</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Stabilizer Span</source>
        <translation>Envergure du stabilisateur</translation>
    </message>
    <message>
        <source>Stabilizer Root Chord</source>
        <translation>Corde à l&apos;emplanture du stabilisateur</translation>
    </message>
    <message>
        <source>Stabilizer Taper Ratio</source>
        <translation>Effilement du stabilisateur</translation>
    </message>
    <message>
        <source>Stabilizer Sweep Angle</source>
        <translation>Flèche du stabilisateur</translation>
    </message>
    <message>
        <source>Vertical Tail Height</source>
        <translation>Hauteur de la dérive</translation>
    </message>
    <message>
        <source>Vertical Tail Root Chord</source>
        <translation>Corde à l&apos;emplanture de la dérive</translation>
    </message>
    <message>
        <source>Vertical Tail Taper Ratio</source>
        <translation>Effilement de la dérive</translation>
    </message>
    <message>
        <source>Vertical Tail Sweep Angle</source>
        <translation>Flèche de la dérive</translation>
    </message>
    <message>
        <source>Wing Sweep Type</source>
        <translation>Type de flèche de l&apos;aile</translation>
    </message>
    <message>
        <source>Stabilizer Sweep Type</source>
        <translation>Type de flèche du stabilisateur</translation>
    </message>
    <message>
        <source>Vertical Tail Sweep Type</source>
        <translation>Type de flèche de la dérive</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Glider CG</source>
        <translation>Centrage</translation>
    </message>
    <message>
        <source>Glider Mass</source>
        <translation>Masse totale</translation>
    </message>
    <message>
        <source>Wing Loading</source>
        <translation>Charge alaire</translation>
    </message>
    <message>
        <source>Planform Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Allongement</translation>
    </message>
    <message>
        <source>Tip Chord</source>
        <translation>Corde saumon</translation>
    </message>
    <message>
        <source>Tip Sweep</source>
        <translation>Flèche saumon</translation>
    </message>
    <message>
        <source>-- (none at a zero flight angle of attack)</source>
        <translation>-- (aucun à incidence de vol nulle)</translation>
    </message>
    <message>
        <source>-- (none for this design)</source>
        <translation>-- (aucun pour ce modèle)</translation>
    </message>
    <message>
        <source>It will fly!</source>
        <translation>Il va voler&#xa0;!</translation>
    </message>
    <message>
        <source>You should:</source>
        <translation>Vous devriez&#xa0;:</translation>
    </message>
    <message>
        <source>You may:</source>
        <translation>Vous pouvez&#xa0;:</translation>
    </message>
    <message>
        <source>The vertical tail is incorrectly placed or sized.</source>
        <translation>La dérive est mal placée ou mal dimensionnée.</translation>
    </message>
    <message>
        <source>Increase its area, or</source>
        <translation>augmenter sa surface, ou</translation>
    </message>
    <message>
        <source>Move it further aft.</source>
        <translation>la reculer.</translation>
    </message>
    <message>
        <source>The vertical tail may be larger than necessary.</source>
        <translation>La dérive est peut-être plus grande que nécessaire.</translation>
    </message>
    <message>
        <source>The stabilizer is probably incorrectly placed or sized.</source>
        <translation>Le stabilisateur est probablement mal placé ou mal dimensionné.</translation>
    </message>
    <message>
        <source>Move it further aft (If it&apos;s a tail), or</source>
        <translation>le reculer (s&apos;il est à l&apos;arrière), ou</translation>
    </message>
    <message>
        <source>Move it further forward (If it&apos;s a canard.)</source>
        <translation>l&apos;avancer (si c&apos;est un canard).</translation>
    </message>
    <message>
        <source>The stabilizer may be larger than necessary.</source>
        <translation>Le stabilisateur est peut-être plus grand que nécessaire.</translation>
    </message>
    <message>
        <source>The lift required is too large for the design.</source>
        <translation>La portance nécessaire est trop grande pour ce modèle.</translation>
    </message>
    <message>
        <source>Increase the velocity, or</source>
        <translation>augmenter la vitesse, ou</translation>
    </message>
    <message>
        <source>Increase the size of the wing, or</source>
        <translation>agrandir l&apos;aile, ou</translation>
    </message>
    <message>
        <source>Decrease the mass at the nose.</source>
        <translation>réduire le lest de nez.</translation>
    </message>
    <message>
        <source>The center of gravity is behind the neutral point.</source>
        <translation>Le centre de gravité est en arrière du foyer.</translation>
    </message>
    <message>
        <source>(The glider will be unstable)</source>
        <translation>(Le planeur sera instable)</translation>
    </message>
    <message>
        <source>Move the wing farther aft, or</source>
        <translation>reculer l&apos;aile, ou</translation>
    </message>
    <message>
        <source>Add more mass to the nose.</source>
        <translation>ajouter du lest au nez.</translation>
    </message>
    <message>
        <source>The static margin for stability %1 is less than the recommended value (0.05).</source>
        <translation>La marge statique %1 est inférieure à la valeur recommandée (0.05).</translation>
    </message>
    <message>
        <source>(The glider may have marginal stability if the static margin is too close to zero.)</source>
        <translation>(Le planeur peut être à peine stable si la marge statique est trop proche de zéro.)</translation>
    </message>
    <message>
        <source>The required stabilizer angle is excessively large.</source>
        <translation>Le calage nécessaire du stabilisateur est beaucoup trop grand.</translation>
    </message>
    <message>
        <source>(Take steps to move the neutral point closer to the center of gravity.)</source>
        <translation>(Rapprocher le foyer du centre de gravité.)</translation>
    </message>
    <message>
        <source>Under these conditions (angle of attack and canard angle), the canard has stalled.</source>
        <translation>Dans ces conditions (incidence et calage du canard), le canard décroche.</translation>
    </message>
    <message>
        <source>Decrease the mass at the nose, or</source>
        <translation>réduire le lest de nez, ou</translation>
    </message>
    <message>
        <source>Increase the size of the stabilizer.</source>
        <translation>agrandir le stabilisateur.</translation>
    </message>
    <message>
        <source>The flight angle of attack is quite large.</source>
        <translation>L&apos;incidence de vol est assez grande.</translation>
    </message>
    <message>
        <source>(The glider may fly, but it will stall easily.)</source>
        <translation>(Le planeur peut voler, mais il décrochera facilement.)</translation>
    </message>
    <message>
        <source>Decrease the mass to the nose, or</source>
        <translation>réduire le lest de nez, ou</translation>
    </message>
    <message>
        <source>Increase the size of the wing.</source>
        <translation>agrandir l&apos;aile.</translation>
    </message>
    <message>
        <source>The estimated mass of the glider is zero or less.</source>
        <translation>La masse estimée du planeur est nulle ou négative.</translation>
    </message>
    <message>
        <source>(The glider cannot be balanced or trimmed without weight.)</source>
        <translation>(Sans poids, le planeur ne peut être ni centré ni équilibré.)</translation>
    </message>
    <message>
        <source>Check the wing thickness and density in the configuration, or</source>
        <translation>vérifier l&apos;épaisseur et la densité de l&apos;aile dans la configuration, ou</translation>
    </message>
    <message>
        <source>Check the fuselage mass/length in the configuration, or</source>
        <translation>vérifier la masse linéique du fuselage dans la configuration, ou</translation>
    </message>
    <message>
        <source>Add mass to the nose.</source>
        <translation>ajouter du lest au nez.</translation>
    </message>
    <message>
        <source>The design cannot be analyzed with these values.</source>
        <translation>Le modèle ne peut pas être analysé avec ces valeurs.</translation>
    </message>
    <message>
        <source>(A figure of the analysis has no value for this design and configuration.)</source>
        <translation>(Une grandeur de l&apos;analyse n&apos;a pas de valeur pour ce modèle et cette configuration.)</translation>
    </message>
    <message>
        <source>Check the values of the configuration, or</source>
        <translation>vérifier les valeurs de la configuration, ou</translation>
    </message>
    <message>
        <source>Return the design to more usual sizes.</source>
        <translation>ramener le modèle à des dimensions plus courantes.</translation>
    </message>
    <message>
        <source>The center of gravity is exactly at the neutral point.</source>
        <translation>Le centre de gravité est exactement au foyer.</translation>
    </message>
    <message>
        <source>(The glider has no stability, so no stabilizer angle will trim it.)</source>
        <translation>(Le planeur n&apos;a aucune stabilité&#xa0;: aucun calage du stabilisateur ne l&apos;équilibre.)</translation>
    </message>
    <message>
        <source>The design makes no lift at its stall angle.</source>
        <translation>Le modèle ne porte pas à son angle de décrochage.</translation>
    </message>
    <message>
        <source>(The stall velocity cannot be estimated.)</source>
        <translation>(La vitesse de décrochage ne peut pas être estimée.)</translation>
    </message>
    <message>
        <source>Increase the wing span, or</source>
        <translation>augmenter l&apos;envergure de l&apos;aile, ou</translation>
    </message>
    <message>
        <source>Decrease the size of the stabilizer.</source>
        <translation>réduire le stabilisateur.</translation>
    </message>
    <message>
        <source>The design makes no lift in trimmed flight.</source>
        <translation>Le modèle ne porte pas en vol équilibré.</translation>
    </message>
    <message>
        <source>(The glide angle cannot be estimated.)</source>
        <translation>(L&apos;angle de plané ne peut pas être estimé.)</translation>
    </message>
    <message>
        <source>The drag of a wing this slender cannot be estimated.</source>
        <translation>La traînée d&apos;une aile aussi élancée ne peut pas être estimée.</translation>
    </message>
    <message>
        <source>Decrease the wing span, or</source>
        <translation>réduire l&apos;envergure de l&apos;aile, ou</translation>
    </message>
    <message>
        <source>Increase the wing root chord.</source>
        <translation>augmenter la corde à l&apos;emplanture de l&apos;aile.</translation>
    </message>
    <message>
        <source>Dimensions &amp; Statistics</source>
        <translation>Dimensions et chiffres</translation>
    </message>
    <message>
        <source>Vanu Evaluation Number: </source>
        <translation>Note d&apos;évaluation Vanu&#xa0;: </translation>
    </message>
    <message>
        <source>Fuselage Length: </source>
        <translation>Longueur du fuselage&#xa0;: </translation>
    </message>
    <message>
        <source>Wing Location: </source>
        <translation>Position de l&apos;aile&#xa0;: </translation>
    </message>
    <message>
        <source>Stabilizer Location: </source>
        <translation>Position du stabilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Vertical Tail Location: </source>
        <translation>Position de la dérive&#xa0;: </translation>
    </message>
    <message>
        <source>Mass at Nose: </source>
        <translation>Lest de nez&#xa0;: </translation>
    </message>
    <message>
        <source>Center of Gravity Location: </source>
        <translation>Position du centre de gravité&#xa0;: </translation>
    </message>
    <message>
        <source>Neutral Point Location: </source>
        <translation>Position du foyer&#xa0;: </translation>
    </message>
    <message>
        <source>ESTIMATED Mass: </source>
        <translation>Masse ESTIMÉE&#xa0;: </translation>
    </message>
    <message>
        <source>Throwing Velocity: </source>
        <translation>Vitesse de lancer&#xa0;: </translation>
    </message>
    <message>
        <source> km/hr</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Flight Angle of Attack: </source>
        <translation>Incidence de vol&#xa0;: </translation>
    </message>
    <message>
        <source>Stabilizer Incidence Angle: </source>
        <translation>Calage du stabilisateur&#xa0;: </translation>
    </message>
    <message>
        <source> degrees (positive upward)</source>
        <translation> degrés (positif vers le haut)</translation>
    </message>
    <message>
        <source>ESTIMATED Stall Angle: </source>
        <translation>Angle de décrochage ESTIMÉ&#xa0;: </translation>
    </message>
    <message>
        <source>ESTIMATED Stall Velocity: </source>
        <translation>Vitesse de décrochage ESTIMÉE&#xa0;: </translation>
    </message>
    <message>
        <source>ESTIMATED Glide Angle: </source>
        <translation>Angle de plané ESTIMÉ&#xa0;: </translation>
    </message>
    <message>
        <source> degrees (positive downward)</source>
        <translation> degrés (positif vers le bas)</translation>
    </message>
    <message>
        <source>ESTIMATED CDo: </source>
        <translation>CDo ESTIMÉ&#xa0;: </translation>
    </message>
    <message>
        <source>Wing Span: </source>
        <translation>Envergure de l&apos;aile&#xa0;: </translation>
    </message>
    <message>
        <source>Wing Root Chord: </source>
        <translation>Corde à l&apos;emplanture de l&apos;aile&#xa0;: </translation>
    </message>
    <message>
        <source>Wing Taper Ratio: </source>
        <translation>Effilement de l&apos;aile&#xa0;: </translation>
    </message>
    <message>
        <source>Wing Tip Chord: </source>
        <translation>Corde au saumon de l&apos;aile&#xa0;: </translation>
    </message>
    <message>
        <source>Wing Tip Sweep Distance: </source>
        <translation>Flèche au saumon de l&apos;aile&#xa0;: </translation>
    </message>
    <message>
        <source>Wing Leading Edge Sweep Angle: </source>
        <translation>Flèche du bord d&apos;attaque de l&apos;aile&#xa0;: </translation>
    </message>
    <message>
        <source>Wing Aspect Ratio: </source>
        <translation>Allongement de l&apos;aile&#xa0;: </translation>
    </message>
    <message>
        <source>CL,alpha: </source>
        <translation>CL,alpha&#xa0;: </translation>
    </message>
    <message>
        <source> 1/radian</source>
        <translation> 1/radian</translation>
    </message>
    <message>
        <source>Stabilizer Span: </source>
        <translation>Envergure du stabilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Stabilizer Root Chord: </source>
        <translation>Corde à l&apos;emplanture du stabilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Stabilizer Taper Ratio: </source>
        <translation>Effilement du stabilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Stabilizer Tip Chord: </source>
        <translation>Corde au saumon du stabilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Stabilizer Tip Sweep Distance: </source>
        <translation>Flèche au saumon du stabilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Stabilizer Leading Edge Sweep Angle: </source>
        <translation>Flèche du bord d&apos;attaque du stabilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Stabilizer Aspect Ratio: </source>
        <translation>Allongement du stabilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Vertical Tail Height: </source>
        <translation>Hauteur de la dérive&#xa0;: </translation>
    </message>
    <message>
        <source>Vertical Tail Root Chord: </source>
        <translation>Corde à l&apos;emplanture de la dérive&#xa0;: </translation>
    </message>
    <message>
        <source>Vertical Tail Taper Ratio: </source>
        <translation>Effilement de la dérive&#xa0;: </translation>
    </message>
    <message>
        <source>Vertical Tail Tip Chord: </source>
        <translation>Corde au saumon de la dérive&#xa0;: </translation>
    </message>
    <message>
        <source>Vertical Tail Tip Sweep Distance: </source>
        <translation>Flèche au saumon de la dérive&#xa0;: </translation>
    </message>
    <message>
        <source>Vertical Tail Leading Edge Sweep Angle: </source>
        <translation>Flèche du bord d&apos;attaque de la dérive&#xa0;: </translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The plans could not be started on the device.</source>
        <translation>L&apos;impression des plans n&apos;a pas pu démarrer sur le périphérique.</translation>
    </message>
    <message>
        <source>The printer could not finish the page.</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer la page.</translation>
    </message>
    <message>
        <source>The file could not be finished.</source>
        <translation>Le fichier n&apos;a pas pu être terminé.</translation>
    </message>
    <message>
        <source>The plans need the program&apos;s fonts, which are not loaded.</source>
        <translation>Les plans ont besoin des polices du programme, qui ne sont pas chargées.</translation>
    </message>
    <message>
        <source>Page %1 of the plans was not printed. %2</source>
        <translation>La page %1 des plans n&apos;a pas été imprimée. %2</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte aucune tâche.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: %2</source>
        <translation>L&apos;imprimante %1 n&apos;accepte aucune tâche&#xa0;: %2</translation>
    </message>
    <message>
        <source>The print system could not be asked about the job on %1: %2 could not be loaded.</source>
        <translation>Le système d&apos;impression n&apos;a pas pu être interrogé sur la tâche sur %1&#xa0;: %2 n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The print system aborted the job on %1.</source>
        <translation>Le système d&apos;impression a interrompu la tâche sur %1.</translation>
    </message>
    <message>
        <source>The print system aborted the job on %1: %2</source>
        <translation>Le système d&apos;impression a interrompu la tâche sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The print system cancelled the job on %1.</source>
        <translation>Le système d&apos;impression a annulé la tâche sur %1.</translation>
    </message>
    <message>
        <source>The print system cancelled the job on %1: %2</source>
        <translation>Le système d&apos;impression a annulé la tâche sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The print system did not take the job on %1: %2</source>
        <translation>Le système d&apos;impression n&apos;a pas accepté la tâche sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusée</translation>
    </message>
    <message>
        <source>The templates need the program&apos;s fonts, which are not loaded.</source>
        <translation>Les gabarits ont besoin des polices du programme, qui ne sont pas chargées.</translation>
    </message>
    <message>
        <source>The templates were not printed. %1</source>
        <translation>Les gabarits n&apos;ont pas été imprimés. %1</translation>
    </message>
    <message>
        <source>The full-size templates take %1 sheets. Print them all?</source>
        <translation>Les gabarits grandeur nature prennent %1 feuilles. Les imprimer toutes&#xa0;?</translation>
    </message>
    <message>
        <source>The templates could not be printed.</source>
        <translation>Les gabarits n&apos;ont pas pu être imprimés.</translation>
    </message>
    <message>
        <source>Save the templates as a PDF file instead?</source>
        <translation>Enregistrer plutôt les gabarits en fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>Save Templates As PDF...</source>
        <translation>Enregistrer les gabarits en PDF...</translation>
    </message>
    <message>
        <source>The templates could not be saved:</source>
        <translation>Les gabarits n&apos;ont pas pu être enregistrés&#xa0;:</translation>
    </message>
    <message>
        <source>Export Outlines</source>
        <translation>Exporter les contours</translation>
    </message>
    <message>
        <source>The outlines could not be exported:</source>
        <translation>Les contours n&apos;ont pas pu être exportés&#xa0;:</translation>
    </message>
    <message>
        <source>Export for AVL / XFLR5</source>
        <translation>Exporter pour AVL / XFLR5</translation>
    </message>
    <message>
        <source>The design could not be exported:</source>
        <translation>Le modèle n&apos;a pas pu être exporté&#xa0;:</translation>
    </message>
    <message>
        <source>%1 cannot be set: the sweep type computes it.</source>
        <translation>%1&#xa0;: non réglable, le type de flèche en fixe la valeur.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>néant</translation>
    </message>
    <message>
        <source>%1 at a nose mass of %2</source>
        <translation>%1 avec %2 de lest de nez</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 to %2, with some masses between that do not fly</source>
        <translation>%1 à %2, avec entre les deux des masses qui ne volent pas</translation>
    </message>
    <message>
        <source>none from 0 to %1</source>
        <translation>aucun de 0 à %1</translation>
    </message>
    <message>
        <source>%1 at a nose mass of %2 (the wing&apos;s first position)</source>
        <translation>%1 avec %2 de lest de nez (position la plus avancée de l&apos;aile)</translation>
    </message>
    <message>
        <source>%1 at a nose mass of %2 (the wing&apos;s last position)</source>
        <translation>%1 avec %2 de lest de nez (position la plus reculée de l&apos;aile)</translation>
    </message>
    <message>
        <source>raise the trailing edge %1 over its root chord (%2 degrees)</source>
        <translation>relever le bord de fuite de %1 sur la corde d&apos;emplanture (%2 degrés)</translation>
    </message>
    <message>
        <source>raise the leading edge %1 over its root chord (%2 degrees)</source>
        <translation>relever le bord d&apos;attaque de %1 sur la corde d&apos;emplanture (%2 degrés)</translation>
    </message>
    <message>
        <source>level (no incidence)</source>
        <translation>à plat (calage nul)</translation>
    </message>
    <message>
        <source>none: the stabilizer would have to be set at %1 degrees, more than the 5 degrees either way it can be</source>
        <translation>aucun&#xa0;: il faudrait caler le stabilisateur à %1 degrés, plus que les 5 degrés possibles dans chaque sens</translation>
    </message>
    <message>
        <source>%1 degrees each panel; one-piece wing: raise each tip %2 over the center</source>
        <translation>%1 degrés par demi-aile&#xa0;; aile d&apos;une pièce&#xa0;: saumons %2 plus hauts que le centre</translation>
    </message>
    <message>
        <source>none: the vertical tail is not behind the center of gravity</source>
        <translation>aucun&#xa0;: la dérive n&apos;est pas en arrière du centre de gravité</translation>
    </message>
    <message>
        <source>No nose mass gives this margin: it jumps past it where the stabilizer passes the center of gravity.</source>
        <translation>Aucun lest de nez ne donne cette marge&#xa0;: elle saute par-dessus là où le stabilisateur passe le centre de gravité.</translation>
    </message>
    <message>
        <source>No nose mass gives this margin: the center of gravity would have to lie ahead of the nose.</source>
        <translation>Aucun lest de nez ne donne cette marge&#xa0;: le centre de gravité devrait être en avant du nez.</translation>
    </message>
    <message>
        <source>Even without nose mass the static margin is larger than this: %1.</source>
        <translation>Même sans lest de nez, la marge statique est plus grande&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Even the largest nose mass (%1) gives a smaller static margin than this: %2.</source>
        <translation>Même le plus grand lest de nez (%1) donne une marge statique plus petite&#xa0;: %2.</translation>
    </message>
    <message>
        <source>move the wing forward to %1 at a nose mass of %2</source>
        <translation>avancer l&apos;aile à %1 avec %2 de lest de nez</translation>
    </message>
    <message>
        <source>move the wing aft to %1 at a nose mass of %2</source>
        <translation>reculer l&apos;aile à %1 avec %2 de lest de nez</translation>
    </message>
    <message>
        <source>move the wing forward</source>
        <translation>avancer l&apos;aile</translation>
    </message>
    <message>
        <source>move the wing aft</source>
        <translation>reculer l&apos;aile</translation>
    </message>
    <message>
        <source>The design has no neutral point to balance about.</source>
        <translation>Le modèle n&apos;a pas de foyer par rapport auquel le centrer.</translation>
    </message>
    <message>
        <source>At %1 it will not fly: %2</source>
        <translation>Avec %1, il ne volera pas&#xa0;: %2</translation>
    </message>
    <message>
        <source>With the wing at %1 it will not fly: %2</source>
        <translation>Avec l&apos;aile à %1, il ne volera pas&#xa0;: %2</translation>
    </message>
    <message>
        <source>CG 0.05–0.15</source>
        <translation>CG 0.05–0.15</translation>
    </message>
    <message>
        <source>It already flies: its static margin of %1 lies inside the band %2 to %3.</source>
        <translation>Il vole déjà&#xa0;: sa marge statique de %1 est dans la plage %2 à %3.</translation>
    </message>
    <message>
        <source>It flies, but its static margin of %1 lies outside the band %2 to %3.</source>
        <translation>Il vole, mais sa marge statique de %1 est hors de la plage %2 à %3.</translation>
    </message>
    <message>
        <source>It does not fly: %1</source>
        <translation>Il ne vole pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>No change of up to %1 bar makes it fly; the nearest design found: %2</source>
        <translation>Aucun changement d&apos;au plus %1 barre ne le fait voler&#xa0;; le modèle le plus proche trouvé&#xa0;: %2</translation>
    </message>
    <message>
        <source>No change of up to %1 bars makes it fly; the nearest design found: %2</source>
        <translation>Aucun changement d&apos;au plus %1 barres ne le fait voler&#xa0;; le modèle le plus proche trouvé&#xa0;: %2</translation>
    </message>
    <message>
        <source>It flies, but its static margin stays outside the band.</source>
        <translation>Il vole, mais sa marge statique reste hors de la plage.</translation>
    </message>
    <message>
        <source>Alternative %1 (1 bar)</source>
        <translation>Variante %1 (1 barre)</translation>
    </message>
    <message>
        <source>Alternative %1 (%2 bars)</source>
        <translation>Variante %1 (%2 barres)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>static margin %1, evaluation number %2, glide angle %3 degrees</source>
        <translation>marge statique %1, note d&apos;évaluation %2, angle de plané %3 degrés</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 degrés</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s (still aloft)</source>
        <translation>%1 s (encore en vol)</translation>
    </message>
    <message>
        <source>period %1 s, damping ratio %2</source>
        <translation>période %1 s, amortissement %2</translation>
    </message>
    <message>
        <source>none (the slow motion does not swing)</source>
        <translation>aucune (le mouvement lent n&apos;oscille pas)</translation>
    </message>
    <message>
        <source>real roots %1 and %2 per second</source>
        <translation>racines réelles %1 et %2 par seconde</translation>
    </message>
    <message>
        <source>a pair %1 ± %2i per second (period %3 s, damping ratio %4)</source>
        <translation>une paire %1 ± %2i par seconde (période %3 s, amortissement %4)</translation>
    </message>
    <message>
        <source>A steady glide: it settles on its glide path</source>
        <translation>Un plané stable&#xa0;: il se stabilise sur sa trajectoire de plané</translation>
    </message>
    <message>
        <source>A gentle phugoid: it swings slowly up and down about its glide path</source>
        <translation>Une phugoïde douce&#xa0;: il ondule lentement autour de sa trajectoire de plané</translation>
    </message>
    <message>
        <source>It climbs and stalls: a surface passes its stall angle</source>
        <translation>Il monte et décroche&#xa0;: une surface dépasse son angle de décrochage</translation>
    </message>
    <message>
        <source>It pitches away: its pitch runs off, doubling every %1 s,</source>
        <translation>Il part en tangage&#xa0;: son assiette diverge et double toutes les %1 s,</translation>
    </message>
    <message>
        <source>%1 and lands %2 m away after %3 s.</source>
        <translation>%1 et se pose à %2 m au bout de %3 s.</translation>
    </message>
    <message>
        <source>%1 and lands %2 ft away after %3 s.</source>
        <translation>%1 et se pose à %2 ft au bout de %3 s.</translation>
    </message>
    <message>
        <source>%1 and is still aloft after %2 s, %3 m away.</source>
        <translation>%1 et vole encore à %3 m au bout de %2 s.</translation>
    </message>
    <message>
        <source>%1 and is still aloft after %2 s, %3 ft away.</source>
        <translation>%1 et vole encore à %3 ft au bout de %2 s.</translation>
    </message>
    <message>
        <source>No flight: %1.</source>
        <translation>Pas de vol&#xa0;: %1.</translation>
    </message>
    <message>
        <source>no steady glide was found for this design: the glide and its modes have no figures.</source>
        <translation>aucun plané stable trouvé pour ce modèle&#xa0;: le plané et ses modes n&apos;ont pas de chiffres.</translation>
    </message>
    <message>
        <source>&quot;Will it Fly?&quot; says it will fly, with a static margin of %1 by the two-surface formula, but the flight simulation finds it pitches away (a root of +%2 per second).</source>
        <translation>«&#xa0;Va-t-il voler&#xa0;?&#xa0;» dit qu&apos;il vole, avec une marge statique de %1 par la formule à deux surfaces, mais la simulation de vol le voit partir en tangage (une racine de +%2 par seconde).</translation>
    </message>
    <message>
        <source>&quot;Will it Fly?&quot; says it will fly, with a static margin of %1 by the two-surface formula, but the vortex lattice gives a static margin of %3.</source>
        <translation>«&#xa0;Va-t-il voler&#xa0;?&#xa0;» dit qu&apos;il vole, avec une marge statique de %1 par la formule à deux surfaces, mais la méthode des tourbillons donne une marge statique de %3.</translation>
    </message>
    <message>
        <source>&quot;Will it Fly?&quot; says it will fly, with a static margin of %1 by the two-surface formula, but the flight simulation finds it pitches away (a root of +%2 per second) and the vortex lattice gives a static margin of %3.</source>
        <translation>«&#xa0;Va-t-il voler&#xa0;?&#xa0;» dit qu&apos;il vole, avec une marge statique de %1 par la formule à deux surfaces, mais la simulation de vol le voit partir en tangage (une racine de +%2 par seconde) et la méthode des tourbillons donne une marge statique de %3.</translation>
    </message>
    <message>
        <source>For a canard &quot;Will it Fly?&quot; reckons the glide with the canard counted as a tail (nine tenths of its lift, in the wing&apos;s downwash) and gives a glide angle of %1 degrees; the flight simulation flies the canard in free air.</source>
        <translation>Pour un canard, «&#xa0;Va-t-il voler&#xa0;?&#xa0;» calcule le plané en comptant le canard comme un stabilisateur arrière (neuf dixièmes de sa portance, dans la déflexion de l&apos;aile) et donne un angle de plané de %1 degrés&#xa0;; la simulation de vol fait voler le canard en air libre.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>trajet</translation>
    </message>
    <message>
        <source>a surface past its stall angle (dashed)</source>
        <translation>une surface au-delà de son décrochage (tirets)</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>main %1</translation>
    </message>
    <message>
        <source>glider drawn %1 times its size</source>
        <translation>planeur dessiné %1 fois plus grand</translation>
    </message>
    <message>
        <source>No flight to show.</source>
        <translation>Aucun vol à montrer.</translation>
    </message>
    <message>
        <source>Wing X Location</source>
        <translation>Position de l&apos;aile</translation>
    </message>
    <message>
        <source>Stabilizer X Location</source>
        <translation>Position du stabilisateur</translation>
    </message>
    <message>
        <source>Vertical Tail X Location</source>
        <translation>Position de la dérive</translation>
    </message>
    <message>
        <source>Mass at the nose</source>
        <translation>Lest de nez</translation>
    </message>
    <message>
        <source>Throwing Velocity</source>
        <translation>Vitesse de lancer</translation>
    </message>
    <message>
        <source>Wing LE Angle</source>
        <translation>Flèche de l&apos;aile</translation>
    </message>
    <message>
        <source>Stabilizer LE Angle</source>
        <translation>Flèche du stabilisateur</translation>
    </message>
    <message>
        <source>Vertical Tail LE Angle</source>
        <translation>Flèche de la dérive</translation>
    </message>
    <message>
        <source>It will fly</source>
        <translation>Il va voler</translation>
    </message>
    <message>
        <source>It will fly, with a note</source>
        <translation>Il va voler, avec une remarque</translation>
    </message>
    <message>
        <source>Balance: CG behind the NP, or no lift</source>
        <translation>Centrage&#xa0;: CG derrière le foyer, ou sans portance</translation>
    </message>
    <message>
        <source>Trim: stabilizer angle over 5°</source>
        <translation>Équilibre&#xa0;: calage au-delà de 5°</translation>
    </message>
    <message>
        <source>Stall: flies too near the stall</source>
        <translation>Décrochage&#xa0;: vole trop près du décrochage</translation>
    </message>
    <message>
        <source>Tail volume too small</source>
        <translation>Volume d&apos;empennage trop petit</translation>
    </message>
    <message>
        <source>No analysis: no mass, lift or drag</source>
        <translation>Pas d&apos;analyse&#xa0;: ni masse, ni portance, ni traînée</translation>
    </message>
    <message>
        <source>the glider has no mass</source>
        <translation>le planeur n&apos;a pas de masse</translation>
    </message>
    <message>
        <source>the center of gravity is exactly at the neutral point, where no stabilizer angle trims the glider</source>
        <translation>le centre de gravité est exactement au foyer, où aucun calage du stabilisateur n&apos;équilibre le planeur</translation>
    </message>
    <message>
        <source>the analysis finds no trim for this design</source>
        <translation>l&apos;analyse ne trouve pas d&apos;équilibre pour ce modèle</translation>
    </message>
    <message>
        <source>the glider&apos;s pitch inertia cannot be worked out</source>
        <translation>l&apos;inertie en tangage du planeur ne peut pas être calculée</translation>
    </message>
    <message>
        <source>Plans Saved: %1</source>
        <translation>Plans enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Templates Saved: %1</source>
        <translation>Gabarits enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Outlines Saved: %1</source>
        <translation>Contours enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exported for AVL / XFLR5: %1</source>
        <translation>Exporté pour AVL / XFLR5&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file ends before the value of this line</source>
        <translation>le fichier s&apos;arrête avant la valeur de cette ligne</translation>
    </message>
    <message>
        <source>the file ends before this line</source>
        <translation>le fichier s&apos;arrête avant cette ligne</translation>
    </message>
    <message>
        <source>the file ends inside the configuration (lines 24 to 36)</source>
        <translation>le fichier s&apos;arrête au milieu de la configuration (lignes 24 à 36)</translation>
    </message>
    <message>
        <source>Error # %1 occurred: %2</source>
        <translation>L&apos;erreur n° %1 s&apos;est produite&#xa0;: %2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin/fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: could not write &quot;%2&quot;</source>
        <translation>%1&#xa0;: impossible d&apos;écrire «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;: the file is too large (more than %3 bytes)</source>
        <translation>%1 dans «&#xa0;%2&#xa0;»&#xa0;: le fichier est trop grand (plus de %3 octets)</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;, line %3: the file holds a character that is not text (code %4)</source>
        <translation>%1 dans «&#xa0;%2&#xa0;», ligne %3&#xa0;: le fichier contient un caractère qui n&apos;est pas du texte (code %4)</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;, line %3: %4</source>
        <translation>%1 dans «&#xa0;%2&#xa0;», ligne %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;, line %3 (&quot;%4&quot;): %5</source>
        <translation>%1 dans «&#xa0;%2&#xa0;», ligne %3 («&#xa0;%4&#xa0;»)&#xa0;: %5</translation>
    </message>
    <message>
        <source>the text has no closing quote</source>
        <translation>le texte n&apos;a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>%1 is too large a number</source>
        <translation>%1 est un nombre trop grand</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is not greater than zero</source>
        <translation>%1 n&apos;est pas supérieur à zéro</translation>
    </message>
    <message>
        <source>%1 is not -1 or 0</source>
        <translation>%1 n&apos;est ni -1 ni 0</translation>
    </message>
    <message>
        <source>%1 is not a sweep type (0, 1 or 2)</source>
        <translation>%1 n&apos;est pas un type de flèche (0, 1 ou 2)</translation>
    </message>
    <message>
        <source>the label has no closing quote</source>
        <translation>l&apos;étiquette n&apos;a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>cannot be computed: %1</source>
        <translation>ne peut pas être calculé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Extrapolated from three lattices (strips on each half by elements along the chord): %1 by %2 gives %3; %4 by %5 gives %6; %7 by %8 gives %9.</source>
        <translation>Extrapolé de trois grilles (bandes par demi-aile sur éléments le long de la corde)&#xa0;: %1 sur %2 donne %3&#xa0;; %4 sur %5 donne %6&#xa0;; %7 sur %8 donne %9.</translation>
    </message>
    <message>
        <source>the glider has no mass, so it has no centre of gravity</source>
        <translation>le planeur n&apos;a pas de masse, donc pas de centre de gravité</translation>
    </message>
    <message>
        <source>the wing has no mean chord</source>
        <translation>l&apos;aile n&apos;a pas de corde moyenne</translation>
    </message>
    <message>
        <source>the wing&apos;s or stabilizer&apos;s figures are not all numbers</source>
        <translation>les valeurs de l&apos;aile ou du stabilisateur ne sont pas toutes des nombres</translation>
    </message>
    <message>
        <source>the wing has no span</source>
        <translation>l&apos;aile n&apos;a pas d&apos;envergure</translation>
    </message>
    <message>
        <source>the wing has no chord</source>
        <translation>l&apos;aile n&apos;a pas de corde</translation>
    </message>
    <message>
        <source>the wing&apos;s tip chord is less than zero</source>
        <translation>la corde au saumon de l&apos;aile est inférieure à zéro</translation>
    </message>
    <message>
        <source>the stabilizer has no span</source>
        <translation>le stabilisateur n&apos;a pas d&apos;envergure</translation>
    </message>
    <message>
        <source>the stabilizer has no chord</source>
        <translation>le stabilisateur n&apos;a pas de corde</translation>
    </message>
    <message>
        <source>the stabilizer&apos;s tip chord is less than zero</source>
        <translation>la corde au saumon du stabilisateur est inférieure à zéro</translation>
    </message>
    <message>
        <source>the wing and the stabilizer lie on each other in plan</source>
        <translation>l&apos;aile et le stabilisateur se superposent en plan</translation>
    </message>
    <message>
        <source>the surfaces&apos; figures are not all numbers</source>
        <translation>les valeurs des surfaces ne sont pas toutes des nombres</translation>
    </message>
    <message>
        <source>a surface has no span</source>
        <translation>une surface n&apos;a pas d&apos;envergure</translation>
    </message>
    <message>
        <source>a surface has no chord</source>
        <translation>une surface n&apos;a pas de corde</translation>
    </message>
    <message>
        <source>the strips of a surface do not run from its root to its tip</source>
        <translation>les bandes d&apos;une surface ne vont pas de l&apos;emplanture au saumon</translation>
    </message>
    <message>
        <source>a surface has no chordwise elements</source>
        <translation>une surface n&apos;a pas d&apos;éléments le long de la corde</translation>
    </message>
    <message>
        <source>the reference area or chord is not greater than zero</source>
        <translation>la surface ou la corde de référence n&apos;est pas supérieure à zéro</translation>
    </message>
    <message>
        <source>the lattice&apos;s equations have no single solution (do two surfaces lie on each other?)</source>
        <translation>les équations de la grille n&apos;ont pas de solution unique (deux surfaces se superposent-elles&#xa0;?)</translation>
    </message>
    <message>
        <source>the lattice gives the glider no lift as the angle of attack grows</source>
        <translation>la grille ne donne pas de portance au planeur quand l&apos;incidence augmente</translation>
    </message>
    <message>
        <source>km/hr</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Version 1.00</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>lower case after a colon</source>
        <translation>lower case after a colon</translation>
    </message>
</context>
</TS>
