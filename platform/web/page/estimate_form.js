// The form beside the terminal: a value answered by the command line's own code, in an
// instance of the program of its own that never runs the terminal program: the result line as
// `wheelbase-speed -` prints it, and under it the computation as `--explain` gives it.
'use strict';
var wbs = window.wbs || (window.wbs = {});
wbs.EstimateForm = class {
  constructor(form, input, button, line, explanation) {
    this.input = input;
    this.button = button;
    this.line = line;
    this.explanation = explanation;
    this.program = null;
    form.addEventListener('submit', event => {
      event.preventDefault();
      this.answer();
    });
  }

  async start() {
    try {
      this.program = await createWheelbaseSpeed({});
      this.input.disabled = false;
      this.button.disabled = false;
    } catch (error) {
      this.line.textContent = `The calculation could not start: ${error}`;
    }
  }

  ask(value, explain) {
    const bytes = new TextEncoder().encode(value);
    return this.program.ccall('wbs_form_answer', 'string', ['array', 'number', 'number'],
                              [bytes, bytes.length, explain ? 1 : 0]);
  }

  answer() {
    const value = this.input.value;
    if (value === '') {
      this.line.textContent = 'Type the wheelbase reduction in inches first, for example 5.1.';
      this.explanation.textContent = '';
      return;
    }
    this.line.textContent = this.ask(value, false).trimEnd();
    this.explanation.textContent = this.ask(value, true).trimEnd();
  }
};
