#!/usr/bin/env node
// Serves the web build's static site on this machine only, for playing it in a browser and for
// the browser test:
//
//   node tools/web/serve.mjs [--port N] [--root DIR]
//
// The root defaults to build/web of the repository, the port to 8413; --port 0 takes a free port.
// Prints one line with the address once it listens. Plain Node.js, no packages.
import { createReadStream } from 'node:fs';
import { readFile, realpath, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { dirname, extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const usage = 'usage: node tools/web/serve.mjs [--port N] [--root DIR]';

// Content types by file name ending; anything else is served as bytes.
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.css': 'text/css; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};
// PNG is compressed already; gzip would only cost time.
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.webmanifest', '.json', '.css', '.txt',
  '.svg']);

function fail(code, text) {
  process.stderr.write(`serve: ${text}\n`);
  process.exit(code);
}

function parseArgs(argv) {
  const options = { port: 8413, root: join(repo, 'build', 'web') };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--help' || a === '-h') {
      process.stdout.write(`${usage}\n`);
      process.exit(0);
    }
    if (a !== '--port' && a !== '--root') fail(2, `unknown option '${a}' (${usage})`);
    const value = argv[++i];
    if (value === undefined) fail(2, `${a} needs a value`);
    if (a === '--port') {
      if (!/^\d+$/.test(value) || Number(value) > 65535) fail(2, `bad port '${value}' (0 to 65535)`);
      options.port = Number(value);
    } else {
      options.root = resolve(value);
    }
  }
  return options;
}

const gzipAsync = promisify(gzip);
// Compressed bodies by path, kept while the file's size and time stay the same: the packed
// assets are megabytes, and a reload should not compress them again. A promise is kept, so
// requests that come together share one compression.
const gzipped = new Map();

function gzipOf(path, info) {
  const key = `${info.size}:${info.mtimeMs}`;
  const kept = gzipped.get(path);
  if (kept && kept.key === key) return kept.body;
  const body = readFile(path).then((bytes) => gzipAsync(bytes));
  body.catch(() => gzipped.delete(path));
  gzipped.set(path, { key, body });
  return body;
}

function acceptsGzip(request) {
  const accepted = String(request.headers['accept-encoding'] || '');
  return accepted.split(',').some((part) => {
    const [name, ...params] = part.trim().split(';');
    const q = params.find((p) => p.trim().startsWith('q='));
    return name.trim().toLowerCase() === 'gzip' && !(q && Number(q.trim().slice(2)) === 0);
  });
}

function answer(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store' });
  response.end(`${status} ${text}\n`);
}

// The file under root that a request path names; an error status when there is none.
async function locate(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return { status: 400, text: 'bad path' };
  }
  // ".." is refused outright, also encoded, rather than resolved: no path may leave the root.
  if (decoded.includes('\0') || decoded.includes('\\') || decoded.split('/').includes('..'))
    return { status: 403, text: 'path leaves the site' };
  let path = join(root, decoded);
  let info;
  try {
    info = await stat(path);
    if (info.isDirectory()) {
      path = join(path, 'index.html');
      info = await stat(path);
    }
    // A link inside the site must not lead out of it either.
    const real = await realpath(path);
    if (real !== root && !real.startsWith(root + sep)) return { status: 403, text: 'path leaves the site' };
  } catch {
    return { status: 404, text: 'not found' };
  }
  if (!info.isFile()) return { status: 404, text: 'not found' };
  return { path, info };
}

async function handle(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.setHeader('Allow', 'GET, HEAD');
    return answer(response, 405, 'method not allowed');
  }
  const urlPath = String(request.url || '/').split(/[?#]/)[0];
  if (!urlPath.startsWith('/')) return answer(response, 400, 'bad path');
  const found = await locate(root, urlPath);
  if (found.status) return answer(response, found.status, found.text);
  const { path, info } = found;
  const type = extname(path).toLowerCase();
  const headers = {
    'Content-Type': TYPES[type] || 'application/octet-stream',
    // A new build must show on reload, without the browser's cache in the way.
    'Cache-Control': 'no-cache',
    'Last-Modified': info.mtime.toUTCString(),
    'X-Content-Type-Options': 'nosniff',
  };
  if (COMPRESSIBLE.has(type)) headers.Vary = 'Accept-Encoding';
  if (COMPRESSIBLE.has(type) && acceptsGzip(request)) {
    const body = await gzipOf(path, info);
    response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length });
    return response.end(request.method === 'HEAD' ? undefined : body);
  }
  response.writeHead(200, { ...headers, 'Content-Length': info.size });
  if (request.method === 'HEAD') return response.end();
  createReadStream(path)
    .on('error', () => response.destroy())
    .pipe(response);
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  let root;
  try {
    root = await realpath(options.root);
    if (!(await stat(root)).isDirectory()) throw new Error();
  } catch {
    fail(1, `no site folder at ${options.root} (build it with scripts/web.sh)`);
  }
  const server = createServer((request, response) => {
    handle(root, request, response).catch((error) => {
      if (!response.headersSent) answer(response, 500, 'server error');
      else response.destroy();
      process.stderr.write(`serve: ${request.url}: ${error.message}\n`);
    });
  });
  server.on('error', (error) => {
    if (error.code === 'EADDRINUSE')
      fail(1, `port ${options.port} is taken (choose another with --port, or 0 for any free one)`);
    fail(1, `cannot listen on 127.0.0.1:${options.port}: ${error.message}`);
  });
  server.listen(options.port, '127.0.0.1', () => {
    process.stdout.write(`serve: http://127.0.0.1:${server.address().port}/ (serving ${root})\n`);
  });
  process.on('SIGINT', () => process.exit(0));
  process.on('SIGTERM', () => process.exit(0));
}

main();
