// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the page, in English; the page shows them through Tr() (language.ts) in the
// language chosen. Window_Text marks a text the desktop window shows too, spelt as it spells
// it, whose translations are the window's; QT_TRANSLATE_NOOP marks a text of the page alone,
// translated in translations/web_*.ts (scripts/update-translations collects them from here).
// Lists are written List(...), which the collecting tool reads.
import { List, QT_TRANSLATE_NOOP, Window_Text } from './marks';

export const Tab_Captions: string[] = List(
  Window_Text("Main"), Window_Text("Wing"), Window_Text("Stabilizer"), Window_Text("Vertical Tail"),
  Window_Text("Information"),
);

export const Bar_Labels: string[][] = List(
  List(Window_Text("Fuselage Length (cm)"), Window_Text("Wing Location (cm)"), Window_Text("Stabilizer Location (cm)"),
       Window_Text("Vertical Tail Location (cm)"), Window_Text("Nose Mass (g)")),
  List(Window_Text("Span (cm)"), Window_Text("Root Chord (cm)"), Window_Text("Taper Ratio"),
       Window_Text("Leading Edge Sweep Angle"), Window_Text("Velocity (km/hr)")),
  List(Window_Text("Span (cm)"), Window_Text("Root Chord (cm)"), Window_Text("Taper Ratio"),
       Window_Text("Leading Edge Sweep Angle")),
  List(Window_Text("Height (cm)"), Window_Text("Root Chord (cm)"), Window_Text("Taper Ratio"),
       Window_Text("Leading Edge Sweep Angle")),
);

export const Bar_Labels_Imperial: string[][] = List(
  List(Window_Text("Fuselage Length (in)"), Window_Text("Wing Location (in)"), Window_Text("Stabilizer Location (in)"),
       Window_Text("Vertical Tail Location (in)"), Window_Text("Nose Mass (oz)")),
  List(Window_Text("Span (in)"), Window_Text("Root Chord (in)"), Window_Text("Taper Ratio"),
       Window_Text("Leading Edge Sweep Angle"), Window_Text("Velocity (mph)")),
  List(Window_Text("Span (in)"), Window_Text("Root Chord (in)"), Window_Text("Taper Ratio"),
       Window_Text("Leading Edge Sweep Angle")),
  List(Window_Text("Height (in)"), Window_Text("Root Chord (in)"), Window_Text("Taper Ratio"),
       Window_Text("Leading Edge Sweep Angle")),
);

export const Pane_Names: string[] = List(
  Window_Text("Main"), Window_Text("Wing"), Window_Text("Stabilizer"), Window_Text("Vertical Tail"),
);

export const Tab_Help: string[] = List(
  Window_Text("Design fuselage, control surface placement, and nose mass"),
  Window_Text("Design the wing"),
  Window_Text("Design the horizontal stabilizer"),
  Window_Text("Design the vertical tail"),
  Window_Text("Display information on the current design"),
);

export const Sweep_Help = Window_Text("Change the sweep type");
// Between a page's caption and a bar's label: "Wing: Span (cm)".
export const Page_Separator = Window_Text(": ");
export const Shipped_Configurations = ['default.cfg', 'heavy.cfg', 'light.cfg'];
export const Samples = ['dart.vn', 'swept.vn', 'canard.vn'];

// The names of the two systems of units, and of the languages each in its own language.
export const Metric = Window_Text("Metric");
export const Imperial = Window_Text("Imperial");
export const Languages: { code: string; name: string }[] = [
  { code: 'en', name: 'English' },
  { code: 'de', name: 'Deutsch' },
  { code: 'fr', name: 'Français' },
  { code: 'es', name: 'Español' },
];
export const As_The_Browser = QT_TRANSLATE_NOOP("Vanu", "As the browser");

