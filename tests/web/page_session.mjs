// The page in a headless browser, served from build/web/ on a local port; its terminal read
// cell by cell through window.wbs.term. WBS_WEB names another folder and WBS_PAGE the page in it:
// the page made into one file, for which the tests of the folder's separate files are skipped.
// WBS_BROWSER=firefox drives Firefox ESR over WebDriver BiDi instead of Chromium over its own
// protocol; what only Chromium's protocol can do is skipped there by name (`needsChromium`).
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import {after, before} from 'node:test';
import puppeteer from 'puppeteer-core';

const folder = path.resolve(process.env.WBS_WEB ?? 'build/web');
const pageName = process.env.WBS_PAGE ?? 'index.html';
// Whether the page is the one HTML file, which has no separate files to hold back or leave out.
export const singleFile = pageName !== 'index.html';
export const firefox = process.env.WBS_BROWSER === 'firefox';
// The skip of a test that needs Chromium's own protocol, saying what for.
export const needsChromium = what => firefox && `needs Chromium's own protocol: ${what}`;
const axeScript = path.resolve('node_modules/axe-core/axe.min.js');
const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css'};

// A static file server for the page's folder, on a free port of the loopback. `without`: files
// it answers 404 for, as from an incomplete copy of the folder; `headers`: sent with the page.
// `url` is the page served, `file` the page opened from the disk.
export async function serve({without = [], headers = {}} = {}) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    const file = path.join(folder, name === '/' ? pageName : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || without.includes(path.basename(file))) {
      response.writeHead(404).end();
      return;
    }
    const type = types[path.extname(file)] ?? 'application/octet-stream';
    response.writeHead(200, {'Content-Type': type, ...(type === 'text/html' ? headers : {})});
    fs.createReadStream(file).pipe(response);
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  return {server, url: `http://127.0.0.1:${server.address().port}/`, file: `file://${path.join(folder, pageName)}`};
}

// Debian's Chromium, headless, with nothing of its own going to the network; as root it
// cannot start sandboxed. Or Debian's Firefox ESR, headless, in a profile of its own.
export function launch() {
  if (firefox) {
    return puppeteer.launch({browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
                             headless: true});
  }
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
                           headless: true, args});
}

// The page's folder served and the browser, for the tests of one file: `served` and `browser`
// once its `before` hook has run, and after `prepare(context)`.
export function servedInBrowser(prepare = async () => {}) {
  const context = {};
  before(async () => {
    context.served = await serve();
    context.browser = await launch();
    await prepare(context);
  });
  after(async () => {
    await context.browser?.close();
    context.served?.server.close();
  });
  return context;
}

export class PageSession {
  constructor(page) {
    this.page = page;
  }

  // The page in a new tab, once the program has asked for its first key; `viewport` as
  // puppeteer's (a window's size, its device scale, a phone's touch screen).
  static async open(browser, url, viewport = null) {
    const page = await browser.newPage();
    if (viewport !== null) await page.setViewport(viewport);
    await page.goto(url);
    await page.waitForFunction(() => window.wbs.waits > 0);
    await page.focus('.xterm-helper-textarea');
    return new PageSession(page);
  }

  // The id of the element that has the focus (the terminal's input is "terminal").
  focused() {
    return this.page.evaluate(() => document.activeElement?.classList.contains('xterm-helper-textarea')
                                        ? 'terminal' : document.activeElement?.id ?? '');
  }

  // A key pressed with Ctrl (or another modifier).
  async chord(modifier, key) {
    await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    await this.page.keyboard.up(modifier);
  }

  // The accessibility rule violations axe-core finds on the page as it is now, each as its
  // rule and the elements it names. The page's policy refuses scripts from elsewhere, so axe
  // comes in through the debugger, which the policy does not govern.
  async accessibilityViolations() {
    await this.page.evaluate(fs.readFileSync(axeScript, 'utf8'));
    const violations = await this.page.evaluate(async () => (await window.axe.run(document)).violations);
    return violations.map(v => `${v.id}: ${v.nodes.map(node => node.target.join(' ')).join(', ')}`);
  }

  // Every row of the terminal, each read cell by cell (a blank cell as a blank).
  rows() {
    return this.page.evaluate(() => {
      const buffer = window.wbs.term.buffer.active;
      const rows = [];
      for (let y = 0; y < window.wbs.term.rows; ++y) {
        const line = buffer.getLine(buffer.viewportY + y);
        let text = '';
        for (let x = 0; x < window.wbs.term.cols; ++x) text += line.getCell(x).getChars() || ' ';
        rows.push(text);
      }
      return rows;
    });
  }

  cursor() {
    return this.page.evaluate(() => {
      const buffer = window.wbs.term.buffer.active;
      return {row: buffer.cursorY + 1, column: buffer.cursorX + 1};
    });
  }

  // Waits until the cursor stands at `row`, `column`; where it stands then.
  async waitForCursor(row, column, timeout = 10000) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const cursor = await this.cursor();
      if ((cursor.row === row && cursor.column === column) || Date.now() > deadline) return cursor;
      await new Promise(resolve => setTimeout(resolve, 20));
    }
  }

  // Waits until `done(rows)` holds; the rows then, or an error after the timeout.
  async waitFor(done, what, timeout = 10000) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const rows = await this.rows();
      if (done(rows)) return rows;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}:\n${rows.join('\n')}`);
      await new Promise(resolve => setTimeout(resolve, 20));
    }
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }

  // The program's exit status once it has ended.
  async waitForExit(timeout = 15000) {
    await this.page.waitForFunction(() => window.wbs.exitStatus !== undefined, {timeout});
    return this.page.evaluate(() => window.wbs.exitStatus);
  }
}

// A row as it should read: `text` from `column` on, blanks elsewhere.
export function rowOf(column, text) {
  return (' '.repeat(column - 1) + text).padEnd(80, ' ');
}
