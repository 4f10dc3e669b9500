// What the page's terminal should show on each screen, row by row (rows from 1): the screens of
// tests/screens.txt, which the end-to-end tests of the Linux and Windows programs read too.
import fs from 'node:fs';

import {rowOf} from './page_session.mjs';

const lines = fs.readFileSync(new URL('../screens.txt', import.meta.url), 'utf8')
  .split('\n').filter(line => line !== '' && !line.startsWith('#'));

// "COLUMN TEXT".
function placed(text) {
  const blank = text.indexOf(' ');
  return {column: Number(text.slice(0, blank)), text: text.slice(blank + 1)};
}

function namedText(name) {
  const line = lines.find(line => line.startsWith(`text ${name} = `));
  if (line === undefined) throw new Error(`tests/screens.txt names no text "${name}"`);
  return placed(line.slice(`text ${name} = `.length));
}

// A named text as it reads, without the blanks before it.
const text = name => namedText(name).text;

// The rows of a named screen that are not blank, each 80 characters wide.
function screen(name, {typed = '', speed = ''} = {}, rows = {}) {
  const start = lines.indexOf(`screen ${name}`);
  if (start < 0) throw new Error(`tests/screens.txt holds no screen "${name}"`);
  for (const line of lines.slice(start + 1)) {
    if (line.startsWith('screen ')) break;
    if (line.startsWith('with ')) {
      screen(line.slice('with '.length), {typed, speed}, rows);
      continue;
    }
    const blank = line.indexOf(' ');
    const row = Number(line.slice(0, blank));
    const rest = line.slice(blank + 1);
    const at = rest.startsWith('= ') ? namedText(rest.slice(2)) : placed(rest);
    const shown = at.text.replaceAll('{typed}', typed).replaceAll('{speed}', speed);
    const before = [...(rows[row] ?? ' '.repeat(80))];
    const cells = [...shown];
    before.splice(at.column - 1, cells.length, ...cells);
    rows[row] = before.slice(0, 80).join('');
  }
  return rows;
}

export const AccuracyQuestion = text('accuracy question');
export const RunAgainQuestion = text('run again question');
// A named text's row, as a screen that shows it has it.
export const rowWith = name => rowOf(namedText(name).column, text(name));

export const titleRows = typed => screen('title', {typed});
// The title with the entry, its result and the question below it.
export const resultRows = (typed, speed) => screen('result', {typed, speed});
export const outOfRangeRows = typed => screen('out of range', {typed});
// The question alone, after the key that leaves the out-of-range screen.
export const questionRows = () => screen('question');
export const helpRows = () => screen('help');
export const statementRows = () => screen('statement');
// The statement with the question after it.
export const runAgainRows = () => screen('run again');
export const farewellRows = () => screen('farewell');

// Whether the rows are exactly these, every other row blank.
export function rowsAre(rows, expected) {
  return rows.every((row, index) => row === (expected[index + 1] ?? ' '.repeat(80)));
}

// The rows that differ from what is expected, for a failure's message.
export function differences(rows, expected) {
  return rows.flatMap((row, index) => {
    const wanted = expected[index + 1] ?? ' '.repeat(80);
    return row === wanted ? [] : [`row ${index + 1}: got "${row}", want "${wanted}"`];
  });
}
