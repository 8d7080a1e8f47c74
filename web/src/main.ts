// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the window's five tabs of value bars as sliders with typed entry, the glider
// view, Will it Fly? and the statistics panes, the Balance figures and the flyability map,
// all over the engine's one State. Files are opened by the picker or a drop and saved as
// downloads; the settings (vanu.ini) live in the browser's local storage.
import './style.css';
import { BarKeys, Load_Engine } from './engine';
import type { BalanceFigures, Engine, FixData, LatticeOpinion, MapData, Message, Pages, ThrowData, View } from './engine';
import { Draw_Scene } from './glider_view';
import { Cell_At, Draw_Map } from './map_view';
import { Current_Language, Language_Of, Load_Language, Tr, Tr_Lines, Tr_Pane, Tr_Status, Tr_With } from './language';
import {
  Apply, Apply_Named, As_The_Browser, Bar_Labels, Bar_Labels_Imperial, Config_Captions, Config_Captions_Imperial,
  Config_Reason_Footer, Config_Reasons, Engine_Failed, Entry_Name, Imperial, Languages, Lattice_Computing,
  Lattice_Figures, Lattice_None, Metric, Page_Separator, Page_Texts, Pane_Names, Samples, Shipped_Configurations, Sweep_Help,
  Tab_Captions, Tab_Help, Templates_Title, Throw_Height, Throw_Speed,
} from './texts';

const Settings_Key = 'vanu.ini';
const Settle_Ms = 200;  // the lattice and the map wait for the design to stay unchanged this long
const Map_Cells = 128;
// The quantities the engine converts between the systems (model/units.h).
const Metres = 4;
const Speed = 7;

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

let engine: Engine;
let view: View;
let shown_tab = -1;
let map: MapData | null = null;
let map_cursor: { i: number; j: number } | null = null;
let settle_timer = 0;
const pending_messages: Message[] = [];
let shown_imperial: boolean | null = null;

// The bars' labels in the units shown.
function Labels(): string[][] {
  return view?.imperial ? Bar_Labels_Imperial : Bar_Labels;
}

// --- bytes ------------------------------------------------------------------------------

function Latin1(bytes: Uint8Array): string {
  let s = '';
  for (let i = 0; i < bytes.length; i += 4096) s += String.fromCharCode(...bytes.subarray(i, i + 4096));
  return s;
}

function From_Latin1(text: string): Uint8Array {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
  return bytes;
}

function Download(bytes: Uint8Array, name: string, type: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

async function Fetch_Bytes(path: string): Promise<Uint8Array> {
  const response = await fetch(new URL(path, document.baseURI));
  if (!response.ok) throw new Error(`${path} could not be loaded`);
  return new Uint8Array(await response.arrayBuffer());
}

// --- messages ---------------------------------------------------------------------------

function Take_Messages(): void {
  const told: Message[] = JSON.parse(engine.takeMessages());
  pending_messages.push(...told);
  Show_Next_Message();
}

function Show_Next_Message(): void {
  const dialog = $<HTMLDialogElement>('message');
  if (dialog.open || pending_messages.length === 0) return;
  const m = pending_messages.shift()!;
  $('message-title').textContent = Tr(m.title);
  $('message-text').textContent = Tr_Lines(m.text);
  dialog.dataset.icon = m.icon;
  dialog.showModal();
}

// --- rendering --------------------------------------------------------------------------

function Build_Tabs(): void {
  const tabs = $('tabs');
  tabs.replaceChildren();
  Tab_Captions.forEach((caption, tab) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.role = 'tab';
    b.id = `tab-${tab}`;
    b.textContent = Tr(caption);
    b.title = Tr(Tab_Help[tab]);
    b.addEventListener('click', () => Command(() => engine.changeTab(tab)));
    b.addEventListener('keydown', (e) => {
      const step = e.key === 'ArrowRight' ? 1 : e.key === 'ArrowLeft' ? -1 : 0;
      if (!step) return;
      e.preventDefault();
      const next = (tab + step + Tab_Captions.length) % Tab_Captions.length;
      Command(() => engine.changeTab(next));
      $(`tab-${next}`).focus();
    });
    tabs.append(b);
  });
}

