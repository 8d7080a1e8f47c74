<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
</context>
<context>
    <name>Vanu</name>
    <message>
        <source>Balance</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>&amp;Static margin of the mean chord:</source>
        <translation>Margen e&amp;stático de la cuerda media:</translation>
    </message>
    <message>
        <source>(the band: 0.05 to 0.15)</source>
        <translation>(la banda: 0.05 a 0.15)</translation>
    </message>
    <message>
        <source>Glide speed at a stabilizer &amp;incidence of</source>
        <translation>Velocidad de planeo con un ca&amp;lado del estabilizador de</translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> grados</translation>
    </message>
    <message>
        <source>none: no lift in trim</source>
        <translation>ninguna: sin sustentación en equilibrio</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Apply &amp;Nose Mass</source>
        <translation>Aplicar el lastre de &amp;morro</translation>
    </message>
    <message>
        <source>Apply &amp;Wing Location</source>
        <translation>Aplicar la posición del &amp;ala</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Neutral point by the vortex lattice</source>
        <translation>Punto neutro según la red de torbellinos</translation>
    </message>
    <message>
        <source>Static margin of the mean chord by the vortex lattice</source>
        <translation>Margen estático de la cuerda media según la red de torbellinos</translation>
    </message>
    <message>
        <source>Will it Fly? and every other figure here go by the two-surface formula; the vortex lattice is a second opinion.</source>
        <translation>«¿Volará?» y todas las demás cifras de aquí siguen la fórmula de dos superficies; la red de torbellinos es una segunda opinión.</translation>
    </message>
    <message>
        <source>computing...</source>
        <translation>calculando...</translation>
    </message>
    <message>
        <source>cannot be computed</source>
        <translation>no se puede calcular</translation>
    </message>
    <message>
        <source>cannot be computed: </source>
        <translation type="vanished">no se puede calcular: </translation>
    </message>
    <message>
        <source>the lattice gave no finite figure</source>
        <translation>la red no dio ninguna cifra finita</translation>
    </message>
    <message>
        <source>the lattice could not be solved</source>
        <translation>la red no se pudo resolver</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Extrapolated from three lattices (strips on each half by elements along the chord): </source>
        <translation type="vanished">Extrapolado de tres redes (franjas por semiala por elementos a lo largo de la cuerda): </translation>
    </message>
    <message>
        <source> by </source>
        <translation type="vanished"> por </translation>
    </message>
    <message>
        <source> gives </source>
        <translation type="vanished"> da </translation>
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
        <translation>Editar configuración</translation>
    </message>
    <message>
        <source>Configuration Name</source>
        <translation>Nombre de la configuración</translation>
    </message>
    <message>
        <source>Configuration Filename</source>
        <translation>Archivo de configuración</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Calculate Wing Density</source>
        <translation>Calcular la densidad del ala</translation>
    </message>
    <message>
        <source>Calculate Fuselage Mass/Length</source>
        <translation>Calcular la masa por longitud del fuselaje</translation>
    </message>
    <message>
        <source>Enter the mass of the entire wing piece of wood, in grams.  This calculation uses the currently entered span, width, and thickness.</source>
        <translation>Introduzca la masa de toda la pieza de madera del ala, en gramos. El cálculo usa la envergadura, el ancho y el espesor introducidos.</translation>
    </message>
    <message>
        <source>Calculate Fuselage Density</source>
        <translation>Calcular la densidad del fuselaje</translation>
    </message>
    <message>
        <source>Enter the mass of the entire fuselage piece of wood, in grams.  This calculation uses the currently entered max fuselage length.</source>
        <translation>Introduzca la masa de toda la pieza de madera del fuselaje, en gramos. El cálculo usa la longitud máxima del fuselaje introducida.</translation>
    </message>
    <message>
        <source>The configuration filename needs 5 to 12 characters, such as light.cfg (a name of up to 8, a period and up to 3 more), and no folder in it.</source>
        <translation>El nombre de archivo necesita de 5 a 12 caracteres, como light.cfg (un nombre de hasta 8, un punto y hasta 3 más), sin carpeta.</translation>
    </message>
    <message>
        <source>%1 must be a number greater than 0; &quot;%2&quot; reads as %3.</source>
        <translation>%1 debe ser un número mayor que 0; «%2» se lee como %3.</translation>
    </message>
    <message>
        <source>%1 must be a number greater than 0 and at most 3.4E+38; &quot;%2&quot; is larger.</source>
        <translation>%1 debe ser un número mayor que 0 y como mucho 3.4E+38; «%2» es mayor.</translation>
    </message>
    <message>
        <source>%1 must be a number greater than 0; &quot;%2&quot; is too small to keep (it would be kept as 0).</source>
        <translation>%1 debe ser un número mayor que 0; «%2» es demasiado pequeño para guardarlo (se guardaría como 0).</translation>
    </message>
    <message>
        <source> Esc leaves the configuration as it was.</source>
        <translation> Esc deja la configuración como estaba.</translation>
    </message>
    <message>
        <source>Max Wing Span (cm)</source>
        <translation>Envergadura máxima (cm)</translation>
    </message>
    <message>
        <source>Max Wing Width (cm)</source>
        <translation>Ancho máximo del ala (cm)</translation>
    </message>
    <message>
        <source>Wing Thickness (cm)</source>
        <translation>Espesor del ala (cm)</translation>
    </message>
    <message>
        <source>Wing Density (kg/m^3)</source>
        <translation>Densidad del ala (kg/m^3)</translation>
    </message>
    <message>
        <source>Max Fuselage Length (cm)</source>
        <translation>Long. máx. del fuselaje (cm)</translation>
    </message>
    <message>
        <source>Fuselage Width (top) (cm)</source>
        <translation>Ancho del fuselaje (arriba) (cm)</translation>
    </message>
    <message>
        <source>Fuselage Depth (side) (cm)</source>
        <translation>Altura del fuselaje (lado) (cm)</translation>
    </message>
    <message>
        <source>Fuselage Mass/Length (kg/m)</source>
        <translation>Masa/longitud fuselaje (kg/m)</translation>
    </message>
    <message>
        <source>Max Nose Mass (g)</source>
        <translation>Lastre de morro máximo (g)</translation>
    </message>
    <message>
        <source>Airfoil CL,alpha (1/radian)</source>
        <translation>Perfil CL,alfa (1/radián)</translation>
    </message>
    <message>
        <source>Air Density (kg/m^3)</source>
        <translation>Densidad del aire (kg/m^3)</translation>
    </message>
    <message>
        <source>Vanu Manual</source>
        <translation>Manual de Vanu</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>Con&amp;tenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Open in &amp;Web Browser</source>
        <translation>Abrir en el &amp;navegador</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Vanu.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio de Vanu.</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Fuselaje</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Ala</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Estabilizador</translation>
    </message>
    <message>
        <source>Vertical Tail</source>
        <translation>Deriva</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Fuselage Length (cm)</source>
        <translation>Longitud del fuselaje (cm)</translation>
    </message>
    <message>
        <source>Wing Location (cm)</source>
        <translation>Posición del ala (cm)</translation>
    </message>
    <message>
        <source>Stabilizer Location (cm)</source>
        <translation>Posición del estabilizador (cm)</translation>
    </message>
    <message>
        <source>Vertical Tail Location (cm)</source>
        <translation>Posición de la deriva (cm)</translation>
    </message>
    <message>
        <source>Nose Mass (g)</source>
        <translation>Lastre de morro (g)</translation>
    </message>
    <message>
        <source>Span (cm)</source>
        <translation>Envergadura (cm)</translation>
    </message>
    <message>
        <source>Root Chord (cm)</source>
        <translation>Cuerda en la raíz (cm)</translation>
    </message>
    <message>
        <source>Taper Ratio</source>
        <translation>Estrechamiento</translation>
    </message>
    <message>
        <source>Leading Edge Sweep Angle</source>
        <translation>Flecha del borde de ataque</translation>
    </message>
    <message>
        <source>Velocity (km/hr)</source>
        <translation>Velocidad (km/h)</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation>Altura (cm)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nuevo diseño</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Abrir diseño</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Guardar diseño</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Print Plans</source>
        <translation>Imprimir planos</translation>
    </message>
    <message>
        <source>E&amp;xit Vanu</source>
        <translation>&amp;Salir de Vanu</translation>
    </message>
    <message>
        <source>Print Full-Size &amp;Templates...</source>
        <translation>Imprimir &amp;plantillas a tamaño real...</translation>
    </message>
    <message>
        <source>&amp;Export Outlines...</source>
        <translation>&amp;Exportar contornos...</translation>
    </message>
    <message>
        <source>Export for &amp;AVL / XFLR5...</source>
        <translation>Exportar para &amp;AVL / XFLR5...</translation>
    </message>
    <message>
        <source>&amp;Analyses</source>
        <translation>Aná&amp;lisis</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Actualizar cifras</translation>
    </message>
    <message>
        <source>Will it Fly?</source>
        <translation>¿Volará?</translation>
    </message>
    <message>
        <source>&amp;Balance...</source>
        <translation>&amp;Centrado...</translation>
    </message>
    <message>
        <source>Flyability &amp;Map...</source>
        <translation>&amp;Mapa de vuelo...</translation>
    </message>
    <message>
        <source>&amp;Throw It...</source>
        <translation>&amp;Lanzarlo...</translation>
    </message>
    <message>
        <source>Make It &amp;Fly...</source>
        <translation>&amp;Hacerlo volar...</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>Use 1 piece of wood</source>
        <translation>Usar una sola pieza de madera</translation>
    </message>
    <message>
        <source>Use 1:1 Scaling</source>
        <translation>Usar escala 1:1</translation>
    </message>
    <message>
        <source>Show Balance Band</source>
        <translation>Mostrar la banda de centrado</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Vanu</source>
        <translation>Acerca de Vanu</translation>
    </message>
    <message>
        <source>Vanu &amp;Manual</source>
        <translation>&amp;Manual de Vanu</translation>
    </message>
    <message>
        <source>The manual is not installed. It was looked for in:</source>
        <translation>El manual no está instalado. Se buscó en:</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Recent Designs</source>
        <translation>Diseños &amp;recientes</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Glider Name</source>
        <translation>Nombre del planeador</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Design fuselage, control surface placement, and nose mass</source>
        <translation>Diseñar el fuselaje, la posición de las superficies y el lastre de morro</translation>
    </message>
    <message>
        <source>Design the wing</source>
        <translation>Diseñar el ala</translation>
    </message>
    <message>
        <source>Design the horizontal stabilizer</source>
        <translation>Diseñar el estabilizador</translation>
    </message>
    <message>
        <source>Design the vertical tail</source>
        <translation>Diseñar la deriva</translation>
    </message>
    <message>
        <source>Display information on the current design</source>
        <translation>Mostrar información sobre el diseño actual</translation>
    </message>
    <message>
        <source>Change the sweep type</source>
        <translation>Cambiar el tipo de flecha</translation>
    </message>
    <message>
        <source>Displays the current part of the glider</source>
        <translation>Muestra la parte actual del planeador</translation>
    </message>
    <message>
        <source>Type the name of your glider here</source>
        <translation>Escriba aquí el nombre de su planeador</translation>
    </message>
    <message>
        <source>Information about your glider is sometimes displayed here</source>
        <translation>Aquí aparece a veces información sobre su planeador</translation>
    </message>
    <message>
        <source>Displays concise help information</source>
        <translation>Muestra una ayuda breve</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Como el sistema</translation>
    </message>
    <message>
        <source>Flyability Map</source>
        <translation>Mapa de vuelo</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;Horizontal:</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>&amp;Vertical:</translation>
    </message>
    <message>
        <source>Point at a cell for its verdict; click it (or choose it with the arrow keys and press Return) to move the design there.</source>
        <translation>Señale una celda para ver su veredicto; haga clic en ella (o elíjala con las flechas y pulse Intro) para llevar el diseño allí.</translation>
    </message>
    <message>
        <source> cannot be set: the sweep type computes it.</source>
        <translation type="vanished"> no se puede fijar: el tipo de flecha lo calcula.</translation>
    </message>
    <message>
        <source>Flyability map</source>
        <translation>Mapa de vuelo</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Open a Different Configuration</source>
        <translation>Abrir otra configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print Full-Size Templates</source>
        <translation>Imprimir plantillas a tamaño real</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>&amp;Overlap:</source>
        <translation>&amp;Solapamiento:</translation>
    </message>
    <message>
        <source>&amp;Margin:</source>
        <translation>&amp;Margen:</translation>
    </message>
    <message>
        <source>The printer&apos;s paper (%1)</source>
        <translation>El papel de la impresora (%1)</translation>
    </message>
    <message>
        <source>A4 or Letter, as this computer measures</source>
        <translation type="vanished">A4 o Carta, según mida este ordenador</translation>
    </message>
    <message>
        <source>What neighbouring sheets share, for trimming and taping.</source>
        <translation>Lo que comparten las hojas vecinas, para recortar y pegar.</translation>
    </message>
    <message>
        <source>What is left blank along each edge of the paper.</source>
        <translation>Lo que queda en blanco a lo largo de cada borde del papel.</translation>
    </message>
    <message>
        <source>Introducing...Vanu</source>
        <translation>Les presentamos...Vanu</translation>
    </message>
    <message>
        <source>November 6, 1996</source>
        <translation>6 nov. 1996</translation>
    </message>
    <message>
        <source>Designs and evaluates small hand-launched gliders cut from a sheet of balsa and a balsa fuselage stick: mass and balance, stability, trim and stall, and full-size building plans.</source>
        <translation>Diseña y evalúa pequeños planeadores lanzados a mano, cortados de una plancha de balsa con un listón de balsa como fuselaje: masa y centrado, estabilidad, equilibrio y pérdida, y planos de construcción a tamaño real.</translation>
    </message>
    <message>
        <source>Throw It</source>
        <translation>Lanzarlo</translation>
    </message>
    <message>
        <source>Launch &amp;angle:</source>
        <translation>Ángulo de &amp;lanzamiento:</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altura:</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>A&amp;nimate</source>
        <translation>A&amp;nimar</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Replay at:</source>
        <translation>&amp;Reproducir a:</translation>
    </message>
    <message>
        <source>real time</source>
        <translation>tiempo real</translation>
    </message>
    <message>
        <source>a quarter of real time</source>
        <translation>un cuarto del tiempo real</translation>
    </message>
    <message>
        <source>Static margin of the mean chord</source>
        <translation>Margen estático de la cuerda media</translation>
    </message>
    <message>
        <source>Mean chord (wing area over span)</source>
        <translation>Cuerda media (superficie del ala entre envergadura)</translation>
    </message>
    <message>
        <source>Neutral point</source>
        <translation>Punto neutro</translation>
    </message>
    <message>
        <source>Center of gravity</source>
        <translation>Centro de gravedad</translation>
    </message>
    <message>
        <source>Static margin of the mean chord now</source>
        <translation>Margen estático de la cuerda media ahora</translation>
    </message>
    <message>
        <source>Nose mass for the margin</source>
        <translation>Lastre de morro para el margen</translation>
    </message>
    <message>
        <source>Nose mass that flies</source>
        <translation>Lastre de morro con el que vuela</translation>
    </message>
    <message>
        <source>Wing location for the margin</source>
        <translation>Posición del ala para el margen</translation>
    </message>
    <message>
        <source>Stabilizer trim</source>
        <translation>Calado del estabilizador</translation>
    </message>
    <message>
        <source>Least dihedral</source>
        <translation>Diedro mínimo</translation>
    </message>
    <message>
        <source>Apply Nose Mass</source>
        <translation>Aplicar el lastre de morro</translation>
    </message>
    <message>
        <source>Apply Wing Location</source>
        <translation>Aplicar la posición del ala</translation>
    </message>
    <message>
        <source>Change the overall fuselage length</source>
        <translation>Cambiar la longitud total del fuselaje</translation>
    </message>
    <message>
        <source>Change the location of root leading edge on fuselage</source>
        <translation>Cambiar la posición del borde de ataque de la raíz en el fuselaje</translation>
    </message>
    <message>
        <source>Change the amount of weight at the nose</source>
        <translation>Cambiar el lastre en el morro</translation>
    </message>
    <message>
        <source>Change the wing span</source>
        <translation>Cambiar la envergadura del ala</translation>
    </message>
    <message>
        <source>Change the wing&apos;s root chord</source>
        <translation>Cambiar la cuerda en la raíz del ala</translation>
    </message>
    <message>
        <source>Change the wing&apos;s taper ratio (tip chord/root chord)</source>
        <translation>Cambiar el estrechamiento del ala (cuerda en la punta/cuerda en la raíz)</translation>
    </message>
    <message>
        <source>Change the sweep-back angle of the wing&apos;s leading edge (in degrees)</source>
        <translation>Cambiar la flecha del borde de ataque del ala (en grados)</translation>
    </message>
    <message>
        <source>Change the velocity at which the glider will be thrown</source>
        <translation>Cambiar la velocidad a la que se lanzará el planeador</translation>
    </message>
    <message>
        <source>Change the stabilizer span</source>
        <translation>Cambiar la envergadura del estabilizador</translation>
    </message>
    <message>
        <source>Change the stabilizer&apos;s root chord</source>
        <translation>Cambiar la cuerda en la raíz del estabilizador</translation>
    </message>
    <message>
        <source>Change the stabilizer&apos;s taper ratio (tip chord/root chord)</source>
        <translation>Cambiar el estrechamiento del estabilizador (cuerda en la punta/cuerda en la raíz)</translation>
    </message>
    <message>
        <source>Change the sweep-back angle of the stabilizer&apos;s leading edge (in degrees)</source>
        <translation>Cambiar la flecha del borde de ataque del estabilizador (en grados)</translation>
    </message>
    <message>
        <source>Make It Fly</source>
        <translation>Hacerlo volar</translation>
    </message>
    <message>
        <source>searching...</source>
        <translation>buscando...</translation>
    </message>
    <message>
        <source>Apply &amp;%1</source>
        <translation>Aplicar &amp;%1</translation>
    </message>
    <message>
        <source>Apply Make It Fly</source>
        <translation>Aplicar Hacerlo volar</translation>
    </message>
    <message>
        <source>Do you really want to leave the nest?</source>
        <translation>¿De verdad quiere dejar el nido?</translation>
    </message>
    <message>
        <source>Your glider must be flyable before you can print plans.</source>
        <translation>Su planeador debe poder volar antes de imprimir los planos.</translation>
    </message>
    <message>
        <source>Vanu uses its built-in default configuration instead.</source>
        <translation>Vanu usa en su lugar su configuración predeterminada incorporada.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Time aloft</source>
        <translation>Tiempo de vuelo</translation>
    </message>
    <message>
        <source>Glide speed</source>
        <translation>Velocidad de planeo</translation>
    </message>
    <message>
        <source>Glide angle</source>
        <translation>Ángulo de planeo</translation>
    </message>
    <message>
        <source>Phugoid</source>
        <translation>Fugoide</translation>
    </message>
    <message>
        <source>Short period</source>
        <translation>Periodo corto</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Change the vertical tail&apos;s height</source>
        <translation>Cambiar la altura de la deriva</translation>
    </message>
    <message>
        <source>Change the vertical tail&apos;s root chord</source>
        <translation>Cambiar la cuerda en la raíz de la deriva</translation>
    </message>
    <message>
        <source>Change the vertical tail&apos;s taper ratio (tip chord/root chord)</source>
        <translation>Cambiar el estrechamiento de la deriva (cuerda en la punta/cuerda en la raíz)</translation>
    </message>
    <message>
        <source>Change the sweep-back angle of the vertical tail&apos;s leading edge (in degrees)</source>
        <translation>Cambiar la flecha del borde de ataque de la deriva (en grados)</translation>
    </message>
    <message>
        <source>You will lose any changes made since</source>
        <translation>Perderá todos los cambios hechos desde</translation>
    </message>
    <message>
        <source>you last saved your glider.</source>
        <translation>la última vez que guardó su planeador.</translation>
    </message>
    <message>
        <source>Press OK to start a new glider.</source>
        <translation>Pulse Aceptar para empezar un planeador nuevo.</translation>
    </message>
    <message>
        <source>Open Glider</source>
        <translation>Abrir planeador</translation>
    </message>
    <message>
        <source>Press OK to open a different glider.</source>
        <translation>Pulse Aceptar para abrir otro planeador.</translation>
    </message>
    <message>
        <source>Exiting Vanu</source>
        <translation>Salir de Vanu</translation>
    </message>
    <message>
        <source>All unsaved data will be lost!</source>
        <translation>¡Se perderán todos los datos sin guardar!</translation>
    </message>
    <message>
        <source>Not Flyable</source>
        <translation>No vuela</translation>
    </message>
    <message>
        <source>Not Named</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Please give your glider a name.</source>
        <translation>Por favor, dé un nombre a su planeador.</translation>
    </message>
    <message>
        <source>Open Glider File...</source>
        <translation>Abrir archivo de planeador...</translation>
    </message>
    <message>
        <source>Save Glider File As...</source>
        <translation>Guardar archivo de planeador como...</translation>
    </message>
    <message>
        <source>Save Configuration File As...</source>
        <translation>Guardar archivo de configuración como...</translation>
    </message>
    <message>
        <source>File Opened</source>
        <translation>Archivo abierto</translation>
    </message>
    <message>
        <source>Glider Saved</source>
        <translation>Planeador guardado</translation>
    </message>
    <message>
        <source>Configuration Saved</source>
        <translation>Configuración guardada</translation>
    </message>
    <message>
        <source>Plans Saved: </source>
        <translation type="vanished">Planos guardados: </translation>
    </message>
    <message>
        <source>Templates Saved: </source>
        <translation type="vanished">Plantillas guardadas: </translation>
    </message>
    <message>
        <source>Outlines Saved: </source>
        <translation type="vanished">Contornos guardados: </translation>
    </message>
    <message>
        <source>Exported for AVL / XFLR5: </source>
        <translation type="vanished">Exportado para AVL / XFLR5: </translation>
    </message>
    <message>
        <source>Press Return to accept changes or Escape to throw out changes</source>
        <translation>Intro acepta el cambio, Esc lo descarta</translation>
    </message>
    <message>
        <source>Printing ... Please Wait</source>
        <translation>Imprimiendo ... Espere, por favor</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>No hay ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>The plans could not be printed.</source>
        <translation>No se pudieron imprimir los planos.</translation>
    </message>
    <message>
        <source>Save the plans as a PDF file instead?</source>
        <translation>¿Guardar los planos como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>Save Plans As PDF...</source>
        <translation>Guardar planos como PDF...</translation>
    </message>
    <message>
        <source>The plans could not be saved:</source>
        <translation>No se pudieron guardar los planos:</translation>
    </message>
    <message>
        <source>Enter the mass of the entire wing piece of wood, in ounces.  This calculation uses the currently entered span, width, and thickness.</source>
        <translation>Introduzca la masa de toda la pieza de madera del ala, en onzas. El cálculo usa la envergadura, el ancho y el espesor introducidos.</translation>
    </message>
    <message>
        <source>Enter the mass of the entire fuselage piece of wood, in ounces.  This calculation uses the currently entered max fuselage length.</source>
        <translation>Introduzca la masa de toda la pieza de madera del fuselaje, en onzas. El cálculo usa la longitud máxima del fuselaje introducida.</translation>
    </message>
    <message>
        <source>Max Wing Span (in)</source>
        <translation>Envergadura máxima (in)</translation>
    </message>
    <message>
        <source>Max Wing Width (in)</source>
        <translation>Ancho máximo del ala (in)</translation>
    </message>
    <message>
        <source>Wing Thickness (in)</source>
        <translation>Espesor del ala (in)</translation>
    </message>
    <message>
        <source>Wing Density (lb/ft^3)</source>
        <translation>Densidad del ala (lb/ft^3)</translation>
    </message>
    <message>
        <source>Max Fuselage Length (in)</source>
        <translation>Long. máx. del fuselaje (in)</translation>
    </message>
    <message>
        <source>Fuselage Width (top) (in)</source>
        <translation>Ancho del fuselaje (arriba) (in)</translation>
    </message>
    <message>
        <source>Fuselage Depth (side) (in)</source>
        <translation>Altura del fuselaje (lado) (in)</translation>
    </message>
    <message>
        <source>Max Nose Mass (oz)</source>
        <translation>Lastre de morro máximo (oz)</translation>
    </message>
    <message>
        <source>Air Density (lb/ft^3)</source>
        <translation>Densidad del aire (lb/ft^3)</translation>
    </message>
    <message>
        <source>Fuselage Length (in)</source>
        <translation>Longitud del fuselaje (in)</translation>
    </message>
    <message>
        <source>Wing Location (in)</source>
        <translation>Posición del ala (in)</translation>
    </message>
    <message>
        <source>Stabilizer Location (in)</source>
        <translation>Posición del estabilizador (in)</translation>
    </message>
    <message>
        <source>Vertical Tail Location (in)</source>
        <translation>Posición de la deriva (in)</translation>
    </message>
    <message>
        <source>Nose Mass (oz)</source>
        <translation>Lastre de morro (oz)</translation>
    </message>
    <message>
        <source>Span (in)</source>
        <translation>Envergadura (in)</translation>
    </message>
    <message>
        <source>Root Chord (in)</source>
        <translation>Cuerda en la raíz (in)</translation>
    </message>
    <message>
        <source>Velocity (mph)</source>
        <translation>Velocidad (mph)</translation>
    </message>
    <message>
        <source>Height (in)</source>
        <translation>Altura (in)</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial (pulgadas, onzas)</translation>
    </message>
    <message>
        <source>%1, as this computer measures (no printer)</source>
        <translation>%1, según mida este ordenador (sin impresora)</translation>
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
        <translation>Masa/longitud fuselaje (oz/ft)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Delante</translation>
    </message>
    <message>
        <source>Glider Files (*.vn)</source>
        <translation>Archivos de planeador (*.vn)</translation>
    </message>
    <message>
        <source>Config Files (*.cfg)</source>
        <translation>Archivos de configuración (*.cfg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>DXF Files (*.dxf)</source>
        <translation>Archivos DXF (*.dxf)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>Archivos SVG (*.svg)</translation>
    </message>
    <message>
        <source>AVL Files (*.avl)</source>
        <translation>Archivos AVL (*.avl)</translation>
    </message>
    <message>
        <source>XFLR5 Plane Files (*.xml)</source>
        <translation>Archivos de avión XFLR5 (*.xml)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Fuselage Length</source>
        <translation>Longitud del fuselaje</translation>
    </message>
    <message>
        <source>Wing Location</source>
        <translation>Posición del ala</translation>
    </message>
    <message>
        <source>Stabilizer Location</source>
        <translation>Posición del estabilizador</translation>
    </message>
    <message>
        <source>Vertical Tail Location</source>
        <translation>Posición de la deriva</translation>
    </message>
    <message>
        <source>Nose Mass</source>
        <translation>Lastre de morro</translation>
    </message>
    <message>
        <source>Wing Span</source>
        <translation>Envergadura del ala</translation>
    </message>
    <message>
        <source>Wing Root Chord</source>
        <translation>Cuerda en la raíz del ala</translation>
    </message>
    <message>
        <source>Wing Taper Ratio</source>
        <translation>Estrechamiento del ala</translation>
    </message>
    <message>
        <source>Wing Sweep Angle</source>
        <translation>Flecha del ala</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Stabilizer Span</source>
        <translation>Envergadura del estabilizador</translation>
    </message>
    <message>
        <source>Stabilizer Root Chord</source>
        <translation>Cuerda en la raíz del estabilizador</translation>
    </message>
    <message>
        <source>Stabilizer Taper Ratio</source>
        <translation>Estrechamiento del estabilizador</translation>
    </message>
    <message>
        <source>Stabilizer Sweep Angle</source>
        <translation>Flecha del estabilizador</translation>
    </message>
    <message>
        <source>Vertical Tail Height</source>
        <translation>Altura de la deriva</translation>
    </message>
    <message>
        <source>Vertical Tail Root Chord</source>
        <translation>Cuerda en la raíz de la deriva</translation>
    </message>
    <message>
        <source>Vertical Tail Taper Ratio</source>
        <translation>Estrechamiento de la deriva</translation>
    </message>
    <message>
        <source>Vertical Tail Sweep Angle</source>
        <translation>Flecha de la deriva</translation>
    </message>
    <message>
        <source>Wing Sweep Type</source>
        <translation>Tipo de flecha del ala</translation>
    </message>
    <message>
        <source>Stabilizer Sweep Type</source>
        <translation>Tipo de flecha del estabilizador</translation>
    </message>
    <message>
        <source>Vertical Tail Sweep Type</source>
        <translation>Tipo de flecha de la deriva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Glider CG</source>
        <translation>CG planeador</translation>
    </message>
    <message>
        <source>Glider Mass</source>
        <translation>Masa total</translation>
    </message>
    <message>
        <source>Wing Loading</source>
        <translation>Carga alar</translation>
    </message>
    <message>
        <source>Planform Area</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Aspect Ratio</source>
        <translation>Alargamiento</translation>
    </message>
    <message>
        <source>Tip Chord</source>
        <translation>Cuerda punta</translation>
    </message>
    <message>
        <source>Tip Sweep</source>
        <translation>Flecha punta</translation>
    </message>
    <message>
        <source>-- (none at a zero flight angle of attack)</source>
        <translation>-- (ninguno con un ángulo de ataque nulo)</translation>
    </message>
    <message>
        <source>-- (none for this design)</source>
        <translation>-- (ninguno para este diseño)</translation>
    </message>
    <message>
        <source>It will fly!</source>
        <translation>¡Volará!</translation>
    </message>
    <message>
        <source>You should:</source>
        <translation>Debería:</translation>
    </message>
    <message>
        <source>You may:</source>
        <translation>Puede:</translation>
    </message>
    <message>
        <source>The vertical tail is incorrectly placed or sized.</source>
        <translation>La deriva está mal situada o dimensionada.</translation>
    </message>
    <message>
        <source>Increase its area, or</source>
        <translation>aumentar su superficie, o</translation>
    </message>
    <message>
        <source>Move it further aft.</source>
        <translation>moverla más atrás.</translation>
    </message>
    <message>
        <source>The vertical tail may be larger than necessary.</source>
        <translation>La deriva quizá sea mayor de lo necesario.</translation>
    </message>
    <message>
        <source>The stabilizer is probably incorrectly placed or sized.</source>
        <translation>El estabilizador probablemente está mal situado o dimensionado.</translation>
    </message>
    <message>
        <source>Move it further aft (If it&apos;s a tail), or</source>
        <translation>moverlo más atrás (si va detrás), o</translation>
    </message>
    <message>
        <source>Move it further forward (If it&apos;s a canard.)</source>
        <translation>moverlo más adelante (si es un canard).</translation>
    </message>
    <message>
        <source>The stabilizer may be larger than necessary.</source>
        <translation>El estabilizador quizá sea mayor de lo necesario.</translation>
    </message>
    <message>
        <source>The lift required is too large for the design.</source>
        <translation>La sustentación necesaria es demasiado grande para el diseño.</translation>
    </message>
    <message>
        <source>Increase the velocity, or</source>
        <translation>aumentar la velocidad, o</translation>
    </message>
    <message>
        <source>Increase the size of the wing, or</source>
        <translation>agrandar el ala, o</translation>
    </message>
    <message>
        <source>Decrease the mass at the nose.</source>
        <translation>reducir el lastre de morro.</translation>
    </message>
    <message>
        <source>The center of gravity is behind the neutral point.</source>
        <translation>El centro de gravedad está detrás del punto neutro.</translation>
    </message>
    <message>
        <source>(The glider will be unstable)</source>
        <translation>(El planeador será inestable)</translation>
    </message>
    <message>
        <source>Move the wing farther aft, or</source>
        <translation>mover el ala más atrás, o</translation>
    </message>
    <message>
        <source>Add more mass to the nose.</source>
        <translation>añadir más lastre al morro.</translation>
    </message>
    <message>
        <source>The static margin for stability %1 is less than the recommended value (0.05).</source>
        <translation>El margen estático %1 es menor que el valor recomendado (0.05).</translation>
    </message>
    <message>
        <source>(The glider may have marginal stability if the static margin is too close to zero.)</source>
        <translation>(El planeador puede ser apenas estable si el margen estático está demasiado cerca de cero.)</translation>
    </message>
    <message>
        <source>The required stabilizer angle is excessively large.</source>
        <translation>El calado necesario del estabilizador es excesivo.</translation>
    </message>
    <message>
        <source>(Take steps to move the neutral point closer to the center of gravity.)</source>
        <translation>(Acercar el punto neutro al centro de gravedad.)</translation>
    </message>
    <message>
        <source>Under these conditions (angle of attack and canard angle), the canard has stalled.</source>
        <translation>En estas condiciones (ángulo de ataque y calado del canard), el canard entra en pérdida.</translation>
    </message>
    <message>
        <source>Decrease the mass at the nose, or</source>
        <translation>reducir el lastre de morro, o</translation>
    </message>
    <message>
        <source>Increase the size of the stabilizer.</source>
        <translation>agrandar el estabilizador.</translation>
    </message>
    <message>
        <source>The flight angle of attack is quite large.</source>
        <translation>El ángulo de ataque en vuelo es bastante grande.</translation>
    </message>
    <message>
        <source>(The glider may fly, but it will stall easily.)</source>
        <translation>(El planeador puede volar, pero entrará en pérdida con facilidad.)</translation>
    </message>
    <message>
        <source>Decrease the mass to the nose, or</source>
        <translation>reducir el lastre de morro, o</translation>
    </message>
    <message>
        <source>Increase the size of the wing.</source>
        <translation>agrandar el ala.</translation>
    </message>
    <message>
        <source>The estimated mass of the glider is zero or less.</source>
        <translation>La masa estimada del planeador es cero o menos.</translation>
    </message>
    <message>
        <source>(The glider cannot be balanced or trimmed without weight.)</source>
        <translation>(Sin peso, el planeador no se puede centrar ni equilibrar.)</translation>
    </message>
    <message>
        <source>Check the wing thickness and density in the configuration, or</source>
        <translation>comprobar el espesor y la densidad del ala en la configuración, o</translation>
    </message>
    <message>
        <source>Check the fuselage mass/length in the configuration, or</source>
        <translation>comprobar la masa/longitud del fuselaje en la configuración, o</translation>
    </message>
    <message>
        <source>Add mass to the nose.</source>
        <translation>añadir lastre al morro.</translation>
    </message>
    <message>
        <source>The design cannot be analyzed with these values.</source>
        <translation>El diseño no se puede analizar con estos valores.</translation>
    </message>
    <message>
        <source>(A figure of the analysis has no value for this design and configuration.)</source>
        <translation>(Una cifra del análisis no tiene valor para este diseño y esta configuración.)</translation>
    </message>
    <message>
        <source>Check the values of the configuration, or</source>
        <translation>comprobar los valores de la configuración, o</translation>
    </message>
    <message>
        <source>Return the design to more usual sizes.</source>
        <translation>devolver el diseño a medidas más habituales.</translation>
    </message>
    <message>
        <source>The center of gravity is exactly at the neutral point.</source>
        <translation>El centro de gravedad está justo en el punto neutro.</translation>
    </message>
    <message>
        <source>(The glider has no stability, so no stabilizer angle will trim it.)</source>
        <translation>(El planeador no tiene estabilidad: ningún calado del estabilizador lo equilibra.)</translation>
    </message>
    <message>
        <source>The design makes no lift at its stall angle.</source>
        <translation>El diseño no sustenta en su ángulo de pérdida.</translation>
    </message>
    <message>
        <source>(The stall velocity cannot be estimated.)</source>
        <translation>(La velocidad de pérdida no se puede estimar.)</translation>
    </message>
    <message>
        <source>Increase the wing span, or</source>
        <translation>aumentar la envergadura del ala, o</translation>
    </message>
    <message>
        <source>Decrease the size of the stabilizer.</source>
        <translation>reducir el estabilizador.</translation>
    </message>
    <message>
        <source>The design makes no lift in trimmed flight.</source>
        <translation>El diseño no sustenta en vuelo equilibrado.</translation>
    </message>
    <message>
        <source>(The glide angle cannot be estimated.)</source>
        <translation>(El ángulo de planeo no se puede estimar.)</translation>
    </message>
    <message>
        <source>The drag of a wing this slender cannot be estimated.</source>
        <translation>La resistencia de un ala tan esbelta no se puede estimar.</translation>
    </message>
    <message>
        <source>Decrease the wing span, or</source>
        <translation>reducir la envergadura del ala, o</translation>
    </message>
    <message>
        <source>Increase the wing root chord.</source>
        <translation>aumentar la cuerda en la raíz del ala.</translation>
    </message>
    <message>
        <source>Dimensions &amp; Statistics</source>
        <translation>Dimensiones y cifras</translation>
    </message>
    <message>
        <source>Vanu Evaluation Number: </source>
        <translation>Puntuación de Vanu: </translation>
    </message>
    <message>
        <source>Fuselage Length: </source>
        <translation>Longitud del fuselaje: </translation>
    </message>
    <message>
        <source>Wing Location: </source>
        <translation>Posición del ala: </translation>
    </message>
    <message>
        <source>Stabilizer Location: </source>
        <translation>Posición del estabilizador: </translation>
    </message>
    <message>
        <source>Vertical Tail Location: </source>
        <translation>Posición de la deriva: </translation>
    </message>
    <message>
        <source>Mass at Nose: </source>
        <translation>Lastre de morro: </translation>
    </message>
    <message>
        <source>Center of Gravity Location: </source>
        <translation>Posición del centro de gravedad: </translation>
    </message>
    <message>
        <source>Neutral Point Location: </source>
        <translation>Posición del punto neutro: </translation>
    </message>
    <message>
        <source>ESTIMATED Mass: </source>
        <translation>Masa ESTIMADA: </translation>
    </message>
    <message>
        <source>Throwing Velocity: </source>
        <translation>Velocidad de lanzamiento: </translation>
    </message>
    <message>
        <source> km/hr</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Flight Angle of Attack: </source>
        <translation>Ángulo de ataque en vuelo: </translation>
    </message>
    <message>
        <source>Stabilizer Incidence Angle: </source>
        <translation>Calado del estabilizador: </translation>
    </message>
    <message>
        <source> degrees (positive upward)</source>
        <translation> grados (positivo hacia arriba)</translation>
    </message>
    <message>
        <source>ESTIMATED Stall Angle: </source>
        <translation>Ángulo de pérdida ESTIMADO: </translation>
    </message>
    <message>
        <source>ESTIMATED Stall Velocity: </source>
        <translation>Velocidad de pérdida ESTIMADA: </translation>
    </message>
    <message>
        <source>ESTIMATED Glide Angle: </source>
        <translation>Ángulo de planeo ESTIMADO: </translation>
    </message>
    <message>
        <source> degrees (positive downward)</source>
        <translation> grados (positivo hacia abajo)</translation>
    </message>
    <message>
        <source>ESTIMATED CDo: </source>
        <translation>CDo ESTIMADO: </translation>
    </message>
    <message>
        <source>Wing Span: </source>
        <translation>Envergadura del ala: </translation>
    </message>
    <message>
        <source>Wing Root Chord: </source>
        <translation>Cuerda en la raíz del ala: </translation>
    </message>
    <message>
        <source>Wing Taper Ratio: </source>
        <translation>Estrechamiento del ala: </translation>
    </message>
    <message>
        <source>Wing Tip Chord: </source>
        <translation>Cuerda en la punta del ala: </translation>
    </message>
    <message>
        <source>Wing Tip Sweep Distance: </source>
        <translation>Flecha en la punta del ala: </translation>
    </message>
    <message>
        <source>Wing Leading Edge Sweep Angle: </source>
        <translation>Flecha del borde de ataque del ala: </translation>
    </message>
    <message>
        <source>Wing Aspect Ratio: </source>
        <translation>Alargamiento del ala: </translation>
    </message>
    <message>
        <source>CL,alpha: </source>
        <translation>CL,alfa: </translation>
    </message>
    <message>
        <source> 1/radian</source>
        <translation> 1/radián</translation>
    </message>
    <message>
        <source>Stabilizer Span: </source>
        <translation>Envergadura del estabilizador: </translation>
    </message>
    <message>
        <source>Stabilizer Root Chord: </source>
        <translation>Cuerda en la raíz del estabilizador: </translation>
    </message>
    <message>
        <source>Stabilizer Taper Ratio: </source>
        <translation>Estrechamiento del estabilizador: </translation>
    </message>
    <message>
        <source>Stabilizer Tip Chord: </source>
        <translation>Cuerda en la punta del estabilizador: </translation>
    </message>
    <message>
        <source>Stabilizer Tip Sweep Distance: </source>
        <translation>Flecha en la punta del estabilizador: </translation>
    </message>
    <message>
        <source>Stabilizer Leading Edge Sweep Angle: </source>
        <translation>Flecha del borde de ataque del estabilizador: </translation>
    </message>
    <message>
        <source>Stabilizer Aspect Ratio: </source>
        <translation>Alargamiento del estabilizador: </translation>
    </message>
    <message>
        <source>Vertical Tail Height: </source>
        <translation>Altura de la deriva: </translation>
    </message>
    <message>
        <source>Vertical Tail Root Chord: </source>
        <translation>Cuerda en la raíz de la deriva: </translation>
    </message>
    <message>
        <source>Vertical Tail Taper Ratio: </source>
        <translation>Estrechamiento de la deriva: </translation>
    </message>
    <message>
        <source>Vertical Tail Tip Chord: </source>
        <translation>Cuerda en la punta de la deriva: </translation>
    </message>
    <message>
        <source>Vertical Tail Tip Sweep Distance: </source>
        <translation>Flecha en la punta de la deriva: </translation>
    </message>
    <message>
        <source>Vertical Tail Leading Edge Sweep Angle: </source>
        <translation>Flecha del borde de ataque de la deriva: </translation>
    </message>
    <message>
        <source>No default printer is set up.</source>
        <translation>No hay ninguna impresora predeterminada configurada.</translation>
    </message>
    <message>
        <source>The plans could not be started on the device.</source>
        <translation>No se pudo empezar a imprimir los planos en el dispositivo.</translation>
    </message>
    <message>
        <source>The printer could not finish the page.</source>
        <translation>La impresora no pudo terminar la página.</translation>
    </message>
    <message>
        <source>The file could not be finished.</source>
        <translation>No se pudo terminar el archivo.</translation>
    </message>
    <message>
        <source>The plans need the program&apos;s fonts, which are not loaded.</source>
        <translation>Los planos necesitan las fuentes del programa, que no están cargadas.</translation>
    </message>
    <message>
        <source>Page %1 of the plans was not printed. %2</source>
        <translation>La página %1 de los planos no se imprimió. %2</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs.</source>
        <translation>La impresora %1 no acepta trabajos.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: %2</source>
        <translation>La impresora %1 no acepta trabajos: %2</translation>
    </message>
    <message>
        <source>The print system could not be asked about the job on %1: %2 could not be loaded.</source>
        <translation>No se pudo consultar al sistema de impresión por el trabajo en %1: no se pudo cargar %2.</translation>
    </message>
    <message>
        <source>The print system aborted the job on %1.</source>
        <translation>El sistema de impresión abortó el trabajo en %1.</translation>
    </message>
    <message>
        <source>The print system aborted the job on %1: %2</source>
        <translation>El sistema de impresión abortó el trabajo en %1: %2</translation>
    </message>
    <message>
        <source>The print system cancelled the job on %1.</source>
        <translation>El sistema de impresión canceló el trabajo en %1.</translation>
    </message>
    <message>
        <source>The print system cancelled the job on %1: %2</source>
        <translation>El sistema de impresión canceló el trabajo en %1: %2</translation>
    </message>
    <message>
        <source>The print system did not take the job on %1: %2</source>
        <translation>El sistema de impresión no aceptó el trabajo en %1: %2</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>The templates need the program&apos;s fonts, which are not loaded.</source>
        <translation>Las plantillas necesitan las fuentes del programa, que no están cargadas.</translation>
    </message>
    <message>
        <source>The templates were not printed. %1</source>
        <translation>Las plantillas no se imprimieron. %1</translation>
    </message>
    <message>
        <source>The full-size templates take %1 sheets. Print them all?</source>
        <translation>Las plantillas a tamaño real ocupan %1 hojas. ¿Imprimirlas todas?</translation>
    </message>
    <message>
        <source>The templates could not be printed.</source>
        <translation>No se pudieron imprimir las plantillas.</translation>
    </message>
    <message>
        <source>Save the templates as a PDF file instead?</source>
        <translation>¿Guardar las plantillas como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>Save Templates As PDF...</source>
        <translation>Guardar plantillas como PDF...</translation>
    </message>
    <message>
        <source>The templates could not be saved:</source>
        <translation>No se pudieron guardar las plantillas:</translation>
    </message>
    <message>
        <source>Export Outlines</source>
        <translation>Exportar contornos</translation>
    </message>
    <message>
        <source>The outlines could not be exported:</source>
        <translation>No se pudieron exportar los contornos:</translation>
    </message>
    <message>
        <source>Export for AVL / XFLR5</source>
        <translation>Exportar para AVL / XFLR5</translation>
    </message>
    <message>
        <source>The design could not be exported:</source>
        <translation>No se pudo exportar el diseño:</translation>
    </message>
    <message>
        <source>%1 cannot be set: the sweep type computes it.</source>
        <translation>%1 no se puede fijar: el tipo de flecha determina su valor.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>%1 at a nose mass of %2</source>
        <translation>%1 con %2 de lastre de morro</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 to %2, with some masses between that do not fly</source>
        <translation>%1 a %2, con algunas masas intermedias que no vuelan</translation>
    </message>
    <message>
        <source>none from 0 to %1</source>
        <translation>ninguno de 0 a %1</translation>
    </message>
    <message>
        <source>%1 at a nose mass of %2 (the wing&apos;s first position)</source>
        <translation>%1 con %2 de lastre de morro (posición más adelantada del ala)</translation>
    </message>
    <message>
        <source>%1 at a nose mass of %2 (the wing&apos;s last position)</source>
        <translation>%1 con %2 de lastre de morro (posición más atrasada del ala)</translation>
    </message>
    <message>
        <source>raise the trailing edge %1 over its root chord (%2 degrees)</source>
        <translation>levantar el borde de salida %1 sobre la cuerda en la raíz (%2 grados)</translation>
    </message>
    <message>
        <source>raise the leading edge %1 over its root chord (%2 degrees)</source>
        <translation>levantar el borde de ataque %1 sobre la cuerda en la raíz (%2 grados)</translation>
    </message>
    <message>
        <source>level (no incidence)</source>
        <translation>horizontal (sin calado)</translation>
    </message>
    <message>
        <source>none: the stabilizer would have to be set at %1 degrees, more than the 5 degrees either way it can be</source>
        <translation>ninguno: el estabilizador tendría que calarse a %1 grados, más que los 5 grados posibles en cada sentido</translation>
    </message>
    <message>
        <source>%1 degrees each panel; one-piece wing: raise each tip %2 over the center</source>
        <translation>%1 grados por semiala; ala de una pieza: levantar cada punta %2 sobre el centro</translation>
    </message>
    <message>
        <source>none: the vertical tail is not behind the center of gravity</source>
        <translation>ninguno: la deriva no está detrás del centro de gravedad</translation>
    </message>
    <message>
        <source>No nose mass gives this margin: it jumps past it where the stabilizer passes the center of gravity.</source>
        <translation>Ningún lastre de morro da este margen: salta por encima donde el estabilizador pasa el centro de gravedad.</translation>
    </message>
    <message>
        <source>No nose mass gives this margin: the center of gravity would have to lie ahead of the nose.</source>
        <translation>Ningún lastre de morro da este margen: el centro de gravedad tendría que estar delante del morro.</translation>
    </message>
    <message>
        <source>Even without nose mass the static margin is larger than this: %1.</source>
        <translation>Incluso sin lastre de morro el margen estático es mayor: %1.</translation>
    </message>
    <message>
        <source>Even the largest nose mass (%1) gives a smaller static margin than this: %2.</source>
        <translation>Incluso el mayor lastre de morro (%1) da un margen estático menor: %2.</translation>
    </message>
    <message>
        <source>move the wing forward to %1 at a nose mass of %2</source>
        <translation>adelantar el ala a %1 con %2 de lastre de morro</translation>
    </message>
    <message>
        <source>move the wing aft to %1 at a nose mass of %2</source>
        <translation>atrasar el ala a %1 con %2 de lastre de morro</translation>
    </message>
    <message>
        <source>move the wing forward</source>
        <translation>adelantar el ala</translation>
    </message>
    <message>
        <source>move the wing aft</source>
        <translation>atrasar el ala</translation>
    </message>
    <message>
        <source>The design has no neutral point to balance about.</source>
        <translation>El diseño no tiene punto neutro respecto al que centrarlo.</translation>
    </message>
    <message>
        <source>At %1 it will not fly: %2</source>
        <translation>Con %1 no volará: %2</translation>
    </message>
    <message>
        <source>With the wing at %1 it will not fly: %2</source>
        <translation>Con el ala a %1 no volará: %2</translation>
    </message>
    <message>
        <source>CG 0.05–0.15</source>
        <translation>CG 0.05–0.15</translation>
    </message>
    <message>
        <source>It already flies: its static margin of %1 lies inside the band %2 to %3.</source>
        <translation>Ya vuela: su margen estático de %1 está dentro de la banda %2 a %3.</translation>
    </message>
    <message>
        <source>It flies, but its static margin of %1 lies outside the band %2 to %3.</source>
        <translation>Vuela, pero su margen estático de %1 está fuera de la banda %2 a %3.</translation>
    </message>
    <message>
        <source>It does not fly: %1</source>
        <translation>No vuela: %1</translation>
    </message>
    <message>
        <source>No change of up to %1 bar makes it fly; the nearest design found: %2</source>
        <translation>Ningún cambio de hasta %1 barra lo hace volar; el diseño más cercano encontrado: %2</translation>
    </message>
    <message>
        <source>No change of up to %1 bars makes it fly; the nearest design found: %2</source>
        <translation>Ningún cambio de hasta %1 barras lo hace volar; el diseño más cercano encontrado: %2</translation>
    </message>
    <message>
        <source>It flies, but its static margin stays outside the band.</source>
        <translation>Vuela, pero su margen estático sigue fuera de la banda.</translation>
    </message>
    <message>
        <source>Alternative %1 (1 bar)</source>
        <translation>Alternativa %1 (1 barra)</translation>
    </message>
    <message>
        <source>Alternative %1 (%2 bars)</source>
        <translation>Alternativa %1 (%2 barras)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>static margin %1, evaluation number %2, glide angle %3 degrees</source>
        <translation>margen estático %1, puntuación %2, ángulo de planeo %3 grados</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s (still aloft)</source>
        <translation>%1 s (aún en el aire)</translation>
    </message>
    <message>
        <source>period %1 s, damping ratio %2</source>
        <translation>periodo %1 s, amortiguamiento %2</translation>
    </message>
    <message>
        <source>none (the slow motion does not swing)</source>
        <translation>ninguna (el movimiento lento no oscila)</translation>
    </message>
    <message>
        <source>real roots %1 and %2 per second</source>
        <translation>raíces reales %1 y %2 por segundo</translation>
    </message>
    <message>
        <source>a pair %1 ± %2i per second (period %3 s, damping ratio %4)</source>
        <translation>un par %1 ± %2i por segundo (periodo %3 s, amortiguamiento %4)</translation>
    </message>
    <message>
        <source>A steady glide: it settles on its glide path</source>
        <translation>Un planeo estable: se asienta en su trayectoria de planeo</translation>
    </message>
    <message>
        <source>A gentle phugoid: it swings slowly up and down about its glide path</source>
        <translation>Una fugoide suave: oscila despacio arriba y abajo en torno a su trayectoria de planeo</translation>
    </message>
    <message>
        <source>It climbs and stalls: a surface passes its stall angle</source>
        <translation>Sube y entra en pérdida: una superficie pasa su ángulo de pérdida</translation>
    </message>
    <message>
        <source>It pitches away: its pitch runs off, doubling every %1 s,</source>
        <translation>Se va de cabeceo: su actitud diverge y se duplica cada %1 s,</translation>
    </message>
    <message>
        <source>%1 and lands %2 m away after %3 s.</source>
        <translation>%1 y aterriza a %2 m tras %3 s.</translation>
    </message>
    <message>
        <source>%1 and lands %2 ft away after %3 s.</source>
        <translation>%1 y aterriza a %2 ft tras %3 s.</translation>
    </message>
    <message>
        <source>%1 and is still aloft after %2 s, %3 m away.</source>
        <translation>%1 y sigue en el aire a %3 m tras %2 s.</translation>
    </message>
    <message>
        <source>%1 and is still aloft after %2 s, %3 ft away.</source>
        <translation>%1 y sigue en el aire a %3 ft tras %2 s.</translation>
    </message>
    <message>
        <source>No flight: %1.</source>
        <translation>Sin vuelo: %1.</translation>
    </message>
    <message>
        <source>no steady glide was found for this design: the glide and its modes have no figures.</source>
        <translation>no se encontró un planeo estable para este diseño: el planeo y sus modos no tienen cifras.</translation>
    </message>
    <message>
        <source>&quot;Will it Fly?&quot; says it will fly, with a static margin of %1 by the two-surface formula, but the flight simulation finds it pitches away (a root of +%2 per second).</source>
        <translation>«¿Volará?» dice que volará, con un margen estático de %1 según la fórmula de dos superficies, pero la simulación de vuelo ve que se va de cabeceo (una raíz de +%2 por segundo).</translation>
    </message>
    <message>
        <source>&quot;Will it Fly?&quot; says it will fly, with a static margin of %1 by the two-surface formula, but the vortex lattice gives a static margin of %3.</source>
        <translation>«¿Volará?» dice que volará, con un margen estático de %1 según la fórmula de dos superficies, pero la red de torbellinos da un margen estático de %3.</translation>
    </message>
    <message>
        <source>&quot;Will it Fly?&quot; says it will fly, with a static margin of %1 by the two-surface formula, but the flight simulation finds it pitches away (a root of +%2 per second) and the vortex lattice gives a static margin of %3.</source>
        <translation>«¿Volará?» dice que volará, con un margen estático de %1 según la fórmula de dos superficies, pero la simulación de vuelo ve que se va de cabeceo (una raíz de +%2 por segundo) y la red de torbellinos da un margen estático de %3.</translation>
    </message>
    <message>
        <source>For a canard &quot;Will it Fly?&quot; reckons the glide with the canard counted as a tail (nine tenths of its lift, in the wing&apos;s downwash) and gives a glide angle of %1 degrees; the flight simulation flies the canard in free air.</source>
        <translation>Para un canard, «¿Volará?» calcula el planeo contando el canard como una cola (nueve décimas de su sustentación, en la estela del ala) y da un ángulo de planeo de %1 grados; la simulación de vuelo hace volar el canard en aire libre.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>trayecto</translation>
    </message>
    <message>
        <source>a surface past its stall angle (dashed)</source>
        <translation>una superficie en pérdida (a trazos)</translation>
    </message>
    <message>
        <source>hand %1</source>
        <translation>mano %1</translation>
    </message>
    <message>
        <source>glider drawn %1 times its size</source>
        <translation>planeador dibujado %1 veces su tamaño</translation>
    </message>
    <message>
        <source>No flight to show.</source>
        <translation>No hay vuelo que mostrar.</translation>
    </message>
    <message>
        <source>Wing X Location</source>
        <translation>Posición del ala</translation>
    </message>
    <message>
        <source>Stabilizer X Location</source>
        <translation>Posición del estabilizador</translation>
    </message>
    <message>
        <source>Vertical Tail X Location</source>
        <translation>Posición de la deriva</translation>
    </message>
    <message>
        <source>Mass at the nose</source>
        <translation>Lastre de morro</translation>
    </message>
    <message>
        <source>Throwing Velocity</source>
        <translation>Velocidad de lanzamiento</translation>
    </message>
    <message>
        <source>Wing LE Angle</source>
        <translation>Flecha del ala</translation>
    </message>
    <message>
        <source>Stabilizer LE Angle</source>
        <translation>Flecha del estabilizador</translation>
    </message>
    <message>
        <source>Vertical Tail LE Angle</source>
        <translation>Flecha de la deriva</translation>
    </message>
    <message>
        <source>It will fly</source>
        <translation>Volará</translation>
    </message>
    <message>
        <source>It will fly, with a note</source>
        <translation>Volará, con una nota</translation>
    </message>
    <message>
        <source>Balance: CG behind the NP, or no lift</source>
        <translation>Centrado: CG tras el PN, o sin sustentación</translation>
    </message>
    <message>
        <source>Trim: stabilizer angle over 5°</source>
        <translation>Equilibrio: calado de más de 5°</translation>
    </message>
    <message>
        <source>Stall: flies too near the stall</source>
        <translation>Pérdida: vuela muy cerca de la pérdida</translation>
    </message>
    <message>
        <source>Tail volume too small</source>
        <translation>Volumen de cola demasiado pequeño</translation>
    </message>
    <message>
        <source>No analysis: no mass, lift or drag</source>
        <translation>Sin análisis: sin masa, sustentación o resistencia</translation>
    </message>
    <message>
        <source>the glider has no mass</source>
        <translation>el planeador no tiene masa</translation>
    </message>
    <message>
        <source>the center of gravity is exactly at the neutral point, where no stabilizer angle trims the glider</source>
        <translation>el centro de gravedad está justo en el punto neutro, donde ningún calado del estabilizador equilibra el planeador</translation>
    </message>
    <message>
        <source>the analysis finds no trim for this design</source>
        <translation>el análisis no encuentra equilibrio para este diseño</translation>
    </message>
    <message>
        <source>the glider&apos;s pitch inertia cannot be worked out</source>
        <translation>la inercia en cabeceo del planeador no se puede calcular</translation>
    </message>
    <message>
        <source>Plans Saved: %1</source>
        <translation>Planos guardados: %1</translation>
    </message>
    <message>
        <source>Templates Saved: %1</source>
        <translation>Plantillas guardadas: %1</translation>
    </message>
    <message>
        <source>Outlines Saved: %1</source>
        <translation>Contornos guardados: %1</translation>
    </message>
    <message>
        <source>Exported for AVL / XFLR5: %1</source>
        <translation>Exportado para AVL / XFLR5: %1</translation>
    </message>
    <message>
        <source>the file ends before the value of this line</source>
        <translation>el archivo termina antes del valor de esta línea</translation>
    </message>
    <message>
        <source>the file ends before this line</source>
        <translation>el archivo termina antes de esta línea</translation>
    </message>
    <message>
        <source>the file ends inside the configuration (lines 24 to 36)</source>
        <translation>el archivo termina dentro de la configuración (líneas 24 a 36)</translation>
    </message>
    <message>
        <source>Error # %1 occurred: %2</source>
        <translation>Se produjo el error n.º %1: %2</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S del dispositivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a ruta/archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: «%2»</translation>
    </message>
    <message>
        <source>%1: could not write &quot;%2&quot;</source>
        <translation>%1: no se pudo escribir «%2»</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;: the file is too large (more than %3 bytes)</source>
        <translation>%1 en «%2»: el archivo es demasiado grande (más de %3 bytes)</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;, line %3: the file holds a character that is not text (code %4)</source>
        <translation>%1 en «%2», línea %3: el archivo contiene un carácter que no es texto (código %4)</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;, line %3: %4</source>
        <translation>%1 en «%2», línea %3: %4</translation>
    </message>
    <message>
        <source>%1 in &quot;%2&quot;, line %3 (&quot;%4&quot;): %5</source>
        <translation>%1 en «%2», línea %3 («%4»): %5</translation>
    </message>
    <message>
        <source>the text has no closing quote</source>
        <translation>al texto le falta la comilla de cierre</translation>
    </message>
    <message>
        <source>%1 is too large a number</source>
        <translation>%1 es un número demasiado grande</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is not greater than zero</source>
        <translation>%1 no es mayor que cero</translation>
    </message>
    <message>
        <source>%1 is not -1 or 0</source>
        <translation>%1 no es -1 ni 0</translation>
    </message>
    <message>
        <source>%1 is not a sweep type (0, 1 or 2)</source>
        <translation>%1 no es un tipo de flecha (0, 1 o 2)</translation>
    </message>
    <message>
        <source>the label has no closing quote</source>
        <translation>a la etiqueta le falta la comilla de cierre</translation>
    </message>
    <message>
        <source>cannot be computed: %1</source>
        <translation>no se puede calcular: %1</translation>
    </message>
    <message>
        <source>Extrapolated from three lattices (strips on each half by elements along the chord): %1 by %2 gives %3; %4 by %5 gives %6; %7 by %8 gives %9.</source>
        <translation>Extrapolado de tres redes (franjas por semiala por elementos a lo largo de la cuerda): %1 por %2 da %3; %4 por %5 da %6; %7 por %8 da %9.</translation>
    </message>
    <message>
        <source>the glider has no mass, so it has no centre of gravity</source>
        <translation>el planeador no tiene masa, así que no tiene centro de gravedad</translation>
    </message>
    <message>
        <source>the wing has no mean chord</source>
        <translation>el ala no tiene cuerda media</translation>
    </message>
    <message>
        <source>the wing&apos;s or stabilizer&apos;s figures are not all numbers</source>
        <translation>las cifras del ala o del estabilizador no son todas números</translation>
    </message>
    <message>
        <source>the wing has no span</source>
        <translation>el ala no tiene envergadura</translation>
    </message>
    <message>
        <source>the wing has no chord</source>
        <translation>el ala no tiene cuerda</translation>
    </message>
    <message>
        <source>the wing&apos;s tip chord is less than zero</source>
        <translation>la cuerda en la punta del ala es menor que cero</translation>
    </message>
    <message>
        <source>the stabilizer has no span</source>
        <translation>el estabilizador no tiene envergadura</translation>
    </message>
    <message>
        <source>the stabilizer has no chord</source>
        <translation>el estabilizador no tiene cuerda</translation>
    </message>
    <message>
        <source>the stabilizer&apos;s tip chord is less than zero</source>
        <translation>la cuerda en la punta del estabilizador es menor que cero</translation>
    </message>
    <message>
        <source>the wing and the stabilizer lie on each other in plan</source>
        <translation>el ala y el estabilizador se superponen en planta</translation>
    </message>
    <message>
        <source>the surfaces&apos; figures are not all numbers</source>
        <translation>las cifras de las superficies no son todas números</translation>
    </message>
    <message>
        <source>a surface has no span</source>
        <translation>una superficie no tiene envergadura</translation>
    </message>
    <message>
        <source>a surface has no chord</source>
        <translation>una superficie no tiene cuerda</translation>
    </message>
    <message>
        <source>the strips of a surface do not run from its root to its tip</source>
        <translation>las franjas de una superficie no van de la raíz a la punta</translation>
    </message>
    <message>
        <source>a surface has no chordwise elements</source>
        <translation>una superficie no tiene elementos a lo largo de la cuerda</translation>
    </message>
    <message>
        <source>the reference area or chord is not greater than zero</source>
        <translation>la superficie o la cuerda de referencia no es mayor que cero</translation>
    </message>
    <message>
        <source>the lattice&apos;s equations have no single solution (do two surfaces lie on each other?)</source>
        <translation>las ecuaciones de la red no tienen solución única (¿se superponen dos superficies?)</translation>
    </message>
    <message>
        <source>the lattice gives the glider no lift as the angle of attack grows</source>
        <translation>la red no da sustentación al planeador al crecer el ángulo de ataque</translation>
    </message>
    <message>
        <source>km/hr</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>deg.</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Versión 1.00</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>lower case after a colon</source>
        <translation>lower case after a colon</translation>
    </message>
</context>
</TS>
