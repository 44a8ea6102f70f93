#!/usr/bin/env node
// Plays the web build in headless Chromium on a phone's screen: the page loads and shows its
// first frame, the Play button lets the game through, the game answers a tap, a drag and a
// pinch, a battle reports its frame times, and a battle sent to the background leaves its save.
// Any console error, page error or failed request fails the run.
//
//   node browser_test.mjs [--url URL | --root DIR] [--screenshot FILE.png] [--save-out DIR]
//                         [--frames N] [--battle-viewport WxHxDENSITY] [--native GAME] [--json]
//
// --native GAME runs the headless simulation (SIM_ARGS below) in the page and with the native
// executable GAME, and requires the two state files to be the same, byte for byte.
// --battle-viewport plays the timed battle in a window of that size with a mouse instead of on
// the phone (540x960x1 is the native window's own size, for comparing frame times).
// Without --url it serves --root (default build/web) with tools/web/serve.mjs on a free port.
// Exits 0 when every check passed, 1 with a one-line reason otherwise, 2 on bad usage.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, statSync, accessSync, constants as fsConstants } from 'node:fs';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..', '..', '..');
const usage =
  'usage: node browser_test.mjs [--url URL | --root DIR] [--screenshot FILE.png] [--save-out DIR] ' +
  '[--frames N] [--json]';

// The flags of every run: no GPU (the machines have none; WebGL falls back to software), and
// nothing that talks to the network or to a profile of its own.
const BROWSER_FLAGS = [
  '--headless=new',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  // Software WebGL, which Chromium now gives only on request; the page is our own.
  '--enable-unsafe-swiftshader',
  // The headless screen is 800 x 600 unless told. In full screen (the Play button asks for it)
  // touches outside it reach the page uncancellable, and the game's attempts to cancel them are
  // logged as errors.
  '--window-size=412,915',
  '--screen-info={412x915}',
];
// A common large phone held upright, in CSS pixels.
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const FIRST_FRAME_TIMEOUT_MS = 120_000;
// Ten minutes of a level-0 battle played by the autopilot: the same seed and orders give the same
// battle on every machine, the browser's included. The state file goes to the page's memory.
const SIM_ARGS = 'sim --level 0 --seed 1 --seconds 600 --autopilot --state-json /tmp/state.json';
// The folder SDL gives the game for its saves, profile and settings in the browser.
const SAVES_FOLDER = '/libsdl/Tavrenhold';
// Frames the game gets after a touch before its picture is compared with the one before.
const SETTLE_FRAMES = 30;
// A pixel counts as changed when one of its channels moved by more than this (out of 255);
// smaller differences are the software rasteriser's rounding.
const CHANNEL_TOLERANCE = 24;

class Failure extends Error {}

function parseArgs(argv) {
  const o = { url: null, root: join(repo, 'build', 'web'), screenshot: null, saveOut: null };
  Object.assign(o, { frames: 900, json: false });
  const bad = (text) => {
    process.stderr.write(`browser-test: ${text}\n${usage}\n`);
    process.exit(2);
  };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--help' || a === '-h') {
      process.stdout.write(`${usage}\n`);
      process.exit(0);
    }
    if (a === '--json') {
      o.json = true;
      continue;
    }
    const value = argv[i + 1];
    if (!['--url', '--root', '--screenshot', '--save-out', '--frames', '--battle-viewport', '--native'].includes(a))
      bad(`unknown option '${a}'`);
    if (value === undefined || value.startsWith('--')) bad(`${a} needs a value`);
    ++i;
    if (a === '--url') {
      if (!/^https?:\/\//.test(value)) bad(`--url needs an http:// or https:// address, not '${value}'`);
      o.url = value;
    } else if (a === '--root') o.root = resolve(value);
    else if (a === '--screenshot') o.screenshot = resolve(value);
    else if (a === '--save-out') o.saveOut = resolve(value);
    else if (a === '--native') o.native = resolve(value);
    else if (a === '--battle-viewport') {
      // WIDTHxHEIGHTxDENSITY, a window with a mouse: the timed battle at a size the native
      // window can be given too, for comparing the two.
      const m = /^(\d+)x(\d+)x(\d+(?:\.\d+)?)$/.exec(value);
      if (!m || +m[1] < 100 || +m[2] < 100 || +m[1] > 4000 || +m[2] > 4000 || !(+m[3] > 0 && +m[3] <= 4))
        bad(`bad viewport '${value}' (WIDTHxHEIGHTxDENSITY, e.g. 540x960x1)`);
      o.battleViewport = { width: +m[1], height: +m[2], deviceScaleFactor: +m[3], isMobile: false, hasTouch: false };
    } else {
      if (!/^\d+$/.test(value) || Number(value) < 1 || Number(value) > 100_000) bad(`bad frame count '${value}'`);
      o.frames = Number(value);
    }
  }
  return o;
}