function Percentage(bar: { min: number; max: number }, value: number): number {
  return bar.max > bar.min ? ((value - bar.min) / (bar.max - bar.min)) * 100 : 0;
}

function Build_Page(tab: number): void {
  const page = $('page');
  page.replaceChildren();
  page.setAttribute('aria-labelledby', `tab-${tab}`);
  if (tab > 3) {
    const p = document.createElement('p');
    p.textContent = Tr(Tab_Help[tab]);
    page.append(p);
    return;
  }
  Labels()[tab].forEach((english, row) => {
    const label = Tr(english);
    const line = document.createElement('div');
    line.className = 'bar-row';
    const id = `bar-${tab}-${row}`;
    const name = document.createElement('label');
    name.htmlFor = id;
    name.textContent = label;
    const slider = document.createElement('input');
    slider.type = 'range';
    slider.id = id;
    slider.step = '0.01';
    const entry = document.createElement('input');
    entry.type = 'text';
    entry.inputMode = 'decimal';
    entry.className = 'entry';
    entry.id = `entry-${tab}-${row}`;
    entry.setAttribute('aria-label', Tr_With(Entry_Name, label));
    const caption = document.createElement('output');
    caption.id = `caption-${tab}-${row}`;
    caption.htmlFor.add(id);

    let dragging = false;
    const Move = () => {
      const bar = view.bars[tab][row];
      if (!dragging) {
        engine.barDown(tab, row);
        dragging = true;
      }
      engine.barMove(tab, row, Percentage(bar, Number(slider.value)));
      Render();
    };
    const End = () => {
      if (!dragging) return;
      dragging = false;
      engine.barUp();
      Render();
      Settle();
    };
    slider.addEventListener('input', Move);
    slider.addEventListener('change', End);
    slider.addEventListener('pointerup', End);
    slider.addEventListener('keydown', (e) => {
      const keys: Record<string, number> = {
        ArrowLeft: BarKeys.StepDown, ArrowDown: BarKeys.StepDown, ArrowRight: BarKeys.StepUp, ArrowUp: BarKeys.StepUp,
        PageDown: BarKeys.PageDown, PageUp: BarKeys.PageUp, Home: BarKeys.Minimum, End: BarKeys.Maximum,
      };
      if (e.key in keys) {
        e.preventDefault();
        Command(() => engine.barKey(tab, row, keys[e.key]));
      } else if (e.key === 'Enter' || e.key === 'F2') {
        e.preventDefault();
        e.stopPropagation();
        entry.focus();
        entry.select();
      }
    });
    slider.addEventListener('focus', () => ($('status').textContent = Tr(view.bars[tab][row].help)));
    entry.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        Command(() => engine.typeValue(tab, row, entry.value));
        slider.focus();
      } else if (e.key === 'Escape') {
        e.preventDefault();
        entry.value = view.bars[tab][row].entry;
        slider.focus();
      }
    });
    line.append(name, slider, caption, entry);
    page.append(line);
  });
  if (tab >= 1) {
    const sweep = document.createElement('button');
    sweep.type = 'button';
    sweep.id = 'sweep';
    sweep.title = Tr(Sweep_Help);
    sweep.addEventListener('click', () => Command(() => engine.stepSweep(tab)));
    page.append(sweep);
  }
}

