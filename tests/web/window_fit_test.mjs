// The page in windows of every kind: the terminal's cells as large as the window allows,
// every column in view, the program still on 80 by 25; on a phone the full width and a
// keyboard that comes up when the terminal is tapped.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';

import {PageSession, servedInBrowser} from './page_session.mjs';
import {titleRows} from './screens.mjs';

const context = servedInBrowser();

const phone = {deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// `fill`: which of the window's sides the terminal must reach (nearly): the width, or
// whichever of width and height binds first. The height is the one the page gives the
// terminal's section (the terminal, its status and its hint, whose lines depend on the fonts
// there are), so that the test holds with any fonts.
const Windows = [
  {name: 'an 800×500 window', viewport: {width: 800, height: 500}, fill: 'either'},
  {name: 'a 1920×1080 window', viewport: {width: 1920, height: 1080}, fill: 'either'},
  {name: '1920×1080 at 200 % zoom', viewport: {width: 960, height: 540, deviceScaleFactor: 2}, fill: 'either'},
  {name: '1366×768 at 200 % zoom', viewport: {width: 683, height: 384, deviceScaleFactor: 2}, fill: 'either'},
  {name: 'a phone upright', viewport: {width: 390, height: 844, ...phone}, fill: 'width'},
  {name: 'a phone on its side', viewport: {width: 844, height: 390, ...phone}, fill: 'width'},
  // Narrower than the cells at the smallest font: the terminal scrolls sideways from its first
  // column on.
  {name: 'a window 240 px wide', viewport: {width: 240, height: 400}, fill: 'scrolls'},
];

// Where the terminal's cells and their section stand in the window, the font, and the
// program's grid.
function measure(page) {
  return page.evaluate(() => {
    const cells = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
    const scroller = document.getElementById('scroller');
    const section = document.getElementById('program').getBoundingClientRect();
    return {left: cells.left, right: cells.right, width: cells.width, bottom: section.bottom,
            scrolls: scroller.scrollWidth - scroller.clientWidth,
            fontSize: window.wbs.term.options.fontSize, cols: window.wbs.term.cols, rows: window.wbs.term.rows,
            innerWidth, innerHeight};
  });
}

describe('the terminal in the window', () => {
  for (const {name, viewport, fill} of Windows) {
    it(`fits ${name}: every column in view, the cells filling the space`, async () => {
      const session = await PageSession.open(context.browser, context.served.url, viewport);
      const m = await measure(session.page);
      assert.equal(m.innerWidth, viewport.width, 'the page is laid out for the window, not scaled down');
      assert.deepEqual([m.cols, m.rows], [80, 25]);
      assert.ok(m.fontSize >= 6 && m.fontSize <= 40, `font ${m.fontSize}`);
      assert.ok(m.left >= 0, `the first columns are cut off: ${JSON.stringify(m)}`);
      if (fill === 'scrolls') {
        assert.equal(m.fontSize, 6);
        assert.ok(m.scrolls >= m.right - m.innerWidth, `the last columns are out of reach: ${JSON.stringify(m)}`);
        await session.page.close();
        return;
      }
      assert.ok(m.right <= m.innerWidth, `the last columns are cut off: ${JSON.stringify(m)}`);
      const wide = m.width >= 0.9 * m.innerWidth;
      const tall = m.bottom >= 0.8 * m.innerHeight && m.bottom <= m.innerHeight;
      if (fill === 'width') assert.ok(wide, `not the full width: ${JSON.stringify(m)}`);
      else assert.ok(wide || tall || m.fontSize === 40, `the cells do not fill the space: ${JSON.stringify(m)}`);
      await session.page.close();
    });
  }

  it('follows the window when it changes, and the program goes on in the same cells', async () => {
    const session = await PageSession.open(context.browser, context.served.url, {width: 1920, height: 1080});
    const large = await measure(session.page);
    await session.type('5');
    await session.page.setViewport({width: 800, height: 500});
    await session.page.waitForFunction(size => window.wbs.term.options.fontSize < size, {}, large.fontSize);
    const small = await measure(session.page);
    assert.ok(small.left >= 0 && small.right <= small.innerWidth, JSON.stringify(small));
    await session.type('.1');
    await session.waitFor(rows => rows[11] === titleRows('5.1')[12], 'the entry typed across the change');
    await session.page.close();
  });
});

describe('on a phone', () => {
  it('brings up the keyboard when the terminal is tapped, and says so', async () => {
    const session = await PageSession.open(context.browser, context.served.url, {width: 390, height: 844, ...phone});
    await session.page.evaluate(() => document.activeElement.blur());
    assert.match(await session.page.$eval('#keys', keys => keys.innerText), /Tap the terminal to bring up the keyboard/);
    await session.page.tap('#terminal');
    assert.equal(await session.focused(), 'terminal', 'the tap gave the terminal no focus');
    await session.type('12');
    await session.waitFor(rows => rows[11] === titleRows('12')[12], 'the entry typed after the tap');
    await session.page.close();
  });

  it('does not tell a mouse user to tap', async () => {
    const session = await PageSession.open(context.browser, context.served.url, {width: 1280, height: 800});
    assert.doesNotMatch(await session.page.$eval('#keys', keys => keys.innerText), /Tap the terminal/);
    await session.page.close();
  });
});
