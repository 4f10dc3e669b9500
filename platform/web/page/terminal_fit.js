// The terminal's font size: the largest at which its 80 by 25 cells fit the space the page
// gives it, between a smallest and a largest size. The cells stay 80 by 25; only their size
// follows the window.
'use strict';
var wbs = window.wbs || (window.wbs = {});
wbs.TerminalFit = class {
  static Smallest = 6;
  static Largest = 40;
  static Step = 0.25;

  // `screen` is the widget's element of cells; `space()` gives the width and height it may
  // take (the height Infinity where only the width counts).
  constructor(term, screen, space) {
    this.term = term;
    this.screen = screen;
    this.space = space;
  }

  fit() {
    const {width, height} = this.space();
    const {Smallest, Largest, Step} = wbs.TerminalFit;
    const fits = () => this.screen.offsetWidth <= width && this.screen.offsetHeight <= height;
    // Cells grow with the font but round to whole device pixels: start from the proportional
    // size, then step down until the cells fit.
    const scale = Math.min(width / this.screen.offsetWidth, height / this.screen.offsetHeight);
    let size = Math.floor(this.term.options.fontSize * scale / Step) * Step;
    size = Math.min(Largest, Math.max(Smallest, size));
    this.term.options.fontSize = size;
    while (!fits() && size > Smallest) {
      size = Math.max(Smallest, size - Step);
      this.term.options.fontSize = size;
    }
    return size;
  }
};
