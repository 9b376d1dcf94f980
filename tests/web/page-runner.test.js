// The page's scenario runner: a ?script= file runs once the game has started and prints its
// output to the console between a begin and an end line; cindralo.run answers the same, refuses
// the input commands (the browser's events are the input) and names a bad line.
'use strict';
const { launch } = require('./browser.js');
const { GamePage } = require('./GamePage.js');
const { webTest, check } = require('./harness.js');

webTest('the page runs scenarios', async ({ url, cleanup }) => {
  const context = await launch();
  cleanup(() => context.close());
  const page = await context.newPage();
  const script = 'data:text/plain,' + encodeURIComponent('wait-until-screen 1 30\nprint screen\nexpect-int Sound 0\n');
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  const ended = page.waitForEvent('console', {
    predicate: (m) => /^cindralo-scenario \d+ end /.test(m.text()), timeout: 60000 });
  await page.goto(`${url}?script=${encodeURIComponent(script)}`);
  check((await ended).text().endsWith(' end 0'), `the script ended so: ${(await ended).text()}`);
  const begin = lines.findIndex((l) => /^cindralo-scenario \d+ begin data:/.test(l));
  check(begin >= 0 && lines[begin + 1] === '1', `the console shows no block with the screen: ${lines.join(' / ')}`);

  const game = new GamePage(page);
  await game.started();
  const cases = [
    ['press PlayButton', 2, 'test:1: press: the page takes its pointer and keys from the browser'],
    ['size 100x100', 2, 'test:1: size: the page follows the browser\'s viewport'],
    ['print screen\nprint nothing', 2, 'test:2: print what?'],
    ['expect-int Sound 1', 1, ''],
  ];
  for (const [text, status, error] of cases) {
    const r = await game.run(text, { mayFail: true });
    check(r.status === status, `"${text}" ended with ${r.status}, not ${status}`);
    check(r.error.startsWith(error), `"${text}" says "${r.error}"`);
  }
  const failed = await game.run('expect-int Sound 1', { mayFail: true });
  check(failed.output.includes('test:1: expected Sound = \'1\', found \'0\''), failed.output);
  // A run after a refused line runs as usual.
  check((await game.run('print screen')).trim() === '1', 'the runner stopped after a refused line');
});
