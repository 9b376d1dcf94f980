// Starts Debian's chromium headless through playwright-core for the page's tests, and names what
// is missing (the built page, chromium, playwright-core) so that a test can say it was skipped.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

// ctest takes this exit status as "skipped" (SKIP_RETURN_CODE in tests/CMakeLists.txt).
const SKIPPED = 77;
const SITE = process.env.CINDRALO_SITE ||
  path.resolve(__dirname, '..', '..', 'build', 'web', 'site');

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir, name);
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch (_) { /* not here */ }
  }
  return null;
}

function findChromium() {
  if (process.env.CINDRALO_CHROMIUM) return process.env.CINDRALO_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    const found = onPath(name);
    if (found) return found;
  }
  return null;
}

// playwright-core from the web toolchain's cache (tools/install-web-deps.sh), else from the
// ordinary module path.
function loadPlaywright() {
  const cache = process.env.CINDRALO_WEB_NODE_MODULES ||
    path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'),
              'cindralo-web', 'node_modules');
  for (const from of [path.join(cache, 'playwright-core'), 'playwright-core']) {
    try {
      return require(from);
    } catch (_) { /* try the next */ }
  }
  return null;
}

// Why the browser tests cannot run here, or null when they can.
function missing() {
  if (!fs.existsSync(path.join(SITE, 'index.html')))
    return `no page in ${SITE} (build it with cmake --preset web && cmake --build --preset web)`;
  if (!findChromium()) return 'no chromium on PATH (tools/install-web-deps.sh installs it)';
  if (!loadPlaywright()) return 'no playwright-core (tools/install-web-deps.sh installs it)';
  return null;
}

function launchArgs() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  // Chromium will not start as root without it; a player's browser never runs as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// A new browser, or (with `profile`) one on a profile folder that outlives it.
async function launch({ profile, contextOptions = {} } = {}) {
  const { chromium } = loadPlaywright();
  const options = { executablePath: findChromium(), headless: true, args: launchArgs() };
  if (profile) return chromium.launchPersistentContext(profile, { ...options, ...contextOptions });
  const browser = await chromium.launch(options);
  const context = await browser.newContext(contextOptions);
  let closed = false;
  context.close = async () => {
    if (closed) return;
    closed = true;
    await browser.close();
  };
  return context;
}

// The phone the touch tests play on.
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
  isMobile: true };

module.exports = { SKIPPED, SITE, missing, launch, PHONE };