function Render_Page(): void {
  const tab = view.tab;
  if (tab !== shown_tab || view.imperial !== shown_imperial) {
    Build_Page(tab);
    shown_tab = tab;
  }
  for (let t = 0; t < 5; ++t) {
    const b = $(`tab-${t}`);
    b.setAttribute('aria-selected', String(t === tab));
    b.tabIndex = t === tab ? 0 : -1;
  }
  if (tab > 3) return;
  view.bars[tab].forEach((bar, row) => {
    const slider = $<HTMLInputElement>(`bar-${tab}-${row}`);
    if (!slider) return;
    slider.min = String(bar.min);
    slider.max = String(bar.max);
    if (document.activeElement !== slider || !slider.matches(':active')) slider.value = String(bar.value);
    slider.disabled = !bar.enabled;
    slider.setAttribute('aria-valuetext', bar.caption);
    $(`caption-${tab}-${row}`).textContent = bar.caption;
    const entry = $<HTMLInputElement>(`entry-${tab}-${row}`);
    if (document.activeElement !== entry) entry.value = bar.entry;
    entry.disabled = !bar.enabled;
  });
  const sweep = document.getElementById('sweep');
  if (sweep) sweep.textContent = Tr(view.sweep[tab]);
}

function Render_View(): void {
  const canvas = $<HTMLCanvasElement>('view');
  const box = canvas.getBoundingClientRect();
  const width = Math.max(1, Math.round(box.width));
  const height = Math.max(1, Math.round(box.height));
  Draw_Scene(canvas, JSON.parse(engine.scene(width, height)));
}

function Render_Panes(): void {
  const panes = $('panes');
  if (panes.childElementCount === 0) {
    Pane_Names.forEach((name, i) => {
      const h = document.createElement('h3');
      h.textContent = Tr(name);
      const pre = document.createElement('pre');
      pre.id = `pane-${i}`;
      panes.append(h, pre);
    });
  }
  view.panes.forEach((text, i) => ($(`pane-${i}`).textContent = Tr_Pane(text)));
}

function Render_Balance(): void {
  const margin = Number($<HTMLInputElement>('margin').value);
  const figures: BalanceFigures = JSON.parse(engine.balance(Number.isFinite(margin) ? margin : 0.1));
  Rows_Into($<HTMLTableElement>('balance'), figures.rows);
  $('balance-note').textContent = Tr_Lines(figures.note);
  $<HTMLButtonElement>('apply-nose').disabled = !figures.canApplyNoseMass;
  $<HTMLButtonElement>('apply-wing').disabled = !figures.canApplyWingLocation;
}

function Render_Lattice(): void {
  const o: LatticeOpinion = JSON.parse(engine.lattice());
  const fixed = (v: number | null | undefined, d: number) => (v === null || v === undefined ? '--' : v.toFixed(d));
  $('lattice').textContent = o.computed
    ? Tr_With(Lattice_Figures, o.neutralPointText ?? '--', fixed(o.staticMargin, 3), o.formulaNeutralPointText ?? '--',
              fixed(o.formulaStaticMargin, 3))
    : Tr_With(Lattice_None, Tr(o.whyNot));
}

function Axis_Value(select: HTMLSelectElement): number {
  return Number(select.value);
}

function Render_Map(): void {
  map = JSON.parse(engine.map(Axis_Value($('map-x')), Axis_Value($('map-y')), Map_Cells));
  if (!map) return;
  Draw_Map($<HTMLCanvasElement>('map'), map, map_cursor);
  const legend = $('map-legend');
  if (legend.childElementCount === 0) {
    for (const kind of map.legend) {
      const li = document.createElement('li');
      const swatch = document.createElement('span');
      swatch.className = 'swatch';
      swatch.style.background = `rgb(${kind.colour.join(',')})`;
      li.append(swatch, Tr(kind.caption));
      legend.append(li);
    }
  }
}

function Rows_Into(table: HTMLTableElement, rows: { label: string; value: string }[]): void {
  table.replaceChildren(
    ...rows.map((row) => {
      const tr = document.createElement('tr');
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = Tr(row.label);
      const td = document.createElement('td');
      td.textContent = row.value;
      tr.append(th, td);
      return tr;
    }),
  );
}

