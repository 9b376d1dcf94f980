// The store survives the browser: what a first browser process stored (a find on a board, the
// sound switched off) is there for a second process on the same profile.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, PHONE } = require('./browser.js');
const { GamePage } = require('./GamePage.js');
const { placesOf } = require('./BoardSolver.js');
const { webTest, check } = require('./harness.js');

webTest('the store survives a new browser process', async ({ url, cleanup }) => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cindralo-profile-'));
  cleanup(async () => fs.rmSync(profile, { recursive: true, force: true }));

  const first = await launch({ profile, contextOptions: PHONE });
  let game = await GamePage.open(first, `${url}?seed=5`);
  await game.waitForScreen(1);
  await game.run(['load MainScene']);
  const board = await game.board();
  const place = placesOf(board.digits, board.numbers[0])[0];
  await game.touchDrag(await game.centreOf(`Tile : ${place.from}`),
                       await game.centreOf(`Tile : ${place.to}`));
  await game.run(['step 2', 'set-int Sound 1']);
  await game.stored();
  const kept = await game.prefs();
  check(await game.lineCount() === 1, 'the find did not count');
  await first.close();

  const second = await launch({ profile, contextOptions: PHONE });
  cleanup(() => second.close());
  game = await GamePage.open(second, `${url}?seed=5`);
  const read = await game.prefs();
  for (const [key, value] of Object.entries(kept))
    check(JSON.stringify(read[key]) === JSON.stringify(value),
      `"${key}" is ${JSON.stringify(read[key])} in the new process, not ${JSON.stringify(value)}`);
  await game.waitForScreen(1);
  await game.run('load MainScene');
  check((await game.board()).digits === board.digits, 'the board in progress was not kept');
  check(await game.lineCount() === 1, 'the find was not kept');
});
