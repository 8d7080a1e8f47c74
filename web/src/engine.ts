// SPDX-License-Identifier: GPL-3.0-or-later
// The engine: the desktop program's own commands compiled to WebAssembly, and the shapes of
// what it hands out.

export interface Bar {
  caption: string;
  fill: number;
  enabled: boolean;
  min: number;
  max: number;
  value: number;
  entry: string;  // what the entry box offers
  help: string;
}

export interface View {
  title: string;
  name: string;
  tab: number;
  info: string;
  infoStatus: string;
  tempStatus: string;
  panes: string[];
  sweep: string[];
  bars: Bar[][];
  oneToOne: boolean;
  onePiece: boolean;
  balanceBand: boolean;
  imperial: boolean;
  canUndo: boolean;
  canRedo: boolean;
  flyable: boolean;
  file: string;
  configName: string;
  configFile: string;
}

export interface Message {
  text: string;
  title: string;
  icon: string;
}

export interface SceneItem {
  kind: 'fill' | 'rect' | 'polygon' | 'line' | 'text';
  points: number[];
  colour: [number, number, number];
  width: number;
  dashed: boolean;
  filled: boolean;
  text?: string;
  right?: boolean;
  points_size?: number;
}

export interface Scene {
  width: number;
  height: number;
  items: SceneItem[];
}

export interface BalanceFigures {
  rows: { label: string; value: string }[];
  note: string;
  canApplyNoseMass: boolean;
  canApplyWingLocation: boolean;
}

export interface LatticeOpinion {
  computed: boolean;
  whyNot: string;
  neutralPoint?: number;
  staticMargin?: number;
  liftSlope?: number;
  meanChord?: number;
  formulaNeutralPoint: number | null;
  formulaStaticMargin: number | null;
  neutralPointText?: string;
  formulaNeutralPointText?: string;
}

export interface MapData {
  size: number;
  xMin: number;
  xMax: number;
  yMin: number;
  yMax: number;
  x: number;
  y: number;
  kinds: string;
  legend: { caption: string; name: string; colour: [number, number, number] }[];
  lines: number[][][];
}

export interface ThrowData {
  rows: { label: string; value: string }[];
  note: string;
  noteLabel: string;
  sentence: string;
  scene: Scene;
}

export interface FixData {
  verdict: string;
  alternatives: { title: string; figures: string; changes: string[] }[];
  blocked: string;
}

export interface PageItem {
  kind: 'line' | 'rect' | 'text';
  a: [number, number];
  b?: [number, number];
  widthPt?: number;
  style?: 'solid' | 'dashed' | 'dashdot';
  filled?: boolean;
  text?: string;
  size?: number;
  bold?: boolean;
}

export interface Pages {
  error?: string;
  title?: string;
  widthPt: number;
  heightPt: number;
  marginPt: number;
  pointsPerCm: number;
  pages: PageItem[][];
}

// The Embind object, as bindings.cpp declares it.
export interface Engine {
  putProgramFile(name: string, bytes: Uint8Array): void;
  programFile(name: string): Uint8Array;
  start(): void;
  setUnits(imperial: boolean): void;
  toShown(kept: number, quantity: number): number;
  toKept(shown: number, quantity: number): number;
  language(): string;
  setLanguage(setting: string): void;
  setTexts(pairs: string): void;
  composeAgain(): void;
  view(): string;
  takeMessages(): string;
  questionTexts(): string;
  scene(width: number, height: number): string;
  changeTab(tab: number): void;
  barDown(tab: number, row: number): void;
  barMove(tab: number, row: number, percentage: number): void;
  barUp(): void;
  typeValue(tab: number, row: number, text: string): void;
  barKey(tab: number, row: number, key: number): void;
  stepSweep(surface: number): void;
  setName(name: string): void;
  undo(): boolean;
  redo(): boolean;
  newDesign(): void;
  openDesign(name: string, bytes: Uint8Array): boolean;
  designBytes(): Uint8Array;
  openConfig(name: string, bytes: Uint8Array): boolean;
  configBytes(): Uint8Array;
  willItFly(): void;
  updateStatistics(): void;
  toggleOnePiece(): void;
  toggleOneToOne(): void;
  toggleBalanceBand(): void;
  configTexts(): string;
  editConfig(name: string, filename: string, boxes: string): string;
  balance(margin: number): string;
  applyNoseMass(margin: number): boolean;
  applyWingLocation(margin: number): boolean;
  lattice(): string;
  map(xBar: number, yBar: number, size: number): string;
  mapClick(i: number, j: number): boolean;
  mapCell(i: number, j: number): string;
  throwFlight(height: number, angle: number, speedKmh: number, width: number, areaHeight: number): string;
  makeItFly(maxBars: number): string;
  applyFix(alternative: number): boolean;
  plansRefusal(): string;
  templates(paper: string, margin: number, overlap: number): string;
  planPages(paper: string): string;
  outlines(format: string): Uint8Array;
}

interface EngineModule {
  Engine: new (programDir: string) => Engine;
}

// The keys of a focused bar, as the engine numbers them.
export const BarKeys = { StepDown: 0, StepUp: 1, PageDown: 2, PageUp: 3, Minimum: 4, Maximum: 5 } as const;

export async function Load_Engine(): Promise<Engine> {
  const url = new URL('engine/vanu_engine_page.mjs', document.baseURI).href;
  const loaded = await import(/* @vite-ignore */ url);
  const module: EngineModule = await loaded.default();
  return new module.Engine('/vanu');
}