function isExecutable(path) {
  try {
    accessSync(path, fsConstants.X_OK);
    return statSync(path).isFile();
  } catch {
    return false;
  }
}

// $CHROMIUM, else chromium on PATH (Debian's /usr/bin/chromium).
function findChromium() {
  const chosen = process.env.CHROMIUM;
  if (chosen) {
    if (!isExecutable(chosen)) throw new Failure(`CHROMIUM=${chosen} is not an executable file`);
    return chosen;
  }
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const path = join(dir || '.', 'chromium');
    if (isExecutable(path)) return path;
  }
  throw new Failure(
    "no Chromium: set CHROMIUM or install Debian's chromium (scripts/setup.sh scripts/packages-web-test.txt)",
  );
}

// Starts serve.mjs on a free port; resolves to its address and the process.
function startServer(root) {
  return new Promise((resolvePromise, reject) => {
    const serve = join(repo, 'tools', 'web', 'serve.mjs');
    const server = spawn(process.execPath, [serve, '--port', '0', '--root', root], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let out = '';
    let err = '';
    const timer = setTimeout(() => reject(new Failure('the site server did not start within 10 s')), 10_000);
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /^serve: (http:\/\/\S+)/m.exec(out);
      if (m) {
        clearTimeout(timer);
        resolvePromise({ url: m[1], process: server });
      }
    });
    server.stderr.on('data', (chunk) => (err += chunk));
    server.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Failure(err.trim().split('\n')[0] || `the site server exited with ${code}`));
    });
  });
}

// Pixels of a screenshot: { width, height, channels, data }, RGBA.
function decodePng(png) {
  try {
    const { width, height, data } = PNG.sync.read(png);
    return { width, height, channels: 4, data };
  } catch (error) {
    throw new Failure(`a screenshot is not a readable PNG (${error.message})`);
  }
}

// Share of pixels (0 to 1) that differ between two pictures of the same size.
function changedShare(a, b) {
  if (a.width !== b.width || a.height !== b.height) return 1;
  let changed = 0;
  for (let i = 0, j = 0; i < a.data.length; i += a.channels, j += b.channels) {
    for (let c = 0; c < 3; ++c) {
      if (Math.abs(a.data[i + c] - b.data[j + c]) > CHANNEL_TOLERANCE) {
        ++changed;
        break;
      }
    }
  }
  return changed / (a.width * a.height);
}

function waitFrames(page, count) {
  return page.evaluate(
    (n) =>
      new Promise((done) => {
        let left = n;
        const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));
        requestAnimationFrame(step);
      }),
    count,
  );
}

async function canvasPicture(page) {
  const canvas = await page.$('#canvas');
  return decodePng(Buffer.from(await canvas.screenshot({ type: 'png' })));
}

// Touch points as the DevTools protocol takes them, in CSS pixels.
const point = ([x, y], id) => ({ x, y, id, radiusX: 6, radiusY: 6, force: 1 });

async function touch(session, page, type, fingers) {
  await session.send('Input.dispatchTouchEvent', { type, touchPoints: fingers.map((f, id) => point(f, id)) });
  // One frame between events, so that the game sees every step of a gesture.
  await waitFrames(page, 1);
}

