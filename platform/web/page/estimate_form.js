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
      this.line.textContent = `The calculation could not start: ${wbs.failureWords(error)}`;
    }
  }

  // The command line's "VALUE<TAB>RESULT" line (and any note under it) as the page says it,
  // with the units: "5.86 inches: 22.1 mph", "13.01 inches: out of range".
  static withUnits(answer) {
    const [line, ...notes] = answer.split('\n');
    const tab = line.lastIndexOf('\t');
    if (tab < 0) return answer;
    const result = line.slice(tab + 1);
    const said = `${line.slice(0, tab)} inches: ${/^[0-9]/.test(result) ? `${result} mph` : result}`;
    return [said, ...notes].join('\n');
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
    this.line.textContent = wbs.EstimateForm.withUnits(this.ask(value, false).trimEnd());
    this.explanation.textContent = this.ask(value, true).trimEnd();
  }
};
