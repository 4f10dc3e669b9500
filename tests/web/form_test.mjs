// The form beside the terminal: a value answered as the command line answers it, by keyboard
// alone, in a live region, without touching the program in the terminal.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';

import {PageSession, servedInBrowser} from './page_session.mjs';
import {titleRows} from './screens.mjs';

const context = servedInBrowser();

// What `wheelbase-speed -` prints for the value, said with its units, and lines of what
// `--explain -` prints.
const Answers = [
  {value: '5.1', line: '5.1 inches: 20.3 mph',
   steps: ['Value "5.1"', '  Number read       5.1',
           '  Stored as W       5.099999904632568359375 (single precision, exactly)',
           '  Range test        5 <= W < 13: case 2',
           '  With W            S = 2.5 x 5.099999904632568359375 + 7.5',
           '  Stored speed      20.25 mph (single precision)',
           '  Shown             20.3 mph (##.#, halves rounded up)',
           '  Source            SAE Paper #700897 (A.J. Korver et al.)']},
  // The typed decimal worked by hand shows another speed, and the explanation says so.
  {value: '5.86', line: '5.86 inches: 22.1 mph',
   steps: ['  Stored speed      22.1499996185302734375 mph (single precision)',
           '  Shown             22.1 mph (##.#, halves rounded up)',
           '  Note              worked from the typed 5.86 exactly, the speed is 22.15,',
           '                    which would show as 22.2; the program works from the stored']},
  {value: '1', line: '1 inches: 13.6 mph', steps: ['  Range test        0.01 <= W < 5: case 1']},
  // A long extended result, wider still where long double is wider, on lines of its own.
  {value: '0.011', line: '0.011 inches: 13.0 mph', steps: ['  Range test        0.01 <= W < 5: case 1']},
  // Every digit of the extended result, each of which the 64-bit and the 113-bit steps share.
  {value: '2.5', line: '2.5 inches: 15.3 mph',
   steps: ['    15.25000000000000012490009027033011079765856266021728515625']},
  // 0.01 is stored just below itself, so below the range.
  {value: '0.01', line: '0.01 inches: out of range',
   steps: ['  Stored as W       0.00999999977648258209228515625 (single precision, exactly)',
           '  Range test        W < 0.01: below the range']},
  {value: '13.01', line: '13.01 inches: out of range', steps: ['  Range test        W > 13: above the range']},
  {value: '1E39', line: '1E39 inches: too large',
   steps: ['  Result            too large (on the screen: run-time error 6)']},
];

async function answerOf(session, value) {
  await session.page.focus('#reduction');
  await session.page.$eval('#reduction', input => { input.value = ''; });
  await session.type(value);
  await session.press('Enter');
  return session.page.evaluate(() => ({line: document.getElementById('answer-line').textContent,
                                       steps: document.getElementById('explanation').textContent.split('\n')}));
}

