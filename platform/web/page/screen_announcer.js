// What the screen newly shows, said in a polite live region: when the program waits for a
// key, the rows that changed since it last waited, blanks and the box-drawing characters that
// frame text collapsed ("ESTIMATED Equivalent Speed = 20.3 mph", then the question). Typing,
// which changes only the row the cursor stays on, is left to the screen reader's own echo.
'use strict';
var wbs = window.wbs || (window.wbs = {});
wbs.ScreenAnnouncer = class {
  constructor(term, region) {
    this.term = term;
    this.region = region;
    this.reset();
  }

  reset() {
    this.shown = [];
    this.cursorRow = -1;
    this.region.textContent = '';
  }

  // The screen has settled: everything written so far is drawn.
  settled() {
    const buffer = this.term.buffer.active;
    const rows = [];
    for (let y = 0; y < this.term.rows; ++y) {
      rows.push(buffer.getLine(buffer.viewportY + y).translateToString(true));
    }
    const changed = [];
    rows.forEach((row, y) => {
      if (row !== (this.shown[y] ?? '')) changed.push(y);
    });
    const typing = buffer.cursorY === this.cursorRow && changed.every(y => y === this.cursorRow);
    this.shown = rows;
    this.cursorRow = buffer.cursorY;
    if (typing) return;
    const lines = changed.map(y => rows[y].replace(/[\u2500-\u259f]/g, ' ').replace(/\s+/g, ' ').trim())
                         .filter(line => line !== '');
    if (lines.length > 0) this.region.textContent = lines.join('\n');
  }
};
