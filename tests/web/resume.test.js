// A reload resumes the board in progress: after two finds by touch and a reload, the game
// screen shows the same board with the same two numbers found.
'use strict';
const { launch, PHONE } = require('./browser.js');
const { GamePage } = require('./GamePage.js');
const { placesOf } = require('./BoardSolver.js');
const { webTest, check } = require('./harness.js');

async function toGameScreen(game) {
  await game.waitForScreen(1);
  await game.tap('PlayButton');
  await game.waitForScreen(2, 10);
  await game.tap('8x8');
  await game.waitForScreen(3, 10);
}

webTest('a reload resumes the board', async ({ url, cleanup }) => {
  const context = await launch({ contextOptions: PHONE });
  cleanup(() => context.close());
  const game = await GamePage.open(context, `${url}?seed=11`);
  await toGameScreen(game);
  const board = await game.board();
  check(board.numbers.length > 2, `the board lists ${board.numbers.length} numbers`);
  for (const number of board.numbers.slice(0, 2)) {
    const before = await game.lineCount();
    for (const place of placesOf(board.digits, number)) {
      await game.touchDrag(await game.centreOf(`Tile : ${place.from}`),
                           await game.centreOf(`Tile : ${place.to}`));
      await game.run('step 2');
      if (await game.lineCount() > before) break;
    }
  }
  check(await game.lineCount() === 2, `${await game.lineCount()} finds before the reload`);
  await game.stored();

  await game.reload();
  await toGameScreen(game);
  const resumed = await game.board();
  check(resumed.digits === board.digits, `the board after the reload is ${resumed.digits}, not ${board.digits}`);
  check(resumed.numbers.join(' ') === board.numbers.join(' '), `the list after the reload is ${resumed.numbers}`);
  await game.run('step 2');
  check(await game.lineCount() === 2, `${await game.lineCount()} finds shown after the reload`);
});
