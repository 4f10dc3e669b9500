// The page as it loads: what it says while the program loads, what it says when a file of its
// folder is missing or the program cannot start, no failed request, and a policy that refuses
// every request to anywhere else and every script but the page's own.
import {describe, it} from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';

import {PageSession, serve, servedInBrowser, singleFile} from './page_session.mjs';
import {rowsAre, titleRows} from './screens.mjs';

const context = servedInBrowser();
// The tests of the folder's separate files, skipped on the page in one file.
const needsTheFiles = singleFile && 'the page in one file has no separate files';

const statusOf = page => page.$eval('#status', status => status.textContent);

// A server of its own for one test, closed with its connections however the test ends.
async function withServer(server, body) {
  try {
    return await body(server);
  } finally {
    server.closeAllConnections();
    server.close();
  }
}

describe('loading', () => {
  it('says that the program is loading until it runs', {skip: needsTheFiles}, async () => {
    const page = await context.browser.newPage();
    await page.setRequestInterception(true);
    let held;
    const heldArrived = new Promise(resolve => page.on('request', request => {
      if (request.url().endsWith('/wheelbase-speed.js')) {
        held = request;
        resolve();
      } else {
        request.continue();
      }
    }));
    const loaded = page.goto(context.served.url);
    await heldArrived;
    await page.waitForFunction(() => document.getElementById('status')?.textContent === 'Loading the program…');
    await held.continue();
    await loaded;
    const session = new PageSession(page);
    await session.waitFor(rows => rowsAre(rows, titleRows('')), 'the title');
    await page.waitForFunction(() => document.getElementById('status').textContent === '');
    await page.close();
  });

  it('has no request fail, its icon in the page', async () => {
    const page = await context.browser.newPage();
    const failures = [];
    page.on('requestfailed', request => failures.push(`${request.url()}: ${request.failure()?.errorText}`));
    page.on('response', response => {
      if (response.status() >= 400) failures.push(`${response.url()}: ${response.status()}`);
    });
    const policyRefusals = [];
    page.on('console', message => {
      if (/Content[- ]Security[- ]Policy/i.test(message.text())) policyRefusals.push(message.text().slice(0, 120));
    });
    await page.goto(context.served.url);
    await page.waitForFunction(() => window.wbs.waits > 0);
    // The form's instance of the program has loaded too.
    await page.waitForFunction(() => !document.getElementById('reduction').disabled);
    assert.match(await page.$eval('link[rel=icon]', link => link.href), /^data:image\/svg\+xml,/);
    assert.deepEqual(failures, []);
    assert.deepEqual(policyRefusals, []);
    await page.close();
  });

  it('refuses every request to anywhere else', async () => {
    let reached = 0;
    const elsewhere = http.createServer((request, response) => {
      ++reached;
      response.writeHead(200, {'Access-Control-Allow-Origin': '*'}).end('x');
    });
    await new Promise(resolve => elsewhere.listen(0, '127.0.0.1', resolve));
    await withServer(elsewhere, async () => {
      const address = `http://127.0.0.1:${elsewhere.address().port}/`;
      const session = await PageSession.open(context.browser, context.served.url);
      const outcome = await session.page.evaluate(async to => {
        const refused = [];
        document.addEventListener('securitypolicyviolation', event => refused.push(event.effectiveDirective));
        const fetched = await fetch(to).then(() => 'fetched', () => 'refused');
        await new Promise(resolve => {
          const image = new Image();
          image.onload = image.onerror = resolve;
          image.src = `${to}image.png`;
        });
        // The violation events are queued after the refusals.
        await new Promise(resolve => setTimeout(resolve, 100));
        return {fetched, refused};
      }, address);
      assert.equal(outcome.fetched, 'refused');
      assert.deepEqual(outcome.refused.sort(), ['connect-src', 'img-src']);
      assert.equal(reached, 0, 'a request reached the other server');
      await session.page.close();
    });
  });
});

