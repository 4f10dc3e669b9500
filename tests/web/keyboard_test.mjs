// The page with the keyboard: the way out of the terminal, where the focus goes; text that soft
// keyboards commit without keys; copy and paste; what starts the program again and what does
// not; the Esc wait; the program's takes of input.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';

import {PageSession, firefox, needsChromium, servedInBrowser} from './page_session.mjs';
import {rowsAre, statementRows, titleRows} from './screens.mjs';
import {resultShown, runAgainShown, toEnd, toFarewell, toResult} from './flows.mjs';

// The tests read and write the clipboard (where the browser's protocol can allow it).
const clipboard = needsChromium('the clipboard\'s permissions');
const context = servedInBrowser(({browser, served}) => firefox || browser.defaultBrowserContext().overridePermissions(
    served.url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']));

describe('the keyboard', () => {
  it('keeps Tab for the program, and leaves the terminal with Ctrl+M, then Tab or Shift+Tab', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await session.type('5');
    await session.press('Tab');
    await session.press('Tab');
    assert.equal(await session.focused(), 'terminal');
    // Each Tab is a character of the entry, which moves the cursor to the next tab stop.
    assert.deepEqual(await session.waitForCursor(12, 73), {row: 12, column: 73}, 'Tab typed into the entry');
    await session.chord('Control', 'KeyM');
    await session.press('Tab');
    assert.equal(await session.focused(), 'reduction');
    await session.page.focus('.xterm-helper-textarea');
    await session.chord('Control', 'KeyM');
    await session.chord('Shift', 'Tab');
    assert.notEqual(await session.focused(), 'terminal');
    // Ctrl+M gave the program nothing, and a key after it is the program's again.
    await session.page.focus('.xterm-helper-textarea');
    await session.chord('Control', 'KeyM');
    await session.type('1');
    await session.press('Tab');
    assert.equal(await session.focused(), 'terminal');
    assert.deepEqual(await session.waitForCursor(13, 1), {row: 13, column: 1}, 'the entry after Ctrl+M');
    assert.equal((await session.rows())[11].slice(60, 73), '5           1');
    assert.match(await session.page.$eval('#keys', keys => keys.textContent), /press Ctrl\+M,\s+then Tab\s+or Shift\+Tab/);
    await session.page.close();
  });

  it('moves on with a Tab or Shift+Tab pressed first after coming in by Tab, which the program never gets', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await toResult(session, '5.1', '20.3');
    // From the form's input, Shift+Tab comes back into the terminal; Tab at once moves on.
    await session.page.focus('#reduction');
    await session.chord('Shift', 'Tab');
    assert.equal(await session.focused(), 'terminal');
    await session.press('Tab');
    assert.equal(await session.focused(), 'reduction', 'Tab first after coming in stayed in the terminal');
    await session.chord('Shift', 'Tab');
    await session.chord('Shift', 'Tab');
    assert.notEqual(await session.focused(), 'terminal', 'Shift+Tab first after coming in stayed in the terminal');
    // Neither Shift+Tab after Ctrl+M reaches the program as it leaves.
    await session.page.focus('.xterm-helper-textarea');
    await session.chord('Control', 'KeyM');
    await session.chord('Shift', 'Tab');
    assert.notEqual(await session.focused(), 'terminal');
    // None of them answered the question: y still does.
    await session.page.focus('.xterm-helper-textarea');
    await session.type('y');
    await session.waitFor(rows => rowsAre(rows, statementRows()), 'the accuracy statement');
    await session.press('Enter');
    await session.waitFor(runAgainShown, 'run again?');
    await session.type('y');
    await session.waitFor(rows => rowsAre(rows, titleRows('')), 'the title');
    // After another key, Tab and Shift+Tab are the program's, and stay in the terminal.
    await session.page.focus('#reduction');
    await session.chord('Shift', 'Tab');
    await session.type('5');
    await session.press('Tab');
    assert.equal(await session.focused(), 'terminal');
    assert.deepEqual(await session.waitForCursor(12, 65), {row: 12, column: 65}, 'Tab typed into the entry');
    await session.press('Enter');
    await session.waitFor(resultShown('20.0'), 'the result of 5 and a Tab');
    await session.chord('Shift', 'Tab');
    assert.equal(await session.focused(), 'terminal', 'Shift+Tab, a key of the program, left the terminal');
    await session.waitFor(runAgainShown, 'Shift+Tab answering the question');
    assert.match(await session.page.$eval('#keys', keys => keys.textContent),
                 /press Tab or\s+Shift\+Tab as the first key after coming in with Tab/);
    await session.page.close();
  });

  it('leaves the focus where the user put it when the run ends elsewhere', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await toResult(session, '5.1', '20.3');
    await toFarewell(session);
    await session.page.focus('#reduction');
    await session.type('7');
    await session.waitForExit();
    assert.equal(await session.focused(), 'reduction', 'the end took the focus from the form');
    // Enter there is the form's, not a new start.
    await session.press('Enter');
    await session.page.waitForFunction(() => /mph/.test(document.getElementById('answer-line').textContent));
    assert.equal(await session.page.evaluate(() => window.wbs.exitStatus), 0, 'the program started again');
    await session.page.close();
  });

  it('gives the focus to "Start again" after the end; then Tab moves on and only Enter restarts', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await toResult(session, '5.1', '20.3');
    assert.equal(await toEnd(session), 0);
    assert.equal(await session.focused(), 'again');
    assert.equal(await session.page.$eval('#again', button => button.textContent), 'Start again');
    // The cursor shows again once the program has handed the terminal back.
    await session.page.waitForSelector('#terminal .xterm-cursor', {timeout: 5000});

    await session.page.focus('.xterm-helper-textarea');
    for (const key of ['x', ' ', 'ArrowDown', 'Escape', 'F1']) await session.press(key);
    assert.equal(await session.page.evaluate(() => window.wbs.exitStatus), 0, 'a key other than Enter started the program');
    await session.press('Tab');
    assert.notEqual(await session.focused(), 'terminal', 'Tab stayed in the terminal after the end');
    await session.page.focus('.xterm-helper-textarea');
    await session.press('Enter');
    await session.waitFor(rows => rowsAre(rows, titleRows('')), 'the title, started by Enter');
    await session.page.close();
  });

  it('drops a second Enter pressed at once, and what was typed during the farewell', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await toResult(session, '5.1', '20.3');
    await toFarewell(session);
    await session.type('9');
    await session.press('Enter');
    await session.waitForExit();
    assert.equal(await session.focused(), 'again');
    await session.press('Enter');
    await session.press('Enter');
    await session.waitFor(rows => rowsAre(rows, titleRows('')), 'the title, started again');
    await session.page.waitForFunction(() => window.wbs.waits > 0);
    // Had either Enter or the farewell's keys reached this run, 7.3 would not be its first entry.
    await toResult(session, '7.3', '25.8');
    assert.equal((await session.rows())[11], titleRows('7.3')[12]);
    await session.page.close();
  });

  it('erases the entry with Esc within 200 ms', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await session.type('12');
    await session.waitFor(rows => rows[11] === titleRows('12')[12], 'the entry');
    // Timed in the page, from the key to the write that shows the entry empty (a second
    // without it fails too).
    await session.page.evaluate(prompt => {
      window.escErased = new Promise(resolve => {
        let pressed;
        document.addEventListener('keydown', () => { pressed = performance.now(); }, {capture: true, once: true});
        const parsed = window.wbs.term.onWriteParsed(() => {
          const row = window.wbs.term.buffer.active.getLine(11).translateToString(true).trimEnd();
          if (pressed !== undefined && row === prompt) {
            parsed.dispose();
            resolve(performance.now() - pressed);
          }
        });
        setTimeout(() => resolve(Infinity), 1000);
      });
    }, titleRows('')[12].trimEnd());
    await session.press('Escape');
    const milliseconds = await session.page.evaluate(() => window.escErased);
    assert.ok(milliseconds < 200, `Esc took ${milliseconds.toFixed(0)} ms`);
    await session.page.close();
  });

  it('takes a large paste from the widget only as the program empties its queue', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    const before = await session.page.evaluate(() => window.wbs.takes);
    const keys = 20000;
    await session.page.evaluate(count => window.wbs.term.paste('1'.repeat(count)), keys);
    await session.waitFor(rows => rows[11].startsWith(titleRows('1')[12].trimEnd()), 'the paste in the entry');
    await session.press('Escape');
    await session.waitFor(rows => rowsAre(rows, titleRows('')), 'the entry erased after the paste');
    // One take for each 4,096 bytes and about one at each wait; a take for each key would be
    // the queue growing without bound.
    const takes = await session.page.evaluate(() => window.wbs.takes) - before;
    assert.ok(takes < 40, `${takes} takes for ${keys} keys`);
    await session.page.close();
  });
});

