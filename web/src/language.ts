// SPDX-License-Identifier: GPL-3.0-or-later
// The page's language: English as written, or German, French or Spanish from the same
// translations as the desktop window's (translations/*.ts, turned into lang/*.json when the
// site is built). A text without a translation is shown in English.

export const Language_Codes = ['de', 'fr', 'es'];

let table: Record<string, string> = {};
let code = 'en';

// The language a setting names: "en", "de", "fr", "es", or "browser" for the browser's own
// language when it is one of them.
export function Language_Of(setting: string | null, browser: readonly string[]): string {
  if (setting && (setting === 'en' || Language_Codes.includes(setting))) return setting;
  if (setting === 'browser') {
    for (const tag of browser) {
      const primary = tag.toLowerCase().split('-')[0];
      if (primary === 'en') return 'en';
      if (Language_Codes.includes(primary)) return primary;
    }
  }
  return 'en';
}

const loaded = new Map<string, Promise<Record<string, string>>>();

async function Fetch_Table(language: string): Promise<Record<string, string>> {
  const response = await fetch(new URL(`lang/${language}.json`, document.baseURI));
  if (!response.ok) throw new Error(`lang/${language}.json could not be loaded`);
  return response.json();
}

// Makes `language` the one shown (English when its table cannot be loaded) and gives its table.
export async function Load_Language(language: string): Promise<Record<string, string>> {
  const chosen = Language_Codes.includes(language) ? language : 'en';
  if (chosen !== 'en' && !loaded.has(chosen)) loaded.set(chosen, Fetch_Table(chosen));
  try {
    table = chosen === 'en' ? {} : await loaded.get(chosen)!;
    code = chosen;
  } catch (error) {
    loaded.delete(chosen);
    table = {};
    code = 'en';
    throw error;
  }
  return table;
}

export function Current_Language(): string {
  return code;
}

// A text in the language shown.
export function Tr(english: string): string {
  return table[english] ?? english;
}

// A text with its places %1 to %9 filled, after the whole pattern is looked up.
export function Tr_With(pattern: string, ...figures: string[]): string {
  return Tr(pattern).replace(/%([1-9])/g, (place, n: string) => figures[Number(n) - 1] ?? place);
}

// A text of lines (CR LF or LF), each looked up on its own.
export function Tr_Lines(text: string): string {
  return text
    .split(/(\r?\n)/)
    .map((part, i) => (i % 2 === 1 || part === '' ? part : Tr(part)))
    .join('');
}

// A status line. The engine composes the statuses that name a file whole ("Plans Saved: %1")
// in the language shown, so a status is looked up whole and kept as it is when it has no entry.
export function Tr_Status(text: string): string {
  return Tr(text);
}

// A statistics pane: its lines, and in a line of a caption and a figure the caption.
export function Tr_Pane(pane: string): string {
  return Tr_Lines(pane)
    .split(/(\r?\n)/)
    .map((line, i) => {
      if (i % 2 === 1) return line;
      const tab = line.indexOf('\t');
      return tab > 0 ? Tr(line.slice(0, tab)) + line.slice(tab) : line;
    })
    .join('');
}
