// Replays a window's picture, as the program serializes it
// (platform/web/WebPicture.cpp), onto a canvas: the ops in logical pixels,
// at the view's scale times the screen's pixel ratio, snapped to device
// pixels so that lines and boxes stay sharp at any scale. Colours come
// already in the view's palette; bitmaps as the picture drawn for the scale.
'use strict';
window.Stoikon = window.Stoikon || {};

Stoikon.picture = (() => {
  // The brush of every surface: rectangles are filled white.
  const brush = '#ffffff';

  // Lines leave out their last pixel (platform/DC.h): the pixel before `to`
  // on the line from `from`.
  function pixelBefore(fromX, fromY, toX, toY) {
    const dx = toX - fromX;
    const dy = toY - fromY;
    const steps = Math.max(Math.abs(dx), Math.abs(dy));
    if (steps <= 1) return [fromX, fromY];
    return [toX - Math.round(dx / steps), toY - Math.round(dy / steps)];
  }

  function drawOps(context, picture, s) {
    const at = v => Math.round(v * s);
    // The centre of logical pixel p for a pen w device pixels wide: odd
    // widths centre on a device pixel, even ones between two.
    const centre = (p, w) => Math.round((p + 0.5) * s - w / 2) + w / 2;
    const penWidth = w => Math.max(1, Math.round(w * s));
    for (const op of picture.ops) {
      switch (op[0]) {
        case 't': {
          const [, x, y, text, px, weight, italic, ascent, width, height, color, opaque, bk] = op;
          if (opaque) {
            context.fillStyle = bk;
            context.fillRect(at(x), at(y), at(x + width) - at(x), at(y + height) - at(y));
          }
          context.font = `${italic ? 'italic ' : ''}${weight} ${px * s}px "Liberation Sans", sans-serif`;
          context.fillStyle = color;
          context.fillText(text, x * s, (y + ascent) * s);
          break;
        }
        case 'l': {
          const [, x1, y1, x2, y2, w, color] = op;
          if (x1 === x2 && y1 === y2) break;
          const [lx, ly] = pixelBefore(x1, y1, x2, y2);
          const width = penWidth(w);
          context.strokeStyle = color;
          context.lineWidth = width;
          // Wide pens end round, as the old solid pens did.
          context.lineCap = w > 1 ? 'round' : 'square';
          context.beginPath();
          context.moveTo(centre(x1, width), centre(y1, width));
          context.lineTo(centre(lx, width), centre(ly, width));
          context.stroke();
          break;
        }
        case 'r': {
          const [, l, t, r, b, w, color] = op;
          if (r <= l || b <= t) break;
          const left = at(l), top = at(t), right = at(r), bottom = at(b);
          context.fillStyle = brush;
          context.fillRect(left, top, right - left, bottom - top);
          // The outline lies inside the rectangle.
          const width = Math.min(penWidth(w), Math.floor((right - left) / 2), Math.floor((bottom - top) / 2)) || 1;
          context.strokeStyle = color;
          context.lineWidth = width;
          context.lineJoin = 'miter';
          context.strokeRect(left + width / 2, top + width / 2, right - left - width, bottom - top - width);
          break;
        }
        case 'f': {
          // Every other pixel of the frame, inverted: drawn again, it goes.
          const [, l, t, r, b] = op;
          if (r <= l || b <= t) break;
          const right = r - 1, bottom = b - 1;
          context.save();
          context.globalCompositeOperation = 'difference';
          context.fillStyle = '#ffffff';
          const dot = (x, y) => {
            if ((x - l + y - t) % 2 === 0) context.fillRect(at(x), at(y), at(x + 1) - at(x), at(y + 1) - at(y));
          };
          for (let x = l; x <= right; ++x) {
            dot(x, t);
            if (bottom > t) dot(x, bottom);
          }
          for (let y = t + 1; y < bottom; ++y) {
            dot(l, y);
            if (right > l) dot(right, y);
          }
          context.restore();
          break;
        }
        case 'b': {
          const [, x, y, w, h, path, drawn, sx, sy] = op;
          const {image} = Stoikon.resources.image(path);
          context.imageSmoothingEnabled = true;
          context.imageSmoothingQuality = 'high';
          context.drawImage(image, sx * drawn, sy * drawn, w * drawn, h * drawn, at(x), at(y), at(x + w) - at(x),
                            at(y + h) - at(y));
          break;
        }
      }
    }
  }

  // The bitmaps the picture blits, decoded.
  function imagesReady(picture) {
    const paths = new Set(picture.ops.filter(op => op[0] === 'b').map(op => op[5]));
    return Promise.all([...paths].map(path => Stoikon.resources.image(path).ready));
  }

  // Draws picture onto canvas, the canvas cssWidth by cssHeight CSS pixels
  // at ratio device pixels each, once its bitmaps are decoded; a later draw
  // onto the same canvas supersedes one still waiting for them.
  async function draw(canvas, picture, cssWidth, cssHeight, ratio) {
    const token = (canvas.drawToken || 0) + 1;
    canvas.drawToken = token;
    await imagesReady(picture);
    if (canvas.drawToken !== token) return;
    const width = Math.max(1, Math.round(cssWidth * ratio));
    const height = Math.max(1, Math.round(cssHeight * ratio));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    const context = canvas.getContext('2d', {alpha: false});
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalCompositeOperation = 'source-over';
    context.fillStyle = picture.background;
    context.fillRect(0, 0, width, height);
    context.textBaseline = 'alphabetic';
    drawOps(context, picture, picture.scale * ratio);
    canvas.dispatchEvent(new Event('stoikon-drawn'));
  }

  // The picture alone, at its own scale, on a canvas of its logical size.
  async function image(picture) {
    const canvas = document.createElement('canvas');
    await draw(canvas, picture, picture.width * picture.scale, picture.height * picture.scale, 1);
    return canvas;
  }

  return {draw, image};
})();
