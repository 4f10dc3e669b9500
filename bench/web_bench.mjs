// The web page's figures: the size of its own files (the program's script with its wasm, and
// the page around it: HTML, style sheet, scripts; the terminal widget apart), and the time
// from the start of loading the page to its full title screen in headless Chromium (median of
// 15 loads), and the page's main-thread time while the program waits for a key.
//   node bench/web_bench.mjs build/web
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {launch, serve} from '../tests/web/page_session.mjs';

const folder = process.argv[2] ?? 'build/web';
const sizes = files => files.reduce((sum, name) => {
  const bytes = fs.readFileSync(path.join(folder, name));
  return {raw: sum.raw + bytes.length, gzip: sum.gzip + zlib.gzipSync(bytes, {level: 9}).length};
}, {raw: 0, gzip: 0});
const kib = bytes => `${(bytes / 1024).toFixed(1)} KiB`;

const own = sizes(fs.readdirSync(folder).filter(name => !name.startsWith('xterm.')));
const program = sizes(['wheelbase-speed.js']);
const widget = sizes(['xterm.js', 'xterm.css']);

const served = await serve();
const browser = await launch();
const loads = [];
for (let run = 0; run < 15; ++run) {
  const page = await browser.newPage();
  await page.goto(served.url);
  // The moment the prompt's row is complete, on the page's own clock from navigation start.
  const shown = await page.waitForFunction(() => {
    const line = window.wbs?.term?.buffer.active.getLine(11)?.translateToString(true);
    return line?.includes('(99 for help)?') ? performance.now() : false;
  }, {polling: 5});
  loads.push(await shown.jsonValue());
  await page.close();
}
// The page's main-thread time while the program waits at the title for 5 s.
const idlePage = await browser.newPage();
await idlePage.goto(served.url);
await idlePage.waitForFunction(() => window.wbs?.term?.buffer.active.getLine(11)?.translateToString(true)
                                         .includes('(99 for help)?'), {polling: 5});
const idleBefore = (await idlePage.metrics()).TaskDuration;
await new Promise(resolve => setTimeout(resolve, 5000));
const idle = (await idlePage.metrics()).TaskDuration - idleBefore;
await browser.close();
served.server.close();
loads.sort((a, b) => a - b);

console.log(`the page's own files (script with wasm, page's HTML, CSS, scripts): ${kib(own.raw)}, ${kib(own.gzip)} gzipped`);
console.log(`  of which the program (wasm and glue):                        ${kib(program.raw)}, ${kib(program.gzip)} gzipped`);
console.log(`the terminal widget (xterm.js, xterm.css), apart:              ${kib(widget.raw)}, ${kib(widget.gzip)} gzipped`);
console.log(`load to full title screen: median ${loads[7].toFixed(0)} ms (min ${loads[0].toFixed(0)}, max ${loads[14].toFixed(0)}), 15 loads`);
console.log(`main-thread time while waiting at the title: ${(idle * 1000).toFixed(1)} ms in 5 s (${(idle / 5 * 100).toFixed(2)} %)`);
