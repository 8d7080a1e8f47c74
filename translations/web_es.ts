<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Vanu</name>
    <message>
        <source>As the browser</source>
        <translation>Como el navegador</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Open a sample design</source>
        <translation>Abrir un diseño de ejemplo</translation>
    </message>
    <message>
        <source>Samples…</source>
        <translation>Ejemplos…</translation>
    </message>
    <message>
        <source>Shipped configurations</source>
        <translation>Configuraciones incluidas</translation>
    </message>
    <message>
        <source>Configurations…</source>
        <translation>Configuraciones…</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Analyses</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planos</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Templates PDF</source>
        <translation>Plantillas en PDF</translation>
    </message>
    <message>
        <source>Plans PDF</source>
        <translation>Planos en PDF</translation>
    </message>
    <message>
        <source>Outlines DXF</source>
        <translation>Contornos en DXF</translation>
    </message>
    <message>
        <source>Outlines SVG</source>
        <translation>Contornos en SVG</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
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
        <translation>Mapa de vuelo: las flechas eligen una celda, Intro lleva el diseño allí</translation>
    </message>
    <message>
        <source>Throw It and Make It Fly</source>
        <translation>Lanzarlo y Hacerlo volar</translation>
    </message>
    <message>
        <source>Angle (degrees)</source>
        <translation>Ángulo (grados)</translation>
    </message>
    <message>
        <source>The flight of a throw seen from the side</source>
        <translation>El vuelo de un lanzamiento visto de lado</translation>
    </message>
    <message>
        <source>Bars changed at most</source>
        <translation>Barras cambiadas como máximo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Height (m)</source>
        <translation>Altura (m)</translation>
    </message>
    <message>
        <source>Height (ft)</source>
        <translation>Altura (ft)</translation>
    </message>
    <message>
        <source>Speed (km/h, empty: the design&apos;s)</source>
        <translation>Velocidad (km/h, vacío: la del diseño)</translation>
    </message>
    <message>
        <source>Speed (mph, empty: the design&apos;s)</source>
        <translation>Velocidad (mph, vacío: la del diseño)</translation>
    </message>
    <message>
        <source>%1: type a value</source>
        <translation>%1: escriba un valor</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Aplicar %1</translation>
    </message>
    <message>
        <source>Vortex lattice: computing...</source>
        <translation>Red de torbellinos: calculando...</translation>
    </message>
    <message>
        <source>Vortex lattice: neutral point %1, static margin %2 (the formula: %3, %4); Will it Fly? goes by the formula.</source>
        <translation>Red de torbellinos: punto neutro %1, margen estático %2 (la fórmula: %3, %4); «¿Volará?» sigue la fórmula.</translation>
    </message>
    <message>
        <source>Vortex lattice: no figure, %1.</source>
        <translation>Red de torbellinos: ninguna cifra, %1.</translation>
    </message>
    <message>
        <source>The engine could not be started: %1</source>
        <translation>No se pudo iniciar el motor de cálculo: %1</translation>
    </message>
    <message>
        <source>%1 templates</source>
        <translation>%1 – plantillas</translation>
    </message>
    <message>
        <source> Cancel leaves the configuration as it was.</source>
        <translation> Cancelar deja la configuración como estaba.</translation>
    </message>
</context>
</TS>
