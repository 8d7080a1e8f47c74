// SPDX-License-Identifier: GPL-3.0-or-later
// The flyability map: each cell coloured by the class of its verdict, the lines of equal
// static margin 0.05 (solid) and 0.15 (dashed), and a ring at the design.
import type { MapData } from './engine';

export function Draw_Map(canvas: HTMLCanvasElement, map: MapData, cursor: { i: number; j: number } | null): void {
  const g = canvas.getContext('2d');
  if (!g || map.size < 2) return;
  const n = map.size;
  const image = g.createImageData(n, n);
  for (let j = 0; j < n; ++j) {
    for (let i = 0; i < n; ++i) {
      const kind = map.kinds.charCodeAt(j * n + i) - 48;
      const [r, gr, b] = map.legend[kind]?.colour ?? [153, 153, 153];
      const at = ((n - 1 - j) * n + i) * 4;  // row j counts up from the bottom
      image.data[at] = r;
      image.data[at + 1] = gr;
      image.data[at + 2] = b;
      image.data[at + 3] = 255;
    }
  }
  const cells = document.createElement('canvas');
  cells.width = n;
  cells.height = n;
  cells.getContext('2d')?.putImageData(image, 0, 0);
  const w = canvas.width;
  const h = canvas.height;
  g.imageSmoothingEnabled = false;
  g.drawImage(cells, 0, 0, w, h);
  // cell (i, j) has its centre at ((i + 0.5) / n, (j + 0.5) / n) of the map
  const X = (i: number) => ((i + 0.5) / n) * w;
  const Y = (j: number) => h - ((j + 0.5) / n) * h;
  g.strokeStyle = '#000';
  g.lineWidth = 1.5;
  map.lines.forEach((lines, k) => {
    g.setLineDash(k === 0 ? [] : [6, 4]);
    for (const line of lines) {
      g.beginPath();
      for (let p = 0; p < line.length; p += 2) {
        if (p === 0) g.moveTo(X(line[p]), Y(line[p + 1]));
        else g.lineTo(X(line[p]), Y(line[p + 1]));
      }
      g.stroke();
    }
  });
  g.setLineDash([]);
  const Ring = (x: number, y: number, colour: string) => {
    g.beginPath();
    g.arc(x, y, 6, 0, 2 * Math.PI);
    g.strokeStyle = colour;
    g.lineWidth = 2;
    g.stroke();
  };
  const fx = map.xMax > map.xMin ? (map.x - map.xMin) / (map.xMax - map.xMin) : 0;
  const fy = map.yMax > map.yMin ? (map.y - map.yMin) / (map.yMax - map.yMin) : 0;
  Ring(X(fx * (n - 1)), Y(fy * (n - 1)), '#000');
  if (cursor) {
    g.strokeStyle = '#fff';
    g.lineWidth = 2;
    g.strokeRect(X(cursor.i) - w / n, Y(cursor.j) - h / n, (2 * w) / n, (2 * h) / n);
  }
}

// The cell under a point of the canvas.
export function Cell_At(canvas: HTMLCanvasElement, map: MapData, x: number, y: number): { i: number; j: number } {
  const rect = canvas.getBoundingClientRect();
  const n = map.size;
  const i = Math.min(n - 1, Math.max(0, Math.floor(((x - rect.left) / rect.width) * n)));
  const j = Math.min(n - 1, Math.max(0, Math.floor(((rect.bottom - y) / rect.height) * n)));
  return { i, j };
}