describe('the policy', () => {
  // The whole policy, directive by directive: a source added anywhere (`default-src *`, a
  // host) is a change. The page in one file allows its scripts by their hashes instead of by
  // its origin, and its styles only inline.
  it('is exactly the page\'s own', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    const policy = await session.page.$eval('meta[http-equiv="Content-Security-Policy"]', meta => meta.content);
    const scripts = singleFile ? policy.match(/script-src ((?:'sha256-[A-Za-z0-9+/=]+' )+)/)?.[1] ?? 'no hashes ' : "'self' ";
    assert.equal(policy, `default-src 'none'; script-src ${scripts}'wasm-unsafe-eval'; ` +
                         `style-src ${singleFile ? '' : "'self' "}'unsafe-inline'; img-src data:; connect-src data:; ` +
                         "base-uri 'none'; form-action 'none'");
    assert.equal(await session.page.$$eval('meta[http-equiv="Content-Security-Policy"]', metas => metas.length), 1);
    await session.page.close();
  });

  // A script put into the page (as an injection would) is refused, whether the page's own
  // scripts come from its folder or stand inline, allowed by their hashes.
  it('runs no script but the page\'s own', async () => {
    const session = await PageSession.open(context.browser, context.served.url);
    const outcome = await session.page.evaluate(async () => {
      const refused = new Promise(resolve => {
        document.addEventListener('securitypolicyviolation', event => resolve(event.effectiveDirective), {once: true});
        setTimeout(() => resolve('nothing refused'), 5000);
      });
      const script = document.createElement('script');
      script.textContent = 'window.wbsInjected = true;';
      document.body.append(script);
      return {refused: await refused, ran: window.wbsInjected === true};
    });
    assert.equal(outcome.ran, false, 'the injected script ran');
    assert.match(outcome.refused, /^script-src/);
    await session.page.close();
  });
});

describe('failing', () => {
  // Each file of the folder, missing: the page names it.
  for (const file of ['xterm.js', 'wheelbase-speed.js', 'xterm.css', 'page.css', 'estimate_form.js',
                      'self_test_panel.js', 'failure_words.js']) {
    it(`names ${file} when it is missing from the folder`, {skip: needsTheFiles}, async () => {
      const incomplete = await serve({without: [file]});
      await withServer(incomplete.server, async () => {
        const page = await context.browser.newPage();
        await page.goto(incomplete.url);
        const status = await statusOf(page);
        assert.ok(status.includes(`incomplete: ${file} could not be loaded`), status);
        assert.doesNotMatch(status, /WebAssembly/);
        assert.equal(await page.$eval('#status', element => element.getAttribute('role')), 'alert');
        await page.close();
      });
    });
  }

  // The program that cannot start: a policy stricter than the page's own (which still lets the
  // page's scripts run, from its folder or inline), a wasm that does not compile.
  const Failures = [
    {name: 'a policy that forbids compiling WebAssembly',
     serving: {headers: {'Content-Security-Policy': "script-src 'self' 'unsafe-inline'"}}, prepare: async () => {}},
    {name: 'a wasm that does not compile', serving: {},
     prepare: page => page.evaluateOnNewDocument(() => {
       WebAssembly.instantiate = () => Promise.reject(new WebAssembly.CompileError('broken'));
     })},
  ];
  for (const {name, serving, prepare} of Failures) {
    it(`says so on the page with ${name}`, async () => {
      const strict = await serve(serving);
      await withServer(strict.server, async () => {
        const page = await context.browser.newPage();
        await prepare(page);
        await page.goto(strict.url);
        await page.waitForFunction(() => /could not run/.test(document.getElementById('status').textContent),
                                   {timeout: 10000});
        // In words for its user: the cause, none of the toolchain's advice to its developers.
        const status = await statusOf(page);
        assert.match(status, /^The program could not run in this page: the browser would not compile its WebAssembly code/);
        assert.doesNotMatch(status, /ASSERTIONS|emcc|emscripten|Aborted/i, status);
        assert.doesNotMatch(status, /-s[A-Z]/, status);
        await page.close();
      });
    });
  }

  it('says so plainly in a browser without WebAssembly', async () => {
    const page = await context.browser.newPage();
    await page.evaluateOnNewDocument(() => delete window.WebAssembly);
    await page.goto(context.served.url);
    assert.match(await statusOf(page), /cannot run WebAssembly/);
    await page.close();
  });
});
