// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition in the real browser (the system's Chromium, headless): the page's report
// and panes are vanu-cli's text for text, a slider drag changes the report and the view, a
// design opened and saved keeps its bytes, the templates' check bars measure 100 mm, and a
// damaged file is told as the desktop tells it and changes nothing.
//   VANU_SITE_DIR  the built site (build-web/site)      VANU_CLI  the desktop's vanu-cli
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { Generated_Designs } from './designs.mjs';
import { Serve } from './server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const source = join(here, '..', '..');
const site = process.env.VANU_SITE_DIR ?? join(source, 'build-web', 'site');
const cli = process.env.VANU_CLI ?? join(source, 'build', 'bin', 'vanu-cli');
const samples = ['dart.vn', 'swept.vn', 'canard.vn'].map((name) => ({ name, bytes: readFileSync(join(source, 'data', name)) }));

function Chromium_Path() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// vanu-cli's output for one design file in `folder`, its CR LF already turned into LF.
function Cli(folder, ...args) {
  const run = spawnSync(cli, args, { cwd: folder, encoding: 'utf8' });
  return { out: run.stdout, err: run.stderr, status: run.status };
}

let server;
let browser;
let page;
let work;

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'vanu-web-'));
  ({ server, url: page } = await Serve(site));
  const args = typeof process.getuid === 'function' && process.getuid() === 0 ? ['--no-sandbox'] : [];
  browser = await chromium.launch({ executablePath: Chromium_Path(), args });
  const url = page;
  page = await browser.newPage({ viewport: { width: 1366, height: 768 }, acceptDownloads: true });
  page.on('pageerror', (e) => assert.fail(`the page threw: ${e.message}`));
  page.on('dialog', (d) => d.accept());  // the questions before New Design and Open Design
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]');
});