async function tap(session, page, at) {
  await touch(session, page, 'touchStart', [at]);
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The fingers' paths, each from its start to its end in `steps` moves.
async function gesture(session, page, paths, steps) {
  const at = (t) => paths.map(([[x0, y0], [x1, y1]]) => [x0 + (x1 - x0) * t, y0 + (y1 - y0) * t]);
  await touch(session, page, 'touchStart', at(0));
  for (let s = 1; s <= steps; ++s) await touch(session, page, 'touchMove', at(s / steps));
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Runs a touch and says how much of the canvas it changed, beside how much the same number of
// frames changes it untouched (the menus and the battle move by themselves).
async function measureTouch(session, page, name, act) {
  const before = await canvasPicture(page);
  await waitFrames(page, SETTLE_FRAMES);
  const idleAfter = await canvasPicture(page);
  await act();
  await waitFrames(page, SETTLE_FRAMES);
  const after = await canvasPicture(page);
  const idle = changedShare(before, idleAfter);
  const touched = changedShare(idleAfter, after);
  // The touch must change clearly more than time alone: at least a twentieth of the canvas
  // beyond what the idle frames changed, and twice as much.
  const ok = touched >= idle + 0.05 && touched >= 2 * idle;
  return { name, changed: round(touched, 3), idle: round(idle, 3), ok };
}

const round = (x, digits) => Number(x.toFixed(digits));

// The centre, in CSS pixels, of the tutorial's OK button: the one bright green thing on the
// battle's screen (the map's grass is olive). Null when no such button shows.
function findOkButton(picture, cssWidth) {
  let count = 0, minX = Infinity, maxX = -1, minY = Infinity, maxY = -1;
  const { width, height, channels, data } = picture;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * channels;
      const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
      if (g > 150 && g - r > 50 && g - b > 50) {
        ++count;
        minX = Math.min(minX, x), maxX = Math.max(maxX, x), minY = Math.min(minY, y), maxY = Math.max(maxY, y);
      }
    }
  }
  const boxW = maxX - minX + 1, boxH = maxY - minY + 1;
  // A button: a compact patch, between a twenty-fifth and a quarter of the screen wide.
  const compact = count > 0.3 * boxW * boxH && boxH < 2 * boxW && boxW < 2 * boxH;
  const button = compact && boxW > width / 25 && boxW < width / 4;
  if (!button) return null;
  const scale = cssWidth / width;
  return [((minX + maxX) / 2) * scale, ((minY + maxY) / 2) * scale];
}

// Taps the OK of each tutorial panel as it comes; returns how many there were. The next panel's
// OK shows a second or so after the last was tapped, so the tutorial is over when none has come
// for several seconds.
async function passTutorial(session, page, cssWidth) {
  let panels = 0;
  let lastSeen = Date.now();
  while (Date.now() - lastSeen < 5_000) {
    const ok = findOkButton(await canvasPicture(page), cssWidth);
    if (ok) {
      await tap(session, page, ok);
      ++panels;
      if (panels > 20) throw new Failure("the tutorial's OK button does not go away when tapped");
      lastSeen = Date.now();
    }
    await waitFrames(page, 15);
  }
  return panels;
}

// Watches one browser page: every console error, page error, failed request and HTTP error is
// a problem; the game's own output is kept to explain a failure.
function watch(page, problems, log, responses) {
  let stage = 'load';
  page.on('console', (message) => {
    const text = message.text();
    log.push(`${message.type()}: ${text}`);
    if (message.type() === 'error') problems.push(`${stage}: console error: ${text}`);
  });
  page.on('pageerror', (error) => problems.push(`${stage}: page error: ${error.message || error}`));
  page.on('requestfailed', (request) =>
    problems.push(`${stage}: request failed: ${request.url()} (${request.failure()?.errorText || 'no reason'})`),
  );
  page.on('response', (response) => {
    responses.push(response);
    if (response.status() >= 400) problems.push(`${stage}: HTTP ${response.status()} for ${response.url()}`);
  });
  return (name) => (stage = name);
}

// The page's URL with the game's command line.
function pageUrl(base, args) {
  const url = new URL(base);
  if (args) url.searchParams.set('args', args);
  return url.href;
}

// Loads the page and waits for the game's first frame; returns the milliseconds from the start
// of navigation to it, as the page measured them.
async function loadToFirstFrame(page, url) {
  try {
    await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 60_000 });
  } catch (error) {
    throw new Failure(`cannot load ${url}: ${error.message}`);
  }
  try {
    await page.waitForFunction(
      () =>
        (window.Module && Module.firstFrameMs !== undefined) ||
        document.getElementById('cover')?.className === 'failed',
      { timeout: FIRST_FRAME_TIMEOUT_MS, polling: 100 },
    );
  } catch {
    const status = await page.$eval('#status', (e) => e.textContent).catch(() => '');
    throw new Failure(`no first frame within ${FIRST_FRAME_TIMEOUT_MS / 1000} s (the page says: '${status}')`);
  }
  const state = await page.evaluate(() => ({
    ms: Module.firstFrameMs,
    cover: document.getElementById('cover').className,
    status: document.getElementById('status').textContent,
  }));
  if (state.ms === undefined) throw new Failure(`the game did not start: '${state.status}'`);
  return state.ms;
}

