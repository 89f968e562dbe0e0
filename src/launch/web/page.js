// The page around the game: the download with its progress bar, the messages when the game
// cannot run, and the screen a quit leaves. The game itself is towerpop.js (with storage.js
// inside it), started here once the browser is known to draw WebGL.
(() => {
'use strict';

const texts = {
  ko: {
    loading: '내려받는 중…', starting: '시작하는 중…', retry: '다시 시도',
    noWebgl: '이 브라우저에서는 WebGL을 쓸 수 없어 게임을 그릴 수 없습니다. WebGL을 켜거나 다른 브라우저로 열어 주세요.',
    download: '게임을 내려받지 못했습니다. 인터넷 연결을 확인하고 다시 시도해 주세요.',
    stopped: '문제가 생겨 게임이 멈췄습니다. 다시 시작해 주세요.',
  },
  en: {
    loading: 'Downloading…', starting: 'Starting…', retry: 'Try again',
    noWebgl: 'This browser cannot draw the game: WebGL is turned off or missing. Turn it on, or open the game in another browser.',
    download: 'The game could not be downloaded. Check the connection and try again.',
    stopped: 'Something went wrong and the game stopped. Please start it again.',
  },
  ja: {
    loading: 'ダウンロード中…', starting: '起動中…', retry: 'もう一度',
    noWebgl: 'このブラウザーでは WebGL が使えないため、ゲームを表示できません。WebGL を有効にするか、別のブラウザーで開いてください。',
    download: 'ゲームをダウンロードできませんでした。接続を確かめて、もう一度お試しください。',
    stopped: '問題が起きてゲームが止まりました。もう一度起動してください。',
  },
};
const lang = (navigator.language || 'en').slice(0, 2);
const say = texts[lang] || texts.en;
document.documentElement.lang = texts[lang] ? lang : 'en';

const $ = (id) => document.getElementById(id);
const canvas = $('canvas');

function showScreen(id) {
  for (const screen of document.querySelectorAll('.screen')) screen.hidden = screen.id !== id;
}

let failed = false;
function fail(kind, detail) {
  if (failed) return;
  failed = true;
  if (detail) console.error(`the game cannot run: ${detail}`);
  $('problem-text').textContent = say[kind];
  $('problem-retry').textContent = say.retry;
  $('problem-retry').hidden = kind === 'noWebgl';
  $('problem-retry').onclick = () => location.reload();
  showScreen('problem');
}

// --- the download ---------------------------------------------------------------------------
// Two files carry nearly all the bytes, the code (.wasm) and the assets (.data); the bar shows
// both together once their sizes are known, and stripes before.
const progress = { wasm: [0, 0], data: [0, 0] };
function showProgress() {
  const loaded = progress.wasm[0] + progress.data[0];
  const total = progress.wasm[1] + progress.data[1];
  const known = progress.wasm[1] > 0 && progress.data[1] > 0;
  $('bar').classList.toggle('waiting', !known);
  if (known) $('bar-fill').style.width = `${Math.min(100, (100 * loaded) / total).toFixed(1)}%`;
  const done = known && loaded >= total;
  $('status').textContent = done ? say.starting : say.loading;
}

// The code arrives by XMLHttpRequest, whose progress counts the bytes on the wire, compressed
// or not, as the asset loader's does.
function fetchCounted(url, slot) {
  return new Promise((done, failed) => {
    const request = new XMLHttpRequest();
    request.open('GET', url);
    request.responseType = 'arraybuffer';
    request.onprogress = (e) => {
      progress[slot] = [e.loaded, e.lengthComputable ? e.total : 0];
      showProgress();
    };
    request.onload = () => {
      if (request.status !== 200) failed(new Error(`${url}: ${request.status} ${request.statusText}`));
      else done(request.response);
    };
    request.onerror = () => failed(new Error(`${url}: the download failed`));
    request.send();
  });
}

// Launcher options the address may carry (?language=ENG&scene=Title&frames=90); nothing else
// reaches the command line. ?bench=SCENE times the scene's frame function instead of playing;
// ?script=NAME plays the scenario script scenarios/NAME.scenario of the server.
const addressOptions = ['language', 'scene', 'frames', 'seed', 'signin'];
const query = new URLSearchParams(location.search);
const scriptName = query.get('script');
const scriptFile = scriptName && `/scenarios/${scriptName}.scenario`;
function gameArguments() {
  const args = [];
  if (query.has('bench')) return ['--bench', query.get('bench')];
  for (const name of addressOptions) if (query.has(name)) args.push(`--${name}`, query.get(name));
  if (scriptFile) args.push('--script', scriptFile);
  return args;
}

// The script's text, fetched before the game starts and put where its --script names it. A
// name is a plain word, so the address reaches no other file.
function fetchScript() {
  if (!scriptName) return Promise.resolve(null);
  if (!/^[a-z0-9_]+$/.test(scriptName)) return Promise.reject(new Error(`no script may be called "${scriptName}"`));
  return fetch(scriptFile.slice(1)).then((response) => {
    if (!response.ok) throw new Error(`${scriptFile}: ${response.status} ${response.statusText}`);
    return response.text();
  });
}

function logLine(text) {
  if (text.startsWith('[error]')) console.error(text);
  else if (text.startsWith('[warning]')) console.warn(text);
  else console.log(text);
}

window.Module = {
  canvas,
  arguments: gameArguments(),
  print: logLine,
  printErr: logLine,
  setStatus(text) {
    // The asset loader reports "Downloading data... (loaded/total)".
    const m = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (m) {
      progress.data = [Number(m[1]), Number(m[2])];
      showProgress();
    }
  },
  instantiateWasm(imports, instantiated) {
    fetchCounted('towerpop.wasm', 'wasm')
      .then((bytes) => {
        progress.wasm = [progress.wasm[1], progress.wasm[1]];
        showProgress();
        return WebAssembly.instantiate(bytes, imports);
      })
      .then((result) => instantiated(result.instance, result.module))
      .catch((e) => fail('download', String(e)));
    return {};
  },
  onAbort(reason) {
    fail(downloaded() ? 'stopped' : 'download', String(reason));
  },
  // Called by the game once its first frame is drawn.
  gameStarted() {
    showScreen(null);
    canvas.focus();
  },
  // A page cannot close itself: a quit leaves this screen, in the game's own words, font and art.
  showThanks(message, again) {
    const file = (path, type) => URL.createObjectURL(new Blob([FS.readFile(path)], { type }));
    try {
      $('thanks').style.backgroundImage = `url(${file('/assets/Title/title_background.svg', 'image/svg+xml')})`;
      $('thanks-logo').src = file('/assets/Title/title_logo.svg', 'image/svg+xml');
      const font = new FontFace('TowerPop', FS.readFile('/fonts/towerpop.ttf'));
      document.fonts.add(font);
      font.load().then(() => { $('thanks').style.fontFamily = 'TowerPop, system-ui, sans-serif'; });
    } catch (e) {
      console.warn(`the thanks screen goes without its art: ${e}`);
    }
    $('thanks-text').textContent = message;
    $('thanks-again').textContent = again;
    $('thanks-again').onclick = () => location.reload();
    showScreen('thanks');
  },
};

function downloaded() {
  return progress.data[1] > 0 && progress.data[0] >= progress.data[1] && progress.wasm[1] > 0;
}

function hasWebgl() {
  const probe = document.createElement('canvas');
  try {
    return Boolean(probe.getContext('webgl2') || probe.getContext('webgl'));
  } catch (e) {
    return false;
  }
}

canvas.addEventListener('contextmenu', (e) => e.preventDefault());
window.addEventListener('error', (e) => fail(downloaded() ? 'stopped' : 'download', e.message));
showProgress();
if (!hasWebgl()) {
  fail('noWebgl', 'no WebGL context');
} else {
  fetchScript().then((text) => {
    if (text !== null) {
      Module.preRun = [() => {
        FS.mkdir('/scenarios');
        FS.writeFile(scriptFile, text);
      }];
    }
    const script = document.createElement('script');
    script.src = 'towerpop.js';
    script.onerror = () => fail('download', 'towerpop.js did not load');
    document.body.appendChild(script);
  }).catch((e) => fail('download', String(e)));
}
})();
