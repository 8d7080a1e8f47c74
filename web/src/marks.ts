// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of texts.ts: each gives its text back unchanged; the page looks the text up when it
// shows it, and scripts/update-translations finds the page's own texts by their mark.

// A text of the page alone, in the translation context of all of Vanu's texts.
export function QT_TRANSLATE_NOOP(_context: 'Vanu', text: string): string {
  return text;
}

// A text the desktop window shows too, translated with the window's texts.
export function Window_Text(text: string): string {
  return text;
}

export function List<T>(...items: T[]): T[] {
  return items;
}