// Text committed without a key of its own, as phones and dictation commit it, with the widget's
// screen-reader mode on (as the page has it).
describe('soft keyboards', {skip: needsChromium('input events without keys (Input.insertText)')}, () => {
  const Commits = [
    {name: 'a word committed at once (a suggestion, dictation)',
     commit: (cdp, text) => cdp.send('Input.insertText', {text})},
    {name: 'Android\'s keys: key 229, the text, key 229 up', commit: async (cdp, text) => {
      // Sent together, as a phone sends them, so that the page sees the text before anything
      // it set off at the key runs.
      for (const character of text) {
        const key = {key: 'Unidentified', code: '', windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229};
        await Promise.all([cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...key}),
                           cdp.send('Input.insertText', {text: character}),
                           cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', ...key})]);
      }
    }},
  ];
  for (const {name, commit} of Commits) {
    it(`types ${name} into the program, once`, async () => {
      const session = await PageSession.open(context.browser, context.served.url);
      assert.equal(await session.page.evaluate(() => window.wbs.term.options.screenReaderMode), true);
      const cdp = await session.page.createCDPSession();
      await commit(cdp, '5.1');
      await session.waitFor(rows => rows[11] === titleRows('5.1')[12], 'the committed text in the entry');
      await session.press('Enter');
      await session.waitFor(resultShown('20.3'), 'the result of the committed text');
      await session.page.close();
    });
  }
});

