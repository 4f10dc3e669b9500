// The page in windows of every kind: the terminal's cells as large as the window allows,
// every column in view, the program still on 80 by 25; browser zoom enlarging the text, the
// page scrolling to every cell; on a phone the full width and a keyboard that comes up when the
// terminal is tapped.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';

import {PageSession, needsChromium, servedInBrowser} from './page_session.mjs';
import {titleRows} from './screens.mjs';

const context = servedInBrowser();

const phone = {deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const touch = needsChromium('touch screen emulation');
// `fill`: which of the window's sides the terminal must reach (nearly): the width, or
// whichever of width and height binds first, the whole section within the window's height.
// The height is the one the page gives the terminal's section (the terminal, its status and
// its hint, whose lines depend on the fonts there are), so that the test holds with any fonts.
// A screen of twice the density, as the page is opened on it, is no zoom.
const Windows = [
  {name: 'an 800×500 window', viewport: {width: 800, height: 500}, fill: 'either'},
  {name: 'a 1920×1080 window', viewport: {width: 1920, height: 1080}, fill: 'either'},
  {name: 'a wide, low window', viewport: {width: 1600, height: 400}, fill: 'either'},
  {name: 'a 960×540 window on a screen of twice the density', viewport: {width: 960, height: 540, deviceScaleFactor: 2},
   fill: 'either'},
  {name: 'a 683×384 window on a screen of twice the density', viewport: {width: 683, height: 384, deviceScaleFactor: 2},
   fill: 'either'},
  {name: 'a phone upright', viewport: {width: 390, height: 844, ...phone}, fill: 'width', skip: touch},
  {name: 'a phone on its side', viewport: {width: 844, height: 390, ...phone}, fill: 'width', skip: touch},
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
  for (const {name, viewport, fill, skip = false} of Windows) {
    it(`fits ${name}: every column in view, the cells filling the space`, {skip}, async () => {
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
      if (fill === 'width') {
        assert.ok(wide, `not the full width: ${JSON.stringify(m)}`);
      } else {
        assert.ok(m.bottom <= m.innerHeight, `the last rows are cut off: ${JSON.stringify(m)}`);
        assert.ok(wide || tall || m.fontSize === 40, `the cells do not fill the space: ${JSON.stringify(m)}`);
      }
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

// Zoom as the browser does it: the window the same on the screen, CSS pixels Z times as large.
describe('browser zoom', () => {
  const Window = {width: 1280, height: 800};
  // Where the cells stand once the page is scrolled to its start and to its end, on either
  // axis: the first and the last cell, each within the window.
  const reach = page => page.evaluate(() => {
    const scroller = document.getElementById('scroller');
    const cells = () => document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
    scroller.scrollLeft = 0;
    window.scrollTo(0, 0);
    const first = cells();
    scroller.scrollLeft = scroller.scrollWidth;
    window.scrollTo(scroller.scrollWidth, document.documentElement.scrollHeight);
    const last = cells();
    window.scrollTo(0, 0);
    return {first: {left: first.left, top: first.top}, last: {right: last.right, bottom: last.bottom},
            innerWidth, innerHeight};
  });

  it('enlarges the terminal\'s text with the zoom, and the page scrolls to every cell', async () => {
    const session = await PageSession.open(context.browser, context.served.url, Window);
    const {page} = session;
    const sizes = [];
    for (const zoom of [1, 2, 3, 4]) {
      const width = Math.round(Window.width / zoom);
      await page.setViewport({width, height: Math.round(Window.height / zoom), deviceScaleFactor: zoom});
      await page.waitForFunction(w => innerWidth === w, {}, width);
      // The refit follows the resize by a frame.
      await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const css = await page.evaluate(() => window.wbs.term.options.fontSize);
      sizes.push({zoom, css, device: css * zoom});
      const r = await reach(page);
      assert.ok(r.first.left >= 0 && r.first.top >= 0, `at ${zoom * 100} %, the first cell is out of reach: ${JSON.stringify(r)}`);
      assert.ok(r.last.right <= r.innerWidth + 0.5 && r.last.bottom <= r.innerHeight + 0.5,
                `at ${zoom * 100} %, the last cell is out of reach: ${JSON.stringify(r)}`);
    }
    console.log(`# font at ${sizes.map(({zoom, css, device}) => `${zoom * 100} %: ${css} CSS px = ${device} device px`).join('; ')}`);
    for (const {zoom, device} of sizes.slice(1)) {
      assert.ok(device >= 0.9 * zoom * sizes[0].device, `at ${zoom * 100} % the text is not enlarged: ${JSON.stringify(sizes)}`);
    }
    // The program goes on in its cells.
    await session.type('12');
    await session.waitFor(rows => rows[11] === titleRows('12')[12], 'the entry typed at 400 %');
    await page.close();
  });
});

describe('on a phone', () => {
  it('brings up the keyboard when the terminal is tapped, and says so', {skip: touch}, async () => {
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
