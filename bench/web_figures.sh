#!/usr/bin/env bash
# The browser page's figures, measured in headless chromium on loopback (not a test): page load to
# the first frame, bytes transferred gzipped, the page's memory on a 20x20 board, and the CPU per
# frame of a continuous touch drag on a 20x20 board.
#   bench/web_figures.sh            (after cmake --build --preset web; ROUNDS=7 loads by default)
# Needs what the page's tests need: build/web/site, chromium on PATH, playwright-core
# (tools/install-web-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
export CINDRALO_SITE=${CINDRALO_SITE:-$PWD/build/web/site} ROUNDS=${ROUNDS:-7} DRAG_FRAMES=${DRAG_FRAMES:-240}
exec node - "$PWD/tests/web" <<'JS'
'use strict';
const web = process.argv[2];
const { launch, missing, PHONE } = require(`${web}/browser.js`);
const { SiteServer } = require(`${web}/SiteServer.js`);
const { GamePage } = require(`${web}/GamePage.js`);
const fs = require('fs');

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[s.length >> 1]; };
const mb = (bytes) => (bytes / 1048576).toFixed(1) + ' MB';

// The first frame: the first animation frame that runs once the game has started (the page's
// runner is offered just before the frame loop starts), on the page's clock from navigation.
const FIRST_FRAME = () => {
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    const started = !!window.cindralo;
    cb(t);
    if (started && window.cindraloFirstFrame === undefined) window.cindraloFirstFrame = performance.now();
  });
};

async function loadRound(url) {
  const context = await launch({ contextOptions: PHONE });
  const page = await context.newPage();
  await page.addInitScript(FIRST_FRAME);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await page.goto(url);
  await page.waitForFunction(() => window.cindraloFirstFrame !== undefined, null, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.cindraloFirstFrame);
  const game = new GamePage(page);
  await game.started();
  await game.waitForScreen(1);
  await context.close();
  return { firstFrame, bytes };
}

// The renderer's and the GPU process's resident memory and processor time, from /proc.
async function processes(context) {
  const browser = await context.browser().newBrowserCDPSession();
  const { processInfo } = await browser.send('SystemInfo.getProcessInfo');
  const out = {};
  for (const p of processInfo) {
    // Proportional set size: shared pages (the browser's libraries) counted in part.
    let rss = 0;
    try {
      const rollup = fs.readFileSync(`/proc/${p.id}/smaps_rollup`, 'utf8');
      rss = +/Pss:\s+(\d+)/.exec(rollup)[1] * 1024;
    } catch (_) { /* gone */ }
    out[p.type] = out[p.type] || { rss: 0, cpu: 0 };
    out[p.type].rss += rss;
    out[p.type].cpu += p.cpuTime;
  }
  return out;
}

async function bigBoard(url) {
  const context = await launch({ contextOptions: PHONE });
  const game = await GamePage.open(context, `${url}?seed=7`);
  await game.waitForScreen(1);
  await game.run(['set-int PractiseLevels 4', 'set-string LevelType 20x20', 'load MainScene', 'wait 1']);
  const cdp = await game.cdp();
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('Performance.enable');
  const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
  const wasm = await game.page.evaluate(() => window.Module.HEAP8.length);
  const jsHeap = await metric('JSHeapUsedSize');
  const memory = await processes(context);
  if (process.env.VERBOSE) console.log(JSON.stringify(memory));

  // A continuous drag: the finger moves to a new place every frame, across the board and back.
  const first = await game.centreOf('Tile : 0'), last = await game.centreOf('Tile : 399');
  const frames = +process.env.DRAG_FRAMES;
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 1, radiusY: 1, force: 1 }];
  const at = (i) => { const f = (i % 120) / 119, k = Math.floor(i / 120) % 2 ? 1 - f : f;
    return { x: first.x + (last.x - first.x) * k, y: first.y + (last.y - first.y) * k * 0.5 }; };
  const frame = () => game.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(at(0)) });
  await frame();
  const task0 = await metric('TaskDuration'), script0 = await metric('ScriptDuration');
  const before = await processes(context);
  const t0 = Date.now();
  for (let i = 1; i <= frames; ++i) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at(i)) });
    await frame();
  }
  const wall = Date.now() - t0;
  const task = await metric('TaskDuration') - task0, script = await metric('ScriptDuration') - script0;
  const after = await processes(context);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await context.close();
  const cpu = (type) => after[type] && before[type] ? (after[type].cpu - before[type].cpu) * 1000 / frames : NaN;
  return { wasm, jsHeap, memory, frames, wall, task: task * 1000 / frames, script: script * 1000 / frames,
    renderer: cpu('renderer'), gpu: cpu('GPU') };
}

(async () => {
  const why = missing();
  if (why) { console.log(`web_figures: ${why}`); process.exit(2); }
  const server = new SiteServer(process.env.CINDRALO_SITE);
  const url = await server.start();
  const rounds = [];
  for (let i = 0; i < +process.env.ROUNDS; ++i) rounds.push(await loadRound(url));
  const big = await bigBoard(url);
  await server.stop();
  const loads = rounds.map((r) => r.firstFrame);
  console.log(`page load to the first frame (median of ${loads.length}): ${median(loads).toFixed(0)} ms ` +
    `(${Math.min(...loads).toFixed(0)}-${Math.max(...loads).toFixed(0)}; aim <= 400 ms)`);
  console.log(`bytes transferred gzipped, one visit: ${mb(median(rounds.map((r) => r.bytes)))} (aim <= 2.5 MB)`);
  const r = big.memory.renderer || { rss: 0 }, g = big.memory.GPU || { rss: 0 };
  console.log(`memory of the page on a 20x20 board: ${mb(big.wasm + big.jsHeap)} (wasm memory ` +
    `${mb(big.wasm)}, JS heap ${mb(big.jsHeap)}; aim <= 64 MB); the whole renderer process ` +
    `${mb(r.rss)} and the GPU process ${mb(g.rss)} (proportional set size)`);
  console.log(`continuous touch drag on a 20x20 board, per frame over ${big.frames} frames ` +
    `(${(big.wall / big.frames).toFixed(1)} ms apart): the game's script and wasm ` +
    `${big.script.toFixed(2)} ms (aim <= 4 ms); all the main thread's tasks ${big.task.toFixed(2)} ms; ` +
    `renderer process CPU ${big.renderer.toFixed(2)} ms, GPU process CPU ${big.gpu.toFixed(2)} ms`);
})().catch((e) => { console.log('web_figures:', e); process.exit(1); });
JS
