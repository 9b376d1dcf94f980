// The table of seeded boards (tests/puzzle/seeded-boards.txt, checked on the desktop by
// SeededBoardsTest): the page at ?seed=N makes exactly the boards the table lists.
'use strict';
const fs = require('fs');
const path = require('path');
const { launch } = require('./browser.js');
const { GamePage } = require('./GamePage.js');
const { webTest, check } = require('./harness.js');

function tableRows() {
  const file = path.join(__dirname, '..', 'puzzle', 'seeded-boards.txt');
  const rows = [];
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (!line.trim() || line.startsWith('#')) continue;
    const [head, digits, numbers, code] = line.split('|').map((s) => s.trim());
    const [seed, practiseLevels, levelType] = head.split(/\s+/);
    rows.push({ seed, practiseLevels, levelType, digits, numbers, code });
  }
  return rows;
}

webTest('seeded boards', async ({ url, cleanup }) => {
  const rows = tableRows();
  check(rows.length > 0, 'the table has no rows');
  for (const seed of [...new Set(rows.map((r) => r.seed))]) {
    const context = await launch();
    cleanup(() => context.close());
    const game = await GamePage.open(context, `${url}?seed=${seed}`);
    for (const row of rows.filter((r) => r.seed === seed)) {
      await game.run([`seed ${row.seed}`, `set-int PractiseLevels ${row.practiseLevels}`,
        `set-string LevelType ${row.levelType}`, 'load MainScene']);
      const board = await game.board();
      const name = `seed ${row.seed}, practice ${row.practiseLevels}, ${row.levelType}`;
      check(board.digits === row.digits, `${name}: the tiles read ${board.digits}, not ${row.digits}`);
      check(board.numbers.join(' ') === row.numbers,
        `${name}: the list reads ${board.numbers.join(' ')}, not ${row.numbers}`);
      const shown = (await game.json('tree BoardCode')).text || '';
      const expected = row.code === '-' ? '' : `Code ${row.code}`;
      check(shown === expected, `${name}: the code reads "${shown}", not "${expected}"`);
    }
    await context.close();
  }
});