function Render_Throw(): void {
  const canvas = $<HTMLCanvasElement>('throw');
  const box = canvas.getBoundingClientRect();
  const number = (id: string, fallback: number) => {
    const v = Number($<HTMLInputElement>(id).value);
    return $<HTMLInputElement>(id).value.trim() === '' || !Number.isFinite(v) ? fallback : v;
  };
  // the boxes are in the units shown; the engine takes metres and km/h
  const height = engine.toKept(number('throw-height', engine.toShown(1.8, Metres)), Metres);
  const speed = engine.toKept(number('throw-speed', 0), Speed);
  const flight: ThrowData = JSON.parse(
    engine.throwFlight(height, number('throw-angle', 0), speed, Math.max(1, Math.round(box.width)),
                       Math.max(1, Math.round(box.height))),
  );
  Draw_Scene(canvas, flight.scene);
  Rows_Into($<HTMLTableElement>('throw-rows'), flight.rows);
  $('throw-note').textContent = flight.note ? `${Tr(flight.noteLabel)}: ${flight.note}` : '';
}

function Render_Fix(): void {
  const fix: FixData = JSON.parse(engine.makeItFly(Number($<HTMLInputElement>('fix-bars').value) || 4));
  $('fix-verdict').textContent = fix.verdict;
  $('fix-blocked').textContent = fix.blocked;
  $('fix-alternatives').replaceChildren(
    ...fix.alternatives.map((a, k) => {
      const li = document.createElement('li');
      const title = document.createElement('p');
      title.textContent = `${a.title}: ${a.figures}`;
      const changes = document.createElement('ul');
      for (const c of a.changes) {
        const item = document.createElement('li');
        item.textContent = c;
        changes.append(item);
      }
      const apply = document.createElement('button');
      apply.type = 'button';
      apply.textContent = Tr(Apply);
      apply.setAttribute('aria-label', Tr_With(Apply_Named, a.title));
      apply.addEventListener('click', () => {
        Command(() => engine.applyFix(k));
        $('fix-alternatives').replaceChildren();
        $('fix-verdict').textContent = '';
        $('fix-blocked').textContent = '';
      });
      li.append(title, changes, apply);
      return li;
    }),
  );
}

function Describe_Cell(cell: { i: number; j: number }): void {
  if (!map) return;
  $('map-cell').textContent = engine.mapCell(cell.i, cell.j);
}

// Everything a step of a drag changes: the bars, the view, the report and the panes.
function Render(): void {
  view = JSON.parse(engine.view());
  document.title = view.title;
  const name = $<HTMLInputElement>('name');
  if (document.activeElement !== name) name.value = view.name;
  Render_Page();
  Render_View();
  $('report').textContent = view.info;
  Render_Panes();
  $('status').textContent = view.tempStatus ? Tr_Status(view.tempStatus) : Tr(view.infoStatus);
  $<HTMLInputElement>('one-piece').checked = view.onePiece;
  $<HTMLInputElement>('one-to-one').checked = view.oneToOne;
  $<HTMLInputElement>('band').checked = view.balanceBand;
  $<HTMLButtonElement>('undo').disabled = !view.canUndo;
  $<HTMLButtonElement>('redo').disabled = !view.canRedo;
  $<HTMLSelectElement>('units').value = view.imperial ? 'imperial' : 'metric';
  if (view.imperial !== shown_imperial) Show_Units();
  Render_Balance();
  $('lattice').textContent = Tr(Lattice_Computing);
}

// The slower figures once the design has stayed unchanged for a moment.
function Settle(): void {
  clearTimeout(settle_timer);
  settle_timer = window.setTimeout(() => {
    Render_Lattice();
    Render_Map();
    Render_Throw();
  }, Settle_Ms);
}

function Command(run: () => void): void {
  run();
  Render();
  Take_Messages();
  Settle();
}

