// The web page as one HTML file that works opened from the disk: every style sheet and script
// of the page's folder inlined, and the page's policy kept as strict, each inline script
// allowed by its hash instead of by its origin.
//   node tools/single-page.mjs FOLDER OUTPUT
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [folder, output] = process.argv.slice(2);
if (!folder || !output) throw new Error('usage: node tools/single-page.mjs FOLDER OUTPUT');
const read = name => fs.readFileSync(path.join(folder, name), 'utf8');

// Text that would end its element early, or make the parser look for another end, cannot be
// inlined as it is.
function inlined(name, element) {
  const text = read(name);
  if (new RegExp(`</${element}|<!--`, 'i').test(text)) {
    throw new Error(`${name} holds text that would end its <${element}> early`);
  }
  return text;
}

const hashes = [];
let page = read('index.html')
  .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => `<style>\n${inlined(name, 'style')}\n</style>`)
  .replace(/<script src="([^"]+)"><\/script>/g, (_, name) => {
    const script = inlined(name, 'script');
    hashes.push(`'sha256-${crypto.createHash('sha256').update(script, 'utf8').digest('base64')}'`);
    return `<script>${script}</script>`;
  });

// Nothing of the folder may be left to load: the file is all there is.
const left = page.match(/<(?:script|link)\b[^>]*\b(?:src|href)="(?!data:)[^"]*"/g);
if (left) throw new Error(`left to load from the folder: ${left.join(', ')}`);

// The policy: scripts only by their hashes, styles inline (as the widget's are) and from
// nowhere else; every other directive as the page has it.
page = page.replace(/(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(")/, (_, open, policy, close) => {
  const directives = policy.split(';').map(directive => directive.trim().split(/\s+/)).map(([name, ...sources]) => {
    const kept = sources.filter(source => source !== "'self'");
    if (name === 'script-src') return [name, ...hashes, ...kept];
    return [name, ...kept];
  });
  if (!directives.some(([name]) => name === 'script-src')) throw new Error('the page has no script-src');
  return open + directives.map(directive => directive.join(' ')).join('; ') + close;
});
if (hashes.length === 0) throw new Error('the page has no script to inline');
fs.writeFileSync(output, page);
