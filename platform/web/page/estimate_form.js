// The form beside the terminal: a value answered by the command line's own code, in an
// instance of the program of its own that never runs the terminal program: the result line as
// `wheelbase-speed -` prints it, said with its units, and the computation as `--explain` gives
// it.
'use strict';
var wbs = window.wbs || (window.wbs = {});
wbs.EstimateForm = class {
  // How many bytes of UTF-8 the text from `start` on takes, as TextEncoder writes it (a lone
  // surrogate as the three bytes of U+FFFD).
  static utf8Length(text, start) {
    let length = 0;
    for (let at = start; at < text.length; ++at) {
      const unit = text.charCodeAt(at);
      if (unit < 0x80) {
        length += 1;
      } else if (unit < 0x800) {
        length += 2;
      } else if (unit >= 0xD800 && unit < 0xDC00 && (text.charCodeAt(at + 1) & 0xFC00) === 0xDC00) {
        length += 4;
        ++at;
      } else {
        length += 3;
      }
    }
    return length;
  }

  // The command line's answer as a terminal shows it, each character in the order it came, the
  // value apart from its result: a right-to-left letter in the value moves neither its digits
  // nor the speed.
  static shownInOrder(text) {
    const shown = document.createElement('bdo');
    shown.dir = 'ltr';
    shown.textContent = text;
    return shown;
  }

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

  // The result part of the command line's line, "<TAB>RESULT" and any note under it, as the page
  // says it, with the units: " inches: 22.1 mph", " inches: out of range".
  static withUnits(rest) {
    if (!rest.startsWith('\t')) return rest;
    const [result, ...notes] = rest.slice(1).split('\n');
    return [` inches: ${/^[0-9]/.test(result) ? `${result} mph` : result}`, ...notes].join('\n');
  }

  // The value as the command line keeps a line: its first bytes, written into the program's room
  // for them, its whole length and whether it holds a NUL; so a value of any size that a script
  // sets costs the same memory, and the next one is answered as itself.
  ask(value, explain) {
    const program = this.program;
    const room = program._wbs_form_room();
    const size = program._wbs_form_room_size();
    const {read, written} = new TextEncoder().encodeInto(value, program.HEAPU8.subarray(room, room + size));
    return program.ccall('wbs_form_answer', 'string', ['number', 'number', 'number', 'number'],
                         [written, written + wbs.EstimateForm.utf8Length(value, read), value.includes('\0') ? 0 : 1,
                          explain ? 1 : 0]);
  }

  answer() {
    const value = this.input.value;
    if (value === '') {
      this.line.textContent = 'Type the wheelbase reduction in inches first, for example 5.1.';
      this.explanation.textContent = '';
      return;
    }
    const answer = this.ask(value, false).trimEnd();
    const tab = answer.includes('\t') ? answer.indexOf('\t') : answer.length;
    const isolated = document.createElement('bdi');
    isolated.dir = 'ltr';
    isolated.append(wbs.EstimateForm.shownInOrder(answer.slice(0, tab)));
    this.line.replaceChildren(isolated, wbs.EstimateForm.shownInOrder(wbs.EstimateForm.withUnits(answer.slice(tab))));
    this.explanation.replaceChildren(wbs.EstimateForm.shownInOrder(this.ask(value, true).trimEnd()));
  }
};
