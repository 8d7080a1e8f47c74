<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Plans</name>
    <message>
        <source>The PDF of the plans could not be made.</source>
        <translation>No se pudo crear el PDF de los planos.</translation>
    </message>
    <message>
        <source>The pages of the plans could not be made.</source>
        <translation>No se pudieron crear las páginas de los planos.</translation>
    </message>
    <message>
        <source>Vanu Fuselage Plans</source>
        <translation>Vanu: plano del fuselaje</translation>
    </message>
    <message>
        <source>Vanu Wing and Horizontal Stabilizer Plans</source>
        <translation>Vanu: plano del ala y del estabilizador</translation>
    </message>
    <message>
        <source>Vanu Vertical Stabilizer Plans</source>
        <translation>Vanu: plano de la deriva</translation>
    </message>
    <message>
        <source>Mass at Nose = %1</source>
        <translation>Lastre de morro = %1</translation>
    </message>
    <message>
        <source>%1 grams</source>
        <translation>%1 gramos</translation>
    </message>
    <message>
        <source>Throwing Velocity = %1</source>
        <translation>Velocidad de lanzamiento = %1</translation>
    </message>
    <message>
        <source>%1 km/hr</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>Stabilizer Incidence Angle = %1 degrees</source>
        <translation>Calado del estabilizador = %1 grados</translation>
    </message>
    <message>
        <source>(Wing &amp; H.S. are not drawn to the same scale)</source>
        <translation>(El ala y el estabilizador no están dibujados a la misma escala)</translation>
    </message>
    <message>
        <source>%1:  Page %2</source>
        <translation>%1:  página %2</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Delante</translation>
    </message>
    <message>
        <source>Wing</source>
        <translation>Ala</translation>
    </message>
    <message>
        <source>Stab.</source>
        <translation>Estab.</translation>
    </message>
    <message>
        <source>%1 deg. angle for h.s.</source>
        <translation>%1 grados de calado del estab.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Filename:      %1</source>
        <translation>Archivo:       %1</translation>
    </message>
    <message>
        <source>Configuration: %1</source>
        <translation>Configuración: %1</translation>
    </message>
    <message>
        <source>Center of Gravity = %1</source>
        <translation>Centro de gravedad = %1</translation>
    </message>
    <message>
        <source>Neutral Point     = %1</source>
        <translation>Punto neutro       = %1</translation>
    </message>
    <message>
        <source>Wing Loading      = %1</source>
        <translation>Carga alar         = %1</translation>
    </message>
    <message>
        <source>%1 g/cm^2</source>
        <translation>%1 g/cm^2</translation>
    </message>
    <message>
        <source>Shown reduced: too large for this page even at 0.05 of full size. The full-size templates hold it at true size.</source>
        <translation>Mostrado reducido: demasiado grande para esta página incluso a 0.05 del tamaño real. Las plantillas a tamaño real lo muestran a su tamaño verdadero.</translation>
    </message>
    <message>
        <source>Stabilizer</source>
        <translation>Estabilizador</translation>
    </message>
    <message>
        <source>Vertical tail</source>
        <translation>Deriva</translation>
    </message>
    <message>
        <source>Fuselage</source>
        <translation>Fuselaje</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>span %1, root chord %2, tip chord %3</source>
        <translation>envergadura %1, cuerda raíz %2, cuerda punta %3</translation>
    </message>
    <message>
        <source>height %1, root chord %2, tip chord %3</source>
        <translation>altura %1, cuerda raíz %2, cuerda punta %3</translation>
    </message>
    <message>
        <source>length %1, depth %2</source>
        <translation>longitud %1, altura %2</translation>
    </message>
    <message>
        <source>root</source>
        <translation>raíz</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>punta</translation>
    </message>
    <message>
        <source>leading edge</source>
        <translation>BA</translation>
    </message>
    <message>
        <source>centreline</source>
        <translation>eje</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>veta</translation>
    </message>
    <message>
        <source>wing LE</source>
        <translation>BA ala</translation>
    </message>
    <message>
        <source>stab. LE</source>
        <translation>BA estab.</translation>
    </message>
    <message>
        <source>vertical tail</source>
        <translation>deriva</translation>
    </message>
    <message>
        <source>balance here</source>
        <translation>centrar aquí</translation>
    </message>
    <message>
        <source>balance band: static margin 0.15 to 0.05</source>
        <translation>banda de centrado: margen estático 0.15 a 0.05</translation>
    </message>
    <message>
        <source>nose</source>
        <translation>morro</translation>
    </message>
    <message>
        <source>Print at 100 % (no fit-to-page): this bar must measure 100 mm</source>
        <translation>Imprimir al 100 % (sin ajustar): esta barra debe medir 100 mm</translation>
    </message>
    <message>
        <source>Print at 100 % (no fit-to-page): 100 mm above, 4 in below</source>
        <translation>Imprimir al 100 % (sin ajustar): 100 mm arriba, 4 in abajo</translation>
    </message>
    <message>
        <source>%1 of %2 × %3</source>
        <translation>%1 de %2 × %3</translation>
    </message>
    <message>
        <source>Full-size templates: %1</source>
        <translation>Plantillas a tamaño real: %1</translation>
    </message>
    <message>
        <source>%1 sheets of %2 portrait, %3 × %4</source>
        <translation>%1 hojas %2 vertical, %3 × %4</translation>
    </message>
    <message>
        <source>%1 sheets of %2 landscape, %3 × %4</source>
        <translation>%1 hojas %2 horizontal, %3 × %4</translation>
    </message>
    <message>
        <source>%1 sheets of %2 portrait, %3 × %4, %5 blank, not printed (dashed)</source>
        <translation>%1 hojas %2 vertical, %3 × %4, %5 en blanco, sin imprimir (a trazos)</translation>
    </message>
    <message>
        <source>%1 sheets of %2 landscape, %3 × %4, %5 blank, not printed (dashed)</source>
        <translation>%1 hojas %2 horizontal, %3 × %4, %5 en blanco, sin imprimir (a trazos)</translation>
    </message>
    <message>
        <source>Trim each sheet along its dashed line; lay it over its neighbour,</source>
        <translation>Recortar cada hoja por su línea a trazos; ponerla sobre su vecina,</translation>
    </message>
    <message>
        <source>crosses on the crosses, and tape.</source>
        <translation>cruces sobre las cruces, y pegar con cinta.</translation>
    </message>
    <message>
        <source>index</source>
        <translation>índice</translation>
    </message>
    <message>
        <source>%1 full-size templates</source>
        <translation>%1: plantillas a tamaño real</translation>
    </message>
    <message>
        <source>a margin of %1 mm is less than 3 mm: most printers cannot print that close to the edge, and what lies there is lost</source>
        <translation>un margen de %1 mm es menor de 3 mm: la mayoría de las impresoras no imprimen tan cerca del borde, y lo que queda ahí se pierde</translation>
    </message>
    <message>
        <source>Unknown paper size: %1</source>
        <translation>Tamaño de papel desconocido: %1</translation>
    </message>
    <message>
        <source>The margin and the overlap must be sizes from 0 to %1 mm.</source>
        <translation>El margen y el solapamiento deben medir entre 0 y %1 mm.</translation>
    </message>
    <message>
        <source>The parts have no size that can be printed.</source>
        <translation>Las piezas no tienen un tamaño que se pueda imprimir.</translation>
    </message>
    <message>
        <source>The templates would take more than %1 sheets of %2; at most %3 can be made.</source>
        <translation>Las plantillas ocuparían más de %1 hojas %2; como máximo se pueden hacer %3.</translation>
    </message>
    <message>
        <source>The templates would take %1 sheets of %2; at most %3 can be made.</source>
        <translation>Las plantillas ocuparían %1 hojas %2; como máximo se pueden hacer %3.</translation>
    </message>
    <message>
        <source>The paper %1 less margins of %2 mm has no room for the templates: each sheet needs %3 mm by %4 mm inside its margins, and more than the overlap of %5 mm.</source>
        <translation>El papel %1, menos márgenes de %2 mm, no tiene sitio para las plantillas: cada hoja necesita %3 mm por %4 mm dentro de sus márgenes, y más que el solapamiento de %5 mm.</translation>
    </message>
    <message>
        <source>The PDF of the templates could not be made.</source>
        <translation>No se pudo crear el PDF de las plantillas.</translation>
    </message>
    <message>
        <source>Static margin 0.05</source>
        <translation>Margen estático 0.05</translation>
    </message>
    <message>
        <source>Static margin 0.15</source>
        <translation>Margen estático 0.15</translation>
    </message>
    <message>
        <source>This design</source>
        <translation>Este diseño</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4: %5, static margin %6</source>
        <translation>%1 %2, %3 %4: %5, margen estático %6</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4: %5 (the analysis ended before the static margin)</source>
        <translation>%1 %2, %3 %4: %5 (el análisis terminó antes del margen estático)</translation>
    </message>
    <message>
        <source>a margin of %1 in is less than 3 mm (0.12 in): most printers cannot print that close to the edge, and what lies there is lost</source>
        <translation>un margen de %1 in es menor de 3 mm (0.12 in): la mayoría de las impresoras no imprimen tan cerca del borde, y lo que queda ahí se pierde</translation>
    </message>
</context>
</TS>
