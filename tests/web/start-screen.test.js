// The start screen in the page looks like the desktop's: the page at 540x960 CSS pixels (one
// device pixel each) against the desktop's --screenshot of the same size, seed and screen.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch } = require('./browser.js');
const { GamePage } = require('./GamePage.js');
const { decodePng, difference } = require('./PngPixels.js');
const { webTest, check } = require('./harness.js');

const GAME = process.env.CINDRALO_BINARY ||
  path.resolve(__dirname, '..', '..', 'build', 'default', 'cindralo');
// "Closely": on average the colour channels differ by at most this much (of 255), and at most
// this share of the pixels differs by more than 48 in a channel (text edges, line smoothing).
const MEAN_BOUND = 2.0;
const FAR_SHARE_BOUND = 0.01;
const SETTLE = 'wait 2';  // the start screen's entrance has ended

webTest('the start screen matches the desktop', async ({ url, cleanup }) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'cindralo-start-'));
  cleanup(async () => fs.rmSync(folder, { recursive: true, force: true }));
  const scenario = path.join(folder, 'start.scenario');
  fs.writeFileSync(scenario, `load 1\n${SETTLE}\n`);
  const desktopFile = path.join(folder, 'desktop.png');
  execFileSync(GAME, ['--headless', '--script', scenario, '--screenshot', desktopFile,
    '--size', '540x960', '--seed', '7'], { stdio: 'pipe' });

  const context = await launch({ contextOptions: { viewport: { width: 540, height: 960 },
    deviceScaleFactor: 1 } });
  cleanup(() => context.close());
  const game = await GamePage.open(context, `${url}?seed=7`);
  await game.waitForScreen(1);
  await game.run(['load 1', SETTLE, 'step 2']);
  const pageFile = path.join(folder, 'page.png');
  await game.page.locator('canvas').screenshot({ path: pageFile });

  const d = difference(decodePng(fs.readFileSync(desktopFile)), decodePng(fs.readFileSync(pageFile)));
  const figures = `mean ${d.mean.toFixed(3)}, far ${(100 * d.farShare).toFixed(3)} %`;
  console.log(`start screen, page against desktop: ${figures}`);
  if (d.mean > MEAN_BOUND || d.farShare > FAR_SHARE_BOUND) {
    const kept = path.join(os.tmpdir(), 'cindralo-start-screen-difference');
    fs.mkdirSync(kept, { recursive: true });
    fs.copyFileSync(desktopFile, path.join(kept, 'desktop.png'));
    fs.copyFileSync(pageFile, path.join(kept, 'page.png'));
    check(false, `the pictures differ: ${figures} (bounds ${MEAN_BOUND}, ${100 * FAR_SHARE_BOUND} %); both kept in ${kept}`);
  }
});
