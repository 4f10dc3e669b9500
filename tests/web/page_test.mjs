// The web page in headless Chromium: the flows of the program typed on the page's terminal
// and each screen read cell by cell, and a table of entries against their speeds.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';

import {PageSession, rowOf, servedInBrowser, singleFile} from './page_session.mjs';
import {differences, farewellRows, helpRows, outOfRangeRows, questionRows, resultRows, rowWith,
        rowsAre, runAgainRows, statementRows, titleRows} from './screens.mjs';

const context = servedInBrowser();

async function showing(session, expected, what) {
  const rows = await session.waitFor(rows => rowsAre(rows, expected), what).catch(() => null);
  assert.deepEqual(differences(rows ?? await session.rows(), expected), [], what);
}

const runAgainShown = rows => rows.includes(rowWith('run again question'));

describe('the page', () => {
  it('names the program, says what it is and that nothing leaves the browser', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    assert.match(await session.page.title(), /wheelbase-speed/);
    const about = await session.page.$eval('#about', element => element.textContent);
    assert.match(about, /nothing you type leaves the browser/);
    await session.page.close();
  });

  // Beside the widget's Terminal and the program's factory, the page's scripts name one thing
  // in the window: their namespace.
  it('gives the window one name of its own', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    const added = await session.page.evaluate(() => {
      const blank = document.createElement('iframe');
      document.body.append(blank);
      const own = new Set(Object.getOwnPropertyNames(blank.contentWindow));
      blank.remove();
      return Object.getOwnPropertyNames(window).filter(name => !own.has(name)).sort();
    });
    // What the browser's driver puts there for its own queries is not the page's.
    const driver = name => /^(__|puppeteer_)/.test(name);
    assert.deepEqual(added.filter(name => !driver(name)), ['Terminal', 'createWheelbaseSpeed', 'wbs']);
    await session.page.close();
  });

  it('runs the whole flow, from the title to the farewell, in the same cells', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await showing(session, titleRows(''), 'the title');
    assert.deepEqual(await session.waitForCursor(12, 61), {row: 12, column: 61});
    // Waiting for a key yields to the browser until a key comes: no wake-up while none does.
    const waits = () => session.page.evaluate(() => window.wbs.waits);
    const before = await waits();
    await new Promise(resolve => setTimeout(resolve, 1000));
    assert.equal(await waits(), before, 'the program woke up without a key');

    await session.type('5.1');
    await session.press('Enter');
    await showing(session, resultRows('5.1', '20.3'), 'the result');

    await session.type('y');
    await showing(session, statementRows(), 'the accuracy statement');
    await session.press('Enter');
    await showing(session, runAgainRows(), 'run again?');

    await session.type('y');
    await showing(session, titleRows(''), 'the title again');
    await session.type('13.01');
    await session.press('Enter');
    await showing(session, outOfRangeRows('13.01'), 'out of range');
    await session.press('ArrowLeft');  // a key without a character
    await showing(session, questionRows(), 'the question after it');
    await session.type('n');
    await session.waitFor(runAgainShown, 'run again?');
    await session.type('y');

    await showing(session, titleRows(''), 'the title once more');
    await session.type('99');
    await session.press('Enter');
    await showing(session, helpRows(), 'the help screen');
    await session.press('F5');
    await showing(session, titleRows(''), 'the title after help');

    await session.type('12');
    // Read before Esc, so that the blank entry read after it is the erased one, and the next
    // keys come after Esc's timeout.
    await showing(session, titleRows('12'), 'the entry typed');
    await session.press('Escape');  // Esc alone, once its timeout has passed, erases the entry
    await showing(session, titleRows(''), 'the entry erased by Esc');
    await session.type('55');
    await session.press('Backspace');
    await session.press('Enter');
    await session.waitFor(rows => rows[17] === resultRows('', '20.0')[18], '5 after Backspace');
    await session.type('n');
    await session.waitFor(runAgainShown, 'run again?');
    await session.type('n');
    await showing(session, farewellRows(), 'the farewell');
    assert.equal(await session.waitForExit(), 0);
    assert.deepEqual(differences(await session.rows(), farewellRows()), [], 'the screen stays');
    assert.match(await session.page.$eval('#status', element => element.textContent), /The program has ended/);

    await session.page.click('#again');
    await showing(session, titleRows(''), 'the title, started again');
    await session.page.close();
  });

  it('reports a number too large to store as error 6 and ends with status 6', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await showing(session, titleRows(''), 'the title');
    await session.type('1E39');
    await session.press('Enter');
    assert.equal(await session.waitForExit(), 6);
    // The end is reported once the widget has drawn the report: read at once, it is there.
    const rows = await session.rows();
    assert.equal(rows[13], rowOf(1, 'Error 6  at pgm-ctr: 3 '));
    await session.press('Enter');  // Enter after the end starts the program again
    await showing(session, titleRows(''), 'the title, started again by Enter');
    await session.page.close();
  });

  it('works opened straight from the disk', async () => {
    const session = await PageSession.open(context.browser, context.served.file);
    await showing(session, titleRows(''), 'the title from file://');
    await session.type('12');
    await session.press('Enter');
    await session.waitFor(rows => rows[17] === resultRows('', '37.5')[18], '12');
    await session.page.close();
  });

});

// The table of entries that the screen's and the command line's tests hold too; an entry too
// large to store ends the program, which a test above shows.
const Entries = fs.readFileSync(new URL('../entry_results.txt', import.meta.url), 'utf8')
  .split('\n').filter(line => line !== '' && !line.startsWith('#'))
  .map(line => line.split('\t')).filter(([, result]) => result !== 'too large');

describe('the speeds', () => {
  it('are those of the terminal program and the command line for every entry of the shared table', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    for (const [entry, result] of Entries) {
      await showing(session, titleRows(''), `the title before ${entry}`);
      await session.type(entry);
      await session.press('Enter');
      if (result === 'out of range') {
        await session.waitFor(rows => rows[17] === outOfRangeRows('')[18],
                              `${entry} out of range`);
        await session.type('x');
        await session.waitFor(rows => rows[7] === questionRows()[8], 'the question');
      } else {
        const line = resultRows('', result)[18];
        await session.waitFor(rows => rows[17] === line, `${entry} gives ${result}`);
      }
      await session.type('n');
      await session.waitFor(runAgainShown, 'run again?');
      await session.type('y');
    }
    await session.page.close();
  });
});

describe('the arithmetic', () => {
  // The sweep ends with status 1 (and execFile throws) when its fingerprint is not the one
  // the Linux build's unit test holds.
  it('gives every speed in range to the bit as the Linux build does', {skip: singleFile && 'the same build as the folder\'s page'}, async () => {
    const {execFile} = await import('node:child_process');
    const {promisify} = await import('node:util');
    const {stdout} = await promisify(execFile)('node', ['build/web-build/tests/speed_sweep.js']);
    assert.match(stdout, /^[0-9a-f]{16}\n$/);
  });
});
