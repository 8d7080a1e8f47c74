// SPDX-License-Identifier: GPL-3.0-or-later
// The glider view: the engine's scene of primitives drawn on a canvas, as the window paints
// it with QPainter (white paper, anti-aliased lines, dashes of 6 and gaps of 4 line widths),
// its words in the language shown.
import type { Scene, SceneItem } from './engine';
import { Tr } from './language';

function Colour(item: SceneItem): string {
  const [r, g, b] = item.colour;
  return `rgb(${r}, ${g}, ${b})`;
}

function Set_Pen(g: CanvasRenderingContext2D, item: SceneItem): void {
  g.strokeStyle = Colour(item);
  g.lineWidth = item.width;
  g.lineJoin = 'miter';
  if (item.dashed) {
    g.setLineDash([6 * item.width, 4 * item.width]);
    g.lineCap = 'butt';
  } else {
    g.setLineDash([]);
    g.lineCap = 'square';
  }
}

export function Draw_Scene(canvas: HTMLCanvasElement, scene: Scene): void {
  const ratio = window.devicePixelRatio || 1;
  const width = Math.round(scene.width * ratio);
  const height = Math.round(scene.height * ratio);
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  const g = canvas.getContext('2d');
  if (!g) return;
  g.setTransform(ratio, 0, 0, ratio, 0, 0);
  g.fillStyle = '#ffffff';
  g.fillRect(0, 0, scene.width, scene.height);
  for (const item of scene.items) {
    const p = item.points;
    switch (item.kind) {
      case 'fill':
        g.fillStyle = Colour(item);
        g.fillRect(p[0], p[1], p[2] - p[0], p[3] - p[1]);
        break;
      case 'rect':
        Set_Pen(g, item);
        if (item.filled) {
          g.fillStyle = Colour(item);
          g.fillRect(p[0], p[1], p[2] - p[0], p[3] - p[1]);
        }
        g.strokeRect(p[0], p[1], p[2] - p[0], p[3] - p[1]);
        break;
      case 'polygon':
        Set_Pen(g, item);
        g.beginPath();
        g.moveTo(p[0], p[1]);
        for (let i = 2; i < p.length; i += 2) g.lineTo(p[i], p[i + 1]);
        g.closePath();
        g.stroke();
        break;
      case 'line':
        Set_Pen(g, item);
        g.beginPath();
        g.moveTo(p[0], p[1]);
        g.lineTo(p[2], p[3]);
        g.stroke();
        break;
      case 'text':
        g.fillStyle = Colour(item);
        g.font = `${item.points_size ?? 10}pt Arial, "Liberation Sans", sans-serif`;
        g.textBaseline = 'top';
        g.textAlign = item.right ? 'right' : 'left';
        g.fillText(Tr(item.text ?? ''), p[0], p[1]);
        break;
    }
  }
}