function Keep_Settings(): void {
  localStorage.setItem(Settings_Key, Latin1(engine.programFile('vanu.ini')));
}

// --- files ------------------------------------------------------------------------------

async function Open_Bytes(name: string, bytes: Uint8Array): Promise<boolean> {
  let opened = false;
  if (/\.cfg$/i.test(name)) Command(() => (opened = engine.openConfig(name, bytes)));
  else Command(() => (opened = engine.openDesign(name, bytes)));
  return opened;
}

async function Open_File(file: File): Promise<void> {
  await Open_Bytes(file.name, new Uint8Array(await file.arrayBuffer()));
}

function Refused(json: string): boolean {
  if (!json) return false;
  const refusal = JSON.parse(json);
  if (!refusal.error) return false;
  pending_messages.push({ text: refusal.error, title: refusal.title ?? 'Vanu', icon: 'exclamation' });
  Show_Next_Message();
  return true;
}

async function Pdf_Of(json: string, title: string, file: string): Promise<void> {
  if (Refused(json)) return;
  const { Pages_Pdf } = await import('./pages_pdf');
  const pages: Pages = JSON.parse(json);
  Download(await Pages_Pdf(pages, title), file, 'application/pdf');
}

function Base_Name(): string {
  return (view.name || 'Untitled').replace(/[\\/:*?"<>|]/g, '_');
}

// --- wiring -----------------------------------------------------------------------------

function Wire(): void {
  const questions = JSON.parse(engine.questionTexts());
  // The questions the window asks first, as the browser asks them.
  const Ask = (text: string) => window.confirm(Tr_Lines(text).replace(/\r\n/g, '\n'));
  $('new').addEventListener('click', () => {
    if (Ask(questions.newText)) Command(() => engine.newDesign());
  });
  const picker = $<HTMLInputElement>('file');
  $('open').addEventListener('click', () => {
    if (!Ask(questions.openText)) return;
    picker.accept = '.vn';
    picker.click();
  });
  $('open-config').addEventListener('click', () => {
    picker.accept = '.cfg';
    picker.click();
  });
  picker.addEventListener('change', async () => {
    const file = picker.files?.[0];
    picker.value = '';
    if (file) await Open_File(file);
  });
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', async (e) => {
    e.preventDefault();
    const file = e.dataTransfer?.files[0];
    if (file) await Open_File(file);
  });
  $('edit-config').addEventListener('click', () => Open_Config_Editor());
  Wire_Config_Editor();
  $('units').addEventListener('change', () => {
    Keep_Launch();
    Command(() => engine.setUnits($<HTMLSelectElement>('units').value === 'imperial'));
    Keep_Settings();
  });
  $('language').addEventListener('change', async () => {
    const setting = $<HTMLSelectElement>('language').value;
    engine.setLanguage(setting);
    Keep_Settings();
    await Use_Language(setting);
    Command(() => engine.composeAgain());
  });
  const sample = $<HTMLSelectElement>('sample');
  for (const s of Samples) sample.add(new Option(s, s));
  sample.addEventListener('change', async () => {
    if (sample.value) await Open_Bytes(sample.value, await Fetch_Bytes(`samples/${sample.value}`));
    sample.value = '';
  });
  const config = $<HTMLSelectElement>('config');
  for (const c of Shipped_Configurations) config.add(new Option(c, c));
  config.addEventListener('change', () => {
    if (config.value) {
      const name = config.value;
      Command(() => engine.openConfig(name, engine.programFile(name)));
    }
    config.value = '';
  });
  $('save').addEventListener('click', () => {
    Download(engine.designBytes(), view.file || `${Base_Name()}.vn`, 'application/x-vanu-design');
  });
  $('save-config').addEventListener('click', () => {
    Download(engine.configBytes(), view.configFile || 'default.cfg', 'application/x-vanu-configuration');
  });
  $('undo').addEventListener('click', () => Command(() => engine.undo()));
  $('redo').addEventListener('click', () => Command(() => engine.redo()));
  $('stats').addEventListener('click', () => Command(() => engine.updateStatistics()));
  $('fly').addEventListener('click', () => Command(() => engine.willItFly()));
  $('one-piece').addEventListener('change', () => Command(() => engine.toggleOnePiece()));
  $('one-to-one').addEventListener('change', () => {
    Command(() => engine.toggleOneToOne());
    Keep_Settings();
  });
  $('band').addEventListener('change', () => {
    Command(() => engine.toggleBalanceBand());
    Keep_Settings();
  });
  const name = $<HTMLInputElement>('name');
  name.addEventListener('input', () => {
    engine.setName(name.value);
    Render();
  });
  const paper = () => $<HTMLSelectElement>('paper').value;
  $('templates').addEventListener('click', () =>
    Pdf_Of(engine.templates(paper(), 10, 10), Tr_With(Templates_Title, view.name), `${Base_Name()}-templates.pdf`),
  );
  $('plans').addEventListener('click', () => Pdf_Of(engine.planPages(paper()), view.name, `${Base_Name()}.pdf`));
  for (const format of ['dxf', 'svg'] as const) {
    $(format).addEventListener('click', () => {
      if (Refused(engine.plansRefusal())) return;
      Download(engine.outlines(format), `${Base_Name()}.${format}`, format === 'svg' ? 'image/svg+xml' : 'application/dxf');
    });
  }
  $('margin').addEventListener('input', () => Render_Balance());
  for (const id of ['throw-height', 'throw-angle', 'throw-speed']) $(id).addEventListener('change', () => Render_Throw());
  $('fix').addEventListener('click', () => Render_Fix());
  $('apply-nose').addEventListener('click', () => Command(() => engine.applyNoseMass(Number($<HTMLInputElement>('margin').value))));
  $('apply-wing').addEventListener('click', () => Command(() => engine.applyWingLocation(Number($<HTMLInputElement>('margin').value))));
  for (const id of ['map-x', 'map-y']) {
    const select = $<HTMLSelectElement>(id);
    select.addEventListener('change', () => Render_Map());
  }
  const map_canvas = $<HTMLCanvasElement>('map');
  map_canvas.addEventListener('pointermove', (e) => map && Describe_Cell(Cell_At(map_canvas, map, e.clientX, e.clientY)));
  map_canvas.addEventListener('click', (e) => {
    if (!map) return;
    const cell = Cell_At(map_canvas, map, e.clientX, e.clientY);
    Command(() => engine.mapClick(cell.i, cell.j));
  });
  map_canvas.addEventListener('keydown', (e) => {
    if (!map) return;
    const n = map.size;
    map_cursor ??= { i: n >> 1, j: n >> 1 };
    const moves: Record<string, [number, number]> = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
    if (e.key in moves) {
      e.preventDefault();
      const [di, dj] = moves[e.key];
      map_cursor = { i: Math.min(n - 1, Math.max(0, map_cursor.i + di)), j: Math.min(n - 1, Math.max(0, map_cursor.j + dj)) };
      Draw_Map(map_canvas, map, map_cursor);
      Describe_Cell(map_cursor);
    } else if (e.key === 'Enter') {
      e.preventDefault();
      const cell = map_cursor;
      Command(() => engine.mapClick(cell.i, cell.j));
    }
  });
  $<HTMLDialogElement>('message').addEventListener('close', () => Show_Next_Message());
  document.addEventListener('keydown', (e) => {
    if (e.key === 'F2') {
      e.preventDefault();
      Command(() => engine.updateStatistics());
    } else if (e.key === 'F3') {
      e.preventDefault();
      Command(() => engine.willItFly());
    } else if ((e.ctrlKey || e.metaKey) && !(e.target instanceof HTMLInputElement && e.target.type === 'text')) {
      const key = e.key.toLowerCase();
      if (key === 'z' && !e.shiftKey) Command(() => engine.undo());
      else if ((key === 'z' && e.shiftKey) || key === 'y') Command(() => engine.redo());
      else return;
      e.preventDefault();
    }
  });
  new ResizeObserver(() => view && Render_View()).observe($('view'));
}

