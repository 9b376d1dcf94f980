// The three practice boards played to the won popup by touch alone on a phone (390x844 at
// three device pixels per CSS pixel): taps through the menus, one-finger drags for the finds.
'use strict';
const { launch, PHONE } = require('./browser.js');
const { GamePage } = require('./GamePage.js');
const { placesOf } = require('./BoardSolver.js');
const { webTest, check } = require('./harness.js');

// Drags each listed number from end to end; a number the board reads in more than one place is
// tried at the next place until the stored board counts it found.
async function findAll(game) {
  const board = await game.board();
  let found = 0;
  for (const number of new Set(board.numbers)) {
    const places = placesOf(board.digits, number);
    check(places.length > 0, `${number} is nowhere on the board ${board.digits}`);
    for (const place of places) {
      await game.touchDrag(await game.centreOf(`Tile : ${place.from}`),
                           await game.centreOf(`Tile : ${place.to}`));
      const count = await foundCount(game);
      if (count > found) {
        found = count;
        break;
      }
    }
  }
  return { found, listed: board.numbers.length };
}

// The finds the board shows, as the lines kept on it, once the release has reached a frame.
async function foundCount(game) {
  await game.run('step 2');
  return game.lineCount();
}

webTest('practice boards by touch', async ({ url, cleanup }) => {
  const context = await launch({ contextOptions: PHONE });
  cleanup(() => context.close());
  const game = await GamePage.open(context, `${url}?seed=7`);
  const ratio = await game.page.evaluate(() => window.devicePixelRatio);
  check(ratio === 3, `the page's device pixel ratio is ${ratio}`);
  await game.waitForScreen(1);
  await game.tap('PlayButton');
  await game.waitForScreen(2, 10);
  await game.tap('8x8');
  await game.waitForScreen(3, 10);
  for (let practice = 1; practice <= 3; ++practice) {
    const before = await game.board();
    const { found, listed } = await findAll(game);
    check(found === listed, `practice board ${practice}: ${found} of ${listed} numbers found`);
    await waitVisible(game, 'WonPopup');
    const prefs = await game.prefs();
    check(prefs.PractiseLevels === practice + 1,
      `after practice board ${practice} "PractiseLevels" is ${prefs.PractiseLevels}`);
    if (practice < 3) await nextBoard(game, before.digits, practice + 1);
  }
});

// The won popup's next-level control starts the next practice board; the review dialog may
// come over the popup at any moment after the win, and the player says not now to it first.
async function nextBoard(game, digitsBefore, practice) {
  const deadline = Date.now() + 20000;
  while ((await game.board()).digits === digitsBefore) {
    check(Date.now() < deadline, `practice board ${practice} did not come`);
    if ((await game.rects()).has('ReviewNotNow')) await game.tap('ReviewNotNow');
    else if ((await game.run('expect-visible NextLevelButton', { mayFail: true })).status === 0)
      await game.tap('NextLevelButton');
    await game.run('step 5');
  }
}

async function waitVisible(game, name, seconds = 10) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const r = await game.run(`expect-visible ${name}`, { mayFail: true });
    if (r.status === 0) return;
    // The game's own review dialog may ask for a rating over the popup: the player says not now.
    if ((await game.rects()).has('ReviewNotNow')) await game.tap('ReviewNotNow');
    if (Date.now() > deadline) throw new Error(r.output);
    await game.run('step 5');
  }
}
