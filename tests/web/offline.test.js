// Offline play: after a first visit the service worker keeps the page's files, so with the
// server stopped the page loads again and a board is played by touch.
'use strict';
const { launch, PHONE } = require('./browser.js');
const { GamePage } = require('./GamePage.js');
const { placesOf } = require('./BoardSolver.js');
const { webTest, check } = require('./harness.js');

webTest('the page plays offline', async ({ server, url, cleanup }) => {
  const context = await launch({ contextOptions: PHONE });
  cleanup(() => context.close());
  const game = await GamePage.open(context, `${url}?seed=3`);
  // The worker has kept every file once it is active and controls the page.
  await game.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
  const served = server.requests.length;
  await server.stop();

  await game.reload();
  check(server.requests.length === served, 'the stopped server was asked for a file');
  await game.waitForScreen(1);
  await game.run('load MainScene');
  const board = await game.board();
  const place = placesOf(board.digits, board.numbers[0])[0];
  await game.touchDrag(await game.centreOf(`Tile : ${place.from}`),
                       await game.centreOf(`Tile : ${place.to}`));
  await game.run('step 2');
  check(await game.lineCount() === 1, 'the find did not count offline');
});