// --- units and language -------------------------------------------------------------------

// What follows the units: the bars' labels (Render_Page), the map's choices and the launch's
// boxes, which keep the same height and speed in the new units.
function Show_Units(): void {
  shown_imperial = view.imperial;
  Fill_Map_Axes();
  $('throw-height-label').textContent = Tr(Throw_Height[view.imperial ? 1 : 0]);
  $('throw-speed-label').textContent = Tr(Throw_Speed[view.imperial ? 1 : 0]);
  const height = $<HTMLInputElement>('throw-height');
  const speed = $<HTMLInputElement>('throw-speed');
  const Shown = (kept: number, quantity: number) => String(Number(engine.toShown(kept, quantity).toFixed(2)));
  height.min = Shown(0.1, Metres);
  height.max = Shown(100, Metres);
  speed.min = Shown(1, Speed);
  speed.max = Shown(200, Speed);
  if (height.dataset.kept) height.value = Shown(Number(height.dataset.kept), Metres);
  if (speed.dataset.kept) speed.value = Shown(Number(speed.dataset.kept), Speed);
  delete height.dataset.kept;
  delete speed.dataset.kept;
}

// The launch's boxes in metres and km/h, before the units change.
function Keep_Launch(): void {
  const height = $<HTMLInputElement>('throw-height');
  const speed = $<HTMLInputElement>('throw-speed');
  const v = Number(height.value);
  height.dataset.kept = String(engine.toKept(height.value.trim() !== '' && Number.isFinite(v) ? v : engine.toShown(1.8, Metres), Metres));
  const s = Number(speed.value);
  if (speed.value.trim() !== '' && Number.isFinite(s)) speed.dataset.kept = String(engine.toKept(s, Speed));
  else delete speed.dataset.kept;
}

