// The page with a screen reader: the rows in the widget's accessibility tree, the news
// announced in words, the terminal's description, axe-core's checks.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';

import {PageSession, servedInBrowser} from './page_session.mjs';
import {AccuracyQuestion, RunAgainQuestion} from './screens.mjs';
import {toEnd, toResult} from './flows.mjs';

const context = servedInBrowser();

describe('the screen reader', () => {
  it('reads the rows, and hears each result and question', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    // The widget's accessibility tree: one item a row, filled a moment after the screen.
    await session.page.waitForFunction(() => {
      const rows = document.querySelectorAll('#terminal .xterm-accessibility [role=listitem]');
      return rows.length === 25 && rows[11].textContent.includes('Wheelbase Reduction (in inches)(99 for help)?');
    }, {timeout: 5000});
    const announced = () => session.page.$eval('#announcer', region => region.textContent);
    assert.equal(await session.page.$eval('#announcer', region => region.getAttribute('aria-live')), 'polite');
    await toResult(session, '5.1', '20.3');
    await session.page.waitForFunction(() => document.getElementById('announcer').textContent.includes('(Y/N)'));
    assert.equal(await announced(), `ESTIMATED Equivalent Speed = 20.3 mph\n${AccuracyQuestion}`);
    await session.type('n');
    await session.page.waitForFunction(q => document.getElementById('announcer').textContent === q, {}, RunAgainQuestion);
    await session.page.close();
  });

  it('hears the farewell in words, without its frame, and the terminal describes how to leave it', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    const description = await session.page.evaluate(() => {
      const ids = window.wbs.term.textarea.getAttribute('aria-describedby') ?? '';
      return ids.split(/\s+/).map(id => document.getElementById(id)?.textContent ?? '').join(' ');
    });
    assert.match(description, /Ctrl\+M,\s+then Tab/);
    assert.match(description, /press Tab or\s+Shift\+Tab as the first key/);
    await toResult(session, '5.1', '20.3');
    await toEnd(session);
    const farewell = await session.page.$eval('#announcer', region => region.textContent);
    assert.doesNotMatch(farewell, /[\u2500-\u259f]/, farewell);
    assert.ok(farewell.includes('TARNVALE INQUIRY GROUP\nSERVICES'), farewell);
    assert.ok(farewell.includes('(555) 555-0142\nJo Tallmer,P.I., Lic# 5930'), farewell);
    await session.page.close();
  });

  // The page's announcer on screens made for it, in a terminal of its own: what it says when
  // the program next waits. Typing is the row the cursor stays on; a row the cursor comes to,
  // or leaves, is news.
  it('says every change but typing', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    const Cases = [
      {name: 'typing on the cursor\'s row', before: '\x1b[12;1HValue? 5', after: '.1', said: ''},
      {name: 'a row the cursor comes to', before: '\x1b[12;1HValue? 5', after: '\x1b[20;1HNews', said: 'News'},
      {name: 'a row the cursor leaves', before: '\x1b[12;1HValue?', after: ' 5\x1b[20;1H', said: 'Value? 5'},
      {name: 'two rows', before: '\x1b[12;1HValue? 5', after: '1\x1b[13;1HMore', said: 'Value? 51\nMore'},
    ];
    const outcomes = await session.page.evaluate(async Cases => {
      const host = document.createElement('div');
      document.body.append(host);
      const term = new Terminal({cols: 80, rows: 25});
      term.open(host);
      const region = document.createElement('div');
      const announcer = new wbs.ScreenAnnouncer(term, region);
      const written = text => new Promise(resolve => term.write(text, resolve));
      const said = [];
      for (const {before, after} of Cases) {
        term.reset();
        announcer.reset();
        await written(before);
        announcer.settled();
        region.textContent = '';
        await written(after);
        announcer.settled();
        said.push(region.textContent);
      }
      term.dispose();
      host.remove();
      return said;
    }, Cases.map(({before, after}) => ({before, after})));
    Cases.forEach(({name, said}, index) => assert.equal(outcomes[index], said, name));
    await session.page.close();
  });

  it('finds no accessibility violations at the start, at a result and after the end', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    assert.deepEqual(await session.accessibilityViolations(), [], 'at the start');
    await toResult(session, '5.1', '20.3');
    // and the form's answer beside it
    await session.page.$eval('#reduction', input => { input.value = '5.1'; });
    await session.page.click('#estimate');
    await session.page.waitForFunction(() => document.getElementById('explanation').textContent !== '');
    assert.deepEqual(await session.accessibilityViolations(), [], 'at a result');
    await session.page.focus('.xterm-helper-textarea');
    await toEnd(session);
    assert.deepEqual(await session.accessibilityViolations(), [], 'after the end');
    await session.page.close();
  });
});
