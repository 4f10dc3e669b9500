// The page around the program: an 80 by 25 terminal widget (wbs.term) sized to the window,
// the program's module started in it, its input queued until the program takes it, the keys
// the page keeps for itself (leaving the terminal, copy, paste), and a new start after the
// program has ended.
'use strict';
(function () {
  const status = document.getElementById('status');
  const terminal = document.getElementById('terminal');

  function fail(message) {
    status.textContent = message;
    status.className = 'failed';
    status.setAttribute('role', 'alert');
  }

  // What the page needs from its folder, each with a sign that it has loaded: a script's
  // name, or a rule of a style sheet.
  const styled = (className, property, value) => {
    const probe = document.createElement('div');
    probe.className = className;
    document.body.append(probe);
    const shown = getComputedStyle(probe).getPropertyValue(property).trim();
    probe.remove();
    return shown === value;
  };
  const parts = [
    ['xterm.js', () => typeof Terminal === 'function'],
    ['xterm.css', () => styled('xterm', 'user-select', 'none')],
    ['page.css', () => styled('unseen', 'position', 'absolute')],
    ['wheelbase-speed.js', () => typeof createWheelbaseSpeed === 'function'],
    ['terminal_fit.js', () => typeof window.wbs?.TerminalFit === 'function'],
    ['screen_announcer.js', () => typeof window.wbs?.ScreenAnnouncer === 'function'],
    ['estimate_form.js', () => typeof window.wbs?.EstimateForm === 'function'],
    ['self_test_panel.js', () => typeof window.wbs?.SelfTestPanel === 'function'],
    ['failure_words.js', () => typeof window.wbs?.failureWords === 'function'],
  ];
  if (typeof WebAssembly !== 'object') {
    fail('This browser cannot run WebAssembly, which this page needs. ' +
         'Please open the page in a current version of Firefox, Chrome, Edge or Safari.');
    return;
  }
  const missing = parts.filter(([, loaded]) => !loaded()).map(([name]) => name);
  if (missing.length > 0) {
    fail(`The page is incomplete: ${missing.join(', ')} could not be loaded. ` +
         'Each must stand in the same folder as this page.');
    return;
  }

  const term = new Terminal({cols: 80, rows: 25, fontSize: 18, scrollback: 0,
                             screenReaderMode: true,
                             fontFamily: 'DejaVu Sans Mono, Consolas, Menlo, monospace'});
  wbs.term = term;  // where the tests read the widget
  term.open(terminal);
  // The widget's own announcer says each character as it is written, which on a full-screen
  // program is every cell in the order drawn; the page's announcer says whole rows instead.
  terminal.querySelector('.live-region')?.setAttribute('aria-live', 'off');
  // The hint under the terminal is its description: how to type into it and how to leave it.
  term.textarea.setAttribute('aria-describedby', 'keys');

  // The font fills the space: the width of the page's column and, where a mouse points, the
  // window's height less what stands above and below the terminal. On a touch screen the page
  // scrolls up and down, so there only the width counts.
  // Browser zoom enlarges CSS pixels and shrinks the window in them alike: the space is taken
  // as it was at the zoom the page was opened with (the screen's own density then), so that
  // zooming in enlarges the text, and the page scrolls to the cells that no longer fit.
  const scroller = document.getElementById('scroller');
  const touch = matchMedia('(pointer: coarse)');
  const density = window.devicePixelRatio || 1;
  const zoom = () => (touch.matches ? 1 : Math.max(1, (window.devicePixelRatio || 1) / density));
  const fit = new wbs.TerminalFit(term, terminal.querySelector('.xterm-screen'), () => {
    const box = getComputedStyle(terminal);
    const padding = parseFloat(box.paddingLeft) + parseFloat(box.paddingRight);
    const width = scroller.clientWidth * zoom() - padding;
    if (touch.matches) return {width, height: Infinity};
    const main = getComputedStyle(document.querySelector('main'));
    const around = document.getElementById('program').offsetHeight - scroller.offsetHeight +
                   document.querySelector('h1').offsetHeight + parseFloat(main.paddingTop) +
                   parseFloat(main.paddingBottom) + 16;
    const height = window.innerHeight * zoom() - around - parseFloat(box.paddingTop) -
                   parseFloat(box.paddingBottom);
    return {width, height};
  });
  let fitting = 0;
  const refit = () => {
    cancelAnimationFrame(fitting);
    fitting = requestAnimationFrame(() => fit.fit());
  };
  fit.fit();
  window.addEventListener('resize', refit);
  touch.addEventListener('change', refit);

  const announcer = new wbs.ScreenAnnouncer(term, document.getElementById('announcer'));
  const encoder = new TextEncoder();
  let input = [];         // bytes typed and not yet taken by the program
  let wake = null;        // ends the program's wait for input
  let running = false;    // a run has started and not ended
  let loading = false;    // the run has not yet asked for its first key
  let ended = false;      // a run has ended: Enter starts the next
  let enterRepeats = 0;   // until when an Enter repeats the one that started the run
  let leaving = false;    // Ctrl+M was pressed: Tab or Shift+Tab now leaves the terminal
  let tabbedIn = false;   // focus came in by Tab or Shift+Tab, and no other key since
  let tabbing = false;    // a Tab is being pressed now: the focus it moves came by Tab
  let taken = false;      // the page keeps the key last pressed

  // The Enter that started a run, pressed twice or held, is not the run's first entry: an
  // Enter soon after it, before any other key, is dropped.
  const RepeatedEnter = 500;  // ms
  function queue(bytes) {
    if (!running) return;
    if (bytes.length === 1 && bytes[0] === 13 && performance.now() < enterRepeats) return;
    enterRepeats = 0;
    for (const byte of bytes) input.push(byte);
    if (wake !== null) wake();
  }
  term.onData(data => {
    if (!running) {
      if (ended && data === '\r') start(true);
      return;
    }
    queue(encoder.encode(data));
  });
  term.onBinary(data => queue(Array.from(data, c => c.charCodeAt(0))));

  // The keys the page keeps: true hands the key to the browser instead of the widget, and so
  // of the program. Ctrl+M sends the same byte as Enter, so keeping it takes no key from the
  // program; then Tab or Shift+Tab moves the focus as everywhere else. A Tab or Shift+Tab that
  // is the first key after the focus came in by Tab moves it on, as it does through every other
  // part of the page. With text selected, Ctrl+C is the browser's copy; Ctrl+V is its paste,
  // which the widget types as keys.
  const modifiers = new Set(['Shift', 'Control', 'Alt', 'Meta', 'AltGraph']);
  const plainTab = event => event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey;
  document.addEventListener('keydown', event => {
    if (!plainTab(event)) return;
    tabbing = true;
    // The focus moves as the key's default action, before the next task.
    setTimeout(() => { tabbing = false; });
  }, true);
  term.textarea.addEventListener('focus', () => { tabbedIn = tabbing; });
  term.textarea.addEventListener('blur', () => { tabbedIn = leaving = false; });
  function keeps(event) {
    if (!running) return event.key === 'Tab';  // no longer a key: it moves the focus on
    if (modifiers.has(event.key)) return false;
    const control = event.ctrlKey && !event.altKey && !event.metaKey;
    const letter = event.key.toLowerCase();
    if ((leaving || tabbedIn) && plainTab(event)) {
      leaving = tabbedIn = false;
      return true;
    }
    tabbedIn = false;
    leaving = control && !event.shiftKey && letter === 'm';
    if (leaving) {
      event.preventDefault();
      return true;
    }
    if (control && !event.shiftKey && letter === 'c') return term.hasSelection();
    return control && !event.shiftKey && letter === 'v';
  }
  // A key the program gets never also moves the focus: in its screen-reader mode the widget
  // leaves Shift+Tab's own action to the browser.
  term.attachCustomKeyEventHandler(event => {
    if (event.type === 'keydown') {
      taken = keeps(event);
      if (!taken && event.key === 'Tab') event.preventDefault();
    }
    return !taken;
  });

  // Text that a keyboard commits without a key of its own (a phone's suggestion or whole word,
  // dictation; on Android every key comes as key 229 and then its text) is typed into the
  // program here: the widget drops it with its screen-reader mode on. The text area is emptied
  // at once, so the widget, which looks there after key 229, finds nothing to send again. A
  // composition (an input method) stays the widget's, as does text that follows a key it has
  // typed itself.
  let composing = false;
  let keyTyped = false;  // a key other than 229 is down: the widget has typed what it gives
  terminal.addEventListener('compositionstart', () => { composing = true; }, true);
  terminal.addEventListener('compositionend', () => { composing = false; }, true);
  terminal.addEventListener('keydown', event => {
    if (event.target === term.textarea) keyTyped = event.keyCode !== 229 && !modifiers.has(event.key);
  }, true);
  terminal.addEventListener('keyup', () => { keyTyped = false; }, true);
  terminal.addEventListener('input', event => {
    if (event.target !== term.textarea || composing || keyTyped) return;
    if (event.inputType !== 'insertText' || !event.data) return;
    event.stopImmediatePropagation();
    term.textarea.value = '';
    tabbedIn = false;
    term.input(event.data, true);
  }, true);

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

  // The focus goes to "Start again" only from the terminal: elsewhere it stays where the user
  // left it.
  function showEnded() {
    const inTerminal = document.activeElement === term.textarea;
    status.replaceChildren('The program has ended. ');
    const again = document.createElement('button');
    again.id = 'again';
    again.type = 'button';
    again.textContent = 'Start again';
    // A click by a key (Enter on the focused button) has no count of mouse clicks.
    again.addEventListener('click', event => start(event.detail === 0));
    status.append(again, ' (or press Enter)');
    if (inTerminal) again.focus();
  }

  // A new instance of the program for each run (`byEnter`: started by the Enter key); its
  // main's status is the exit status. Keys typed while it loads are kept for it, as a terminal
  // keeps what is typed ahead.
  async function start(byEnter = false) {
    running = true;
    loading = true;
    enterRepeats = byEnter ? performance.now() + RepeatedEnter : 0;
    ended = false;
    input = [];
    wbs.exitStatus = undefined;
    wbs.waits = 0;
    wbs.takes = 0;
    status.textContent = 'Loading the program…';
    term.reset();
    announcer.reset();
    term.focus();
    let exitStatus;
    try {
      const program = await createWheelbaseSpeed({
        wbsWrite: bytes => term.write(bytes),
        wbsTakeInput: size => {
          ++wbs.takes;  // how often the program took input: what the tests see of its queue
          return Uint8Array.from(input.splice(0, size));
        },
        wbsWaitInput: milliseconds => {
          ++wbs.waits;  // how often the program waited: what the tests see of its idling
          if (loading) {
            loading = false;
            status.textContent = '';
          }
          term.write('', () => announcer.settled());
          return waitForInput(milliseconds);
        },
      });
      exitStatus = await program.ccall('main', 'number', ['number', 'number'], [0, 0], {async: true});
    } catch (error) {
      running = false;
      fail(`The program could not run in this page: ${wbs.failureWords(error)}`);
      return;
    }
    running = false;
    // The widget draws a write a frame later: the end is reported once the last screen shows.
    term.write('', () => {
      announcer.settled();
      ended = true;
      wbs.exitStatus = exitStatus;
      showEnded();
    });
  }

  const form = new wbs.EstimateForm(document.getElementById('form'), document.getElementById('reduction'),
                                    document.getElementById('estimate'),
                                    document.getElementById('answer-line'),
                                    document.getElementById('explanation'));
  const validation = new wbs.SelfTestPanel(document.getElementById('validate'),
                                           document.getElementById('validation-progress'),
                                           document.getElementById('validation-status'),
                                           document.getElementById('validation-record'),
                                           document.getElementById('save-record'));
  start();
  form.start();
  validation.start();
})();