function Fill_Map_Axes(): void {
  for (const id of ['map-x', 'map-y']) {
    const select = $<HTMLSelectElement>(id);
    const chosen = select.value || (id === 'map-x' ? '1' : '4');
    select.replaceChildren();
    Labels().forEach((labels, tab) =>
      labels.forEach((label, row) => {
        // a bar of a surface's page is named with its page ("Wing: Span (cm)")
        const name = tab === 0 ? Tr(label) : Tr(Tab_Captions[tab]) + Tr(Page_Separator) + Tr(label);
        select.add(new Option(name, String(tab * 10 + row)));
      }),
    );
    select.value = chosen;
  }
}

// Every text of the page in the language shown.
function Fill_Page_Texts(): void {
  document.documentElement.lang = Current_Language();
  for (const element of document.querySelectorAll<HTMLElement>('[data-text]'))
    element.textContent = Tr(Page_Texts[element.dataset.text!] ?? '');
  for (const element of document.querySelectorAll<HTMLElement>('[data-label]'))
    element.setAttribute('aria-label', Tr(Page_Texts[element.dataset.label!] ?? ''));
  const units = $<HTMLSelectElement>('units');
  units.options[0].textContent = Tr(Metric);
  units.options[1].textContent = Tr(Imperial);
  Build_Tabs();
  shown_tab = -1;  // the bars' labels
  $('panes').replaceChildren();
  $('map-legend').replaceChildren();
  if (view) Show_Units();
}

function Fill_Languages(setting: string): void {
  const select = $<HTMLSelectElement>('language');
  select.replaceChildren(...Languages.map((l) => new Option(l.name, l.code)), new Option(Tr(As_The_Browser), 'system'));
  select.value = setting || 'en';
}

