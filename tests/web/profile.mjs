// Where the browser build's frame function spends its time: Chromium's sampling profiler over
// the page's headless benchmark of a scene (?bench=SCENE), the heaviest functions by their own
// time and by their time with what they call. Build with function names kept
// (-DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs) to read WebAssembly's functions by name.
//
//   node tests/web/profile.mjs [SITE] [SCENE] [ROWS]
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchChromium, phone } from './chromium.mjs';
import { startServer } from './serve.mjs';

const root = fileURLToPath(new URL('../../', import.meta.url));
const site = process.argv[2] || join(root, 'build/web/site');
const scene = process.argv[3] || 'Main';
const rows = Number(process.argv[4] || 30);

const server = await startServer(site);
const browser = await launchChromium();
const context = await browser.newContext(phone);
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 50 });
const done = new Promise((resolve) => page.on('console', (m) => { if (m.text().includes(`bench ${scene}:`)) resolve(m.text()); }));
await cdp.send('Profiler.start');
await page.goto(`http://127.0.0.1:${server.address().port}/?bench=${scene}`);
console.log(await done);
const { profile } = await cdp.send('Profiler.stop');

// Self time from the samples; inclusive time counts a function once per sample however often
// it is on the stack.
const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const parent = new Map();
for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
const self = new Map();
const total = new Map();
const deltas = profile.timeDeltas;
let all = 0;
const name = (n) => n.callFrame.functionName || `(${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber})`;
// Only the frames the benchmark times: samples inside RunFrame, not inside the scene's loading.
const inFrame = (id) => {
  let frame = false;
  for (let at = id; at !== undefined; at = parent.get(at)) {
    const n = name(byId.get(at));
    if (n.startsWith('engine::Application::Start') || n.startsWith('engine::SceneManager::LoadNow')) return false;
    if (n.startsWith('engine::Application::RunFrame')) frame = true;
  }
  return frame;
};
// The C++ exception handling's crossings between WebAssembly and JavaScript.
const crossing = /^(invoke_|js-to-wasm|wasm-to-js|getWasmTableEntry|stackSave|stackRestore|setThrew|_setThrew)/;
let crossings = 0;
profile.samples.forEach((id, i) => {
  const dt = deltas[i + 1] ?? 0;
  if (!inFrame(id)) return;
  all += dt;
  const node = byId.get(id);
  if (crossing.test(name(node))) crossings += dt;
  self.set(name(node), (self.get(name(node)) || 0) + dt);
  const seen = new Set();
  for (let at = id; at !== undefined; at = parent.get(at)) {
    const n = name(byId.get(at));
    if (seen.has(n)) continue;
    seen.add(n);
    total.set(n, (total.get(n) || 0) + dt);
  }
});
const table = (map, title) => {
  console.log(`\n${title}`);
  for (const [n, t] of [...map].sort((a, b) => b[1] - a[1]).slice(0, rows))
    console.log(`${((100 * t) / all).toFixed(1).padStart(6)} %  ${n.slice(0, 150)}`);
};
console.log(`samples inside the frames: ${(all / 1000).toFixed(0)} ms; in crossings between WebAssembly and JavaScript: ${((100 * crossings) / all).toFixed(1)} %`);
table(self, 'own time');
table(total, 'with what it calls');
await browser.close();
server.close();