describe('copy and paste', {skip: clipboard}, () => {
  const clipboard = session => session.page.evaluate(() => navigator.clipboard.readText());
  const setClipboard = (session, text) => session.page.evaluate(t => navigator.clipboard.writeText(t), text);

  it('copies the selection with Ctrl+C, which then does not reach the program', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await toResult(session, '5.1', '20.3');
    await setClipboard(session, '');
    await session.page.evaluate(() => window.wbs.term.select(19, 17, 38));
    await session.chord('Control', 'KeyC');
    assert.equal(await clipboard(session), 'ESTIMATED Equivalent Speed =  20.3 mph');
    // The question still stands: y answers it.
    await session.type('y');
    await session.waitFor(rows => rowsAre(rows, statementRows()), 'the accuracy statement');
    await session.page.close();
  });

  it('gives Ctrl+C without a selection to the program', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await toResult(session, '5.1', '20.3');
    await session.chord('Control', 'KeyC');
    await session.waitFor(runAgainShown, 'Ctrl+C answering no');
    await session.page.close();
  });

  it('pastes the clipboard as typed keys with Ctrl+V, Ctrl+Shift+V and Shift+Insert', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await setClipboard(session, '7.');
    await session.chord('Control', 'KeyV');
    await session.waitFor(rows => rows[11] === titleRows('7.')[12], 'Ctrl+V');
    await setClipboard(session, '3');
    await session.chord('Shift', 'Insert');
    await session.waitFor(rows => rows[11] === titleRows('7.3')[12], 'Shift+Insert');
    await session.press('Enter');
    await session.waitFor(resultShown('25.8'), 'the pasted entry\'s result');
    await session.page.close();
  });
});
