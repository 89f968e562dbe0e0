// The browser build in a phone-sized headless Chromium with touch: a new player taps through
// the logo and the title, a reload and a closed tab keep what the game wrote, and the title is
// drawn as the desktop's offscreen renderer draws the same frame.
//
//   node --test tests/web/game.test.mjs
// TOWERPOP_SITE (build/web/site), TOWERPOP_NATIVE (build/debug/towerpop) and CHROMIUM (chromium
// on PATH) say where things are.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launchChromium, phone } from './chromium.mjs';
import { startServer } from './serve.mjs';

const root = fileURLToPath(new URL('../../', import.meta.url));
const site = process.env.TOWERPOP_SITE || join(root, 'build/web/site');
const native = process.env.TOWERPOP_NATIVE || join(root, 'build/debug/towerpop');
const reference = { width: 1080, height: 1920 };
// The comparison's grid: a quarter of the reference each way, each cell the mean of 4 x 4 pixels.
const grid = { width: 270, height: 480 };

let server;
let browser;
let base;
const scratch = mkdtempSync(join(tmpdir(), 'towerpop-web-'));

before(async () => {
  server = await startServer(site);
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// The game's log as the page's console shows it, waited on line by line.
class GameLog {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    page.on('console', (message) => this.add(message.text()));
    page.on('pageerror', (error) => this.add(`page error: ${error.message}`));
  }

  add(line) {
    this.lines.push(line);
    this.waiters = this.waiters.filter(({ text, done }) => !(line.includes(text) && (done(), true)));
  }

  has(text) {
    return this.lines.some((line) => line.includes(text));
  }

  clear() {
    this.lines = [];
  }

  waitFor(text, seconds = 60) {
    if (this.has(text)) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no "${text}" in ${seconds} s; the log:\n${this.lines.join('\n')}`)),
        seconds * 1000);
      this.waiters.push({ text, done: () => { clearTimeout(timer); resolve(); } });
    });
  }
}

async function open(context, query = '') {
  const page = await context.newPage();
  const log = new GameLog(page);
  await page.goto(base + query);
  return { page, log };
}

// A touch at a point of the 1080 x 1920 reference screen.
async function tap(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + (box.width * x) / reference.width, box.y + (box.height * y) / reference.height);
}

// The title's "touch to play" banner.
const touchToPlay = [540, 1555];

test('a new player taps through the logo and the title to the prologue; a reload remembers them', async () => {
  const context = await browser.newContext(phone);
  const { page, log } = await open(context);
  await log.waitFor('scene active: Logo');
  assert.ok(await page.locator('#loading').isHidden(), 'the loading screen gives way to the game');
  await log.waitFor('scene active: Title');
  await tap(page, ...touchToPlay);
  await log.waitFor('scene active: Prologue');
  assert.ok(log.has('sign-in: authenticating'), 'a new player is signed in');

  log.clear();
  await page.reload();
  await log.waitFor('scene active: Title');
  await tap(page, ...touchToPlay);
  await log.waitFor('scene active: Prologue');
  assert.ok(!log.has('sign-in: authenticating'), 'the returning player is signed in already, silently');
  await context.close();
});

test('a write right before the tab closes is there when the game opens again', async () => {
  const context = await browser.newContext(phone);
  const first = await open(context, '?language=JPN');  // the launcher writes the language at once
  await first.log.waitFor('scene active: Logo');
  await first.page.close({ runBeforeUnload: true });
  const again = await open(context);
  await again.log.waitFor('scene active: Logo');
  assert.equal(await again.page.evaluate(() => Module.record('Player_CurrentLanguage')), 'int 2');
  await context.close();
});

// Both draw frame 150 of the title (2.5 s) with time moving 1/60 s a frame. They differ where
// the renderers and the screens do: the canvas is 1081 x 1923 pixels against the reference's
// 1080 x 1920, WebGL filters what it scales, and some pictures land up to 3 pixels away, so every
// outline leaves a line in the difference. Measured on a grid of 4 x 4 pixel means: a mean
// difference of 4.1 of 255 and 2.0 % of cells off by more than 64. The bounds sit above that and
// below what a missing picture adds: the "touch to play" banner alone covers 4 % of the screen and
// would add about 4 to the mean and 4 % of far cells; the logo, 20 %.
test('the title in Chromium is the headless title of the same frame', async () => {
  const frames = 150;
  const options = ['--scene', 'Title', '--frames', String(frames), '--seed', '1', '--language', 'ENG'];
  const expectedFile = join(scratch, 'title.png');
  execFileSync(native, ['--headless', ...options, '--data-dir', join(scratch, 'native'), '--screenshot', expectedFile]);

  const context = await browser.newContext(phone);
  const { page, log } = await open(context, `?scene=Title&frames=${frames}&seed=1&language=ENG`);
  await log.waitFor(`frames done: ${frames}`);
  const drawn = await page.locator('#canvas').screenshot();

  const compare = await context.newPage();
  const difference = await compare.evaluate(async ([a, b, size]) => {
    const pixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(size.width, size.height);
      const g = canvas.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(image, 0, 0, size.width, size.height);
      return g.getImageData(0, 0, size.width, size.height).data;
    };
    const [p, q] = [await pixels(a), await pixels(b)];
    let sum = 0;
    let far = 0;
    for (let i = 0; i < p.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; c++) {
        const d = Math.abs(p[i + c] - q[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 64) far++;
    }
    const count = p.length / 4;
    return { mean: sum / (count * 3), farShare: far / count };
  }, [`data:image/png;base64,${drawn.toString('base64')}`,
    `data:image/png;base64,${readFileSync(expectedFile).toString('base64')}`, grid]);
  console.log(`title against headless: mean difference ${difference.mean.toFixed(2)} of 255, ` +
    `${(100 * difference.farShare).toFixed(3)} % of cells off by more than 64`);
  assert.ok(difference.mean < 6, `mean difference ${difference.mean}`);
  assert.ok(difference.farShare < 0.03, `share of cells far off ${difference.farShare}`);
  await context.close();
});
