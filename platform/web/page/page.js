// The page around the program: an 80 by 25 terminal widget (window.term), the program's
// module started in it, its input queued until the program takes it, and a new start after
// the program has ended.
'use strict';
(function () {
  const terminal = document.getElementById('terminal');
  if (typeof WebAssembly !== 'object' || typeof Terminal !== 'function' ||
      typeof createWheelbaseSpeed !== 'function') {
    const message = document.createElement('p');
    message.textContent = 'This browser cannot run WebAssembly, which this page needs. ' +
        'Please open the page in a current version of Firefox, Chrome, Edge or Safari.';
    terminal.replaceWith(message);
    return;
  }

  const term = new Terminal({cols: 80, rows: 25, fontSize: 18, scrollback: 0,
                             fontFamily: 'DejaVu Sans Mono, Consolas, Menlo, monospace'});
  window.term = term;
  term.open(terminal);

  const ended = document.getElementById('ended');
  const encoder = new TextEncoder();
  let input = [];     // bytes typed and not yet taken by the program
  let wake = null;    // ends the program's wait for input
  let running = false;

  function queue(bytes) {
    if (!running) return;
    for (const byte of bytes) input.push(byte);
    if (wake !== null) wake();
  }
  term.onData(data => {
    if (!running && data === '\r') start();
    else queue(encoder.encode(data));
  });
  term.onBinary(data => queue(Array.from(data, c => c.charCodeAt(0))));
  document.getElementById('again').addEventListener('click', start);

  function waitForInput(milliseconds) {
    return new Promise(resolve => {
      if (input.length > 0) return resolve();
      const timer = milliseconds >= 0 ? setTimeout(() => done(), milliseconds) : null;
      function done() {
        clearTimeout(timer);
        wake = null;
        resolve();
      }
      wake = done;
    });
  }

  // A new instance of the program for each run; its main's status is the exit status.
  async function start() {
    running = true;
    input = [];
    window.wbsExitStatus = undefined;
    window.wbsWaits = 0;
    ended.hidden = true;
    term.reset();
    term.focus();
    const program = await createWheelbaseSpeed({
      wbsWrite: bytes => term.write(bytes),
      wbsTakeInput: size => Uint8Array.from(input.splice(0, size)),
      wbsWaitInput: milliseconds => {
        ++window.wbsWaits;  // how often the program waited: what the tests see of its idling
        return waitForInput(milliseconds);
      },
    });
    const status = await program.ccall('main', 'number', ['number', 'number'], [0, 0], {async: true});
    running = false;
    // The widget draws a write a frame later: the end is reported once the last screen shows.
    term.write('', () => {
      window.wbsExitStatus = status;
      ended.hidden = false;
    });
  }
  start();
})();
