// The promotion feed in the page: a loopback feed server that sends CORS headers gives the
// more-games screen its cards; one that sends none is refused by the browser, which the game
// takes as a network failure, and the start screen follows.
'use strict';
const { spawn } = require('child_process');
const net = require('net');
const path = require('path');
const { launch } = require('./browser.js');
const { GamePage } = require('./GamePage.js');
const { webTest, check } = require('./harness.js');

const FEED_SERVER = process.env.CINDRALO_FEED_SERVER ||
  path.resolve(__dirname, '..', '..', 'build', 'default', 'tools', 'feed_server');

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Starts the sample feed server on plain HTTP; resolves to its feed address once it listens.
async function startFeed(extraArgs, cleanup) {
  const port = await freePort();
  const child = spawn(FEED_SERVER, ['--http', '--port', String(port), ...extraArgs],
                      { stdio: ['ignore', 'pipe', 'pipe'] });
  cleanup(async () => child.kill('SIGTERM'));
  let printed = '';
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`the feed server did not start: ${printed}`)), 30000);
    child.on('exit', (code) => reject(new Error(`the feed server ended (${code}): ${printed}`)));
    const read = (chunk) => {
      printed += chunk;
      const m = /Promotion feed at (\S+)/.exec(printed);
      if (m && /Ctrl-C stops it/.test(printed)) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    };
    child.stdout.on('data', read);
    child.stderr.on('data', read);
  });
}

webTest('the feed in the page', async ({ url, cleanup }) => {
  const withCors = await startFeed([], cleanup);
  let context = await launch();
  cleanup(() => context.close());
  let game = await GamePage.open(context, `${url}?seed=1&feed=${encodeURIComponent(withCors)}`);
  const deadline = Date.now() + 40000;
  for (;;) {
    const screen = await game.screen();
    check(screen === 0, `the more-games screen gave way to screen ${screen} with a feed to show`);
    if ((await game.run('print tree')).includes('Tile Tumble')) break;
    check(Date.now() < deadline, 'the cards of the feed did not come in 40 s');
    await game.run('step 5');
  }
  await context.close();

  const withoutCors = await startFeed(['--no-cors'], cleanup);
  context = await launch();
  cleanup(() => context.close());
  game = await GamePage.open(context, `${url}?seed=1&feed=${encodeURIComponent(withoutCors)}`);
  await game.waitForScreen(1, 40);
  const log = await game.run('print log');
  check(!log.includes('Tile Tumble'), 'the refused feed reached the game');
});