// Loads the language a setting names and hands its texts to the engine, which composes its
// sentences in it.
async function Use_Language(setting: string): Promise<void> {
  const table = await Load_Language(Language_Of(setting === 'system' ? 'browser' : setting, navigator.languages));
  engine.setTexts(Object.entries(table).map(([english, shown]) => `${english}\u001f${shown}\u001f`).join(''));
  Fill_Languages(setting);
  Fill_Page_Texts();
}

// --- the configuration editor ---------------------------------------------------------------

function Open_Config_Editor(): void {
  const texts: { name: string; filename: string; boxes: string[]; thickness: string } = JSON.parse(engine.configTexts());
  $<HTMLInputElement>('config-name').value = texts.name;
  $<HTMLInputElement>('config-filename').value = texts.filename;
  const captions = view.imperial ? Config_Captions_Imperial : Config_Captions;
  $('config-boxes').replaceChildren(
    ...texts.boxes.flatMap((text, i) => {
      const label = document.createElement('label');
      label.htmlFor = `config-box-${i}`;
      label.textContent = Tr(captions[i]);
      const box = document.createElement('input');
      box.type = 'text';
      box.id = `config-box-${i}`;
      box.autocomplete = 'off';
      box.value = text;
      if (i === 2) box.title = texts.thickness;
      return [label, box];
    }),
  );
  $('config-reason').textContent = '';
  $<HTMLDialogElement>('config-editor').showModal();
  $('config-name').focus();
}

function Wire_Config_Editor(): void {
  const dialog = $<HTMLDialogElement>('config-editor');
  $('config-cancel').addEventListener('click', () => dialog.close());
  $('config-form').addEventListener('submit', (e) => {
    e.preventDefault();
    const boxes = [...document.querySelectorAll<HTMLInputElement>('#config-boxes input')].map((box) => box.value);
    let said = '';
    Command(() => (said = engine.editConfig($<HTMLInputElement>('config-name').value,
                                           $<HTMLInputElement>('config-filename').value, boxes.join('\n'))));
    if (!said) {
      dialog.close();
      return;
    }
    const refusal: { box: number; reason: string; typed: string; read: string } = JSON.parse(said);
    const captions = view.imperial ? Config_Captions_Imperial : Config_Captions;
    $('config-reason').textContent = refusal.box < 0
      ? Tr(Config_Reasons.filename) + Tr(Config_Reason_Footer)
      : Tr_With(Config_Reasons[refusal.reason], Tr(captions[refusal.box]), refusal.typed.trim(), refusal.read) +
        Tr(Config_Reason_Footer);
    const box = $<HTMLInputElement>(refusal.box < 0 ? 'config-filename' : `config-box-${refusal.box}`);
    box.focus();
    box.select();
  });
}

async function Start(): Promise<void> {
  // the page's texts at once, in the language vanu.ini names, while the engine loads
  const settings = localStorage.getItem(Settings_Key);
  const named = /^Language=(.*)$/m.exec(settings ?? '')?.[1].trim() ?? '';
  const language = Load_Language(Language_Of(named === 'system' ? 'browser' : named, navigator.languages));
  language.then(Fill_Page_Texts, () => undefined);
  engine = await Load_Engine();
  const configs = await Promise.all(Shipped_Configurations.map((c) => Fetch_Bytes(`configs/${c}`)));
  Shipped_Configurations.forEach((c, i) => engine.putProgramFile(c, configs[i]));
  if (settings !== null) engine.putProgramFile('vanu.ini', From_Latin1(settings));
  engine.start();
  await language.catch(() => undefined);
  await Use_Language(engine.language());
  Wire();
  Render();
  Take_Messages();
  Settle();
  document.body.dataset.ready = 'true';
  // kept for use offline, where the page is served over http(s)
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js').catch(() => undefined);
  }
  (window as unknown as { vanu: unknown }).vanu = { engine, Open_Bytes, Render, performance_mark: performance.now() };
}

Start().catch((error) => {
  $('status').textContent = Tr_With(Engine_Failed, String(error));
});