describe('the form', () => {
  it('gives the command line\'s line and its explanation for each case', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    for (const {value, line, steps} of Answers) {
      const answer = await answerOf(session, value);
      assert.equal(answer.line, line, value);
      for (const step of steps) assert.ok(answer.steps.includes(step), `${value}: no "${step}" in\n${answer.steps.join('\n')}`);
      for (const step of answer.steps) assert.ok(step.length <= 80, `${value}: wider than 80 columns: ${step}`);
    }
    await session.page.close();
  });

  it('is reached and used with the keyboard alone, its answer in a labelled live region', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    // From the terminal: Ctrl+M, then Tab, then the form's input is next.
    await session.chord('Control', 'KeyM');
    await session.press('Tab');
    assert.equal(await session.focused(), 'reduction');
    await session.type('12');
    await session.press('Tab');
    assert.equal(await session.focused(), 'estimate');
    await session.press('Enter');
    await session.page.waitForFunction(() => document.getElementById('answer').textContent === '12 inches: 37.5 mph');
    const region = await session.page.$eval('#answer-line', line => line.closest('[aria-live]')?.getAttribute('aria-live'));
    assert.equal(region, 'polite');
    const label = await session.page.$eval('#reduction', input => [input.labels[0]?.textContent, input.inputMode]);
    assert.deepEqual(label, ['Wheelbase reduction in inches', 'decimal']);
    await session.page.close();
  });

  it('leaves the program in the terminal as it was', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    await session.type('7');
    const takes = await session.page.evaluate(() => window.wbs.takes);
    await answerOf(session, '5.1');
    await session.page.focus('.xterm-helper-textarea');
    assert.equal(await session.page.evaluate(() => window.wbs.takes), takes, 'the program took input from the form');
    await session.type('.3');
    await session.waitFor(rows => rows[11] === titleRows('7.3')[12], 'the entry, typed on');
    await session.page.close();
  });

  it('answers a value of any size that a script sets, and the next value as itself', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    const answerSet = (value, repeat) => session.page.evaluate((value, repeat) => {
      document.getElementById('reduction').value = value + 'x'.repeat(repeat);
      document.getElementById('form').requestSubmit();
      return {line: document.getElementById('answer-line').textContent,
              steps: document.getElementById('explanation').textContent.split('\n')};
    }, value, repeat);
    for (const size of [6e6, 50e6]) {
      const large = await answerSet('5.1', size);
      assert.ok(large.line.startsWith(`5.1${'x'.repeat(1021)}...(${size + 3} bytes) inches: 20.3 mph\n`), large.line.slice(0, 80));
      assert.ok(large.steps.includes('  Range test        5 <= W < 13: case 2'), large.steps.join('\n'));
      const next = await answerSet('12', 0);
      assert.equal(next.line, '12 inches: 37.5 mph');
      assert.equal(next.steps[0], 'Value "12"');
    }
    await session.page.close();
  });

  it('shows a right-to-left letter in a value in the order typed, the speed apart', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    const value = '5\u0628.1';
    assert.equal((await answerOf(session, value)).line.split('\n')[0], `${value} inches: 20.0 mph`);
    // Where each character of the line stands, from the left.
    const lefts = await session.page.$eval('#answer-line', line => {
      const places = [];
      const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        for (let at = 0; at < node.data.length && node.data[at] !== '\n'; ++at) {
          const range = document.createRange();
          range.setStart(node, at);
          range.setEnd(node, at + 1);
          places.push({character: node.data[at], left: range.getBoundingClientRect().left});
        }
        if (node.data.includes('\n')) break;
      }
      return places;
    });
    const shown = lefts.filter(place => place.character !== '\t');
    for (let at = 1; at < shown.length; ++at) {
      assert.ok(shown[at].left > shown[at - 1].left,
                `${shown[at].character} stands left of ${shown[at - 1].character}: ${JSON.stringify(shown)}`);
    }
    await session.page.close();
  });

  it('answers an empty or strange value with a plain message', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    assert.match((await answerOf(session, '')).line, /Type the wheelbase reduction/);
    const strange = await answerOf(session, '5\u0007x');
    assert.match(strange.line, /^5\\x07x inches: 20\.0 mph\n/);
    // A pasted right-to-left override would turn "12" and 37.5 round on the page.
    const reversing = await answerOf(session, '12\u202e');
    assert.match(reversing.line, /^12\\u202E inches: 37\.5 mph/);
    await session.page.close();
  });
});

// Where the page's parts stand, to compare before and after an answer.
const layout = page => page.evaluate(() => ({
  page: document.documentElement.scrollWidth,
  terminal: document.getElementById('program').getBoundingClientRect().width,
  form: document.getElementById('calculation').getBoundingClientRect().width,
  font: window.wbs.term.options.fontSize,
}));

describe('the form\'s answer on the page', () => {
  it('changes the layout with no value, however long', async () => {
    for (const viewport of [{width: 1366, height: 768}, {width: 800, height: 500}]) {
      const session = await PageSession.open(context.browser, context.served.url, viewport);
      await answerOf(session, '5.1');
      const before = await layout(session.page);
      for (const value of ['1'.repeat(40), '9'.repeat(255), `5.${'0'.repeat(253)}`]) {
        const answer = await answerOf(session, value);
        assert.ok(answer.line.startsWith(value.slice(0, 20)), answer.line);
        // A refit would follow a changed window by a frame.
        await session.page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        assert.deepEqual(await layout(session.page), before, `${viewport.width} px wide, a value of ${value.length}`);
      }
      await session.page.close();
    }
  });

  it('shows each line of the explanation on one line in a wide window', async () => {
    for (const viewport of [{width: 1366, height: 768}, {width: 1920, height: 1080}]) {
      const session = await PageSession.open(context.browser, context.served.url, viewport);
      const answer = await answerOf(session, '5.86');
      // The lines the browser draws: one box a line of the text.
      const drawn = await session.page.evaluate(() => {
        const range = document.createRange();
        range.selectNodeContents(document.getElementById('explanation'));
        return new Set(Array.from(range.getClientRects(), rect => Math.round(rect.top))).size;
      });
      assert.equal(drawn, answer.steps.length, `${viewport.width}×${viewport.height}: ${answer.steps.length} lines drawn on ${drawn}`);
      await session.page.close();
    }
  });
});
