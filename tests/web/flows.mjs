// The common ways through the program on the page, for the tests of its keys and its words.
import {farewellRows, resultRows, rowWith, rowsAre} from './screens.mjs';

export const resultShown = speed => rows => rows[17] === resultRows('', speed)[18] &&
                                            rows[21] === resultRows('', speed)[22];
export const runAgainShown = rows => rows.includes(rowWith('run again question'));

export async function toResult(session, entry, speed) {
  await session.type(entry);
  await session.press('Enter');
  await session.waitFor(resultShown(speed), `the result of ${entry}`);
}

// From the accuracy question to the farewell, both questions answered "n".
export async function toFarewell(session) {
  await session.type('n');
  await session.waitFor(runAgainShown, 'run again?');
  await session.type('n');
  await session.waitFor(rows => rowsAre(rows, farewellRows()), 'the farewell');
}

// From the accuracy question to the end of the run, the farewell's five seconds included.
export async function toEnd(session) {
  await toFarewell(session);
  return session.waitForExit();
}
