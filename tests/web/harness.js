// One browser test: skipped (exit 77) when the page, chromium or playwright-core is missing;
// otherwise the built page served on a loopback port, the test's body run against it, and a
// watchdog so that a stuck browser fails the test instead of hanging the run.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { SKIPPED, SITE, missing } = require('./browser.js');
const { SiteServer } = require('./SiteServer.js');

function webTest(name, body, { limitSeconds = 240 } = {}) {
  const why = missing();
  if (why) {
    console.log(`${name}: skipped: ${why}`);
    process.exit(SKIPPED);
  }
  const watchdog = setTimeout(() => {
    console.log(`${name}: FAILED: still running after ${limitSeconds} s`);
    process.exit(1);
  }, limitSeconds * 1000);
  (async () => {
    // A copy of the built folder, so that a build running meanwhile cannot change it under the test.
    const site = fs.mkdtempSync(path.join(os.tmpdir(), 'cindralo-site-'));
    fs.cpSync(SITE, site, { recursive: true });
    const server = new SiteServer(site);
    const url = await server.start();
    const cleanups = [async () => fs.rmSync(site, { recursive: true, force: true })];
    try {
      await body({ server, url, cleanup: (f) => cleanups.push(f) });
    } finally {
      for (const f of cleanups.reverse()) await f().catch(() => {});
      await server.stop().catch(() => {});
    }
  })().then(() => {
    clearTimeout(watchdog);
    console.log(`${name}: passed`);
    process.exit(0);
  }, (e) => {
    const { GamePage } = require('./GamePage.js');
    for (const page of GamePage.opened)
      console.log(`--- the last console lines of ${page.page.url()}:\n` +
                  page.console.slice(-40).map((l) => l.slice(0, 400)).join('\n'));
    console.log(`${name}: FAILED: ${e && e.stack || e}`);
    process.exit(1);
  });
}

function check(condition, what) {
  if (!condition) throw new Error(what);
}

module.exports = { webTest, check };
