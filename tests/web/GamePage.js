// The game's page as a test sees it: opened and started, scenario lines run through the page's
// runner (cindralo.run), objects found by `print rects`, boards read from `print tree`, and drags
// made of real touch events.
'use strict';

const TIME_OUT = 60000;  // generous: software WebGL on a busy machine

class GamePage {
  constructor(page) {
    this.page = page;
    this.console = [];
    GamePage.opened.push(this);
    page.on('console', (m) => this.console.push(m.text()));
    page.on('pageerror', (e) => this.console.push('PAGEERROR ' + e.message));
  }

  static async open(context, url) {
    const page = context.pages()[0] || await context.newPage();
    const game = new GamePage(page);
    await page.goto(url);
    await game.started();
    return game;
  }

  // The game has started once its runner is offered; the start screen follows the more-games
  // screen when there is no feed.
  async started() {
    await this.page.waitForFunction(() => window.cindralo && window.cindralo.run, null,
                                    { timeout: TIME_OUT });
  }

  async reload() {
    await this.page.reload();
    await this.started();
  }

  // Runs scenario lines; the output, or an error naming the failure and the output.
  async run(lines, { mayFail = false } = {}) {
    const text = Array.isArray(lines) ? lines.join('\n') : lines;
    const r = await this.page.evaluate((t) => window.cindralo.run(t, 'test'), text);
    if (r.status !== 0 && !mayFail)
      throw new Error(`scenario status ${r.status}: ${r.error}\n${r.output}\n--- lines:\n${text}`);
    return mayFail ? r : r.output;
  }

  async screen() {
    return Number((await this.run('print screen')).trim());
  }

  async waitForScreen(n, seconds = 40) {
    await this.run(`wait-until-screen ${n} ${seconds}`);
  }

  // Every active object's rectangle, in the canvas's pixels: name -> [{left, top, width, height}].
  async rects(name = '') {
    const out = await this.run(`print rects ${name}`.trim());
    const rects = new Map();
    for (const line of out.split('\n')) {
      const m = /^(\S+) (\S+) (\S+) (\S+) (.*)$/.exec(line);
      if (!m) continue;
      const r = { left: +m[1], top: +m[2], width: +m[3], height: +m[4] };
      if (!rects.has(m[5])) rects.set(m[5], []);
      rects.get(m[5]).push(r);
    }
    return rects;
  }

  // The centre of a named object, in the page's CSS pixels.
  async centreOf(name) {
    const found = (await this.rects(name)).get(name);
    if (!found) throw new Error(`no object named ${name} on the screen`);
    const ratio = await this.page.evaluate(() => window.devicePixelRatio);
    const r = found[0];
    return { x: (r.left + r.width / 2) / ratio, y: (r.top + r.height / 2) / ratio };
  }

  async json(what) {
    return JSON.parse(await this.run(`print ${what}`));
  }

  async prefs() {
    return this.json('prefs');
  }

  // The board on the game screen: its tiles' digits in order and the listed numbers.
  async board() {
    const grid = await this.json('tree container');
    const list = await this.json('tree NumberList');
    const digits = [];
    for (const tile of grid.children || []) {
      const m = /^Tile : (\d+)$/.exec(tile.name);
      if (m) digits[+m[1]] = textOf(tile);
    }
    const numbers = [];
    walk(list, (o) => {
      const m = /^Text : (\d+)$/.exec(o.name || '');
      if (m) numbers[+m[1]] = textOf(o);
    });
    return { digits: digits.join(''), numbers };
  }

  // A drag with one finger through real touch events, from one point to another in CSS pixels,
  // in `steps` moves, each in a frame of its own as a finger's would be.
  async touchDrag(from, to, steps = 8) {
    const cdp = await this.cdp();
    const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 1, radiusY: 1, force: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
    await this.nextFrame();
    for (let i = 1; i <= steps; ++i) {
      const p = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
      await this.nextFrame();
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await this.nextFrame();
  }

  // Resolves once the game has run a frame after this call.
  async nextFrame() {
    await this.run('step 1');
  }

  async tap(name) {
    const c = await this.centreOf(name);
    await this.touchDrag(c, c, 1);
  }

  // Resolves once what the store holds has been written back to IndexedDB.
  async stored() {
    await this.run('step 2');
    await this.page.waitForFunction(() => !window.Module.cindraloSyncing, null, { timeout: TIME_OUT });
  }

  // The lines kept on the board: one per find.
  async lineCount() {
    return [...(await this.rects()).keys()].filter((name) => /^Line\d+$/.test(name)).length;
  }

  async cdp() {
    if (!this.session) this.session = await this.page.context().newCDPSession(this.page);
    return this.session;
  }

  // Waits until the runner's answer to `lines` satisfies `test`, checking once per frame or so.
  async until(lines, test, what, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const out = await this.run(lines);
      if (test(out)) return out;
      if (Date.now() > deadline) throw new Error(`${what} did not happen in ${seconds} s: ${out}`);
      await this.run('step 2');
    }
  }
}

// Every page a test opened, so that a failure can show what their consoles said.
GamePage.opened = [];

function walk(o, visit) {
  visit(o);
  for (const c of o.children || []) walk(c, visit);
}

function textOf(o) {
  let text;
  walk(o, (c) => { if (text === undefined && typeof c.text === 'string') text = c.text; });
  return text;
}

module.exports = { GamePage, TIME_OUT };
