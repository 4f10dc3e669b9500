// "Validate this copy": the program's self-test in the page, worked in slices so that the page
// stays in use meanwhile, its progress in a labelled bar, its record as --self-test writes it.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';

import {PageSession, servedInBrowser} from './page_session.mjs';

const context = servedInBrowser();

// Where long double is done in software the sweep takes many times as long as natively
// (seconds in a desktop browser); a slow machine is given minutes.
const Validation = 5 * 60 * 1000;  // ms

function validationState(page) {
  return page.evaluate(() => ({
    progress: document.getElementById('validation-progress').value,
    status: document.getElementById('validation-status').textContent,
    record: document.getElementById('validation-record').textContent,
    recordShown: !document.getElementById('validation-record').hidden,
    button: !document.getElementById('validate').disabled,
  }));
}

describe('the validation', () => {
  it('runs by the keyboard, leaves the page in use meanwhile and shows the record with PASSED',
     {timeout: Validation + 60000}, async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    const {page} = session;
    await page.waitForFunction(() => !document.getElementById('validate').disabled);
    await page.focus('#validate');
    await session.press('Enter');
    await page.waitForFunction(() => document.getElementById('validation-progress').value > 0);
    const during = await validationState(page);
    assert.ok(during.progress < 1, `already done: ${during.progress}`);
    assert.equal(during.status, 'Validating this copy…');
    assert.equal(during.button, false);

    // Meanwhile the form answers and the progress goes on.
    await page.focus('#reduction');
    await session.type('5.1');
    await session.press('Enter');
    await page.waitForFunction(() => document.getElementById('answer-line').textContent === '5.1\t20.3');
    const later = await validationState(page);
    assert.equal(later.status, 'Validating this copy…', 'the form waited for the validation');
    await page.waitForFunction(share => document.getElementById('validation-progress').value > share,
                               {}, later.progress);

    await page.waitForFunction(() => !document.getElementById('validation-record').hidden,
                               {timeout: Validation, polling: 1000});
    const done = await validationState(page);
    assert.equal(done.progress, 1);
    assert.match(done.status, /^Validation PASSED in [0-9.]+ s; the record is below\.$/);
    assert.equal(done.button, true);
    const lines = done.record.trimEnd().split('\n');
    assert.match(lines[0], /^wheelbase-speed [0-9.]+: validation of this copy$/);
    assert.match(lines[1], /^Built for: +the web \(WebAssembly\), Emscripten [0-9.]+$/);
    assert.match(lines[2], /^Run: +[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} local time \(UTC[+-][0-9]{2}:[0-9]{2}\)$/);
    assert.ok(lines.includes('              computed c58a99e0ec609806  passed'), done.record);
    assert.equal(lines.at(-1), 'Result:       PASSED');
    for (const line of lines) assert.ok(line.length <= 80, line);
    console.log(`# the page's validation took ${await page.evaluate(() => window.wbs.validationSeconds)} s`);
    assert.deepEqual(await session.accessibilityViolations(), [], 'with the record shown');
    await page.close();
  });

  it('has a labelled button and progress bar, its outcome announced', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    const {page} = session;
    const parts = await page.evaluate(() => ({
      button: document.getElementById('validate').textContent,
      label: document.querySelector('label[for="validation-progress"]')?.textContent,
      live: document.getElementById('validation-status').getAttribute('aria-live'),
    }));
    assert.deepEqual(parts, {button: 'Validate this copy', label: 'Progress', live: 'polite'});
    assert.deepEqual(await session.accessibilityViolations(), [], 'before a validation');
    await page.close();
  });
});
