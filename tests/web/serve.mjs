// A static server for the browser build: `node tests/web/serve.mjs [FOLDER] [PORT]` serves
// FOLDER (build/web/site) on 127.0.0.1:PORT (8080), compressed with gzip as a web host would
// (with its length, so that the page's progress bar knows the total).
// The test starts it on a free port through startServer(). It also serves the source tree's
// scenario scripts at /scenarios/, for the page's ?script=NAME: they are the tests', not the
// game's, and a web host that serves only the folder has none.
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.scenario': 'text/plain; charset=utf-8',
};
const scenarios = fileURLToPath(new URL('../scenarios/', import.meta.url));

// The file an address names inside `root`, or null when it leads outside.
function fileIn(root, path) {
  const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
  return file.startsWith(root + sep) ? file : null;
}

export function startServer(folder, port = 0) {
  const root = resolve(folder);
  const compressed = new Map(); // file -> [mtime, bytes]
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.startsWith('/scenarios/')
      ? fileIn(resolve(scenarios), path.slice('/scenarios'.length))
      : fileIn(root, path);
    let stat = null;
    try {
      if (file && statSync(file).isFile()) stat = statSync(file);
    } catch {
      stat = null;
    }
    if (!stat) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    let body = readFileSync(file);
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      const cached = compressed.get(file);
      if (!cached || cached[0] !== stat.mtimeMs) compressed.set(file, [stat.mtimeMs, gzipSync(body, { level: 9 })]);
      body = compressed.get(file)[1];
      headers['Content-Encoding'] = 'gzip';
    }
    response.writeHead(200, { ...headers, 'Content-Length': body.length }).end(body);
  });
  return new Promise((ready) => server.listen(port, '127.0.0.1', () => ready(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2] || 'build/web/site';
  const server = await startServer(folder, Number(process.argv[3] || 8080));
  console.log(`serving ${folder} on http://127.0.0.1:${server.address().port}/`);
}