// On a touch screen the page holds the game under a Play button until it is tapped; anywhere
// the cover must be gone then. Returns whether there was a button.
async function passCover(page) {
  const shown = await page.$eval('#start', (b) => getComputedStyle(b).display !== 'none' && !!b.offsetParent);
  const coarse = await page.evaluate(() => matchMedia('(pointer: coarse)').matches);
  if (coarse && !shown) throw new Failure('the page shows no Play button on a touch screen');
  if (shown) await page.tap('#start');
  try {
    await page.waitForFunction(() => document.getElementById('cover').className === 'gone', { timeout: 5_000 });
  } catch {
    throw new Failure(`the cover stays over the game after ${shown ? 'tapping Play' : 'the first frame'}`);
  }
  return shown;
}

// Names, sizes and write times (ms since 1970) of the files in the saves' folder: empty when
// the folder is missing, null when the page has no FS to look through.
function listSaves(page) {
  return page.evaluate((folder) => {
    const fs = window.FS;
    if (!fs) return null;
    try {
      return fs
        .readdir(folder)
        .filter((name) => name !== '.' && name !== '..')
        .map((name) => ({ name, stat: fs.stat(`${folder}/${name}`) }))
        .filter((entry) => fs.isFile(entry.stat.mode))
        .map(({ name, stat }) => ({ name, size: stat.size, written: new Date(stat.mtime).getTime() }));
    } catch {
      return [];
    }
  }, SAVES_FOLDER);
}

function readSave(page, name) {
  return page.evaluate(
    (path) => {
      const bytes = window.FS.readFile(path);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    },
    `${SAVES_FOLDER}/${name}`,
  );
}

const isSave = (name) => name.endsWith('.dat');

