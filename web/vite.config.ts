// SPDX-License-Identifier: GPL-3.0-or-later
// The page is a static site: index.html and its script, and beside them what the build put in
// the generated folder (the engine's module and the plan font), and the page's languages.
import { readFileSync, existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { XMLParser } from 'fast-xml-parser';
import { defineConfig, type Plugin } from 'vite';

const Translations = fileURLToPath(new URL('../translations/', import.meta.url));

// One language's table from English to its text: the window's translations (vanu_*.ts), the
// page's own (web_*.ts) and, for a text neither has, the printed plans' (plans_*.ts), as the
// window looks its texts up; finished entries only.
export function Language_Table(code: string): Record<string, string> {
  const parser = new XMLParser({
    ignoreAttributes: false,
    isArray: (name) => name === 'context' || name === 'message',
    trimValues: false,
    parseTagValue: false,
    textNodeName: '#text',
    // lupdate writes some characters as references (a no-break space as &#xa0;)
    htmlEntities: true,
  });
  const text = (node: unknown): string =>
    node === undefined || node === null ? '' : typeof node === 'object' ? String((node as Record<string, unknown>)['#text'] ?? '') : String(node);
  const table: Record<string, string> = {};
  for (const file of [`plans_${code}.ts`, `vanu_${code}.ts`, `web_${code}.ts`]) {
    const path = Translations + file;
    if (!existsSync(path)) continue;
    const ts = parser.parse(readFileSync(path, 'utf8'));
    // the program's texts; Qt's own dialogs have contexts of their own
    const ours = (c: { name: string }) => c.name === 'Vanu' || c.name === 'Plans';
    for (const context of (ts.TS?.context ?? []).filter(ours)) {
      for (const message of context.message ?? []) {
        const translation = message.translation;
        if (typeof translation === 'object' && translation?.['@_type']) continue;  // unfinished, vanished, obsolete
        const english = text(message.source);
        const shown = text(translation);
        if (english && shown) table[english] = shown;
      }
    }
  }
  return table;
}

function Languages(): Plugin {
  return {
    name: 'vanu-languages',
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        const code = /\/lang\/(de|fr|es)\.json$/.exec(request.url ?? '')?.[1];
        if (!code) return next();
        response.setHeader('Content-Type', 'application/json');
        response.end(JSON.stringify(Language_Table(code)));
      });
    },
    generateBundle() {
      for (const code of ['de', 'fr', 'es'])
        this.emitFile({ type: 'asset', fileName: `lang/${code}.json`, source: JSON.stringify(Language_Table(code)) });
    },
  };
}

export default defineConfig({
  base: './',
  publicDir: process.env.VANU_WEB_GENERATED ?? 'generated',
  plugins: [Languages()],
  build: {
    outDir: process.env.VANU_SITE_DIR ?? 'dist',
    emptyOutDir: true,
    target: 'es2022',
    // pdf-lib and its font reader, loaded only when a PDF is made
    chunkSizeWarningLimit: 1500,
  },
  server: { fs: { allow: ['..'] } },
});