after(async () => {
  await browser?.close();
  server?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

// The check bars of a templates PDF: strokes 4 printer pixels wide (0.48 pt), their lengths in mm.
function Check_Bars(pdf) {
  const trace = execFileSync('mutool', ['trace', pdf], { encoding: 'utf8', maxBuffer: 1 << 28 });
  const bars = [];
  let width = 0;
  let from = null;
  for (const line of trace.split('\n')) {
    const stroke = line.match(/<stroke_path linewidth="([-0-9.e]+)"/);
    if (stroke) width = Number(stroke[1]);
    const point = line.match(/<(moveto|lineto) x="([-0-9.e]+)" y="([-0-9.e]+)"/);
    if (!point || Math.abs(width - 0.48) > 1e-3) continue;
    const p = [Number(point[2]), Number(point[3])];
    if (point[1] === 'lineto' && from) bars.push((Math.hypot(p[0] - from[0], p[1] - from[1]) * 25.4) / 72);
    from = p;
  }
  return bars;
}

async function Choose_Units(units) {
  await page.selectOption('#units', units);
  await page.waitForFunction((imperial) => JSON.parse(window.vanu.engine.view()).imperial === imperial, units === 'imperial');
}

// Opens each design in the page, asks Will it Fly? and gives what the page shows.
async function Page_Texts(designs) {
  return page.evaluate(async (list) => {
    const out = [];
    for (const d of list) {
      await window.vanu.Open_Bytes(d.name, new Uint8Array(d.bytes));
      const panes = [0, 1, 2, 3].map((i) => document.getElementById(`pane-${i}`).textContent);
      window.vanu.engine.willItFly();
      window.vanu.Render();
      out.push({ report: document.getElementById('report').textContent, panes });
    }
    return out;
  }, designs.map((d) => ({ name: d.name, bytes: [...d.bytes] })));
}

// A sample of the site opened as the page opens a chosen file.
async function Open_Sample(name) {
  await page.evaluate(async (file) => {
    const response = await fetch(`samples/${file}`);
    await window.vanu.Open_Bytes(file, new Uint8Array(await response.arrayBuffer()));
  }, name);
}

async function Download_Of(selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  const path = join(work, download.suggestedFilename());
  await download.saveAs(path);
  return path;
}

describe('the page beside vanu-cli', () => {
  test('the samples and 200 generated designs: the report and the panes, text for text', async () => {
    const designs = [...samples, ...Generated_Designs(200)];
    for (const d of designs) writeFileSync(join(work, d.name), d.bytes);
    const shown = await Page_Texts(designs);
    const lf = (text) => text.replace(/\r\n/g, '\n');
    designs.forEach((d, i) => {
      const analyze = Cli(work, 'analyze', d.name);
      assert.equal(lf(shown[i].report) + '\n', analyze.out, `the report of ${d.name}`);
      const stats = Cli(work, 'stats', d.name);
      const panes = ['Main', 'Wing', 'Stabilizer', 'Vertical Tail'].map((name, k) => `${name}\n${lf(shown[i].panes[k])}\n`);
      assert.equal(panes.join(''), stats.out, `the panes of ${d.name}`);
    });
  });

  test('Throw It and Make It Fly: the readouts and the alternatives of vanu-cli fly and fix', async () => {
    const designs = [...samples, ...Generated_Designs(12)];
    for (const d of designs) writeFileSync(join(work, d.name), d.bytes);
    const shown = await page.evaluate(async (list) => {
      const out = [];
      for (const d of list) {
        await window.vanu.Open_Bytes(d.name, new Uint8Array(d.bytes));
        const flight = JSON.parse(window.vanu.engine.throwFlight(1.8, 0, 0, 600, 200));
        const fix = JSON.parse(window.vanu.engine.makeItFly(4));
        out.push({ flight, fix });
      }
      return out;
    }, designs.map((d) => ({ name: d.name, bytes: [...d.bytes] })));
    designs.forEach((d, i) => {
      const { flight, fix } = shown[i];
      const fly = flight.rows.map((r) => `${r.label}: ${r.value}\n`).join('') +
        (flight.note ? `${flight.noteLabel}: ${flight.note}\n` : '');
      assert.equal(fly, Cli(work, 'fly', d.name).out, `Throw It of ${d.name}`);
      const alternatives = fix.alternatives.map((a) => `${a.title}: ${a.figures}\n` + a.changes.map((c) => `    ${c}\n`).join(''));
      const text = `${fix.verdict}\n${alternatives.join('')}${fix.blocked ? `${fix.blocked}\n` : ''}`;
      assert.equal(text, Cli(work, 'fix', d.name).out, `Make It Fly of ${d.name}`);
    });
  });

  test('a damaged file is told as the desktop tells it and changes nothing', async () => {
    const damaged = [
      { name: 'bad.vn', text: '"Glider Name","Bad"\r\n"1 Piece of Wood",abc\r\n' },
      { name: 'cut.vn', text: readFileSync(join(source, 'data', 'dart.vn'), 'latin1').split('\r\n').slice(0, 27).join('\r\n') },
      { name: 'binary.vn', text: '\u0000\u0001\u0002' },
    ];
    for (const d of damaged) {
      writeFileSync(join(work, d.name), d.text, 'latin1');
      const told = Cli(work, 'analyze', d.name);
      assert.equal(told.status, 2);
      const result = await page.evaluate(async ({ name, bytes }) => {
        const v = window.vanu;
        const before = [...v.engine.designBytes()];
        const opened = await v.Open_Bytes(name, new Uint8Array(bytes));
        const dialog = document.getElementById('message');
        const text = document.getElementById('message-text').textContent;
        const shown = dialog.open;
        dialog.close();
        return { opened, shown, text, same: JSON.stringify(before) === JSON.stringify([...v.engine.designBytes()]) };
      }, { name: d.name, bytes: [...Buffer.from(d.text, 'latin1')] });
      assert.equal(result.opened, false);
      assert.ok(result.shown, 'a message box');
      assert.equal(`vanu-cli: ${result.text.replace(/\r?\n/g, ' ')}\n`, told.err, d.name);
      assert.ok(result.same, `${d.name} changed the design`);
    }
  });
});

describe('editing and files in the page', () => {
  test('a slider drag changes the report and the view', async () => {
    await page.selectOption('#sample', 'dart.vn');  // the list of samples
    await page.waitForFunction(() => JSON.parse(window.vanu.engine.view()).file === 'dart.vn');
    await page.click('#fly');
    const report = await page.textContent('#report');
    assert.match(report, /^It will fly!/);
    const view_before = await page.locator('#view').screenshot();
    await page.click('#tab-1');
    const slider = page.locator('#bar-1-0');
    const box = await slider.boundingBox();
    await page.mouse.move(box.x + box.width * 0.5, box.y + box.height / 2);
    await page.mouse.down();
    for (let k = 1; k <= 5; ++k) await page.mouse.move(box.x + box.width * (0.5 - 0.06 * k), box.y + box.height / 2);
    await page.mouse.up();
    const caption = await page.textContent('#caption-1-0');
    assert.notEqual(caption, '80.00', 'the span moved');
    await page.click('#fly');
    assert.notEqual(await page.textContent('#report'), report);
    await page.click('#tab-0');
    assert.notDeepEqual(await page.locator('#view').screenshot(), view_before);
  });

  test('a design opened and then saved keeps its bytes; New then Save is vanu-cli new', async () => {
    for (const name of ['dart.vn', 'canard.vn']) {
      await Open_Sample(name);
      const saved = readFileSync(await Download_Of('#save'));
      assert.equal(saved.toString('latin1'), readFileSync(join(source, 'data', name), 'latin1'), name);
    }
    await page.click('#new');
    const fresh = readFileSync(await Download_Of('#save'));
    Cli(work, 'new', 'new.vn');
    assert.ok(fresh.equals(readFileSync(join(work, 'new.vn'))));
  });

  test('keys on a focused bar step it as the window does; the settings outlive a reload; offline it still opens', async () => {
    await Open_Sample('dart.vn');
    await page.click('#tab-0');
    await page.focus('#bar-0-4');
    const mass = Number(await page.textContent('#caption-0-4'));
    await page.keyboard.press('ArrowRight');  // a hundredth of the range of 0 to 30 g
    assert.equal(await page.textContent('#caption-0-4'), (mass + 0.3).toFixed(2));
    await page.keyboard.press('End');
    assert.equal(await page.textContent('#caption-0-4'), '30.00');
    await page.keyboard.press('Enter');  // the entry box of the bar
    await page.keyboard.type('12,5');
    await page.keyboard.press('Enter');
    assert.equal(await page.textContent('#caption-0-4'), '12.50');

    const one_to_one = await page.isChecked('#one-to-one');
    await page.click('#one-to-one');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    assert.equal(await page.isChecked('#one-to-one'), !one_to_one, 'kept in the browser');
    await page.click('#one-to-one');

    await page.context().setOffline(true);
    try {
      await page.reload();
      await page.waitForSelector('body[data-ready=true]');
      await page.click('#fly');
      assert.match(await page.textContent('#report'), /Dimensions & Statistics/);
    } finally {
      await page.context().setOffline(false);
    }
  });

  test('the templates PDF: fonts embedded, check bars of 100 mm', async () => {
    await Open_Sample('dart.vn');
    await page.click('#fly');
    const pdf = await Download_Of('#templates');
    const fonts = execFileSync('pdffonts', [pdf], { encoding: 'utf8' });
    assert.match(fonts, /LiberationMono/);
    assert.doesNotMatch(fonts.split('\n').slice(2).join('\n'), / no +(yes|no) +(yes|no) +\d+ +\d+\s*$/m, 'every font embedded');
    // the check bars, each 100 mm long
    const bars = Check_Bars(pdf);
    assert.ok(bars.length >= 2, 'check bars drawn');
    for (const length of bars) assert.ok(Math.abs(length - 100) < 0.004, `a check bar of ${length} mm`);
  });
});

describe('inches and ounces', () => {
  after(() => Choose_Units('metric'));

  test('the samples in imperial: the report and the panes of vanu-cli --units imperial, text for text', async () => {
    await Choose_Units('imperial');
    for (const d of samples) writeFileSync(join(work, d.name), d.bytes);
    const shown = await Page_Texts(samples);
    const lf = (text) => text.replace(/\r\n/g, '\n');
    samples.forEach((d, i) => {
      assert.equal(lf(shown[i].report) + '\n', Cli(work, 'analyze', '--units', 'imperial', d.name).out, `the report of ${d.name}`);
      const panes = ['Main', 'Wing', 'Stabilizer', 'Vertical Tail'].map((name, k) => `${name}\n${lf(shown[i].panes[k])}\n`);
      assert.equal(panes.join(''), Cli(work, 'stats', '--units', 'imperial', d.name).out, `the panes of ${d.name}`);
    });
    await page.click('#tab-0');
    assert.equal(await page.textContent('label[for=bar-0-0]'), 'Fuselage Length (in)');
  });

  test('typed with units, "3/32 in" of sheet and "0.75 oz" of nose mass are kept in the files\' units', async () => {
    await Open_Sample('dart.vn');
    await Choose_Units('imperial');
    await page.click('#edit-config');
    assert.equal(await page.inputValue('#config-box-2'), '1/16', 'the dart\'s sheet of 0.16 cm');
    await page.fill('#config-box-2', '3/32 in');
    await page.click('#config-ok');
    assert.equal(await page.isVisible('#config-editor'), false);
    await page.click('#tab-0');
    await page.fill('#entry-0-4', '0.75 oz');
    await page.press('#entry-0-4', 'Enter');
    assert.equal(await page.textContent('#caption-0-4'), '0.750');
    const saved = readFileSync(await Download_Of('#save'), 'latin1');
    assert.match(saved, /"wing thickness \(cm\)",0\.238125\r\n/);
    assert.match(saved, /"Mass at the nose \(g\)",21\.26214/);
    // a box that reads as no figure of its kind is refused and changes nothing
    await page.click('#edit-config');
    await page.fill('#config-box-0', '40 oz');
    await page.click('#config-ok');
    assert.match(await page.textContent('#config-reason'), /^Max Wing Span \(in\) must be a number greater than 0; "40 oz" reads as 0\./);
    await page.click('#config-cancel');
    assert.equal(readFileSync(await Download_Of('#save'), 'latin1'), saved);
  });

  test('switching the units back and forth changes no byte of the design', async () => {
    await Open_Sample('swept.vn');
    const before = readFileSync(await Download_Of('#save'));
    const config_before = readFileSync(await Download_Of('#save-config'));
    for (const units of ['imperial', 'metric', 'imperial']) {
      await Choose_Units(units);
      // a value taken back from the entry box untouched
      await page.click('#tab-1');
      await page.focus('#entry-1-0');
      await page.press('#entry-1-0', 'Enter');
    }
    assert.ok(readFileSync(await Download_Of('#save')).equals(before));
    assert.ok(readFileSync(await Download_Of('#save-config')).equals(config_before));
    await page.reload();
    await page.waitForSelector('body[data-ready=true]');
    assert.equal(await page.inputValue('#units'), 'imperial', 'kept in the browser');
  });

  test('the templates PDF in imperial has a 4 in check bar beside each 100 mm one', async () => {
    await Choose_Units('imperial');
    await Open_Sample('dart.vn');
    await page.click('#fly');
    const bars = Check_Bars(await Download_Of('#templates'));
    const near = (mm) => bars.filter((length) => Math.abs(length - mm) < 0.004).length;
    assert.ok(near(100) >= 1 && near(100) === near(101.6), `bars of ${bars.join(', ')} mm`);
    assert.equal(near(100) + near(101.6), bars.length);
  });
});

describe("in the builder's language", () => {
  async function Choose_Language(setting, code = setting) {
    await page.selectOption('#language', setting);
    await page.waitForFunction((lang) => document.documentElement.lang === lang, code);
  }
  after(() => Choose_Language('en'));

  test('in German the captions and the report are German; back in English everything is as before', async () => {
    const de = JSON.parse(readFileSync(join(site, 'lang', 'de.json'), 'utf8'));
    // the tables hold the characters the translations name, never their XML references
    for (const code of ['de', 'fr', 'es'])
      assert.doesNotMatch(readFileSync(join(site, 'lang', `${code}.json`), 'utf8'), /&#x?[0-9a-f]+;/i, code);
    writeFileSync(join(work, 'dart.vn'), samples[0].bytes);
    await Open_Sample('dart.vn');
    await page.click('#fly');
    await Choose_Language('de');
    // the report shown is told again in German
    assert.ok((await page.textContent('#report')).startsWith(de['It will fly!']));
    assert.equal(await page.textContent('#new'), 'Neuer Entwurf');
    assert.equal(await page.textContent('#tab-1'), 'Tragfläche');
    assert.equal(await page.textContent('label:has(#units) span'), 'Einheiten');
    await page.click('#tab-1');
    assert.equal(await page.textContent('label[for=bar-1-0]'), de['Span (cm)']);
    const [german] = await Page_Texts([samples[0]]);
    const english = Cli(work, 'analyze', 'dart.vn').out;
    assert.ok(german.report.startsWith(de['It will fly!']), german.report);
    assert.notEqual(german.report.replace(/\r\n/g, '\n') + '\n', english);
    assert.match(german.report, /Schwerpunkt/);
    // the figures after the longer German labels still stand in one column (tab stops of 8)
    const columns = new Set(
      german.report
        .split(/\r?\n/)
        .filter((line) => line.indexOf('\t') > 0)
        .map((line) => {
          const [, label, tabs] = /^([^\t]*)(\t+)/.exec(line);
          let column = Array.from(label).length;
          for (let i = 0; i < tabs.length; ++i) column = (Math.floor(column / 8) + 1) * 8;
          return column;
        }),
    );
    assert.equal(columns.size, 1, `figures at columns ${[...columns].join(', ')}`);
    assert.equal(await page.textContent('#panes h3'), 'Rumpf');

    await Choose_Language('en');
    const [shown] = await Page_Texts([samples[0]]);
    assert.equal(shown.report.replace(/\r\n/g, '\n') + '\n', english);
    assert.equal(await page.textContent('#new'), 'New Design');
    assert.equal(await page.textContent('#tab-1'), 'Wing');
  });

  test('"As the browser" speaks the browser\'s language and is kept', async () => {
    const context = await browser.newContext({ locale: 'fr-FR' });
    const french = await context.newPage();
    try {
      await french.goto(page.url());
      await french.waitForSelector('body[data-ready=true]');
      await french.selectOption('#language', 'system');
      await french.waitForFunction(() => document.documentElement.lang === 'fr');
      assert.equal(await french.textContent('#tab-2'), 'Stabilisateur');
      await french.reload();
      await french.waitForSelector('body[data-ready=true]');
      assert.equal(await french.inputValue('#language'), 'system');
      assert.equal(await french.getAttribute('html', 'lang'), 'fr');
    } finally {
      await context.close();
    }
  });
});