async function run(options, summary) {
  const chromium = findChromium();
  let server = null;
  let browser = null;
  const profile = await mkdtemp(join(tmpdir(), 'tavrenhold-browser-test-'));
  try {
    if (!options.url) {
      if (!existsSync(join(options.root, 'index.html')))
        throw new Failure(`no site at ${options.root} (build it with scripts/web.sh)`);
      server = await startServer(options.root);
    }
    const base = options.url || server.url;
    summary.url = base;
    const args = [...BROWSER_FLAGS, `--user-data-dir=${profile}`];
    // Chromium's sandbox refuses to run as root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, defaultViewport: null });
    summary.browser = await browser.version();

    const [page] = await browser.pages();
    await page.setViewport(PHONE);
    const problems = summary.problems;
    const log = [];
    const responses = [];
    const setStage = watch(page, problems, log, responses);
    summary.log = log;
    const session = await page.createCDPSession();

    // 1. The menus: first frame, the Play button, the canvas at the screen's density.
    setStage('menu');
    summary.firstFrameMs = Math.round(await loadToFirstFrame(page, base));
    summary.playButton = await passCover(page);
    const wasm = responses.find((r) => new URL(r.url()).pathname.endsWith('.wasm'));
    if (!wasm) throw new Failure('the page fetched no .wasm file');
    const wasmType = wasm.headers()['content-type'] || '';
    // Anything else makes the browser compile the game only after the whole download.
    if (!wasmType.startsWith('application/wasm'))
      throw new Failure(`the game's .wasm is served as '${wasmType}', not application/wasm`);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const [cssWidth, cssHeight] = [c.clientWidth, c.clientHeight];
      return { width: c.width, height: c.height, cssWidth, cssHeight, ratio: devicePixelRatio };
    });
    summary.canvas = canvas;
    // SDL keeps the drawing buffer at the canvas's CSS size times the density; a smaller one is
    // a blurred game on a phone.
    const off = (pixels, css) => Math.abs(pixels - css * canvas.ratio) > 2;
    if (off(canvas.width, canvas.cssWidth) || off(canvas.height, canvas.cssHeight))
      throw new Failure(
        `the canvas draws ${canvas.width} x ${canvas.height} pixels for ${canvas.cssWidth} x ${canvas.cssHeight} ` +
          `CSS pixels at density ${canvas.ratio}`,
      );
    await waitFrames(page, SETTLE_FRAMES);
    if (options.screenshot) {
      await mkdir(dirname(options.screenshot), { recursive: true });
      await page.screenshot({ path: options.screenshot, type: 'png' });
      summary.screenshot = options.screenshot;
    }

    // 2. Touches through the DevTools protocol, as a phone's screen sends them.
    // The tap: the screenshot of the main menu of a new profile shows the first level's card at
    // the top with its green Play button at the right, about 87% across and 34% down the
    // screen; the lower half holds the locked levels, which open nothing. Play opens the battle.
    setStage('touch');
    const { cssWidth: w, cssHeight: h } = canvas;
    summary.touches = [];
    const play = [w * 0.867, h * 0.338];
    summary.touches.push(await measureTouch(session, page, 'tap', () => tap(session, page, play)));
    // Then a one-finger drag pans the battle's map. It starts in the screen's middle, clear of
    // the panels at the top and bottom and of the tutorial's first panel above the middle.
    const drag = [[w / 2, h * 0.6], [w * 0.2, h * 0.72]];
    summary.touches.push(await measureTouch(session, page, 'drag', () => gesture(session, page, [drag], 10)));
    // The first battle of a new profile is the tutorial's, which keeps the zoom still: its
    // panels are read and sent away with their OK buttons first, as a new player does.
    summary.tutorialPanels = await passTutorial(session, page, w);
    // Two fingers moving apart zoom the map in. One finger stays where it went down, so that a
    // game taking the second finger for nothing (and the first for a drag) shows no change.
    const still = [w / 2, h * 0.42];
    const pinch = [[still, still], [[w / 2, h * 0.5], [w / 2, h * 0.72]]];
    summary.touches.push(await measureTouch(session, page, 'pinch', () => gesture(session, page, pinch, 10)));
    const unanswered = summary.touches.filter((t) => !t.ok).map((t) => t.name);
    if (unanswered.length) throw new Failure(`the game did not answer the ${unanswered.join(', ')} (see touches)`);
    // The battle as the player now sees it, beside the menu's picture (FILE-battle.png).
    if (options.screenshot) {
      summary.battleScreenshot = options.screenshot.replace(/(\.png)?$/, '-battle.png');
      await page.screenshot({ path: summary.battleScreenshot, type: 'png' });
    }

    // 3. A battle of a fixed length for its frame times, printed by the game as it closes.
    setStage('battle');
    const battleArgs = `play --level 0 --seed 1 --frames ${options.frames} --frame-stats`;
    summary.battle = { args: battleArgs };
    const logStart = log.length;
    if (options.battleViewport) await page.setViewport(options.battleViewport);
    summary.battle.viewport = options.battleViewport || PHONE;
    await loadToFirstFrame(page, pageUrl(base, battleArgs));
    await passCover(page);
    if (options.battleViewport) await page.setViewport(PHONE);
    // The game's stderr reaches the console as warnings.
    const framesLine = () => log.slice(logStart).find((l) => /^\w+: tavrenhold: frames /.test(l));
    // At least 5 frames a second, and two minutes.
    const limitMs = Math.max(120_000, options.frames * 200);
    const deadline = Date.now() + limitMs;
    while (!framesLine() && Date.now() < deadline) await new Promise((r) => setTimeout(r, 250));
    const line = framesLine();
    if (!line) throw new Failure(`the battle printed no frame statistics within ${limitMs / 1000} s`);
    summary.battle.frameStats = line.replace(/^\w+: /, '');
    const frame = /frame time median ([\d.]+) ms, 90th ([\d.]+) ms, 99th ([\d.]+) ms/.exec(line);
    if (frame) Object.assign(summary.battle, { medianMs: +frame[1], p90Ms: +frame[2], p99Ms: +frame[3] });
    const work = /work time median ([\d.]+) ms/.exec(line);
    if (work) summary.battle.workMedianMs = +work[1];
    const ended = await page.$eval('#cover', (c) => c.className);
    if (ended !== 'ended')
      throw new Failure(`after its last frame the page shows '${ended}', not that the game has closed`);

    // 4. A battle sent to the background pauses and saves: another tab comes to the front, the
    // page is hidden, and the game gets one more frame to see it.
    setStage('saves');
    const replay = /replay: recording to (\S+)/.exec(log.slice(logStart).join('\n'))?.[1];
    await loadToFirstFrame(page, pageUrl(base, 'play --level 0 --seed 1'));
    await passCover(page);
    summary.saves = { folder: SAVES_FOLDER };
    const before = await listSaves(page);
    if (before === null) throw new Failure('the page has no global FS to read the saves back through');
    // What the last page wrote came back from the browser's storage.
    if (replay) {
      summary.saves.keptAcrossLoads = before.some((f) => `${SAVES_FOLDER}/${f.name}` === replay);
      if (!summary.saves.keptAcrossLoads)
        throw new Failure(`the last battle's replay ${replay} was not kept in the browser's storage`);
    }
    await waitFrames(page, 120);
    const hiddenAt = await page.evaluate(() => Date.now());
    const other = await browser.newPage();
    await other.bringToFront();
    const hidden = await page.evaluate(() => document.visibilityState);
    await other.close();
    await page.bringToFront();
    if (hidden !== 'hidden') throw new Failure('the page was not hidden behind another tab');
    // Saves written since the page was hidden; the pause saves at once, give it a moment.
    const fresh = (files) => files.filter((f) => isSave(f.name) && f.written >= hiddenAt);
    let files = [];
    for (let tries = 0; tries < 20 && !fresh(files).length; ++tries) {
      if (tries) await new Promise((r) => setTimeout(r, 250));
      files = await listSaves(page);
    }
    summary.saves.files = files.map(({ name, size }) => ({ name, size }));
    const saves = fresh(files);
    summary.saves.written = saves.map((f) => f.name);
    if (!saves.some((f) => f.name === 'levelProgress0.dat'))
      throw new Failure('the battle wrote no levelProgress0.dat when its page was hidden');
    summary.saves.copied = [];
    if (options.saveOut && saves.length) {
      await mkdir(options.saveOut, { recursive: true });
      for (const { name } of saves) {
        const path = join(options.saveOut, name);
        await writeFile(path, Buffer.from(await readSave(page, name), 'base64'));
        summary.saves.copied.push(path);
      }
    }
    // And they are in the browser's storage: the page loaded again finds them, the battle's save
    // as it was (the profile may be written again as the menus open).
    const battleSave = await readSave(page, 'levelProgress0.dat');
    // The page syncs its saves to storage as they are written; that must end within seconds.
    try {
      await page.waitForFunction(() => !Module.savesPending(), { timeout: 10_000, polling: 50 });
    } catch {
      throw new Failure("the saves of the hidden battle were not in the browser's storage within 10 s");
    }
    await loadToFirstFrame(page, base);
    const again = await listSaves(page);
    const lost = saves.filter((f) => !again.some((g) => g.name === f.name));
    if (lost.length)
      throw new Failure(`the saves ${lost.map((f) => f.name).join(', ')} were gone when the page was loaded again`);
    if ((await readSave(page, 'levelProgress0.dat')) !== battleSave)
      throw new Failure('levelProgress0.dat was not the same when the page was loaded again');
    summary.saves.keptAfterReload = true;

    // 5. The same battle as the native build plays it, headless, in the page's main thread.
    if (options.native) {
      setStage('sim');
      const simStart = log.length;
      summary.sim = { args: SIM_ARGS };
      try {
        await page.goto(pageUrl(base, SIM_ARGS), { waitUntil: 'domcontentloaded', timeout: 60_000 });
      } catch (error) {
        throw new Failure(`cannot load the simulation's page: ${error.message}`);
      }
      const simLine = () => log.slice(simStart).find((l) => /^\w+: sim: \d+ frames/.test(l));
      const simDeadline = Date.now() + 120_000;
      while (!simLine() && Date.now() < simDeadline) await new Promise((r) => setTimeout(r, 250));
      if (!simLine()) throw new Failure('the simulation in the page printed no summary within 120 s');
      summary.sim.line = simLine().replace(/^\w+: /, '');
      const ms = / ([\d.]+) ms, level/.exec(summary.sim.line);
      if (ms) summary.sim.wallMs = +ms[1];
      const ours = await page.evaluate(() => window.FS.readFile('/tmp/state.json', { encoding: 'utf8' }));
      const nativeState = join(profile, 'native-state.json');
      const nativeArgs = SIM_ARGS.replace('/tmp/state.json', nativeState).split(' ');
      const run = spawnSync(options.native, nativeArgs, { encoding: 'utf8', env: { ...process.env, XDG_DATA_HOME: profile } });
      if (run.status !== 0) throw new Failure(`${options.native} ${nativeArgs.join(' ')} failed: ${run.stderr.trim()}`);
      const native = await readFile(nativeState, 'utf8');
      summary.sim.sameState = ours === native;
      if (!summary.sim.sameState) {
        let at = 0;
        while (at < ours.length && ours[at] === native[at]) ++at;
        throw new Failure(
          `the page's simulation ends in another state than the native build's (from character ${at}: ` +
            `'${ours.slice(at, at + 40)}' against '${native.slice(at, at + 40)}')`,
        );
      }
    }
    // The page's own complaints land in the log a moment late; give them that moment.
    await new Promise((r) => setTimeout(r, 200));
  } finally {
    if (browser) await browser.close().catch(() => {});
    if (server) server.process.kill();
    await rm(profile, { recursive: true, force: true });
  }
}

