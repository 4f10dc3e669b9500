// "Validate this copy": the program's self-test, in an instance of the program of its own that
// never runs the terminal program, worked in slices of about 40 ms with a yield to the
// browser between them, so that the page stays responsive; its progress in a labelled
// progress bar, its outcome in a live region and the record, as --self-test writes it and
// naming the browser, below, with a button that saves it as a text file (made in the page:
// nothing leaves the browser). While it runs the button stays where it is, focus and all, and
// does nothing.
'use strict';
var wbs = window.wbs || (window.wbs = {});
wbs.SelfTestPanel = class {
  // Reductions swept in one call, and how long the script keeps the browser between yields.
  static Slice = 1 << 14;
  static Busy = 40;  // ms

  constructor(button, progress, status, record, save) {
    this.button = button;
    this.progress = progress;
    this.status = status;
    this.record = record;
    this.save = save;
    this.program = null;
    this.running = false;
    this.saved = null;  // the address of the file last saved
    button.addEventListener('click', () => this.validate());
    save.addEventListener('click', () => this.saveRecord());
  }

  async start() {
    try {
      this.program = await createWheelbaseSpeed({});
      this.button.disabled = false;
    } catch (error) {
      this.status.textContent = `The validation could not start: ${wbs.failureWords(error)}`;
    }
  }

  call(name, returns, types = [], values = []) {
    return this.program.ccall(name, returns, types, values);
  }

  async validate() {
    if (this.running) return;
    this.running = true;
    this.button.setAttribute('aria-disabled', 'true');
    this.record.textContent = '';
    this.record.hidden = true;
    this.save.hidden = true;
    this.showProgress(0);
    this.status.textContent = 'Validating this copy…';
    try {
      await this.sweep();
    } catch (error) {
      this.status.textContent = `The validation could not finish: ${wbs.failureWords(error)}`;
    }
    this.running = false;
    this.button.removeAttribute('aria-disabled');
  }

  async sweep() {
    const started = performance.now();
    this.call('wbs_self_test_start', null);
    for (let share = 0; share < 1;) {
      const until = performance.now() + wbs.SelfTestPanel.Busy;
      do {
        share = this.call('wbs_self_test_advance', 'number', ['number'], [wbs.SelfTestPanel.Slice]);
      } while (share < 1 && performance.now() < until);
      this.showProgress(share);
      await new Promise(resolve => setTimeout(resolve, 0));
    }
    const seconds = ((performance.now() - started) / 1000).toFixed(1);
    const passed = this.call('wbs_self_test_status', 'number') === 0;
    wbs.validationSeconds = Number(seconds);  // what the tests report of its time
    this.record.textContent = wbs.SelfTestPanel.withBrowser(this.call('wbs_self_test_record', 'string'));
    this.record.hidden = false;
    this.save.hidden = false;
    this.status.textContent = `Validation ${passed ? 'PASSED' : 'FAILED'} in ${seconds} s; ` +
                              'the record is below.';
  }

  // The browser the record was made in, from its own name for itself, after the line of the
  // run's time.
  static withBrowser(record) {
    const agent = navigator.userAgent;
    const safari = agent.match(/\bVersion\/([0-9.]+).*\bSafari\b/);
    const product = agent.match(/\b(Edg|Firefox|HeadlessChrome|Chrome|Chromium)\/([0-9.]+)/) ??
                    (safari && [safari[0], 'Safari', safari[1]]);
    const system = agent.match(/\(([^)]*)\)/)?.[1];
    let browser = product ? `${product[1] === 'Edg' ? 'Edge' : product[1]} ${product[2]}` : agent;
    if (product && system) browser += ` (${system})`;
    const line = `Browser:      ${browser}`.slice(0, 80);
    const lines = record.split('\n');
    const run = lines.findIndex(text => text.startsWith('Run:'));
    lines.splice(run < 0 ? lines.length - 1 : run + 1, 0, line);
    return lines.join('\n');
  }

  // The record as wheelbase-speed-validation-DATE.txt, the date of its run.
  saveRecord() {
    const date = this.record.textContent.match(/^Run: +([0-9]{4}-[0-9]{2}-[0-9]{2})/m)?.[1] ?? 'undated';
    if (this.saved !== null) URL.revokeObjectURL(this.saved);
    this.saved = URL.createObjectURL(new Blob([this.record.textContent], {type: 'text/plain;charset=utf-8'}));
    const link = document.createElement('a');
    link.href = this.saved;
    link.download = `wheelbase-speed-validation-${date}.txt`;
    link.click();
  }

  showProgress(share) {
    this.progress.value = share;
    this.progress.textContent = `${Math.floor(share * 100)}%`;
  }
};
