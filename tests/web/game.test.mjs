// The browser build in a phone-sized headless Chromium with touch: a new player taps through
// the logo and the title, the music waits for the first touch, a reload and a closed tab keep
// what the game wrote, Escape and the back gesture are the back key, the quit question's yes
// leaves the thanks screen, a hidden page is a focus loss, the title is drawn as the desktop's
// offscreen renderer draws the same frame, and every scenario script plays as on the desktop.
//
//   node --test tests/web/game.test.mjs
// TOWERPOP_SITE (build/web/site), TOWERPOP_NATIVE (build/debug/towerpop) and CHROMIUM (chromium
// on PATH) say where things are.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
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

// A touch on an object of the scene, by its path as scripts name it, where the game says a
// finger would reach it, once it is on screen.
async function tapObject(page, path) {
  const centre = await until(page, (p) => Module.centerOf(p), path, 10).then((h) => h.jsonValue(),
    (e) => assert.fail(`${path} is not on screen: ${e.message}`));
  await tap(page, ...centre);
}

function until(page, check, arg, seconds = 30) {
  return page.waitForFunction(check, arg, { timeout: seconds * 1000, polling: 50 });
}

function waitActive(page, path, active = true) {
  return until(page, ([p, a]) => Module.active(p) === a, [path, active]);
}

// Pages of a tutorial until it closes: its button is tapped whenever it is on screen. A shared
// popup closes by hiding its parts, so its button tells whether it shows.
async function readTutorial(page) {
  const button = '__Mgr_Popup/Popup_Tutorial/5_Button';
  await waitActive(page, button);
  for (let pages = 0; ; pages++) {
    const next = await until(page, (b) => !Module.active(b) || Module.centerOf(b), button);
    const centre = await next.jsonValue();
    if (centre === true) return;
    assert.ok(pages < 10, 'the tutorial does not close');
    await tap(page, ...centre);
    await page.waitForTimeout(300);
  }
}

const audioState = (page) => page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');

test('a new player taps through the logo and the title to the prologue, the music starting with the touch; a reload remembers them', async () => {
  const context = await browser.newContext(phone);
  const { page, log } = await open(context);
  await log.waitFor('scene active: Logo');
  assert.ok(await page.locator('#loading').isHidden(), 'the loading screen gives way to the game');
  await log.waitFor('scene active: Title');
  // A phone's browser lets a page sound only after a touch.
  assert.equal(await audioState(page), 'suspended', 'no sound before the first touch');
  await tap(page, ...touchToPlay);
  await until(page, () => Module.SDL2.audioContext.state === 'running');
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
  // Closed as a player closes it (its unload events run); asked so, close() does not wait for
  // the page to be gone, and a page opened meanwhile could read the storage before the closing
  // page's last copy is in.
  const closed = first.page.waitForEvent('close');
  await first.page.close({ runBeforeUnload: true });
  await closed;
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

test('Escape and the back gesture ask the quit question; its yes leaves the thanks screen, whose button plays again',
  async () => {
    const context = await browser.newContext(phone);
    const { page, log } = await open(context, '?scene=Main&language=ENG');
    await log.waitFor('scene active: Main');
    await readTutorial(page);
    await page.keyboard.press('Escape');
    await waitActive(page, '__Mgr_Popup/Popup_Yesno/2_Buttons');
    await tapObject(page, '__Mgr_Popup/Popup_Yesno/2_Buttons/1_No');
    await waitActive(page, '__Mgr_Popup/Popup_Yesno/2_Buttons', false);
    await page.evaluate(() => history.back());  // what the back gesture does
    await waitActive(page, '__Mgr_Popup/Popup_Yesno/2_Buttons');
    assert.equal(await page.evaluate(() => location.search), '?scene=Main&language=ENG', 'the page stays');

    await tapObject(page, '__Mgr_Popup/Popup_Yesno/2_Buttons/0_Yes');
    await page.locator('#thanks').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#thanks-text').textContent(), 'Thanks for playing!');
    log.clear();
    await page.locator('#thanks-again').tap();
    await log.waitFor('scene active: Main');  // the page again, its address unchanged
    assert.equal(await page.evaluate(() => Module.record('View_Tutorial_Main')), 'int 1', 'the quit kept the record');
    await context.close();
  });

// Headless Chromium keeps every page visible (no tab switch or minimised window hides it), so
// the page is told it is hidden as a browser tells it: the state and its event.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a page hidden in the middle of a puzzle game pauses it as a focus loss does, at once', async () => {
  const context = await browser.newContext(phone);
  const { page, log } = await open(context, '?scene=Main&language=ENG');
  await log.waitFor('scene active: Main');
  await readTutorial(page);
  await tapObject(page, 'UI/1_Buttons/0_Game');
  await log.waitFor('scene active: MainGame');
  await readTutorial(page);
  await page.waitForTimeout(6000);  // the countdown
  const pause = 'Canvas/9_Popup_Pause/1_Background';
  assert.equal(await page.evaluate((p) => Module.active(p), pause), false, 'the game plays');
  await setHidden(page, true);
  // A hidden page gets no animation frames: the focus loss's frame runs inside the event.
  assert.equal(await page.evaluate((p) => Module.active(p), pause), true, 'paused as the page hid');
  await setHidden(page, false);
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate((p) => Module.active(p), pause), true, 'still paused when shown again');
  await tapObject(page, 'Canvas/9_Popup_Pause/3_Close');
  await waitActive(page, pause, false);
  await context.close();
});

// The scenario scripts of the desktop's tests, each played by the page (?script=NAME) in the
// browser's frame loop: the same game code, headless, on a data folder of the run's own.
test('every scenario script plays in the browser as on the desktop', async (t) => {
  const scripts = readdirSync(join(root, 'tests/scenarios')).filter((f) => f.endsWith('.scenario'));
  assert.ok(scripts.length > 0);
  const context = await browser.newContext(phone);
  for (const file of scripts) {
    const name = file.replace(/\.scenario$/, '');
    await t.test(name, async () => {
      const { page, log } = await open(context, `?script=${name}&seed=1`);
      await log.waitFor('script done: ', 180);
      assert.ok(log.has('script done: 0'), log.lines.join('\n'));
      await page.close();
    });
  }
  await context.close();
});