function printSummary(s) {
  const out = [];
  const phone = `${PHONE.width} x ${PHONE.height} at ${PHONE.deviceScaleFactor}`;
  if (s.browser) out.push(`browser-test: ${s.browser} at ${s.url}, phone ${phone}`);
  if (s.firstFrameMs !== undefined) out.push(`browser-test: first frame ${s.firstFrameMs} ms after navigation start`);
  if (s.canvas) {
    const button = s.playButton ? 'shown and tapped' : 'not shown';
    out.push(`browser-test: canvas ${s.canvas.width} x ${s.canvas.height} pixels, Play button ${button}`);
  }
  const percent = (share) => `${(share * 100).toFixed(1)}%`;
  for (const t of s.touches || [])
    out.push(
      `browser-test: ${t.name} changed ${percent(t.changed)} of the canvas (untouched ${percent(t.idle)})` +
        (t.ok ? '' : ': too little'),
    );
  if (s.tutorialPanels !== undefined) out.push(`browser-test: tutorial passed with ${s.tutorialPanels} OK tap(s)`);
  if (s.battle?.frameStats) {
    const v = s.battle.viewport;
    out.push(`browser-test: battle '${s.battle.args}' at ${v.width} x ${v.height} x ${v.deviceScaleFactor}: ${s.battle.frameStats}`);
  }
  if (s.saves?.files) {
    const names = s.saves.files.map((f) => `${f.name} (${f.size} bytes)`).join(', ') || 'nothing';
    out.push(`browser-test: ${s.saves.folder} holds ${names}`);
    if (s.saves.keptAcrossLoads)
      out.push("browser-test: the last battle's replay came back from the browser's storage");
    if (s.saves.written.length) out.push(`browser-test: hidden, the battle saved ${s.saves.written.join(', ')}`);
    if (s.saves.keptAfterReload) out.push("browser-test: the page loaded again found them, the battle's as it was");
    if (s.saves.copied.length) out.push(`browser-test: saves copied to ${dirname(s.saves.copied[0])}`);
  }
  if (s.sim?.line) out.push(`browser-test: '${s.sim.args}' in the page: ${s.sim.line}`);
  if (s.sim?.sameState) out.push("browser-test: its state file is the native build's, byte for byte");
  if (s.screenshot) out.push(`browser-test: screenshots ${s.screenshot}, ${s.battleScreenshot || 'no battle'}`);
  for (const p of s.problems) out.push(`browser-test: problem: ${p}`);
  if (out.length) process.stdout.write(`${out.join('\n')}\n`);
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  const summary = { ok: false, problems: [] };
  try {
    await run(options, summary);
    const { problems } = summary;
    if (problems.length)
      throw new Failure(`${problems.length} console or page error(s) or failed request(s), first: ${problems[0]}`);
    summary.ok = true;
  } catch (error) {
    const text = error instanceof Failure ? error.message : `unexpected error: ${error.message || error}`;
    summary.reason = text.split('\n')[0];
  }
  // The game's output helps only when something failed.
  const log = summary.log || [];
  delete summary.log;
  if (!summary.ok) summary.lastLog = log.slice(-20);
  if (options.json) process.stdout.write(`${JSON.stringify(summary, null, 2)}\n`);
  else {
    printSummary(summary);
    if (!summary.ok) for (const l of summary.lastLog) process.stdout.write(`browser-test: page said: ${l}\n`);
  }
  if (!summary.ok) {
    process.stderr.write(`browser-test: FAILED: ${summary.reason}\n`);
    process.exit(1);
  }
  if (!options.json) process.stdout.write('browser-test: all checks passed\n');
}

main();
