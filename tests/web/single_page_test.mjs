// The page made into one file: each style sheet and script inlined, the policy allowing the
// scripts by their hashes and nothing by origin, and a file that cannot be inlined as it is
// refused rather than written broken.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {promisify} from 'node:util';

const Policy = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; img-src data:";
const page = `<!doctype html>
<meta http-equiv="Content-Security-Policy" content="${Policy}">
<link rel="icon" href="data:image/svg+xml,x">
<link rel="stylesheet" href="page.css">
<script src="first.js"></script>
<script src="second.js"></script>
`;

// The tool run on a folder of `files`: its page, or its error.
async function made(files) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wbs-single-page-'));
  try {
    for (const [name, text] of Object.entries({'index.html': page, ...files})) fs.writeFileSync(path.join(folder, name), text);
    const output = path.join(folder, 'one.html');
    await promisify(execFile)('node', ['tools/single-page.mjs', folder, output]);
    return {page: fs.readFileSync(output, 'utf8')};
  } catch (failure) {
    return {error: failure.stderr ?? String(failure)};
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

const hashOf = text => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const Files = {'page.css': 'body { margin: 0; }', 'first.js': 'window.first = "é";\n', 'second.js': 'window.second = 2;'};

describe('the page in one file', () => {
  it('inlines every file and allows exactly its scripts by their hashes', async () => {
    const {page: one, error} = await made(Files);
    assert.equal(error, undefined);
    assert.ok(one.includes('<style>\nbody { margin: 0; }\n</style>'));
    assert.ok(one.includes('<script>window.first = "é";\n</script>'));
    assert.ok(one.includes('<script>window.second = 2;</script>'));
    assert.doesNotMatch(one, /(src|href)="(?!data:)/);
    const policy = one.match(/content="([^"]*)"/)[1];
    assert.equal(policy, `default-src 'none'; script-src ${hashOf(Files['first.js'])} ${hashOf(Files['second.js'])} ` +
                         "'wasm-unsafe-eval'; style-src 'unsafe-inline'; img-src data:");
  });

  // Each would end its element early or change how the rest is read.
  const Unsafe = [
    {name: 'a script that holds </script>', files: {'first.js': 'const end = "</SCRIPT>";'}},
    {name: 'a script that holds <!--', files: {'second.js': 'const open = "<!--";'}},
    {name: 'a style sheet that holds </style>', files: {'page.css': '/* </style> */'}},
  ];
  for (const {name, files} of Unsafe) {
    it(`refuses ${name}`, async () => {
      const {page: one, error} = await made({...Files, ...files});
      assert.equal(one, undefined);
      assert.match(error, /would end its <(script|style)> early/);
    });
  }

  it('refuses a page whose file is missing', async () => {
    const {error} = await made({'page.css': Files['page.css'], 'first.js': Files['first.js']});
    assert.match(error, /second\.js/);
  });
});