// The texts of the page's own elements, by the name index.html gives them (data-text sets
// the text, data-label the accessible name, data-tip the title).
export const Page_Texts: Record<string, string> = {
  commands: QT_TRANSLATE_NOOP("Vanu", "Commands"),
  file: Window_Text("File"),
  new: Window_Text("New Design"),
  open: Window_Text("Open Design"),
  sampleLabel: QT_TRANSLATE_NOOP("Vanu", "Open a sample design"),
  samples: QT_TRANSLATE_NOOP("Vanu", "Samples…"),
  save: Window_Text("Save Design"),
  openConfig: Window_Text("Open Configuration"),
  configLabel: QT_TRANSLATE_NOOP("Vanu", "Shipped configurations"),
  configurations: QT_TRANSLATE_NOOP("Vanu", "Configurations…"),
  editConfig: Window_Text("Edit Configuration"),
  saveConfig: Window_Text("Save Configuration"),
  edit: QT_TRANSLATE_NOOP("Vanu", "Edit"),
  undo: QT_TRANSLATE_NOOP("Vanu", "Undo"),
  redo: QT_TRANSLATE_NOOP("Vanu", "Redo"),
  analyses: QT_TRANSLATE_NOOP("Vanu", "Analyses"),
  stats: Window_Text("Update Statistics"),
  fly: Window_Text("Will it Fly?"),
  plans: QT_TRANSLATE_NOOP("Vanu", "Plans"),
  paper: QT_TRANSLATE_NOOP("Vanu", "Paper"),
  templates: QT_TRANSLATE_NOOP("Vanu", "Templates PDF"),
  plansPdf: QT_TRANSLATE_NOOP("Vanu", "Plans PDF"),
  dxf: QT_TRANSLATE_NOOP("Vanu", "Outlines DXF"),
  svg: QT_TRANSLATE_NOOP("Vanu", "Outlines SVG"),
  preferences: QT_TRANSLATE_NOOP("Vanu", "Preferences"),
  onePiece: Window_Text("Use 1 piece of wood"),
  oneToOne: Window_Text("Use 1:1 Scaling"),
  band: Window_Text("Show Balance Band"),
  units: QT_TRANSLATE_NOOP("Vanu", "Units"),
  language: QT_TRANSLATE_NOOP("Vanu", "Language"),
  design: QT_TRANSLATE_NOOP("Vanu", "Design"),
  gliderName: Window_Text("Glider Name"),
  pages: QT_TRANSLATE_NOOP("Vanu", "Pages"),
  view: Window_Text("Displays the current part of the glider"),
  statistics: Window_Text("Statistics"),
  balance: Window_Text("Balance"),
  margin: Window_Text("Static margin of the mean chord"),
  applyNose: Window_Text("Apply Nose Mass"),
  applyWing: Window_Text("Apply Wing Location"),
  map: Window_Text("Flyability Map"),
  across: QT_TRANSLATE_NOOP("Vanu", "Across"),
  up: QT_TRANSLATE_NOOP("Vanu", "Up"),
  mapLabel: QT_TRANSLATE_NOOP("Vanu", "Flyability map: arrow keys choose a cell, Return moves the design there"),
  flight: QT_TRANSLATE_NOOP("Vanu", "Throw It and Make It Fly"),
  throw: Window_Text("Throw It"),
  angle: QT_TRANSLATE_NOOP("Vanu", "Angle (degrees)"),
  throwLabel: QT_TRANSLATE_NOOP("Vanu", "The flight of a throw seen from the side"),
  fix: Window_Text("Make It Fly"),
  fixBars: QT_TRANSLATE_NOOP("Vanu", "Bars changed at most"),
  search: QT_TRANSLATE_NOOP("Vanu", "Search"),
  ok: Window_Text("OK"),
  cancel: Window_Text("Cancel"),
  configName: Window_Text("Configuration Name"),
  configFilename: Window_Text("Configuration Filename"),
};

// The launch's boxes of Throw It, in the units shown.
export const Throw_Height: string[] = List(QT_TRANSLATE_NOOP("Vanu", "Height (m)"), QT_TRANSLATE_NOOP("Vanu", "Height (ft)"));
export const Throw_Speed: string[] = List(
  QT_TRANSLATE_NOOP("Vanu", "Speed (km/h, empty: the design's)"),
  QT_TRANSLATE_NOOP("Vanu", "Speed (mph, empty: the design's)"),
);

export const Entry_Name = QT_TRANSLATE_NOOP("Vanu", "%1: type a value");
export const Apply = QT_TRANSLATE_NOOP("Vanu", "Apply");
export const Apply_Named = QT_TRANSLATE_NOOP("Vanu", "Apply %1");
export const Lattice_Computing = QT_TRANSLATE_NOOP("Vanu", "Vortex lattice: computing...");
export const Lattice_Figures = QT_TRANSLATE_NOOP("Vanu",
  "Vortex lattice: neutral point %1, static margin %2 (the formula: %3, %4); Will it Fly? goes by the formula.");
export const Lattice_None = QT_TRANSLATE_NOOP("Vanu", "Vortex lattice: no figure, %1.");
export const Engine_Failed = QT_TRANSLATE_NOOP("Vanu", "The engine could not be started: %1");
export const Templates_Title = QT_TRANSLATE_NOOP("Vanu", "%1 templates");

// The configuration editor's boxes, in the order the engine takes them, metric and imperial.
export const Config_Captions: string[] = List(
  Window_Text("Max Wing Span (cm)"), Window_Text("Max Wing Width (cm)"), Window_Text("Wing Thickness (cm)"),
  Window_Text("Wing Density (kg/m^3)"), Window_Text("Max Fuselage Length (cm)"), Window_Text("Fuselage Width (top) (cm)"),
  Window_Text("Fuselage Depth (side) (cm)"), Window_Text("Fuselage Mass/Length (kg/m)"), Window_Text("Max Nose Mass (g)"),
  Window_Text("Airfoil CL,alpha (1/radian)"), Window_Text("Air Density (kg/m^3)"),
);
export const Config_Captions_Imperial: string[] = List(
  Window_Text("Max Wing Span (in)"), Window_Text("Max Wing Width (in)"), Window_Text("Wing Thickness (in)"),
  Window_Text("Wing Density (lb/ft^3)"), Window_Text("Max Fuselage Length (in)"), Window_Text("Fuselage Width (top) (in)"),
  Window_Text("Fuselage Depth (side) (in)"), Window_Text("Fuselage Mass/Length (oz/ft)"), Window_Text("Max Nose Mass (oz)"),
  Window_Text("Airfoil CL,alpha (1/radian)"), Window_Text("Air Density (lb/ft^3)"),
);
// Why the editor refused a box, as the window says it.
export const Config_Reasons: Record<string, string> = {
  filename: Window_Text("The configuration filename needs 5 to 12 characters, such as light.cfg (a name of up to 8, a period and up to 3 more), and no folder in it."),
  positive: Window_Text("%1 must be a number greater than 0; \"%2\" reads as %3."),
  large: Window_Text("%1 must be a number greater than 0 and at most 3.4E+38; \"%2\" is larger."),
  small: Window_Text("%1 must be a number greater than 0; \"%2\" is too small to keep (it would be kept as 0)."),
};
export const Config_Reason_Footer = QT_TRANSLATE_NOOP("Vanu", " Cancel leaves the configuration as it was.");
