// The browser build's figures (docs/web.md): the download gzipped, the load to the first drawn
// frames, and the frame function's time on the title and the main screen, in the same
// phone-sized headless Chromium as the test.
//
//   node tests/web/figures.mjs [SITE] [RUNS]
// TOWERPOP_NATIVE_BENCH names the native benchmark (build/release/bench/towerpop_bench).
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launchChromium, phone } from './chromium.mjs';
import { startServer } from './serve.mjs';

const root = fileURLToPath(new URL('../../', import.meta.url));
const site = process.argv[2] || join(root, 'build/web/site');
const runs = Number(process.argv[3] || 5);
const nativeBench = process.env.TOWERPOP_NATIVE_BENCH || join(root, 'build/release/bench/towerpop_bench');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

let total = 0;
let gzipped = 0;
for (const name of readdirSync(site).sort()) {
  const bytes = readFileSync(join(site, name));
  const packed = gzipSync(bytes, { level: 9 }).length;
  total += bytes.length;
  gzipped += packed;
  console.log(`${name.padEnd(16)} ${(bytes.length / 1024).toFixed(0).padStart(7)} KiB, gzipped ${(packed / 1024).toFixed(0).padStart(6)} KiB`);
}
console.log(`${'the download'.padEnd(16)} ${(total / 1024).toFixed(0).padStart(7)} KiB, gzipped ${(gzipped / 1024).toFixed(0).padStart(6)} KiB`);

const server = await startServer(site);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchChromium();

// Milliseconds from the navigation to each line of the log.
async function timeline(query, lines) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const seen = {};
  const texts = {};
  let start = 0;
  const all = new Promise((done) => {
    page.on('console', (message) => {
      for (const line of lines) {
        if (line in seen || !message.text().includes(line)) continue;
        seen[line] = Date.now() - start;
        texts[line] = message.text();
      }
      if (lines.every((line) => line in seen)) done();
    });
  });
  start = Date.now();
  await page.goto(base + query);
  await all;
  return { context, page, seen, texts };
}

const loads = { logo: [], title: [] };
for (let i = 0; i < runs; i++) {
  const { context, seen } = await timeline('', ['scene active: Logo', 'scene active: Title']);
  loads.logo.push(seen['scene active: Logo']);
  loads.title.push(seen['scene active: Title']);
  await context.close();
}
console.log(`load to the logo's first frame: median ${median(loads.logo)} ms of ${runs} (${loads.logo.join(', ')})`);
console.log(`load to the title's first frame: median ${median(loads.title)} ms of ${runs} (${loads.title.join(', ')})`);

// The frame function alone, as headless, against the native benchmark of the same scene
// (bench/SceneFrameBench.cpp, the release build's): one after the other, round after round, so
// that both meet the same load on the machine.
function nativeFrameUs(scene) {
  const out = execFileSync(nativeBench, [`--benchmark_filter=BM_SceneFrame/${scene}$`, '--benchmark_format=json',
    '--benchmark_min_time=1'], { stdio: ['ignore', 'pipe', 'ignore'] }).toString();
  return JSON.parse(out).benchmarks[0].real_time;
}

for (const scene of ['Title', 'Main']) {
  const browserUs = [];
  const nativeUs = [];
  for (let round = 0; round < runs; round++) {
    const bench = await timeline(`?bench=${scene}`, [`bench ${scene}:`]);
    browserUs.push(Number(/: ([\d.]+) us/.exec(bench.texts[`bench ${scene}:`])[1]));
    await bench.context.close();
    if (existsSync(nativeBench)) nativeUs.push(nativeFrameUs(scene));
  }
  const ratio = nativeUs.length ? `, native median ${median(nativeUs).toFixed(1)} µs (${nativeUs.map((u) => u.toFixed(1)).join(', ')}), ` +
    `${(median(browserUs) / median(nativeUs)).toFixed(2)}×` : ` (no ${nativeBench} to compare)`;
  console.log(`frame function on ${scene}, headless: browser median ${median(browserUs).toFixed(1)} µs ` +
    `(${browserUs.map((u) => u.toFixed(1)).join(', ')})${ratio}`);
}

// The whole frame of the playing game, with its drawing in WebGL.
for (const scene of ['Title', 'Main']) {
  const { context, page } = await timeline(`?scene=${scene}&seed=1`, [`scene active: ${scene}`]);
  await page.waitForTimeout(8000);  // the figure covers the last 2 to 4 s, past the scene's loading
  const ms = await page.evaluate(() => Module.frameMeanMs());
  console.log(`whole frame on ${scene} (frame function and WebGL drawing): mean ${(ms * 1000).toFixed(0)} µs`);
  await context.close();
}

await browser.close();
server.close();
