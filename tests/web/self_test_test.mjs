// "Validate this copy": the program's self-test in the page, worked in slices so that the page
// stays in use meanwhile, its progress in a labelled bar, its record as --self-test writes it.
import {after, describe, it} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {PageSession, firefox, servedInBrowser} from './page_session.mjs';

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
    button: document.getElementById('validate').getAttribute('aria-disabled') !== 'true',
    focused: document.activeElement?.id,
  }));
}

// What the page hands the browser to save: the file's name and text, caught as the page makes
// the file's address and follows its link.
function watchSaving(page) {
  return page.evaluate(() => {
    window.wbsSaved = [];
    const made = new Map();
    const createObjectURL = URL.createObjectURL;
    URL.createObjectURL = blob => {
      const address = createObjectURL(blob);
      made.set(address, blob);
      return address;
    };
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      const blob = made.get(this.href);
      blob?.text().then(text => window.wbsSaved.push({name: this.download, type: blob.type, text}));
      click.call(this);
    };
  });
}

// Where the browser saves the record: a folder of the test's own, gone after it.
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'wbs-downloads-'));
after(() => fs.rmSync(downloads, {recursive: true, force: true}));

// The file once the browser has written it whole (it writes under another name first).
async function savedFile(name, timeout = 10000) {
  const file = path.join(downloads, name);
  for (const deadline = Date.now() + timeout; Date.now() < deadline;) {
    if (fs.existsSync(file)) return fs.readFileSync(file, 'utf8');
    await new Promise(resolve => setTimeout(resolve, 50));
  }
  return `nothing saved as ${name} in ${downloads}: ${fs.readdirSync(downloads).join(', ')}`;
}

describe('the validation', () => {
  it('runs by the keyboard, leaves the page in use meanwhile and shows the record with PASSED',
     {timeout: Validation + 60000}, async () => {
    const saving = await context.browser.createBrowserContext({downloadBehavior: {policy: 'allow', downloadPath: downloads}});
    const session = await PageSession.open(saving, context.served.url);
    const {page} = session;
    await page.waitForFunction(() => !document.getElementById('validate').disabled);
    await page.focus('#validate');
    await session.press('Enter');
    await page.waitForFunction(() => document.getElementById('validation-progress').value > 0);
    const during = await validationState(page);
    assert.ok(during.progress < 1, `already done: ${during.progress}`);
    assert.equal(during.status, 'Validating this copy…');
    assert.equal(during.button, false);
    assert.equal(during.focused, 'validate', 'the focus left the button as the validation started');
    // Pressed again meanwhile, it does nothing.
    await session.press('Enter');
    assert.equal((await validationState(page)).status, 'Validating this copy…');

    // Meanwhile the form answers and the progress goes on.
    await page.focus('#reduction');
    await session.type('5.1');
    await session.press('Enter');
    await page.waitForFunction(() => document.getElementById('answer-line').textContent === '5.1 inches: 20.3 mph');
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
    assert.equal(done.focused, 'reduction', 'the end of the validation moved the focus');
    const lines = done.record.trimEnd().split('\n');
    assert.match(lines[0], /^wheelbase-speed [0-9.]+: validation of this copy$/);
    assert.match(lines[1], /^Built for: +the web \(WebAssembly\), Emscripten [0-9.]+$/);
    assert.equal(lines[2], 'SHA-256:      none: the page has no program file to hash');
    const agent = await page.evaluate(() => navigator.userAgent);
    const system = lines.slice(3).join('\n').split('\nRun:')[0].replace(/\n +/g, ' ');
    assert.equal(system, `System:       ${agent}`);
    const run = lines.findIndex(line => line.startsWith('Run:'));
    assert.match(lines[run], /^Run: +[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} local time \(UTC[+-][0-9]{2}:[0-9]{2}\)$/);
    assert.match(lines[run + 1], firefox ? /^Browser: +Firefox [0-9.]+ \(.*Linux.*\)$/ : /^Browser: +HeadlessChrome [0-9.]+ \(.*Linux.*\)$/);
    assert.equal(lines[run + 2], "Arithmetic:   binary128 (the model's extended steps)");
    assert.ok(lines.includes('              computed c58a99e0ec609806  passed'), done.record);
    assert.equal(lines.at(-1), 'Result:       PASSED');
    for (const line of lines) assert.ok(line.length <= 80, line);
    console.log(`# the page's validation took ${await page.evaluate(() => window.wbs.validationSeconds)} s`);
    assert.deepEqual(await session.accessibilityViolations(), [], 'with the record shown');

    // Saved as a text file of the page's own making, named by the run's date.
    await watchSaving(page);
    await page.focus('#save-record');
    await session.press('Enter');
    await page.waitForFunction(() => window.wbsSaved.length > 0);
    const [saved] = await page.evaluate(() => window.wbsSaved);
    const date = lines[run].match(/[0-9]{4}-[0-9]{2}-[0-9]{2}/)[0];
    assert.deepEqual(saved, {name: `wheelbase-speed-validation-${date}.txt`, type: 'text/plain;charset=utf-8',
                             text: done.record});
    assert.equal(await savedFile(saved.name), done.record, 'the file the browser saved');
    assert.equal(await session.focused(), 'save-record');
    await saving.close();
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
