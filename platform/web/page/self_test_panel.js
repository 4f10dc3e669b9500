// "Validate this copy": the program's self-test, in an instance of the program of its own that
// never runs the terminal program, worked in slices of about 40 ms with a yield to the
// browser between them, so that the page stays responsive; its progress in a labelled
// progress bar, its outcome in a live region and the record, as --self-test writes it, below.
'use strict';
var wbs = window.wbs || (window.wbs = {});
wbs.SelfTestPanel = class {
  // Reductions swept in one call, and how long the script keeps the browser between yields.
  static Slice = 1 << 14;
  static Busy = 40;  // ms

  constructor(button, progress, status, record) {
    this.button = button;
    this.progress = progress;
    this.status = status;
    this.record = record;
    this.program = null;
    button.addEventListener('click', () => this.validate());
  }

  async start() {
    try {
      this.program = await createWheelbaseSpeed({});
      this.button.disabled = false;
    } catch (error) {
      this.status.textContent = `The validation could not start: ${error}`;
    }
  }

  call(name, returns, types = [], values = []) {
    return this.program.ccall(name, returns, types, values);
  }

  async validate() {
    this.button.disabled = true;
    this.record.textContent = '';
    this.record.hidden = true;
    this.showProgress(0);
    this.status.textContent = 'Validating this copy…';
    try {
      await this.sweep();
    } catch (error) {
      this.status.textContent = `The validation could not finish: ${error?.message ?? error}`;
    }
    this.button.disabled = false;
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
    this.record.textContent = this.call('wbs_self_test_record', 'string');
    this.record.hidden = false;
    this.status.textContent = `Validation ${passed ? 'PASSED' : 'FAILED'} in ${seconds} s; ` +
                              'the record is below.';
  }

  showProgress(share) {
    this.progress.value = share;
    this.progress.textContent = `${Math.floor(share * 100)}%`;
  }
};
